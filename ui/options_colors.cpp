// Colour editing on the "Game field" page and the previews that show it.
// Everything works on the working colours; the settings change only when
// the dialog applies them.

#include "ui/options_dialog.h"

#include "preference_previews.h"
#include "ui/main_window.h"
#include "ui/message_boxes.h"
#include "ui/options_widgets.h"
#include "ui/window_color.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPainter>
#include <QRadioButton>

namespace {

TBoardColors boardColors(const TColorScheme& c)
{
    return {c[ColorItem::Computer], c[ColorItem::Human], c[ColorItem::ChipBorder], c[ColorItem::Cell1],
            c[ColorItem::Cell2],    c[ColorItem::Grid],  c[ColorItem::Frame]};
}

// A picture painted on a canvas of the box's size in device pixels, copied
// onto the box at once, one image pixel to a device pixel.
template <typename Paint>
void paintThrough(QPainter& painter, const TPaintBox& box, Paint paint)
{
    const QSize size = box.deviceSize();
    QImage image = makeCanvasImage(size.width(), size.height());
    TCanvas canvas(image);
    paint(canvas);
    canvas.copyAtRatio(painter, box.pixelRatio());
}

}  // namespace

void TfrmOptions::ShowItemColor()
{
    const int item = std::max(0, cmbItem->currentIndex());
    m_swatch = ItemColors[std::size_t(item)];
    ColorShape->update();
}

void TfrmOptions::ColorShapePaint(QPainter& painter)
{
    painter.fillRect(ColorShape->rect(), QColor(toQRgb(m_swatch)));
}

void TfrmOptions::ChangeItemColor()
{
    const auto item = std::size_t(std::max(0, cmbItem->currentIndex()));
    ColorDialog1.Color = ItemColors[item];
    if (!ColorDialog1.Execute(this))
        return;
    ItemColors[item] = ColorDialog1.Color;
    m_swatch = ColorDialog1.Color;
    ColorShape->update();
    RepaintSample();
}

void TfrmOptions::btnSwapColorsClick()
{
    std::swap(ItemColors[ColorItem::Computer], ItemColors[ColorItem::Human]);
    RepaintSample();
    ShowItemColor();
}

void TfrmOptions::SetDefaultScheme(int Bits)
{
    // The button decides the scheme, not the screen.
    chkLight->setChecked(Bits > 15);
    chkGrid->setChecked(Bits < 16);
    ItemColors = Bits < 16 ? ColorScheme8Bit : ColorScheme16Bit;
    RepaintSample();
    ShowItemColor();
}

void TfrmOptions::chkLightClick()
{
    const int depth = m_main.GetColourDepth();
    if (chkLight->isChecked() && depth < 16)
        m_main.MessageBoxes().ShowMessage(
            tr("Lighting effects work well only with 16-bit (or more) color mode. Now you have %1-bit "
               "mode. To see true effects set a larger color mode (if your system supports it) and "
               "restart the program.")
                .arg(depth));
    RepaintSample();
}

void TfrmOptions::RepaintSample()
{
    // The initial-position thumbnails show the same working colours and grid.
    pbSample->update();
    pbInitPos1->update();
    pbInitPos2->update();
}

void TfrmOptions::pbSamplePaint(QPainter& painter)
{
    TSampleScene scene;
    scene.Colors = boardColors(ItemColors);
    scene.CellMarks = chkCellMarks->isChecked();
    scene.LightEffect = chkLight->isChecked();
    scene.FieldGrid = chkGrid->isChecked();
    scene.P = rbtnInitPos1->isChecked() ? 1 : 0;
    // The marks lie on the frame's colour, not on the dialog: a dark
    // palette's light text would not do there, so they are black then, as on
    // the board.
    scene.TextColor = isDarkPalette(palette()) ? BlackColor : fromQRgb(palette().color(QPalette::WindowText).rgb());
    const double ratio = pbSample->pixelRatio();
    paintThrough(painter, *pbSample, [&scene, ratio](TCanvas& canvas) { paintSample(canvas, scene, ratio); });
}

void TfrmOptions::pbSampleMouseDown(int X, int Y)
{
    SelectColorItem(sampleItemAt(X, Y, rbtnInitPos1->isChecked() ? 1 : 0));
}

void TfrmOptions::SelectColorItem(int Index)
{
    cmbItem->setCurrentIndex(Index);
    ShowItemColor();
}

void TfrmOptions::PaintInitPos(QPainter& painter, int Variant)
{
    const TOptionsPaintBox& box = Variant == 1 ? *pbInitPos1 : *pbInitPos2;
    const TBoardColors colors = boardColors(ItemColors);
    const bool grid = chkGrid->isChecked();
    paintThrough(painter, box, [&](TCanvas& canvas) { paintInitPos(canvas, colors, grid, Variant); });
}

void TfrmOptions::pbInitPos1Click()
{
    rbtnInitPos1->setChecked(true);
}

void TfrmOptions::pbInitPos2Click()
{
    rbtnInitPos2->setChecked(true);
}
