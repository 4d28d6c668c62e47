#pragma once
// The save dialog of the history and of games, and the open dialog of games:
// a file dialog with a default extension and filters, asked for a file name. Tests put a script in place of the user.

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

class TSaveDialog {
public:
    QString DefaultExt = QStringLiteral("txt");
    QStringList Filters = {QCoreApplication::translate("TSaveDialog", "Text files (*.txt)"),
                           QCoreApplication::translate("TSaveDialog", "All files (*)")};
    bool Open = false;  // asks for an existing file to open instead
    QString FileName;   // the chosen file after a confirmed Execute

    // Stands in for the user when set: fills FileName and confirms or cancels.
    std::function<bool(TSaveDialog&)> Script;

    // Shows the dialog; true when the user chose a file.
    bool Execute(QWidget* parent);
};
