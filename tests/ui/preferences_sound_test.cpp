// The "Sound" page: Browse, Test and Stop, and the "Play sounds" switch.

#include "preferences_fixture.h"

#include "../settings/sound_support.h"
#include "media_player.h"
#include "options.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <filesystem>

namespace {

// Drives the "Sound" page through its list and buttons, with a scripted file dialog in place of a
// real one and the window's media player doing the playing. Browse changes the selected row's text
// and tick, and OK carries them into the settings; Test plays what the row says at that moment.
// The end of a playback arrives through the event loop, so tests that watch Stop go grey must keep
// events running. The last tests cover the file dialog's type list.
class TSoundPageTest : public TPreferencesTest {
protected:
    TfrmOptions& OpenAt(int row)
    {
        Start();
        TfrmOptions& d = Open();
        // A negative row leaves the list without a selection, for the tests of that case.
        if (row >= 0)
            d.lstSounds->setCurrentItem(d.lstSounds->topLevelItem(row));
        return d;
    }
    // The dialog chooses this file, and remembers what it was preset with.
    void Choose(TfrmOptions& d, const std::string& file)
    {
        // The file is captured by value because the script runs later, when Browse is clicked and
        // Choose has long returned.
        d.OpenDialog.Script = [this, file](TOpenDialog& dialog) {
            Title = dialog.Title;
            Preset = dialog.FileName;
            dialog.FileName = QString::fromStdString(file);
            return true;
        };
    }
    // What the dialog was given when it opened; both stay empty if the script never ran.
    QString Title, Preset;
};

TEST_F(TSoundPageTest, BrowseKeepsABareNameBesideTheGameAndTicksTheRow)
{
    TfrmOptions& d = OpenAt(6);  // "New game": the fixture gives it a file of its own
    QTreeWidgetItem* row = d.lstSounds->topLevelItem(6);
    // Name and tick are cleared first, so that what the row holds afterwards can only come from
    // Browse.
    row->setText(1, "");
    row->setCheckState(0, Qt::Unchecked);
    // The copy lies directly in the game's folder, which is why the row keeps just "Chime.wav" and
    // not the path.
    Choose(d, Folder.Write("Chime.wav", Folder.Read("New.wav")));
    d.btnBrowse->click();
    EXPECT_EQ(Title, "Opening sound file for New game event");
    EXPECT_EQ(Preset, "");  // no file yet: no preset
    EXPECT_EQ(row->text(1), "Chime.wav");
    EXPECT_EQ(row->checkState(0), Qt::Checked);
    EXPECT_TRUE(Boxes.Shown().empty());
    d.btnOK->click();
    EXPECT_EQ(Window->Options().SoundFiles[6], "Chime.wav");
    EXPECT_TRUE(Window->Options().SoundEnabled[6]);
}

TEST_F(TSoundPageTest, BrowseKeepsTheFullPathElsewhere)
{
    TfrmOptions& d = OpenAt(0);
    QTreeWidgetItem* row = d.lstSounds->topLevelItem(0);
    row->setText(1, "Click1.wav");
    row->setCheckState(0, Qt::Unchecked);
    // A subfolder of the game's folder already counts as elsewhere: only files directly beside the
    // game are cut to a bare name.
    const std::string elsewhere = Folder.File("sub/Click.wav");
    Choose(d, elsewhere);
    d.btnBrowse->click();
    EXPECT_EQ(Title, "Opening sound file for Computer move event");
    EXPECT_EQ(Preset, QString::fromStdString(Folder.File("Click1.wav")));  // a bare name lies beside the game
    EXPECT_EQ(row->text(1), QString::fromStdString(elsewhere));
    EXPECT_EQ(row->checkState(0), Qt::Checked);
}

TEST_F(TSoundPageTest, CancelledBrowseChangesNothing)
{
    TfrmOptions& d = OpenAt(2);
    const QString before = d.lstSounds->topLevelItem(2)->text(1);
    // Returning false is how the scripted dialog reports Cancel.
    d.OpenDialog.Script = [](TOpenDialog&) { return false; };
    d.btnBrowse->click();
    EXPECT_EQ(d.lstSounds->topLevelItem(2)->text(1), before);
}

TEST_F(TSoundPageTest, WithoutARowOnlyTheButtonsSaySo)
{
    TfrmOptions& d = OpenAt(-1);
    bool browsed = false;
    // The comma expression sets the flag and then returns false, so the dialog counts as opened
    // but cancelled.
    d.OpenDialog.Script = [&browsed](TOpenDialog&) { return browsed = true, false; };
    // Item views receive the mouse on their viewport, so the click is sent there and not to the
    // list itself.
    QTest::mouseDClick(d.lstSounds->viewport(), Qt::LeftButton, {}, QPoint(5, 200));
    EXPECT_TRUE(Boxes.Shown().empty());
    d.btnBrowse->click();
    d.btnTest->click();
    // One notice each for Browse and Test; the double click before them added none.
    EXPECT_EQ(Boxes.Texts(),
              QStringList({"Select an event in the Event column first", "Select an event in the Event column first"}));
    EXPECT_FALSE(browsed);
    EXPECT_FALSE(d.btnStop->isEnabled());

    // With a row selected a double click browses for it.
    d.lstSounds->setCurrentItem(d.lstSounds->topLevelItem(3));
    // The same spot as before, so it is the selected row that decides, not the place of the click.
    QTest::mouseDClick(d.lstSounds->viewport(), Qt::LeftButton, {}, QPoint(5, 200));
    EXPECT_TRUE(browsed);
}

TEST_F(TSoundPageTest, PlaySoundsClearedDisablesListBrowseAndTestButNotStop)
{
    TfrmOptions& d = OpenAt(1);
    // A sound has to be started first, since Stop is enabled only by a playback.
    d.btnTest->click();
    ASSERT_TRUE(d.btnStop->isEnabled());
    d.chkSound->setChecked(false);
    EXPECT_FALSE(d.lstSounds->isEnabled());
    EXPECT_FALSE(d.btnBrowse->isEnabled());
    EXPECT_FALSE(d.btnTest->isEnabled());
    // Stop stays usable so that a sound already playing can still be ended after the switch is
    // cleared.
    EXPECT_TRUE(d.btnStop->isEnabled());
    d.chkSound->setChecked(true);
    EXPECT_TRUE(d.lstSounds->isEnabled());
    EXPECT_TRUE(d.btnTest->isEnabled());
}

TEST_F(TSoundPageTest, TestPlaysTheRowsFileAndStopEndsIt)
{
    TfrmOptions& d = OpenAt(4);
    d.lstSounds->topLevelItem(4)->setCheckState(0, Qt::Unchecked);  // plays all the same
    d.btnTest->click();
    EXPECT_EQ(LastSound(), SoundFile(4));
    EXPECT_TRUE(d.btnStop->isEnabled());
    EXPECT_TRUE(Window->MediaPlayer().IsPlaying());
    d.btnStop->click();
    EXPECT_FALSE(Window->MediaPlayer().IsPlaying());
    // The end of the playback reaches the dialog through the event loop.
    QElapsedTimer waited;
    waited.start();
    // qWait runs the event loop, which delivers the end of the playback. The limit of 2 seconds
    // turns a lost notice into a failure instead of a hang.
    while (d.btnStop->isEnabled() && waited.elapsed() < 2000)
        QTest::qWait(10);
    EXPECT_FALSE(d.btnStop->isEnabled());
    EXPECT_TRUE(Boxes.Shown().empty());
}

// A second Test cuts the first sound off; the end of the first leaves Stop
// for the second, which is still playing.
TEST_F(TSoundPageTest, TestAgainKeepsStopForTheNewSound)
{
    TfrmOptions& d = OpenAt(3);
    // Three seconds of sound, so the second playback is surely still running after the 100 ms wait
    // below. The path is set in the row alone, as Test reads the row and not the stored settings.
    d.lstSounds->topLevelItem(3)->setText(1, QString::fromStdString(WriteTestWave(Folder.File("long.wav"), 3.0)));
    d.btnTest->click();
    d.btnTest->click();
    QTest::qWait(100);  // the first playback's end arrives
    EXPECT_TRUE(Window->MediaPlayer().IsPlaying());
    // If the first playback's late end were taken for the second's, Stop would be disabled here
    // with a sound still playing.
    EXPECT_TRUE(d.btnStop->isEnabled());
    d.btnStop->click();
    QElapsedTimer waited;
    waited.start();
    while (d.btnStop->isEnabled() && waited.elapsed() < 2000)
        QTest::qWait(10);
    EXPECT_FALSE(d.btnStop->isEnabled());
}

TEST_F(TSoundPageTest, TestOfAMissingFileShowsThePlayersError)
{
    TfrmOptions& d = OpenAt(5);
    d.lstSounds->topLevelItem(5)->setText(1, "missing.wav");
    d.btnTest->click();
    // ASSERT and not EXPECT, because the next line reads the first text and must not run on an
    // empty list.
    ASSERT_EQ(Boxes.Shown().size(), 1u);
    EXPECT_TRUE(Boxes.Texts()[0].contains("missing.wav")) << Boxes.Texts()[0].toStdString();
    EXPECT_FALSE(d.btnStop->isEnabled());            // nothing plays
    EXPECT_TRUE(Window->Options().SoundEnabled[5]);  // no setting changes
}

}  // namespace

