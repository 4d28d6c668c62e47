#pragma once
// The colour and file-open dialogs of the Preferences dialog. Each holds what
// it is preset with and what the user chose; tests put a script in place of
// the user, as for the history's save dialog.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

class QWidget;

class TColorDialog {
public:
    std::uint32_t Color = 0;  // 0x00BBGGRR: the preset, then the choice

    std::function<bool(TColorDialog&)> Script;

    // Shows the dialog; true when the user chose a colour.
    bool Execute(QWidget* parent);
};

class TOpenDialog {
public:
    QString Title;
    // Pairs of description and patterns separated by "|", patterns by ";".
    QString Filter;
    QString FileName;  // the preset (empty for none), then the chosen file

    std::function<bool(TOpenDialog&)> Script;

    // Shows the dialog; true when the user chose a file.
    bool Execute(QWidget* parent);
};

// The file dialog's name filters for a "description|patterns|..." filter:
// "Wave files (*.wav)|*.wav" gives "Wave files (*.wav) (*.wav)". The pattern
// "*.*" stands for every file, also those without an extension.
QStringList nameFilters(const QString& filter);
