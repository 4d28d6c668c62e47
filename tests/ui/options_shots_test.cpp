// Pictures of the Preferences dialog: each page with the defaults, the
// "Game field" page with lighting off, grid and marks on, and the main board
// after OK. Each is checked where a fault would show; with REVERSI_SHOTS set
// to a folder they are also saved there to look at.

#include "window_fixture.h"

#include "canvas.h"
#include "field_layout.h"
#include "options.h"
#include "saved_shot.h"
#include "ui/event_widgets.h"
#include "ui/options_widgets.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>

namespace {

QImage shoot(QWidget& widget, const char* name)
{
    const QImage picture = widget.grab().toImage();
    saveShotIfAsked(picture, QString::fromLatin1(name));
    return picture;
}

// How many colours a part of a picture holds.
int colorCount(const QImage& picture, const QRect& part)
{
    QSet<QRgb> colors;
    for (int y = part.top(); y <= part.bottom(); ++y)
        for (int x = part.left(); x <= part.right(); ++x)
            colors.insert(picture.pixel(x, y));
    return int(colors.size());
}

TEST_F(TWindowTest, PreferencesPictures)
{
    StartWithIni("");
    Window->mnOptionsClick();
    TfrmOptions& d = *Preferences;
    const char* const names[] = {"prefs-logic.png", "prefs-field.png", "prefs-view.png", "prefs-sound.png"};
    QSet<QByteArray> pages;
    for (int page = 0; page < 4; ++page) {
        d.PageControl1->setCurrentIndex(page);
        const QImage picture = shoot(d, names[page]);
        EXPECT_EQ(picture.size(), QSize(464, 302)) << names[page];
        pages.insert(QByteArray(reinterpret_cast<const char*>(picture.constBits()), int(picture.sizeInBytes())));
    }
    EXPECT_EQ(pages.size(), 4);  // each page shows something of its own

    d.PageControl1->setCurrentIndex(1);
    d.chkLight->setChecked(false);
    d.chkGrid->setChecked(true);
    d.chkCellMarks->setChecked(true);
    const QImage field = shoot(d, "prefs-field-flat-grid-marks.png");
    const QRect sample(d.pbSample->mapTo(&d, QPoint(0, 0)), d.pbSample->size());
    // A board with cells, grid, frame, marks and two kinds of piece.
    EXPECT_GE(colorCount(field, sample), 6);

    // The main board with the same choices: flat pieces in their own colours.
    d.btnOK->click();
    Window->resize(640, 480);
    Window->show();
    QCoreApplication::processEvents();
    const QImage board = shoot(*Window, "prefs-main-after-ok.png");
    const QWidget* box = Window->pbGameField;
    const TFieldLayout f = computeFieldLayout(box->width(), box->height(), 8);
    const TColorScheme& colors = Window->Options().Colors;
    const std::pair<int, int> pieces[] = {{4, ColorItem::Computer}, {5, ColorItem::Human}};
    for (const auto& [column, item] : pieces) {
        const TPixelPoint centre = cellCentre(f, column, 4);
        EXPECT_EQ(board.pixel(box->mapTo(Window.get(), QPoint(centre.X, centre.Y))), toQRgb(colors[std::size_t(item)]))
            << column;
    }
}

}  // namespace
