/*
 * Separates the program's slider moves from the user's by blocking signals, and turns Qt mouse
 * events into the paint box's optional click handlers.
 */
#include "ui/options_widgets.h"

#include <QMouseEvent>
#include <QSignalBlocker>

TTrackBar::TTrackBar(int minimum, int maximum, int lineStep, int pageStep, int tickStep, QWidget* parent)
    : QSlider(Qt::Horizontal, parent)
{
    setRange(minimum, maximum);
    setSingleStep(lineStep);
    setPageStep(pageStep);
    setTickInterval(tickStep);
    setTickPosition(QSlider::TicksBelow);
    setMinimumHeight(26);
}

void TTrackBar::SetPosition(int position)
{
    // Blocked only until return; the slider still redraws, because QAbstractSlider updates itself
    // without its signals.
    const QSignalBlocker quiet(this);
    setValue(position);
}

void TTrackBar::OnChange(std::function<void()> handler)
{
    // Each call adds a connection, so a second handler would run beside the first.
    connect(this, &QSlider::valueChanged, this, [handler = std::move(handler)] { handler(); });
}

TOptionsPaintBox::TOptionsPaintBox(int width, int height, QWidget* parent) : TPaintBox(parent)
{
    setFixedSize(width, height);
}

void TOptionsPaintBox::mouseReleaseEvent(QMouseEvent* event)
{
    // Qt sends the release to the pressed widget even when the pointer has left it, hence the
    // bounds test.
    if (OnClick && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        OnClick();
}

void TOptionsPaintBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double click arrives as the double click itself.
    mousePressEvent(event);
    if (OnDblClick)
        OnDblClick();
}
