/*
 * Walks a widget tree and fills in accessible names only where they are missing.
 */
#include "ui/accessible_names.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QScrollBar>
#include <QWidget>

namespace {

void nameByHint(QWidget* widget)
{
    // A name set by hand wins, so a second run leaves named widgets alone.
    if (!widget->accessibleName().isEmpty())
        return;
    // A scroll bar has no hint of its own: it is named by its direction.
    if (auto* bar = qobject_cast<QScrollBar*>(widget)) {
        bar->setAccessibleName(bar->orientation() == Qt::Vertical
                                   ? QCoreApplication::translate("AccessibleNames", "Vertical scroll bar")
                                   : QCoreApplication::translate("AccessibleNames", "Horizontal scroll bar"));
        return;
    }
    if (widget->toolTip().isEmpty())
        return;
    const QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    // The interface is asked because a captioned button already reports its caption there, though
    // its accessibleName is empty. The hint loses its "&" marks: "&Undo" becomes "Undo".
    if (accessible && accessible->text(QAccessible::Name).isEmpty())
        widget->setAccessibleName(QString(widget->toolTip()).remove(QLatin1Char('&')));
}

}  // namespace

void nameControlsByHints(QWidget* root)
{
    nameByHint(root);
    for (QWidget* widget : root->findChildren<QWidget*>())
        nameByHint(widget);
}
