// Runs one of the program's transfers through its windows (offscreen)
// against an instrument on a serial port, and reports what it cost.
//
//   transfer_bench --port DEVICE [--station N] [--baud B]
//                  --op download:FILE|upload|compare:FILE [--save FILE]
//                  [--pause-scale X] [--floor [--floor-writes]]
//
// download:FILE opens the settings file in its settings window and runs the
// window's Download; upload runs the main window's Upload (--save writes
// the uploaded record as a settings file when the upload succeeded, and
// nothing otherwise); compare:FILE opens the file and
// runs the window's Compare (F8). --pause-scale makes the download's pauses that
// fraction of their length (1, real pauses, by default).
//
// The last line printed is
//   op=OP result=CODE exchanges=N wall_ms=X pause_ms=Y cpu_ms=Z message="TEXT"
// with the transfer routine's result (0 success; -1 when it did not run),
// the exchanges it made, its wall and CPU time (from the progress window's
// start of the routine to its end), the time spent in its pauses and the
// text of the box the operation ended with ("" when none). The line before
// it gives the time the exchanges' characters take on the line at that
// baud rate, and the wall and CPU time of the whole command (lock, the
// progress window, the refresh or the opening of the uploaded record).
//
// Nothing goes on the line after the command unless --floor asks for the
// floor: the minimal C client sending the frames of the command again,
// sleeping through each exchange's line time before it waits on the port
// (no pauses), and the transfer's figures over the floor's: its CPU time,
// and its wall time less its pauses. The floor sends the reads again, but
// not a download's writes (function 06) and save command (0xDD), which
// would store the settings in the instrument a second time; --floor-writes
// sends those too. A line before the floor's says which frames it left out.
#include "app/registration.h"
#include "base/shared_state.h"
#include "bench_support.h"
#include "core/frmMDI.h"
#include "editor_common/settings_family.h"
#include "platform/clock.h"
#include "platform/strings.h"
#include "platform/ui_seam.h"
#include "transfer/transfer.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QSaveFile>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

