// Velmo Reversi: the main window and its event loop.

#include "ui/main_window.h"
#include "ui/options_dialog.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    TfrmMain frmMain;
    const std::unique_ptr<TfrmOptions> frmOptions = CreateOptionsDialog(frmMain);
    frmMain.show();
    return application.exec();
}
