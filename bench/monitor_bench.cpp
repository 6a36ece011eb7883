// Runs the real monitor window (offscreen) against an instrument for a
// while, logging every second when asked, and reports what a poll costs:
//
//   monitor_bench --port DEVICE [--station N] [--baud B] --seconds S
//                 [--log FILE [--delimiter space|comma|tab] [--log-errors]]
//                 [--vanish-after S --sim-pid PID] [--floor]
//
// The last line printed is
//   polls=N failed=N median_poll_ms=X wire_poll_ms=Y cpu_pct=Z
// where median_poll_ms is the median time from one poll's end to the next
// one's (the poll cycle, tick included), wire_poll_ms the time one poll's
// characters take on the line at the baud rate (8N1), and cpu_pct the
// process's CPU time over the run's wall time. A log FILE without ".txt"
// gets it, as the log file dialog gives it.
//
// With --vanish-after the port goes away under the running monitor: after S
// seconds the bench stops the simulator PID that serves it (SIGTERM; its
// pseudo-terminal closes, as an adapter pulled out), and before the last
// line it prints what the rest of the run cost:
//   vanished: seconds=X polls=N failed=N cpu_pct=Z
//
// Nothing goes on the line after the run unless --floor asks for the floor,
// printed before the last line: the minimal C client sending the frames of
// the polls that ended again (the monitor only reads; any other frame would
// be left out, and a line says what was), sleeping through each exchange's
// line time before it waits on the port (its poll_ms is its wall time over
// those polls, cpu_pct its CPU time over that wall time), and the monitor's
// figures over the floor's. On a fast line (a pseudo-terminal) that replay
// takes far longer than the run. The floor needs the port, which
// --vanish-after takes away: the two do not go together.
#include "app/registration.h"
#include "base/shared_state.h"
#include "bench_support.h"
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

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

