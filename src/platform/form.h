#pragma once
#include <QList>
#include <QScrollArea>
#include <QWidget>

#include <functional>
#include <initializer_list>

class QMenu;
class QAction;
class QMdiSubWindow;

namespace platform {

// A window of the program: a widget with a tag, menus of its own and the
// life-cycle hooks its handlers hang on. Child windows of the main window
// bring their menus, which the main window shows while the child is active.
class Form : public QWidget {
    Q_OBJECT
public:
    explicit Form(QWidget* parent = nullptr);

    // The file the window's document was last opened from or written to:
    // full path, "" while it has none. A file dialog's last answer never
    // changes it.
    QString sFileName;

    QString tag() const { return m_tag; }
    void setTag(const QString& t) { m_tag = t; }

    // The window's own top-level menus, in menu-bar order.
    const QList<QMenu*>& menus() const { return m_menus; }
    QMenu* addMenu(const QString& title);

    // Closes the window (its frame, for a child of the main window) through
    // its close request; false when the close was cancelled.
    bool unload();

    // The close request. False cancels the close.
    virtual bool queryUnload() { return true; }
    // Runs once when the window closes for good.
    virtual void formUnload() {}
    // Runs every time the window becomes the active window.
    virtual void formActivate() {}

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    QString m_tag;
    QList<QMenu*> m_menus;
    bool m_unloaded = false;
};

// The frame of a child window inside the main window's MDI area: it scrolls
// the window when the area is smaller than the window's layout, and passes
// a close request on to the window, whose answer decides.
class FormScrollFrame : public QScrollArea {
    Q_OBJECT
public:
    explicit FormScrollFrame(Form* form, QWidget* parent = nullptr);
    Form* form() const;

protected:
    void closeEvent(QCloseEvent* e) override;
};

// The room a window's controls take from its top-left corner: the right
// and bottom edges, in the window, of the outermost of `controls` (which
// may lie inside other controls of the window). A child window shown
// maximized scrolls when the main window's area is smaller than this, and
// only then.
QSize fControlsExtent(const QWidget* form, std::initializer_list<const QWidget*> controls);

// The MDI sub-window a child window is shown in, or nullptr.
QMdiSubWindow* subWindowOf(const QWidget* form);
// The window shown in an MDI sub-window (inside its scroll frame or not).
Form* formOf(const QMdiSubWindow* sub);

// Visits every control of a window: its child widgets and its actions
// (menu items), without entering child windows of its own (other Forms).
void forEachControl(QWidget* form, const std::function<void(QWidget*)>& widgetFn,
    const std::function<void(QAction*)>& actionFn);

// Sets the enabled state of every control of a window (widgets and menu
// items). Enabling does not restore earlier states: every control ends up
// enabled.
void setAllControlsEnabled(QWidget* form, bool enabled);

} // namespace platform
