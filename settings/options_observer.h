#pragma once
// What the settings tell the main window. TOptions knows nothing of widgets:
// the window implements this interface and keeps its menu check marks,
// toolbar buttons, hints and board in step with the two settings that have
// setters.

class TOptionsObserver {
public:
    virtual ~TOptionsObserver() = default;

    // MoveHint changed: check mnMoveHint, press tbtnMoveHint, repaint the board.
    virtual void MoveHintChanged(bool value) = 0;

    // SoundOn changed: check mnSound, press tbtnSound and set its hint to
    // soundHintText(Value).
    virtual void SoundChanged(bool value) = 0;
};
