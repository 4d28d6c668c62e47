#pragma once
// The Preferences dialog's own controls, made to behave the way the dialog's
// handlers expect.
//
// A track bar runs its change handler only when the user moves it (keys,
// mouse, wheel); the program sets it through SetPosition, which clamps to the
// range and runs nothing. Check boxes need no such class: QCheckBox::toggled
// already comes on every change of state, from the user or the program, and
// not when the state stays as it was, which is what the dialog relies on.
//
// The previews' paint boxes raise clicks and double clicks besides paint and
// press events; each press of a double click runs the press handler before
// the double-click handler, so a double click acts on what lies under it.

#include "ui/event_widgets.h"

#include <QSlider>

#include <functional>

class TTrackBar : public QSlider {
public:
    TTrackBar(int minimum, int maximum, int lineStep, int pageStep, int tickStep, QWidget* parent);

    int Position() const { return value(); }
    // Sets the position from the program: clamped, without the change handler.
    void SetPosition(int position);
    // The handler of the user's moves.
    void OnChange(std::function<void()> handler);
};

// A paint box of a fixed size that also raises clicks and double clicks.
class TOptionsPaintBox : public TPaintBox {
public:
    TOptionsPaintBox(int width, int height, QWidget* parent);

    std::function<void()> OnClick;  // left button pressed and released on the box
    std::function<void()> OnDblClick;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};
