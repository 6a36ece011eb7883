#pragma once
#include "platform/controls.h"
// The progress window of a download, upload or compare: a small borderless
// modal window with a label and a bar. Shown, it runs the transfer that
// MdiState::nUpDownCompare and nDownloadGroup choose and closes itself;
// while the routine runs it cannot be closed (neither by Esc nor by its
// close request), since the routine's code is still on its stack.
#include <QDialog>

#include <cstdint>

class QFrame;
class QLabel;
class QProgressBar;
class QTimer;

namespace varn {

class frmWriteProcess1 : public QDialog {
    Q_OBJECT
public:
    explicit frmWriteProcess1(QWidget* parent = nullptr);
    ~frmWriteProcess1() override;

    // The window whose routine is running, or nullptr.
    static frmWriteProcess1* running();

    QFrame* Frame1 = nullptr;
    platform::ProgressBar* ProgressBar1 = nullptr; // 0..30
    QLabel* Label1 = nullptr;             // the operation's name
    QFrame* Shape1 = nullptr;             // frame around the bar
    QTimer* Timer1 = nullptr;             // climbs the bar; started by the routine

    void Form_Load();
    // Runs once per show: labels the window, runs the routine, ends.
    void Form_Activate();
    // Each tick adds 2 to the bar, never past its maximum.
    void Timer1_Timer();
    // The routine's step of the bar (Value + 1).
    void stepBar();

    // The routine's result (0 success), and the failure code of the mode
    // (14 download, 21 upload, 24 compare).
    std::int16_t result() const { return m_result; }
    int failureCode() const { return m_failureCode; }

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    bool m_activated = false;
    bool m_busy = false;
    std::int16_t m_result = -1;
    int m_failureCode = 0;
};

} // namespace varn
