#pragma once
// A message-box, file-dialog and modal-window seam for tests: it records
// what the program showed and answers from queues, so no test ever waits
// for a person.
#include "platform/ui_seam.h"
#include "support/printers.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <deque>
#include <functional>

namespace testsupport {

struct ShownMessage {
    QString text;
    QString title;
    platform::MsgIcon icon;
    platform::MsgButtons buttons;
};

class ScriptedUi : public platform::UiSeam {
public:
    ScriptedUi();
    ~ScriptedUi() override;

    // Answers, taken in order. With no answer queued a message box gets
    // its first button (OK or Yes), a file dialog is cancelled and a modal
    // window is closed with Rejected.
    void answer(platform::MsgResult r) { m_answers.push_back(r); }
    void answerFile(const QString& path)
    {
        m_files.push_back({ platform::FileDialogResult::Outcome::Accepted, path });
    }
    void cancelFile() { m_files.push_back({ platform::FileDialogResult::Outcome::Cancelled, {} }); }
    // A modal window is handed to the function, which drives it (sets
    // controls, clicks buttons) and returns the dialog's result code.
    void onModal(std::function<int(QDialog&)> f) { m_modals.push_back(std::move(f)); }
    // Runs while a message box is "shown" (before it is answered).
    std::function<void(const ShownMessage&)> whileShown;

    const QList<ShownMessage>& messages() const { return m_messages; }
    const QList<platform::FileDialogRequest>& fileRequests() const { return m_fileRequests; }
    QStringList texts() const;
    void clear() { m_messages.clear(); m_fileRequests.clear(); }
    int modalCount() const { return m_modalCount; }

    platform::MsgResult message(const QString& text, const QString& title, platform::MsgIcon icon,
        platform::MsgButtons buttons) override;
    platform::FileDialogResult fileDialog(const platform::FileDialogRequest& request) override;
    int execModal(QDialog& dialog) override;

private:
    std::deque<platform::MsgResult> m_answers;
    std::deque<platform::FileDialogResult> m_files;
    std::deque<std::function<int(QDialog&)>> m_modals;
    QList<ShownMessage> m_messages;
    QList<platform::FileDialogRequest> m_fileRequests;
    int m_modalCount = 0;
};

} // namespace testsupport