namespace {

// Answers the file dialog with the settings file, shows messages on
// stderr and keeps the last one.
class BenchUi : public platform::UiSeam {
public:
    QString file;
    QString lastMessage;
    platform::MsgResult message(const QString& text, const QString& title, platform::MsgIcon,
        platform::MsgButtons buttons) override
    {
        std::fprintf(stderr, "[%s] %s\n", qPrintable(title), qPrintable(text));
        lastMessage = text;
        return buttons == platform::MsgButtons::Ok || buttons == platform::MsgButtons::OkCancel
            ? platform::MsgResult::Ok
            : platform::MsgResult::No;
    }
    platform::FileDialogResult fileDialog(const platform::FileDialogRequest&) override
    {
        return { platform::FileDialogResult::Outcome::Accepted, file };
    }
    int execModal(QDialog&) override { return QDialog::Rejected; }
};

int usage()
{
    std::fprintf(stderr,
        "usage: transfer_bench --port DEVICE [--station N] [--baud B]\n"
        "                      --op download:FILE|upload|compare:FILE [--save FILE] [--pause-scale X]\n"
        "                      [--floor [--floor-writes]]\n"
        "--floor sends the command's reads again with the minimal C client after the run;\n"
        "--floor-writes sends its writes (function 06) and save command (0xDD) again too.\n");
    return 2;
}

QString quoted(const QString& text)
{
    QString s = text;
    s.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    s.replace(QLatin1Char('"'), QStringLiteral("\\\""));
    s.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    s.replace(QLatin1Char('\r'), QStringLiteral("\\r"));
    return QLatin1Char('"') + s + QLatin1Char('"');
}

// The settings window's Compare, as its menu item (F8) runs it.
bool pressCompare(QWidget* window)
{
    for (QAction* a : window->findChildren<QAction*>())
        if (a->shortcut() == QKeySequence(Qt::Key_F8)) {
            a->trigger();
            return true;
        }
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    bench::offscreenByDefault();
    QApplication app(argc, argv);

    std::string port, op, save;
    int station = 1, baud = 9600;
    double pauseScale = 1.0;
    bool floorAsked = false, floorWrites = false;
    bench::Options options;
    options.text("--port", port)
        .number("--station", station)
        .number("--baud", baud)
        .text("--op", op)
        .text("--save", save)
        .real("--pause-scale", pauseScale)
        .flag("--floor", floorAsked)
        .flag("--floor-writes", floorWrites);
    if (!options.parse(argc, argv))
        return usage();
    const int baudIdx = bench::baudIndex(baud);
    std::string kind = op.substr(0, op.find(':'));
    const std::string file = op.find(':') == std::string::npos ? std::string() : op.substr(op.find(':') + 1);
    const bool known = (kind == "download" && !file.empty()) || (kind == "compare" && !file.empty())
        || (kind == "upload" && file.empty());
    if (port.empty() || !known || baudIdx < 0 || station < 0 || station > 255 || pauseScale < 0
        || (floorWrites && !floorAsked))
        return usage();

    varn::fRegisterProgramParts();
    platform::setLanguage(platform::Language::English);
    BenchUi ui;
    ui.file = QString::fromStdString(file);
    platform::setUiSeam(&ui);
    std::unique_ptr<platform::ScaledClock> scaled;
    if (pauseScale != 1.0) {
        scaled = std::make_unique<platform::ScaledClock>(pauseScale);
        platform::setClock(scaled.get());
    }

    varn::frmMDI mdi;
    mdi.show();
    bench::usePort(port, baudIdx);
    varn::nDeviceID = station;

    varn::SettingsForm* window = nullptr;
    if (kind != "upload") {
        mdi.mOpen_Click();
        window = varn::fActiveSettingsForm();
        if (!window) {
            std::printf("op=%s result=-1 exchanges=0 wall_ms=0 pause_ms=0 cpu_ms=0 message=%s\n", kind.c_str(),
                qPrintable(quoted(ui.lastMessage)));
            return 1;
        }
    }

    ui.lastMessage.clear();
    // Only the floor needs the frames.
    std::unique_ptr<bench::FrameRecording> recording;
    if (floorAsked)
        recording = std::make_unique<bench::FrameRecording>();
    const long long cpu0 = bench::cpuMicros();
    const auto t0 = std::chrono::steady_clock::now();
    bool ran = true;
    if (kind == "download")
        window->runToolCommand(varn::ToolKey::Download);
    else if (kind == "compare")
        ran = pressCompare(window);
    else
        mdi.mUpload_Click();
    const auto t1 = std::chrono::steady_clock::now();
    const long long cpu = bench::cpuMicros() - cpu0;
    const std::vector<QByteArray> frames = recording ? recording->frames() : std::vector<QByteArray>();
    recording.reset();

    const varn::TransferTally& t = varn::fLastTransferTally();
    const int result = ran ? t.result : -1;
    if (kind == "upload" && !save.empty()) {
        // A failed upload leaves no record worth keeping, and a file that
        // was there stays as it was.
        if (result != 0) {
            std::fprintf(stderr, "transfer_bench: the upload failed; %s is not written\n", save.c_str());
        } else {
            QSaveFile out(QString::fromStdString(save));
            if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered)
                || out.write(reinterpret_cast<const char*>(varn::nUploadBuf.data()), varn::kSettingImageSize)
                    != varn::kSettingImageSize
                || !out.commit())
                std::fprintf(stderr, "transfer_bench: cannot write %s\n", save.c_str());
        }
    }

    if (floorAsked) {
        // The command has closed the port: the minimal client has it now.
        const bench::FloorFrames sent = bench::floorFrames(frames, floorWrites);
        bench::printLeftOut(sent, "--floor-writes sends them again");
        const bench::Floor floor = bench::replayFloor(port, sent.replayed, varn::nTimeOutMs);
        if (!floor.ran)
            std::fprintf(stderr, "transfer_bench: the minimal client cannot open %s\n", port.c_str());
        std::printf("floor (minimal C client, %d frames sent again, sleeping through each line time) errors=%d "
                    "wall_ms=%.0f cpu_ms=%.1f\n",
            floor.frames, floor.errors, floor.wallMs, floor.cpuMs);
        std::printf("%s/floor: cpu %.2fx (target <= 1.50x), wall less pauses %.2fx%s\n", kind.c_str(),
            bench::ratio(t.cpuMs, floor.cpuMs), bench::ratio(t.wallMs - static_cast<double>(t.pauseMs), floor.wallMs),
            sent.leftOut() > 0 ? " (the floor without the frames it left out)" : "");
    }

    // Ten bits a character with 8N1: start, eight data bits, stop.
    const double wireMs = static_cast<double>(t.lineChars) * 10.0 * 1000.0 / baud;
    std::printf("line_chars=%lld wire_ms=%.0f command_wall_ms=%.0f command_cpu_ms=%.1f\n", t.lineChars, wireMs,
        std::chrono::duration<double, std::milli>(t1 - t0).count(), cpu / 1000.0);
    std::printf("op=%s result=%d exchanges=%d wall_ms=%.0f pause_ms=%lld cpu_ms=%.1f message=%s\n", kind.c_str(),
        result, t.exchanges, t.wallMs, t.pauseMs, t.cpuMs, qPrintable(quoted(ui.lastMessage)));
    return result == 0 ? 0 : 1;
}