// Messages go to stderr, answered OK (which also replaces an existing log
// file); the log file dialog answers with the file of the command line and
// the logging dialog with its settings.
class BenchUi : public bench::StderrUi {
public:
    QString logPath;
    int delimiter = 0;
    bool logErrors = false;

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

int usage()
{
    std::fprintf(stderr,
        "usage: monitor_bench --port DEVICE [--station N] [--baud B] --seconds S\n"
        "                     [--log FILE [--delimiter space|comma|tab] [--log-errors]]\n"
        "                     [--vanish-after S --sim-pid PID] [--floor]\n"
        "--floor sends the polls' frames again with the minimal C client after the run\n"
        "(not with --vanish-after, which takes the port away).\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    bench::offscreenByDefault();
    std::string port, log, delimiter = "space";
    int station = 1, baud = 9600, seconds = 0, vanishAfter = 0, simPid = 0;
    bool logErrors = false, floorAsked = false;
    bench::Options options;
    options.text("--port", port)
        .number("--station", station)
        .number("--baud", baud)
        .number("--seconds", seconds)
        .text("--log", log)
        .text("--delimiter", delimiter)
        .flag("--log-errors", logErrors)
        .number("--vanish-after", vanishAfter)
        .number("--sim-pid", simPid)
        .flag("--floor", floorAsked);
    if (!options.parse(argc, argv))
        return usage();
    const int baudIdx = bench::baudIndex(baud);
    const int delimIdx = delimiter == "space" ? 0 : delimiter == "comma" ? 1 : delimiter == "tab" ? 2 : -1;
    if (port.empty() || seconds < 1 || baudIdx < 0 || station < 0 || station > 255 || delimIdx < 0
        || (log.empty() && (logErrors || delimiter != "space")) || vanishAfter < 0 || simPid < 0
        || (vanishAfter > 0) != (simPid > 0) || vanishAfter >= seconds || (floorAsked && vanishAfter > 0))
        return usage();

    QApplication app(argc, argv);
    varn::fRegisterProgramParts();
    varn::fResetSharedState();
    BenchUi ui;
    ui.logPath = QString::fromStdString(log);
    ui.delimiter = delimIdx;
    ui.logErrors = logErrors;
    platform::setUiSeam(&ui);
    bench::usePort(port, baudIdx);
    varn::nDeviceID = station;

    varn::frmMonitoring* m = varn::frmMonitoring::showWindow();
    if (!log.empty()) {
        m->mLogging->trigger();
        if (!m->Timer1_log->isActive())
            return 1;
    }

    QElapsedTimer clock;
    std::vector<qint64> pollEnds;
    std::size_t framesOfPolls = 0; // the frames of the polls that ended
    // At the end the poll under way finishes, then the tick stops; the bench
    // itself wakes for nothing else meanwhile, so the CPU is the monitor's.
    QEventLoop run;
    bool ending = false;
    // Only the floor needs the frames.
    std::unique_ptr<bench::FrameRecording> recording;
    if (floorAsked)
        recording = std::make_unique<bench::FrameRecording>();
    m->onPollEnded = [&](std::int16_t) {
        pollEnds.push_back(clock.nsecsElapsed());
        if (recording)
            framesOfPolls = recording->frames().size();
        if (ending) {
            m->Timer1_monitor->stop();
            run.quit();
        }
    };

    clock.start();
    const long long cpu0 = bench::cpuMicros();
    m->cmdMonitorStart_Click();
    if (!m->cmdMonitorStop->isEnabled())
        return 1;
    const std::int64_t wire0 = varn::fMonitorWireCount().chars;

    // The part of the run after the port went away.
    struct Mark {
        qint64 wallNs = 0;
        long long cpu = 0;
        int polls = 0;
        int failed = 0;
    } vanished;
    if (vanishAfter > 0)
        QTimer::singleShot(vanishAfter * 1000, m, [&] {
            vanished = { clock.nsecsElapsed(), bench::cpuMicros(), m->nPolls, m->nFailedPolls };
            ::kill(static_cast<pid_t>(simPid), SIGTERM);
        });
    QTimer::singleShot(seconds * 1000, m, [&ending] { ending = true; });
    // A loop of its own: quitting the application would close the window.
    run.exec();
    const double wall = static_cast<double>(clock.nsecsElapsed()) / 1e3;
    const long long cpu = bench::cpuMicros() - cpu0;
    const std::int64_t wire = varn::fMonitorWireCount().chars - wire0;
    const int polls = m->nPolls;
    const int failed = m->nFailedPolls;
    m->cmdMonitorStop_Click();
    m->unload();
    m->onPollEnded = nullptr;
    std::vector<QByteArray> frames = recording ? recording->frames() : std::vector<QByteArray>();
    recording.reset();
    frames.resize(std::min(frames.size(), framesOfPolls));

    std::vector<double> cycles;
    for (std::size_t i = 1; i < pollEnds.size(); ++i)
        cycles.push_back(static_cast<double>(pollEnds[i] - pollEnds[i - 1]) / 1e6);
    const double median = bench::median(cycles);
    if (vanishAfter > 0) {
        const double goneUs = wall - static_cast<double>(vanished.wallNs) / 1e3;
        const long long goneCpu = cpu0 + cpu - vanished.cpu;
        std::printf("vanished: seconds=%.1f polls=%d failed=%d cpu_pct=%.2f\n", goneUs / 1e6, polls - vanished.polls,
            failed - vanished.failed, 100.0 * static_cast<double>(goneCpu) / goneUs);
    }
    // 8N1: ten bits a character.
    const double wirePoll = polls > 0 ? static_cast<double>(wire) / polls * 10.0 * 1000.0 / baud : 0.0;
    const double cpuPct = 100.0 * static_cast<double>(cpu) / wall;
    if (floorAsked) {
        const bench::FloorFrames sent = bench::floorFrames(frames, false);
        bench::printLeftOut(sent, nullptr);
        const bench::Floor floor = bench::replayFloor(port, sent.replayed, varn::nTimeOutMs);
        if (!floor.ran) {
            std::fprintf(stderr, "monitor_bench: the minimal client cannot open %s\n", port.c_str());
            return 1;
        }
        const double floorPoll = pollEnds.empty() ? 0.0 : floor.wallMs / static_cast<double>(pollEnds.size());
        const double floorPct = floor.wallMs > 0 ? 100.0 * floor.cpuMs / floor.wallMs : 0.0;
        std::printf("floor (minimal C client, %d frames sent again, sleeping through each line time) errors=%d "
                    "poll_ms=%.1f cpu_pct=%.2f\n",
            floor.frames, floor.errors, floorPoll, floorPct);
        std::printf("monitor/floor: cpu %.2fx (target <= 1.50x), poll time %.2fx\n", bench::ratio(cpuPct, floorPct),
            bench::ratio(median, floorPoll));
    }
    std::printf("polls=%d failed=%d median_poll_ms=%.1f wire_poll_ms=%.1f cpu_pct=%.2f\n", polls, failed, median,
        wirePoll, cpuPct);
    return 0;
}
