#pragma once
// The monitor window: one instrument's display live. Opened only from a
// settings window (which it hides), it asks the instrument for its identity
// and type, lets the type choose the family's start, then polls every tick
// of a 5 ms timer into the two LCD panels. Stop ends the run; Return closes
// the window and shows the settings window again. It also carries the log.
#include "monitor/logging.h"
#include "platform/form.h"

#include <QDateTime>

#include <cstdint>
#include <functional>

class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace varn {

class ImageControl;
class SettingsForm;

class frmMonitoring : public platform::Form {
    Q_OBJECT
public:
    explicit frmMonitoring(QWidget* parent = nullptr);
    ~frmMonitoring() override;

    // The window while it is loaded, else nullptr.
    static frmMonitoring* instance();
    // Loads the window and shows it as the main window's maximized child
    // (alone when there is no main window); an open one is shown again.
    static frmMonitoring* showWindow();

    // Controls, as laid out in twips.
    QGroupBox* fraChannel[2] = {};
    QWidget* picLcd[2] = {}; // the black LCD areas
    QPlainTextEdit* txtInformation_A = nullptr;
    QPlainTextEdit* txtInformation_B = nullptr;
    QLabel* lblRstOut[2] = {};
    // Invisible: they hold the enabled state of the commands the pictures
    // over them stand for.
    QPushButton* cmdMonitorStart = nullptr;
    QPushButton* cmdMonitorStop = nullptr;
    QPushButton* cmdRetrun = nullptr;
    ImageControl* ImageStart = nullptr;
    ImageControl* ImageStop = nullptr;
    ImageControl* ImageReturn = nullptr;
    QTimer* Timer1_monitor = nullptr;
    QTimer* Timer1_log = nullptr;
    QMenu* mFile = nullptr;
    QAction* mReturn = nullptr;
    QMenu* mSetting = nullptr;
    QAction* mCommSetting = nullptr;
    QAction* mLogging = nullptr;
    QAction* mLogoff = nullptr;
    // F1 opens the help as in every other window; this window has no Help
    // menu, so the key is the window's own.
    QAction* mQDHelp = nullptr;

    void Form_Load();
    void Form_Activate();
    void Form_Unload();
    void LoadCaptions();
    void InitButtonImages();

    void cmdMonitorStart_Click();
    void cmdMonitorStop_Click();
    void cmdRetrun_Click();
    void ImageStart_Click();
    void ImageStop_Click();
    void ImageReturn_Click();
    void mReturn_Click();
    void mCommSetting_Click();
    void Timer1_monitor_Timer();
    void mLogging_Click();
    void mLogoff_Click();
    void Timer1_log_Timer();
    void mQDHelp_Click();

    // Whether a start or a poll is under way: its reads may be waiting for
    // their replies further down the stack.
    bool busy() const { return m_busy > 0; }
    bool polling() const { return m_polling; }

    // Polls since the window loaded, those that failed, and a hook run after
    // each poll with its result (the benchmark and the tests watch these).
    int nPolls = 0;
    int nFailedPolls = 0;
    std::function<void(std::int16_t)> onPollEnded;

protected:
    void formUnload() override;
    void formActivate() override;

private:
    class BusyScope;
    void showRunningLook();
    void showIdleLook();
    void logOff();
    // Status panel 4 after a poll of the run: why it failed, or, once a
    // poll succeeds after failures, cleared.
    void showPollStatus(std::int16_t result, const QString& failure);
    // Forgets a failure shown, so that reads write their status again.
    void clearPollStatus();
    // The window's code has unwound after the window was closed under it.
    void finishDeferredUnload();

    // Whether Start may run now: nothing of ours on the stack and the line
    // quiet (see m_lineBusyUntil).
    bool startFree() const;
    // Whether the instrument answers as far as the log can tell: the last
    // poll that finished read it, and the poll under way has not waited
    // longer than a time-out for an answer.
    bool answering() const;

    int m_busy = 0;
    // When Stop breaks off a read, the instrument may still be sending its
    // reply: the line counts as busy until that read's time-out would have
    // ended (a tick of platform::clock()), and Start waits for it.
    std::int64_t m_lineBusyUntil = 0;
    QTimer* m_lineQuiet = nullptr;
    bool m_polling = false;
    std::int64_t m_pollStartedMs = 0; // tick of platform::clock()
    // A poll of this run has read the instrument: the log has values.
    bool m_valuesRead = false;
    // The port has been reopened since the instrument last answered as the
    // one the run started with: the next polls check that first.
    bool m_identityUnsure = false;
    // Status panel 4 says why the polls fail (see showPollStatus).
    bool m_failureShown = false;
    bool m_unloaded = false;
    bool m_deferredUnload = false;
    LogFile m_logFile;
    LogClock m_logClock;
};

// Installs the monitor window as the family seam's monitor command: the
// settings window `from` is hidden and the monitor window shown.
void fRegisterMonitorWindow();

// The time a log line is stamped with; tests install a fixed one.
QDateTime fLogNow();
void fSetLogNow(std::function<QDateTime()> now); // nullptr: the real time

} // namespace varn
