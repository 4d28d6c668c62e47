/*
 * Runs Qt's colour and file dialogs from preset fields and writes the choice back into the same
 * fields. A Script, when set, replaces the dialog entirely and its result is returned. A cancelled
 * dialog leaves the preset as it was.
 */
#include "ui/choice_dialogs.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>

bool TColorDialog::Execute(QWidget* parent)
{
    if (Script)
        return Script(*this);
    // Red sits in the lowest byte: 0x00FF8000 gives red 0, green 128, blue 255.
    const QColor preset(int(Color & 0xFF), int((Color >> 8) & 0xFF), int((Color >> 16) & 0xFF));
    const QColor chosen = QColorDialog::getColor(preset, parent);
    if (!chosen.isValid())
        return false;
    Color = std::uint32_t(chosen.red()) | (std::uint32_t(chosen.green()) << 8) | (std::uint32_t(chosen.blue()) << 16);
    return true;
}

bool TOpenDialog::Execute(QWidget* parent)
{
    if (Script)
        return Script(*this);
    QFileDialog dialog(parent, Title);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(nameFilters(Filter));
    if (!FileName.isEmpty()) {
        dialog.setDirectory(QFileInfo(FileName).absolutePath());
        dialog.selectFile(FileName);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    FileName = dialog.selectedFiles().constFirst();
    return true;
}

QStringList nameFilters(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    // Parts are taken in pairs, so a last description without patterns is dropped, and an empty
    // filter gives an empty list.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        // Qt's "*.*" would demand a dot in the name.
        for (QString& pattern : patterns)
            if (pattern == QLatin1String("*.*"))
                pattern = QStringLiteral("*");
        filters << parts[i] + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return filters;
}
