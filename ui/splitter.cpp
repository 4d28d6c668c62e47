#include "ui/splitter.h"

#include <QMouseEvent>

#include <algorithm>

namespace {
// The least a drag leaves of the panel on the bar's other side.
constexpr int NeighbourMinimum = 80;
}  // namespace

TSplitter::TSplitter(Qt::Orientation orientation, QWidget* panel, TPlace place, QWidget* neighbour, int minimum,
                     int maximum, QWidget* parent)
    : QWidget(parent),
      m_orientation(orientation),
      m_panel(panel),
      m_place(place),
      m_neighbour(neighbour),
      m_minimum(minimum),
      m_maximum(maximum)
{
    setCursor(orientation == Qt::Horizontal ? Qt::SplitHCursor : Qt::SplitVCursor);
    if (orientation == Qt::Horizontal)
        setFixedWidth(2);
    else
        setFixedHeight(2);
}

int TSplitter::panelSize() const
{
    return m_orientation == Qt::Horizontal ? m_panel->width() : m_panel->height();
}

int TSplitter::neighbourRoom() const
{
    // How far the neighbour can shrink before it reaches its minimum, and a
    // drag never leaves it smaller than the bar's own minimum size.
    const int size = m_orientation == Qt::Horizontal ? m_neighbour->width() : m_neighbour->height();
    const int minimum = m_orientation == Qt::Horizontal ? m_neighbour->minimumWidth() : m_neighbour->minimumHeight();
    return std::max(0, size - std::max(minimum, NeighbourMinimum));
}

void TSplitter::SetPanelSize(int size)
{
    size = std::clamp(size, m_minimum, std::max(m_minimum, m_maximum));
    if (m_orientation == Qt::Horizontal)
        m_panel->setFixedWidth(size);
    else
        m_panel->setFixedHeight(size);
}

void TSplitter::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_dragging = true;
    m_pressedAt = along(event->globalPosition().toPoint());
    m_sizeAtPress = panelSize();
}

void TSplitter::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragging)
        return;
    // Moving the bar away from the panel makes it larger, but never by more
    // than the neighbour can give.
    const int moved = along(event->globalPosition().toPoint()) - m_pressedAt;
    const int wanted = m_sizeAtPress + (m_place == PanelBefore ? moved : -moved);
    SetPanelSize(std::min(wanted, LargestPanelSize()));
}

void TSplitter::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_dragging)
        return;
    m_dragging = false;
    if (OnMoved)
        OnMoved();
}
