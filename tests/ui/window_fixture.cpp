/*
 * Gives each test a temporary folder with an INI file and a silent wave per sound event, starts
 * the real window on them, and translates between the engine's board and rows of text. Start
 * composes the INI text and hands it to StartWithIni, which creates the window and its dialog. The
 * board and sound helpers reach through Window, so a start has to come before them.
 */
#include "window_fixture.h"

#include "media_player.h"
#include "reversi.h"
#include "settings_tables.h"

#include <QAction>

#include <cstdint>

namespace {

// A short silent wave file: 16-bit mono PCM.
std::string silentWave()
{
    const std::uint32_t samples = 441;
    const std::uint32_t dataBytes = samples * 2;
    std::string wave;
    // Writes the low byte first, as RIFF wants: 44100 is 0xAC44 and goes out as 44 AC.
    auto put = [&wave](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            wave += static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    wave += "RIFF";
    // The size counts what follows this field: 36 header bytes and 882 of data give 918, in a file
    // of 926.
    put(36 + dataBytes, 4);
    wave += "WAVEfmt ";
    put(16, 4);
    put(1, 2);          // PCM
    put(1, 2);          // mono
    put(44100, 4);      // samples per second
    put(44100 * 2, 4);  // bytes per second
    put(2, 2);          // block align
    put(16, 2);         // bits per sample
    wave += "data";
    put(dataBytes, 4);
    wave += std::string(dataBytes, '\0');
    return wave;
}

}  // namespace

QAction* FindCommand(TfrmMain& window, const char* name)
{
    if (auto* command = window.findChild<QAction*>(QLatin1String(name), Qt::FindDirectChildrenOnly))
        return command;
    ADD_FAILURE() << "no command " << name;
    // The failure above doesn't stop the test, so the caller still needs an action it can use; the
    // window owns it.
    return new QAction(&window);  // does nothing when triggered
}

void TWindowTest::Start(const std::string& logic)
{
    std::string sound = "[Sound]\nSound=1\n";
    for (int event = 0; event < SoundEventCount; ++event) {
        const std::string name = SoundEvents[static_cast<std::size_t>(event)].IniName;
        Folder.Write(name + ".wav", silentWave());
        sound += name + "On=1\n" + name + "File=" + SoundFile(event) + "\n";
    }
    // The logic text must end with a newline, or the [Sound] header would join its last key.
    StartWithIni("[Logic]\n" + logic + sound + MoreIni);
}

void TWindowTest::StartWithIni(const std::string& iniText)
{
    TMainWindowSetup setup;
    setup.IniFileName = Folder.Write("reversi.ini", iniText);
    setup.ColourDepth = ColourDepth;
    setup.MessageBoxes = &Boxes;
    setup.Random = &Random;
    setup.HintRandom = &HintRandom;
    setup.ExeFolder = Folder.Path().string() + "/";
    setup.Today = Today;
    // The old window goes before the new one is built, so a test that starts repeatedly never has
    // two at once.
    Window.reset();
    Window = std::make_unique<TfrmMain>(setup);
    Preferences = createOptionsDialog(*Window);
}

void TWindowTest::SetBoard(const std::vector<std::string>& rows)
{
    TReversi& reversi = Window->Reversi();
    int row = 1;
    for (const std::string& text : rows) {
        for (int column = 1; column <= static_cast<int>(text.size()); ++column) {
            const char cell = text[static_cast<std::size_t>(column - 1)];
            // Field takes the column first and counts from 1: the second character of the first
            // row lands in Field[2][1]. Cells the text doesn't reach keep their content.
            reversi.Field[column][row] = cell == 'X' ? ComputerPiece : cell == 'O' ? UserPiece : EmptyCell;
        }
        ++row;
    }
}

std::vector<std::string> TWindowTest::Board()
{
    const TReversi& reversi = Window->Reversi();
    std::vector<std::string> rows;
    for (int row = 1; row <= reversi.Size; ++row) {
        std::string text;
        for (int column = 1; column <= reversi.Size; ++column) {
            const int cell = reversi.GetCell(column, row);
            text += cell == ComputerPiece ? 'X' : cell == UserPiece ? 'O' : '.';
        }
        rows.push_back(text);
    }
    return rows;
}

std::string TWindowTest::SoundFile(int event) const
{
    return Folder.File(std::string(SoundEvents[static_cast<std::size_t>(event)].IniName) + ".wav");
}

std::string TWindowTest::LastSound() const
{
    return Window->MediaPlayer().FileName();
}
