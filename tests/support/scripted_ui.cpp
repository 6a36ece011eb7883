/*
 * Stands in for the program's message boxes, file dialogs and modal windows for as long as it
 * lives: the constructor makes it the UI seam and the destructor takes it out again. Each call is
 * recorded and then answered from the front of its own queue, or with a default when that queue is
 * empty.
 */
#include "support/scripted_ui.h"

#include <QCoreApplication>

namespace testsupport {

ScriptedUi::ScriptedUi() { platform::setUiSeam(this); }

ScriptedUi::~ScriptedUi() { platform::setUiSeam(nullptr); }

QStringList ScriptedUi::texts() const
{
    QStringList out;
    for (const auto& m : m_messages)
        out << m.text;
    return out;
}

platform::MsgResult ScriptedUi::message(const QString& text, const QString& title, platform::MsgIcon icon,
    platform::MsgButtons buttons)
{
    ShownMessage m { text, title, icon, buttons };
    m_messages.append(m);
    // The message is already in m_messages when this runs, and no answer has been taken yet.
    if (whileShown)
        whileShown(m);
    if (!m_answers.empty()) {
        const auto r = m_answers.front();
        m_answers.pop_front();
        return r;
    }
    // The default is Ok for the Ok and OkCancel button sets, and Yes for every other set.
    switch (buttons) {
    case platform::MsgButtons::Ok:
    case platform::MsgButtons::OkCancel: return platform::MsgResult::Ok;
    default: return platform::MsgResult::Yes;
    }
}

platform::FileDialogResult ScriptedUi::fileDialog(const platform::FileDialogRequest& request)
{
    m_fileRequests.append(request);
    if (m_files.empty())
        return { platform::FileDialogResult::Outcome::Cancelled, {} };
    auto r = m_files.front();
    m_files.pop_front();
    return r;
}

int ScriptedUi::execModal(QDialog& dialog)
{
    // The count also includes windows closed with the default Rejected, so a test can check that a
    // modal window came up even without a script for it.
    ++m_modalCount;
    if (m_modals.empty())
        return QDialog::Rejected;
    auto f = std::move(m_modals.front());
    m_modals.pop_front();
    // The dialog is shown and pending events are handled before the script runs, so the script
    // drives a window that is on screen.
    dialog.setModal(true);
    dialog.show();
    QCoreApplication::processEvents();
    const int r = f(dialog);
    dialog.hide();
    return r;
}

} // namespace testsupport
