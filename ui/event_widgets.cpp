/*
 * Passes paint, mouse-press and resize events on to handlers set from outside, and converts a
 * box's logical pixels to the screen's device pixels.
 */
#include "ui/event_widgets.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

TPaintBox::TPaintBox(QWidget* parent, bool opaque) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent, opaque);
}

void TPaintBox::paintEvent(QPaintEvent*)
{
    if (!OnPaint)
        return;
    // The painter lives only for this call, so a handler must not keep it.
    QPainter painter(this);
    OnPaint(painter);
}

QSize TPaintBox::deviceSize() const
{
    return size() * pixelRatio();
}

QPoint TPaintBox::devicePixelAt(QPointF logical) const
{
    const qreal r = pixelRatio();
    // Rounding down keeps a point in the pixel that contains it: at ratio 1.5, logical 2.5 gives
    // 3.75, so device pixel 3, not 4.
    return {int(std::floor(logical.x() * r)), int(std::floor(logical.y() * r))};
}

void TPaintBox::mousePressEvent(QMouseEvent* event)
{
    if (OnMouseDown) {
        const QPoint at = ClicksInDevicePixels ? devicePixelAt(event->position()) : event->position().toPoint();
        OnMouseDown(event->button(), event->modifiers(), at.x(), at.y());
    }
    QWidget::mousePressEvent(event);
}

void TPaintBox::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (OnResize)
        OnResize();
}

TPanel::TPanel(QWidget* parent) : QFrame(parent) {}

void TPanel::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    if (OnResize)
        OnResize();
}
