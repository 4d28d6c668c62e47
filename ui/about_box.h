#pragma once
// The About box: a small modeless dialog over the main window. Every About
// command opens a new one; each destroys itself when it is closed.

#include <QDialog>

class QLabel;
class QPushButton;

class TfrmAbout : public QDialog {
    Q_OBJECT
public:
    // Creates the box owned by `mainWindow` and centred over it; show() it.
    explicit TfrmAbout(QWidget* mainWindow);

    QLabel *lblProduct, *lblProductName, *lblVersion, *lblThanks;
    QPushButton *btnOK, *btnHelp;

signals:
    // The Help button asks for a help context (6000).
    void helpRequested(int context);

private:
    void FormCreate(QWidget* mainWindow);
};
