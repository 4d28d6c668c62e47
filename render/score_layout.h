#pragma once
// Layout of the labels and the button under the score chart, for a panel
// of a given width. All divisions truncate toward zero.

struct TNumbersLayout {
    int Player1Left = 0;
    int Player1Width = 0;
    int Player2Left = 0;
    int Player2Width = 0;
    int ColonLeft = 0;
    int Player1NameLeft = 0;
    int Player1NameWidth = 0;
    int Player2NameLeft = 0;
    int Player2NameWidth = 0;
};

// The two counts, the colon between them and the two names.
TNumbersLayout layoutNumbers(int panelWidth, int colonWidth);

// The New Game button keeps equal margins on both sides.
int newGameButtonWidth(int panelWidth, int buttonLeft);
