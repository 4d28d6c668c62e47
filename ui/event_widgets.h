#pragma once
// Widgets that hand their events to the form that owns them, the way the
// form's handlers expect: a paint box raises paint and mouse-press events,
// a panel raises its resize. The form sets the handlers when it creates the
// control; a control without a handler does nothing for that event.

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
