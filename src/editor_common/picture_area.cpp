/*
 * Lays out picture areas: converts a geometry given in twips, and tests which of two sibling
 * widgets is in front.
 */
#include "editor_common/picture_area.h"

#include "platform/twips.h"

#include <QWidget>

namespace varn {

void fSetTwipsGeometry(QWidget* w, int left, int top, int width, int height)
{
    using platform::twips;
    w->setGeometry(twips(left), twips(top), twips(width), twips(height));
}

bool fIsInFront(const QWidget* a, const QWidget* b)
{
    const QWidget* parent = a ? a->parentWidget() : nullptr;
    if (!parent || !b || b->parentWidget() != parent)
        return false;
    const QObjectList& kids = parent->children();
    // Equal positions, as when a and b are the same widget, give false.
    return kids.indexOf(const_cast<QWidget*>(a)) > kids.indexOf(const_cast<QWidget*>(b));
}

} // namespace varn
