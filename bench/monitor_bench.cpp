// Runs the real monitor window (offscreen) against an instrument for a
// while, logging every second when asked, and reports what a poll costs:
//
//   monitor_bench --port DEVICE [--station N] [--baud B] --seconds S
//                 [--log FILE [--delimiter space|comma|tab] [--log-errors]]
//
// The last line printed is
//   polls=N failed=N median_poll_ms=X wire_poll_ms=Y cpu_pct=Z
// where median_poll_ms is the median time from one poll's end to the next
// one's (the poll cycle, tick included), wire_poll_ms the time one poll's
// characters take on the line at the baud rate (8N1), and cpu_pct the
// process's CPU time over the run's wall time. A log FILE without ".txt"
// gets it, as the log file dialog gives it.
#include "app/registration.h"
#include "base/shared_state.h"
#include "monitor/frmLogging.h"
#include "monitor/frmMonitoring.h"
#include "monitor/monitor_state.h"
#include "platform/ui_seam.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPushButton>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Messages go to stderr; the log file dialog answers with the file of the
// command line and the logging dialog with its settings.
class BenchUi : public platform::UiSeam {
public:
    QString logPath;
    int delimiter = 0;
    bool logErrors = false;

    platform::MsgResult message(const QString& text, const QString& title, platform::MsgIcon,
        platform::MsgButtons) override
    {
        std::fprintf(stderr, "%s: %s\n", qPrintable(title), qPrintable(text));
        return platform::MsgResult::Ok; // also replaces an existing log file
    }
    platform::FileDialogResult fileDialog(const platform::FileDialogRequest&) override
    {
        return { platform::FileDialogResult::Outcome::Accepted, logPath };
    }
    int execModal(QDialog& dialog) override
    {
        auto* logging = qobject_cast<varn::frmLogging*>(&dialog);
        if (!logging)
            return QDialog::Rejected;
        logging->txtScanRate->setText(QStringLiteral("1"));
        logging->optDelimiters[delimiter]->setValue(true);
        logging->chkLogError->setValue(logErrors);
        logging->OKButton_Click();
        return dialog.result();
    }
};

long long cpuMicros()
{
    rusage u {};
    getrusage(RUSAGE_SELF, &u);
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1000000LL + u.ru_utime.tv_usec + u.ru_stime.tv_usec;
}

int usage()
{
    std::fprintf(stderr,
        "usage: monitor_bench --port DEVICE [--station N] [--baud B] --seconds S\n"
        "                     [--log FILE [--delimiter space|comma|tab] [--log-errors]]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    std::string port, log, delimiter = "space";
    int station = 1, baud = 9600, seconds = 0;
    bool logErrors = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const auto next = [&]() -> std::string { return i + 1 < argc ? argv[++i] : std::string(); };
        if (a == "--port")
            port = next();
        else if (a == "--station")
            station = std::atoi(next().c_str());
        else if (a == "--baud")
            baud = std::atoi(next().c_str());
        else if (a == "--seconds")
            seconds = std::atoi(next().c_str());
        else if (a == "--log")
            log = next();
        else if (a == "--delimiter")
            delimiter = next();
        else if (a == "--log-errors")
            logErrors = true;
        else
            return usage();
    }
    static const int bauds[] = { 1200, 2400, 4800, 9600, 14400, 19200, 28800, 38400, 57600 };
    const auto b = std::find(std::begin(bauds), std::end(bauds), baud);
    const int delimIdx = delimiter == "space" ? 0 : delimiter == "comma" ? 1 : delimiter == "tab" ? 2 : -1;
    if (port.empty() || seconds < 1 || b == std::end(bauds) || station < 0 || station > 255 || delimIdx < 0
        || (log.empty() && (logErrors || delimiter != "space")))
        return usage();

    QApplication app(argc, argv);
    varn::fRegisterProgramParts();
    varn::fResetSharedState();
    BenchUi ui;
    ui.logPath = QString::fromStdString(log);
    ui.delimiter = delimIdx;
    ui.logErrors = logErrors;
    platform::setUiSeam(&ui);
    qputenv("VARNSET_COM1", QByteArray::fromStdString(port));
    varn::nComPortNo = 1;
    varn::nBaudRateIdx = static_cast<int>(b - std::begin(bauds));
    varn::nDeviceID = station;
    varn::sCommSettingText = varn::fBuildCommSettingText();

    varn::frmMonitoring* m = varn::frmMonitoring::showWindow();
    if (!log.empty()) {
        m->mLogging->trigger();
        if (!m->Timer1_log->isActive())
            return 1;
    }

    QElapsedTimer clock;
    std::vector<qint64> pollEnds;
    // At the end the poll under way finishes, then the tick stops; the bench
    // itself wakes for nothing else meanwhile, so the CPU is the monitor's.
    QEventLoop run;
    bool ending = false;
    m->onPollEnded = [&](std::int16_t) {
        pollEnds.push_back(clock.nsecsElapsed());
        if (ending) {
            m->Timer1_monitor->stop();
            run.quit();
        }
    };

    clock.start();
    const long long cpu0 = cpuMicros();
    m->cmdMonitorStart_Click();
    if (!m->cmdMonitorStop->isEnabled())
        return 1;
    const std::int64_t wire0 = varn::fMonitorWireCount().chars;

    QTimer::singleShot(seconds * 1000, m, [&ending] { ending = true; });
    // A loop of its own: quitting the application would close the window.
    run.exec();
    const double wall = static_cast<double>(clock.nsecsElapsed()) / 1e3;
    const long long cpu = cpuMicros() - cpu0;
    const std::int64_t wire = varn::fMonitorWireCount().chars - wire0;
    const int polls = m->nPolls;
    const int failed = m->nFailedPolls;
    m->cmdMonitorStop_Click();
    m->unload();

    std::vector<double> cycles;
    for (std::size_t i = 1; i < pollEnds.size(); ++i)
        cycles.push_back(static_cast<double>(pollEnds[i] - pollEnds[i - 1]) / 1e6);
    std::sort(cycles.begin(), cycles.end());
    const double median = cycles.empty() ? 0.0 : cycles[cycles.size() / 2];
    // 8N1: ten bits a character.
    const double wirePoll = polls > 0 ? static_cast<double>(wire) / polls * 10.0 * 1000.0 / baud : 0.0;
    std::printf("polls=%d failed=%d median_poll_ms=%.1f wire_poll_ms=%.1f cpu_pct=%.2f\n", polls, failed, median,
        wirePoll, 100.0 * static_cast<double>(cpu) / wall);
    return 0;
}
