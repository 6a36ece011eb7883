/*
 * A Form is a widget with a tag, its own menus and close hooks; a FormScrollFrame holds it inside
 * an MDI sub-window and passes close requests on to it. The "varnForm" property marks where one
 * window ends, so subWindowOf and the control walk stop there instead of crossing into another
 * window.
 */
#include "platform/form.h"

#include <QAction>
#include <QCloseEvent>
#include <QMdiSubWindow>
#include <QMenu>

namespace platform {

Form::Form(QWidget* parent)
    : QWidget(parent)
{
    setProperty("varnForm", true);
}

QMenu* Form::addMenu(const QString& title)
{
    auto* menu = new QMenu(title, this);
    m_menus.append(menu);
    return menu;
}

bool Form::unload()
{
    // A child of the main window closes through its sub-window, so its frame goes as well.
    if (QMdiSubWindow* sub = subWindowOf(this))
        return sub->close();
    return close();
}

FormScrollFrame::FormScrollFrame(Form* form, QWidget* parent)
    : QScrollArea(parent)
{
    setProperty("varnForm", true);
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setWidget(form);
}

Form* FormScrollFrame::form() const { return qobject_cast<Form*>(widget()); }

void FormScrollFrame::closeEvent(QCloseEvent* e)
{
    Form* f = form();
    if (f && !f->close()) {
        e->ignore();
        return;
    }
    e->accept();
}

// Example: a control at (10,20) of size 100x30 gives right 109 and bottom 49, hence 110x50, as
// QRect's edges are inclusive; an empty list gives 0x0.
QSize fControlsExtent(const QWidget* form, std::initializer_list<const QWidget*> controls)
{
    QRect all;
    for (const QWidget* c : controls)
        all |= QRect(c->mapTo(form, QPoint(0, 0)), c->size());
    return { all.right() + 1, all.bottom() + 1 };
}

QMdiSubWindow* subWindowOf(const QWidget* form)
{
    for (QWidget* p = form ? form->parentWidget() : nullptr; p; p = p->parentWidget()) {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(p))
            return sub;
        // The scroll frame carries the tag as well, yet sits between a form and its sub-window, so
        // it must not end the walk.
        if (p->property("varnForm").toBool() && !qobject_cast<FormScrollFrame*>(p))
            return nullptr; // inside another window
    }
    return nullptr;
}

Form* formOf(const QMdiSubWindow* sub)
{
    if (!sub)
        return nullptr;
    QWidget* w = sub->widget();
    if (auto* frame = qobject_cast<FormScrollFrame*>(w))
        return frame->form();
    return qobject_cast<Form*>(w);
}

void Form::closeEvent(QCloseEvent* e)
{
    // m_unloaded makes formUnload run once: a second close event, such as the frame's after the
    // form's own, is accepted without asking again.
    if (m_unloaded) {
        e->accept();
        return;
    }
    if (!queryUnload()) {
        e->ignore();
        return;
    }
    m_unloaded = true;
    formUnload();
    e->accept();
}

namespace {

bool isOtherForm(QObject* o, QWidget* root)
{
    return o != root && o->property("varnForm").toBool();
}

void visit(QObject* node, QWidget* root, const std::function<void(QWidget*)>& widgetFn,
    const std::function<void(QAction*)>& actionFn)
{
    for (QObject* child : node->children()) {
        // A tagged child other than the root is another window: it is skipped before the
        // recursion, so none of its controls is visited.
        if (isOtherForm(child, root))
            continue;
        if (auto* a = qobject_cast<QAction*>(child)) {
            if (actionFn)
                actionFn(a);
        } else if (auto* w = qobject_cast<QWidget*>(child)) {
            // A window's menus are controls of their own; their actions are
            // children of the menus and visited below.
            if (widgetFn)
                widgetFn(w);
        }
        visit(child, root, widgetFn, actionFn);
    }
}

} // namespace

void forEachControl(QWidget* form, const std::function<void(QWidget*)>& widgetFn,
    const std::function<void(QAction*)>& actionFn)
{
    if (form)
        visit(form, form, widgetFn, actionFn);
}

void setAllControlsEnabled(QWidget* form, bool enabled)
{
    forEachControl(
        form, [enabled](QWidget* w) { w->setEnabled(enabled); },
        [enabled](QAction* a) { a->setEnabled(enabled); });
}

} // namespace platform
