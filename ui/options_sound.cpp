// The "Sound" page: which file each event plays, whether it plays, and a
// test of the selected event's file.

#include "ui/options_dialog.h"

#include "event_sound.h"
#include "media_player.h"
#include "ui/main_window.h"
#include "ui/message_boxes.h"

#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QPushButton>
#include <QTreeWidget>

namespace {

const char* const NoEventSelected = QT_TRANSLATE_NOOP("TfrmOptions", "Select an event in the Event column first");

}  // namespace

QTreeWidgetItem* TfrmOptions::SelectedSoundRow() const
{
    const QList<QTreeWidgetItem*> rows = lstSounds->selectedItems();
    return rows.isEmpty() ? nullptr : rows.constFirst();
}

void TfrmOptions::UpdateSoundControls()
{
    const bool on = chkSound->isChecked();
    lstSounds->setEnabled(on);
    btnBrowse->setEnabled(on);
    btnTest->setEnabled(on);
}

void TfrmOptions::btnBrowseClick()
{
    Browse(true);
}

void TfrmOptions::lstSoundsDblClick()
{
    Browse(false);
}

void TfrmOptions::Browse(bool FromButton)
{
    // 1. An event must be chosen; only the button says so.
    QTreeWidgetItem* row = SelectedSoundRow();
    if (!row) {
        if (FromButton)
            m_main.MessageBoxes().ShowMessage(tr(NoEventSelected));
        return;
    }
    // 2. The title, and the row's file preset by the file-name rule.
    OpenDialog.Title = tr("Opening sound file for %1 event").arg(row->text(0));
    OpenDialog.FileName = QString::fromStdString(soundFileFullName(row->text(1).toStdString(), m_main.ExeFolder()));
    // 3. A cancelled dialog changes nothing.
    if (!OpenDialog.Execute(this))
        return;
    // 4. A file beside the game is kept by its bare name, any other by its full path.
    const QFileInfo chosen(OpenDialog.FileName);
    const QString exeFolder = QDir::cleanPath(QString::fromStdString(m_main.ExeFolder()));
    const bool besideGame = QDir::cleanPath(chosen.absolutePath()) == exeFolder;
    row->setText(1, besideGame ? chosen.fileName() : chosen.absoluteFilePath());
    // 5. A chosen file is meant to play.
    row->setCheckState(0, Qt::Checked);
}

void TfrmOptions::btnTestClick()
{
    // 1. An event must be chosen.
    const QTreeWidgetItem* row = SelectedSoundRow();
    if (!row) {
        m_main.MessageBoxes().ShowMessage(tr(NoEventSelected));
        return;
    }
    // 2. Stop becomes usable until the playback ends.
    TMediaPlayer& player = m_main.MediaPlayer();
    btnStop->setEnabled(true);
    player.SetOnNotify([this] { SoundNotify(); });
    // 3. The file plays whether or not its event is on; a sound still playing is cut off.
    player.SetFileName(soundFileFullName(row->text(1).toStdString(), m_main.ExeFolder()));
    if (!player.Open() || !player.Play()) {
        const QString error = QString::fromStdString(player.ErrorText());
        SoundNotify();  // nothing plays, so nothing will end
        m_main.MessageBoxes().ShowMessage(error);
    }
}

void TfrmOptions::btnStopClick()
{
    TMediaPlayer& player = m_main.MediaPlayer();
    if (player.IsPlaying())
        player.Stop();
}

void TfrmOptions::SoundNotify()
{
    // The end of a playback that a newer one cut off leaves Stop for the newer one.
    TMediaPlayer& player = m_main.MediaPlayer();
    if (player.IsPlaying())
        return;
    btnStop->setEnabled(false);
    player.SetOnNotify({});
}
