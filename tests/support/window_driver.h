#pragma once
// Drives a settings window as the operator does: picks list entries, clicks
// digits with the left or right button, chooses menu items and presses
// toolbar keys, and reads back lists, rows and captions. Controls are found
// by their names (the object names the window gives them), never by the
// class that holds them, so a test written with the driver keeps working
// when a window's controls move into parts of their own.
//
// A control that does not exist, or that the operator could not use (a
// disabled list, digit or menu item, a hidden menu item or toolbar button),
// fails the test where it is asked for.
#include "base/main_window.h"
#include "editor_common/DigitLabelEditor.h"
#include "platform/controls.h"

#include <QLabel>
#include <QMenu>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <gtest/gtest.h>

class QAction;

namespace testsupport {

class WindowDriver {
public:
    explicit WindowDriver(QWidget* window);

    QWidget* window() const { return m_window; }

    // Controls by name; nullptr (and a failed test) when there is none.
    platform::ListBox* list(const QString& name) const;
    varn::DigitLabelEditor* row(const QString& name) const;
    QLabel* label(const QString& name) const;
    QWidget* widget(const QString& name) const;
    QAction* menuItem(const QString& name) const;

    // Picks the entry of a list with exactly this text, or at a position,
    // as the operator does: opens the list and clicks the entry (or, with
    // PickBy::Key, moves to it and presses Enter in the open list). False
    // when the list has no such entry or cannot be used.
    enum class PickBy { Mouse, Key };
    bool pick(const QString& list, const QString& entry, PickBy by = PickBy::Mouse) const;
    bool pickAt(const QString& list, int position, PickBy by = PickBy::Mouse) const;

    // Clicks element `element` of a digit row `times` times: press and
    // release of the button over its label.
    void clickDigit(const QString& row, int element, Qt::MouseButton button = Qt::LeftButton, int times = 1) const;

    // Chooses the menu item of that name ("mKP", "mFuncModeSelect_4", ...).
    bool choose(const QString& menuItem) const;

    // Presses a toolbar key of the main window.
    bool press(varn::ToolKey key) const;

    // The captions of elements 0..5 of a digit row, in order.
    QString captions(const QString& row) const;
    // The entries of a list, in order.
    QStringList entries(const QString& list) const;

private:
    QWidget* m_window;
};

// One control of a window by name, through a driver of that window.
inline platform::ListBox* listOf(QWidget* window, const QString& name) { return WindowDriver(window).list(name); }
inline varn::DigitLabelEditor* rowOf(QWidget* window, const QString& name) { return WindowDriver(window).row(name); }
inline QLabel* labelOf(QWidget* window, const QString& name) { return WindowDriver(window).label(name); }
inline QWidget* widgetOf(QWidget* window, const QString& name) { return WindowDriver(window).widget(name); }
inline QAction* itemOf(QWidget* window, const QString& name) { return WindowDriver(window).menuItem(name); }
// A control of a class of its own (an image, a caption, a picture button).
template <class Control>
Control* controlOf(QWidget* window, const QString& name)
{
    auto* c = dynamic_cast<Control*>(WindowDriver(window).widget(name));
    EXPECT_NE(c, nullptr) << name.toStdString() << " is not of the class asked for";
    return c;
}
// A menu of the window's menu bar ("mFile", ...).
inline QMenu* menuOf(QWidget* window, const QString& name)
{
    return qobject_cast<QMenu*>(WindowDriver(window).widget(name));
}

} // namespace testsupport
