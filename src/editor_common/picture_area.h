#pragma once
// What the picture areas of the settings windows share: controls placed in
// twips, and which of two diagrams stacked in one rectangle is in front.
class QWidget;

namespace varn {

// Places a control by its design position and size in twips.
void fSetTwipsGeometry(QWidget* w, int left, int top, int width, int height);

// Whether sibling `a` is drawn over sibling `b` (the later child of their
// parent is drawn over the earlier one).
bool fIsInFront(const QWidget* a, const QWidget* b);

} // namespace varn
