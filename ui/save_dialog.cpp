#include "ui/save_dialog.h"

#include <QFileDialog>

bool TSaveDialog::Execute(QWidget* parent)
{
    if (Script)
        return Script(*this);
    QFileDialog dialog(parent);
    dialog.setAcceptMode(Open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    if (Open)
        dialog.setFileMode(QFileDialog::ExistingFile);
    // Choosing an existing file asks before it is replaced (the dialog's own
    // question): a slip in the file list must not cost the user a file.
    dialog.setDefaultSuffix(DefaultExt);
    dialog.setNameFilters(Filters);
    if (!FileName.isEmpty())
        dialog.selectFile(FileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    FileName = dialog.selectedFiles().constFirst();
    return true;
}
