#pragma once
// A splitter in the manner of the game's panels: a thin bar beside a panel
// of fixed size (the right column after the bar, the score panel before it,
// above the history).
// Dragging the bar changes that panel's size, live, within the panel's own
// minimum and maximum and the neighbour's minimum, which is 80 at least; the
// panel keeps its size while it is hidden, so it comes back as it went.
// Releasing the bar raises OnMoved.

#include <QWidget>

#include <functional>

class TSplitter : public QWidget {
public:
    enum TPlace { PanelBefore, PanelAfter };

    // The bar sizes `panel`, which lies before or after it (left or right,
    // above or below); `neighbour` on the other side takes what is left. The
    // panel's size stays within minimum..maximum.
    TSplitter(Qt::Orientation orientation, QWidget* panel, TPlace place, QWidget* neighbour, int minimum, int maximum,
              QWidget* parent);

    std::function<void()> OnMoved;

    // The panel's size along the bar's axis, kept within its limits.
    void SetPanelSize(int size);
    // The largest size a drag of the bar could give the panel now.
    int LargestPanelSize() const { return panelSize() + neighbourRoom(); }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int along(const QPoint& p) const { return m_orientation == Qt::Horizontal ? p.x() : p.y(); }
    int panelSize() const;
    int neighbourRoom() const;

    Qt::Orientation m_orientation;
    QWidget* m_panel;
    TPlace m_place;
    QWidget* m_neighbour;
    int m_minimum;
    int m_maximum;
    int m_pressedAt = 0;
    int m_sizeAtPress = 0;
    bool m_dragging = false;
};
