/*
 * Splits a panel's width into label positions and a button width, in whole pixels.
 */
#include "score_layout.h"

TNumbersLayout layoutNumbers(int panelWidth, int colonWidth)
{
    const int w = panelWidth;
    TNumbersLayout n;
    // At width 200 the counts span 10 to 90 and 110 to 190.
    n.Player1Left = w / 20;
    n.Player1Width = 8 * w / 20;
    n.Player2Left = 11 * w / 20;
    n.Player2Width = 8 * w / 20;
    n.ColonLeft = (w - colonWidth) / 2;
    n.Player1NameLeft = 0;
    n.Player1NameWidth = w / 2;
    n.Player2NameLeft = w / 2;
    n.Player2NameWidth = w / 2;
    return n;
}

int newGameButtonWidth(int panelWidth, int buttonLeft)
{
    return panelWidth - 2 * buttonLeft;
}
