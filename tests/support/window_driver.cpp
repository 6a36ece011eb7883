/*
 * Finds the controls of one window by object name and drives them as a user would. Each missing,
 * wrongly typed, disabled or stuck control becomes a non-fatal gtest failure, and the call gives
 * null, false or an empty result, so the test goes on and reports every fault. pick turns an
 * entry's text into a position and hands it to pickAt, which opens the list's popup and chooses by
 * mouse click or by the Return key. Menu items are found on the driven window, but toolbar buttons
 * are found on the main window.
 */
#include "support/window_driver.h"

#include <QAbstractItemView>
#include <QAction>
#include <QTest>
#include <gtest/gtest.h>

namespace testsupport {

namespace {

std::string text(const QString& s) { return s.toStdString(); }

} // namespace

WindowDriver::WindowDriver(QWidget* window)
    : m_window(window)
{
    // EXPECT_NE records the failure and does not return, so the driver is still built; every later
    // lookup then sees a null window and gives null.
    EXPECT_NE(window, nullptr) << "no window to drive";
}

QWidget* WindowDriver::widget(const QString& name) const
{
    // findChild searches every descendant, not only the direct children.
    QWidget* w = m_window ? m_window->findChild<QWidget*>(name) : nullptr;
    EXPECT_NE(w, nullptr) << "the window has no control " << text(name);
    return w;
}

platform::ListBox* WindowDriver::list(const QString& name) const
{
    // A missing control gives two failures: one from widget() and this one, because qobject_cast
    // of null is null.
    auto* l = qobject_cast<platform::ListBox*>(widget(name));
    EXPECT_NE(l, nullptr) << text(name) << " is no list";
    return l;
}

varn::DigitLabelEditor* WindowDriver::row(const QString& name) const
{
    // The digit row is a plain widget class, so it is told apart by type.
    auto* r = dynamic_cast<varn::DigitLabelEditor*>(widget(name));
    EXPECT_NE(r, nullptr) << text(name) << " is no digit row";
    return r;
}

QLabel* WindowDriver::label(const QString& name) const
{
    auto* l = qobject_cast<QLabel*>(widget(name));
    EXPECT_NE(l, nullptr) << text(name) << " is no label";
    return l;
}

QAction* WindowDriver::menuItem(const QString& name) const
{
    auto* a = m_window ? m_window->findChild<QAction*>(name) : nullptr;
    EXPECT_NE(a, nullptr) << "the window has no menu item " << text(name);
    return a;
}

bool WindowDriver::pick(const QString& name, const QString& entry, PickBy by) const
{
    platform::ListBox* l = list(name);
    if (!l)
        return false;
    const int position = l->findText(entry, Qt::MatchExactly);
    if (position < 0) {
        // The message lists what the list does hold, e.g. a pick of "B" from a list of A and C
        // reports it holds "A", "C".
        ADD_FAILURE() << text(name) << " has no entry \"" << text(entry) << "\"; it holds \""
                      << text(entries(name).join(QStringLiteral("\", \""))) << "\"";
        return false;
    }
    return pickAt(name, position, by);
}

bool WindowDriver::pickAt(const QString& name, int position, PickBy by) const
{
    platform::ListBox* l = list(name);
    if (!l)
        return false;
    if (!l->isEnabled()) {
        ADD_FAILURE() << text(name) << " is disabled";
        return false;
    }
    if (position < 0 || position >= l->count()) {
        ADD_FAILURE() << text(name) << " has no entry " << position << " (it has " << l->count() << ")";
        return false;
    }
    // The entry is chosen through the opened popup, as a user would choose it, not by setting the
    // index directly, so a list that will not open fails here.
    l->showPopup();
    QAbstractItemView* view = l->view();
    if (!view->isVisible()) {
        ADD_FAILURE() << text(name) << " does not open";
        return false;
    }
    // The index uses the list's model column and root, so it points at the row the popup shows.
    const QModelIndex index = view->model()->index(position, l->modelColumn(), view->rootIndex());
    view->scrollTo(index);
    if (by == PickBy::Mouse) {
        // Where the entry shows: its row may reach past the edge of a
        // narrow list.
        const QRect shown = view->visualRect(index).intersected(view->viewport()->rect());
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, shown.center());
    } else {
        view->setCurrentIndex(index);
        QTest::keyClick(view, Qt::Key_Return);
    }
    // If the popup is still open, the pick did not land. It is closed so it does not get in the
    // way of the next step.
    if (view->isVisible()) {
        ADD_FAILURE() << text(name) << " stayed open after the pick of entry " << position;
        l->hidePopup();
        return false;
    }
    return true;
}

void WindowDriver::clickDigit(const QString& name, int element, Qt::MouseButton button, int times) const
{
    varn::DigitLabelEditor* r = row(name);
    if (!r)
        return;
    if (element < 0 || element >= varn::DigitLabelEditor::kElements) {
        ADD_FAILURE() << text(name) << " has no element " << element;
        return;
    }
    QWidget* digit = r->label(element);
    if (!digit->isEnabled()) {
        ADD_FAILURE() << "element " << element << " of " << text(name) << " is disabled";
        return;
    }
    // Each of the `times` clicks is separate; a `times` of zero or less gives no click.
    for (int i = 0; i < times; ++i)
        QTest::mouseClick(digit, button);
}

bool WindowDriver::choose(const QString& name) const
{
    QAction* a = menuItem(name);
    if (!a)
        return false;
    if (!a->isVisible() || !a->isEnabled()) {
        // The message says "disabled" only when the item is visible; a hidden item is reported as
        // hidden even if it is also disabled.
        ADD_FAILURE() << "menu item " << text(name) << " is " << (a->isVisible() ? "disabled" : "hidden");
        return false;
    }
    // trigger() runs the item's handlers without opening any menu.
    a->trigger();
    return true;
}

bool WindowDriver::press(varn::ToolKey key) const
{
    // The toolbar belongs to the main window, so this does not look in m_window at all.
    varn::MainWindowServices* main = varn::fMainWindow();
    QAction* button = main ? main->toolButton(key) : nullptr;
    if (!button) {
        ADD_FAILURE() << "no toolbar button " << text(varn::fToolKeyName(key));
        return false;
    }
    if (!button->isVisible() || !button->isEnabled()) {
        ADD_FAILURE() << "toolbar button " << text(varn::fToolKeyName(key)) << " cannot be pressed";
        return false;
    }
    button->trigger();
    return true;
}

QString WindowDriver::captions(const QString& name) const
{
    varn::DigitLabelEditor* r = row(name);
    return r ? r->value() : QString();
}

QStringList WindowDriver::entries(const QString& name) const
{
    QStringList out;
    // A control that is missing or not a list gives an empty result, after the failure has been
    // recorded.
    if (platform::ListBox* l = list(name))
        for (int i = 0; i < l->listCount(); ++i)
            out << l->list(i);
    return out;
}

} // namespace testsupport