namespace {

TEST(OpenDialogFilter, EachTypeKeepsItsDescriptionAndPatterns)
{
    // The filter string alternates description and patterns between bars. Each pair becomes one Qt
    // filter with the patterns in brackets, separated by spaces instead of semicolons, so
    // "*.wav;*.mid" turns into "(*.wav *.mid)". "*.*" becomes "*", which also matches names
    // without a dot. Brackets already in a description are kept, hence the doubled "(*.wav)
    // (*.wav)".
    EXPECT_EQ(nameFilters("Sound files (*.wav and *.mid)|*.wav;*.mid|Wave files (*.wav)|*.wav|MIDI files "
                          "(*.mid)|*.mid|All files|*.*"),
              QStringList({"Sound files (*.wav and *.mid) (*.wav *.mid)", "Wave files (*.wav) (*.wav)",
                           "MIDI files (*.mid) (*.mid)", "All files (*)"}));
}

TEST_F(TPreferencesTest, OpenDialogHasTheFourSoundFileTypes)
{
    Start();
    // Counted after the conversion: four types take eight parts between the bars.
    EXPECT_EQ(nameFilters(Preferences->OpenDialog.Filter).size(), 4);
    EXPECT_TRUE(Preferences->OpenDialog.Filter.startsWith("Sound files (*.wav and *.mid)|*.wav;*.mid|"));
}

}  // namespace
