// The board panel's layout: the paint box in the whole panel, or square in
// its middle.

#include "ui/board_layout.h"

#include <algorithm>
#include <utility>

QRect centredSquare(const QRect& area)
{
    const int side = std::min(area.width(), area.height());
    // An area of 500 by 400 gives a side of 400, moved right by 50. An odd pixel left over falls
    // to the right or the bottom.
    return {area.x() + (area.width() - side) / 2, area.y() + (area.height() - side) / 2, side, side};
}

TBoardLayout::TBoardLayout(QWidget* parent, std::function<bool()> square) : QLayout(parent), m_square(std::move(square))
{
    setContentsMargins(0, 0, 0, 0);
}

TBoardLayout::~TBoardLayout()
{
    delete m_item;
}

void TBoardLayout::addItem(QLayoutItem* item)
{
    // The layout owns its single item, so a new one replaces and deletes the old.
    delete m_item;
    m_item = item;
}

QLayoutItem* TBoardLayout::takeAt(int index)
{
    if (index != 0)
        return nullptr;
    // Ownership passes to the caller; clearing the pointer keeps the destructor from deleting the
    // item too.
    return std::exchange(m_item, nullptr);
}

QSize TBoardLayout::sizeHint() const
{
    return m_item ? m_item->sizeHint() : QSize();
}

QSize TBoardLayout::minimumSize() const
{
    return m_item ? m_item->minimumSize() : QSize();
}

void TBoardLayout::setGeometry(const QRect& rect)
{
    // This must come first: contentsRect() is computed from the rectangle stored here.
    QLayout::setGeometry(rect);
    if (!m_item)
        return;
    const QRect area = contentsRect();
    m_item->setGeometry(m_square && m_square() ? centredSquare(area) : area);
}
