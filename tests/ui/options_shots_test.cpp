// Pictures of the Preferences dialog to look at: with REVERSI_SHOTS set to a
// folder, saves each page with the defaults and the "Game field" page with
// lighting off, grid on and marks on.

#include "window_fixture.h"

#include <QCheckBox>
#include <QDir>
#include <QPushButton>
#include <QTabWidget>

namespace {

QString shotsFolder()
{
    return qEnvironmentVariable("REVERSI_SHOTS");
}

void save(QWidget& dialog, const QString& name)
{
    ASSERT_TRUE(dialog.grab().save(QDir(shotsFolder()).filePath(name)));
}

TEST_F(TWindowTest, PreferencesScreenshots)
{
    if (shotsFolder().isEmpty())
        GTEST_SKIP() << "REVERSI_SHOTS not set";
    QDir().mkpath(shotsFolder());
    StartWithIni("");
    Window->mnOptionsClick();
    const char* const names[] = {"prefs-logic.png", "prefs-field.png", "prefs-view.png", "prefs-sound.png"};
    for (int page = 0; page < 4; ++page) {
        Preferences->PageControl1->setCurrentIndex(page);
        save(*Preferences, QString::fromLatin1(names[page]));
    }
    Preferences->PageControl1->setCurrentIndex(1);
    Preferences->chkLight->setChecked(false);
    Preferences->chkGrid->setChecked(true);
    Preferences->chkCellMarks->setChecked(true);
    save(*Preferences, QStringLiteral("prefs-field-flat-grid-marks.png"));
    // The main board with the same choices, to hold the sample against.
    Preferences->btnOK->click();
    Window->resize(640, 480);
    Window->show();
    save(*Window, QStringLiteral("prefs-main-after-ok.png"));
}

}  // namespace
