#pragma once
// The layout of the board panel: the board's paint box fills the panel, or,
// while the board is kept square, takes the largest square in the middle of
// it and leaves the panel's own colour around. The window normally makes the
// panel square itself by its height; when the window manager holds the size
// (maximised, full screen, tiled) or the screen is too small for it, the
// panel is not square and the board still is.

#include <QLayout>

#include <functional>

// The largest square inside `area`, centred in it.
QRect centredSquare(const QRect& area);

class TBoardLayout : public QLayout {
public:
    // `square` says whether the board is to be kept square.
    TBoardLayout(QWidget* parent, std::function<bool()> square);
    ~TBoardLayout() override;

    TBoardLayout(const TBoardLayout&) = delete;
    TBoardLayout& operator=(const TBoardLayout&) = delete;

    // QLayout, for the one paint box
    void addItem(QLayoutItem* item) override;
    int count() const override { return m_item ? 1 : 0; }
    QLayoutItem* itemAt(int index) const override { return index == 0 ? m_item : nullptr; }
    QLayoutItem* takeAt(int index) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    Qt::Orientations expandingDirections() const override { return Qt::Horizontal | Qt::Vertical; }
    void setGeometry(const QRect& rect) override;

private:
    std::function<bool()> m_square;
    QLayoutItem* m_item = nullptr;
};
