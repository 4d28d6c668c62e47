// The end of a game: once neither side can move, the result goes into the
// status line and the history, its sound plays and a remark tells the user.

#include "ui/main_window.h"
#include "ui/translations.h"

#include "options.h"
#include "play/game_result.h"
#include "play/spoken_texts.h"
#include "random.h"
#include "ui/message_boxes.h"

void TfrmMain::FinishGame()
{
    // 1. The game is over; nobody has to pass any more.
    GameOver = true;
    SetPassNeeded(false);
    SetStatusText(translatedText("Game", GameIsOverText));
    // 2. The pieces on the board decide.
    UpdateCounts();
    const TGameResult result = gameResultOf(ComputerCount, UserCount);
    // 3. The result line, its sound, then the message, which waits for OK
    //    while the sound plays.
    AddHistoryLine(resultLine(ComputerCount, UserCount));
    Announce(gameEndSpokenText(ComputerCount, UserCount));
    switch (result) {
    case TGameResult::ComputerWon: PlayEventSound(SoundEvent::Loss); break;
    case TGameResult::HumanWon: PlayEventSound(SoundEvent::Win); break;
    case TGameResult::Draw: PlayEventSound(SoundEvent::Draw); break;
    }
    const int remark = m_random->Random(remarkCount(result));
    m_messageBoxes->ShowMessage(QString::fromStdString(resultMessage(result, remark)));
    CheckTurnState();
}
