#pragma once
// The score chart: one cylinder per side, its height the side's piece
// count. A piece is worth at most four pixels; once the larger count
// passes a quarter of the available height, the chart scales so that the
// game's highest count so far (ScoreScale) reaches the top. A cylinder is
// seen slightly from above: an elliptic top face and a body; lit, its
// columns are shaded like a lit disc's diameter and it has no outline;
// flat, it is filled with the piece colour and outlined in the border colour.

#include "canvas.h"

struct TScoreBar {
    bool Shown = false;  // a side without pieces has no bar
    int X1 = 0;
    int YTop = 0;
    int X2 = 0;
    int YBottom = 0;
};

struct TScoreChart {
    int ScoreScale = 8;  // raised to the larger count
    TScoreBar Computer;
    TScoreBar User;
};

// Where the bars go in a width x height chart.
TScoreChart computeScoreChart(int width, int height, int computerCount, int userCount, int scoreScale);

// A cylinder's cap half-depth and its top after the minimum-height rule.
struct TCylinderShape {
    int CapHalfDepth = 0;
    int YTop = 0;
};
TCylinderShape cylinderShape(int x1, int yTop, int x2, int yBottom);

struct TScoreScene {
    int ComputerCount = 0;
    int UserCount = 0;
    int ScoreScale = 8;
    TColor Background = 0;
    TColor Computer = 0;
    TColor Human = 0;
    TColor ChipBorder = 0;
    bool LightEffect = false;
};

// Paints the chart over the whole canvas; returns the raised ScoreScale.
int paintScore(TCanvas& canvas, const TScoreScene& scene);

void DrawScoreBar(TCanvas& canvas, int x1, int yTop, int x2, int yBottom, TColor fill, TColor border, bool lightEffect);
