#pragma once
// Widgets that hand their events to the form that owns them, the way the
// form's handlers expect: a paint box raises paint and mouse-press events,
// a panel raises its resize. The form sets the handlers when it creates the
// control; a control without a handler does nothing for that event.
//
// A paint box's pictures are painted in the screen's own pixels: its size in
// device pixels is what the painters lay out, and with ClicksInDevicePixels
// its mouse presses arrive in the same pixels, so that a click is mapped by
// the layout the picture was painted with.

#include <QFrame>
#include <QWidget>

#include <functional>

class QPainter;

class TPaintBox : public QWidget {
public:
    // An opaque box paints every pixel itself, so it is never erased first.
    explicit TPaintBox(QWidget* parent, bool opaque = true);

    std::function<void(QPainter&)> OnPaint;
    std::function<void(Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y)> OnMouseDown;
    std::function<void()> OnResize;
    bool ClicksInDevicePixels = false;

    // The screen pixels one pixel of the box covers each way.
    qreal pixelRatio() const { return devicePixelRatioF(); }
    // The box's size in device pixels, rounded as the window's backing store is.
    QSize deviceSize() const;
    // The device pixel under a point of the box given in its own (logical) pixels.
    QPoint devicePixelAt(QPointF logical) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
};

class TPanel : public QFrame {
public:
    explicit TPanel(QWidget* parent);

    std::function<void()> OnResize;
    // The size the panel asks its layout for; invalid: what its contents ask.
    QSize DesignSize;
    QSize sizeHint() const override { return DesignSize.isValid() ? DesignSize : QFrame::sizeHint(); }

protected:
    void resizeEvent(QResizeEvent* event) override;
};
