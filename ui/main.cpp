// Velmo Reversi: the main window and its event loop.

#include "ui/main_window.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    TfrmMain frmMain;
    frmMain.show();
    return application.exec();
}
