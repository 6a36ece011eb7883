#include "bench_support.h"

#include "base/line_settings.h"
#include "base/shared_state.h"
#include "link/line_time.h"
#include "link/link.h"
#include "link/modbus_ascii.h"
#include "minimal_client.h"

#include <QDialog>
#include <QtGlobal>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace bench {

long long cpuMicros()
{
    rusage u {};
    getrusage(RUSAGE_SELF, &u);
    // Seconds and microseconds are summed separately: 1 s + 250000 µs user and 0 s + 500000 µs
    // system give 1750000.
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1000000LL + u.ru_utime.tv_usec + u.ru_stime.tv_usec;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    // For four sorted values the index is 2, the upper of the two middle ones; for three it is 1.
    return values.empty() ? 0.0 : values[values.size() / 2];
}

int baudIndex(int baud)
{
    const auto b = std::find(varn::kBaudRates.begin(), varn::kBaudRates.end(), baud);
    return b == varn::kBaudRates.end() ? -1 : static_cast<int>(b - varn::kBaudRates.begin());
}

void offscreenByDefault()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

void usePort(const std::string& port, int baudIdx)
{
    // The port number is set to 1 to match VARNSET_COM1, and the settings text is rebuilt only
    // after both settings have changed.
    qputenv("VARNSET_COM1", QByteArray::fromStdString(port));
    varn::nComPortNo = 1;
    varn::nBaudRateIdx = baudIdx;
    varn::sCommSettingText = varn::fBuildCommSettingText();
}

platform::MsgResult StderrUi::message(const QString& text, const QString& title, platform::MsgIcon,
    platform::MsgButtons)
{
    std::fprintf(stderr, "%s: %s\n", qPrintable(title), qPrintable(text));
    return platform::MsgResult::Ok;
}

int StderrUi::execModal(QDialog&) { return QDialog::Rejected; }

FrameRecording::FrameRecording()
{
    // The lambda captures this, so the destructor must clear the recorder before m_frames goes;
    // copying is deleted for the same reason.
    varn::fSetFrameRecorder([this](const QByteArray& frame) { m_frames.push_back(frame); });
}

FrameRecording::~FrameRecording() { varn::fSetFrameRecorder(nullptr); }

FloorFrames floorFrames(const std::vector<QByteArray>& recorded, bool withWrites)
{
    FloorFrames out;
    out.recorded = static_cast<int>(recorded.size());
    for (const QByteArray& f : recorded) {
        // ":", the station, then the function: two hexadecimal digits each.
        bool ok = false;
        // For ":0103..." this reads "03". A frame too short or not hexadecimal there leaves ok
        // false and counts in otherLeftOut.
        const int function = f.mid(3, 2).toInt(&ok, 16);
        const bool stores = ok && (function == varn::kFuncWrite || function == varn::kFuncVendor);
        // Reads always go again; writes and vendor frames only with withWrites, otherwise counted
        // by kind.
        if ((ok && function == varn::kFuncRead) || (stores && withWrites))
            out.replayed.push_back(f);
        else if (stores)
            ++(function == varn::kFuncWrite ? out.writesLeftOut : out.vendorLeftOut);
        else
            ++out.otherLeftOut;
    }
    return out;
}

void printLeftOut(const FloorFrames& frames, const char* hint)
{
    std::printf("floor left out %d of %d frames", frames.leftOut(), frames.recorded);
    const char* sep = ": ";
    // sep turns from ": " to ", " after the first nonzero count, so zero counts print nothing and
    // no separator dangles.
    auto kind = [&sep](int n, const char* one, const char* many) {
        if (n == 0)
            return;
        std::printf("%s%d %s", sep, n, n == 1 ? one : many);
        sep = ", ";
    };
    kind(frames.writesLeftOut, "write (function 06)", "writes (function 06)");
    kind(frames.vendorLeftOut, "save command (function 0xDD)", "save commands (function 0xDD)");
    kind(frames.otherLeftOut, "frame of another function", "frames of other functions");
    if (frames.leftOut() > 0 && hint)
        std::printf("; %s", hint);
    std::printf("\n");
}

Floor replayFloor(const std::string& port, const std::vector<QByteArray>& frames, int timeoutMs)
{
    // These pointers point into the QByteArrays of frames, which outlive the mc_replay call.
    std::vector<const char*> data;
    std::vector<int> lengths;
    for (const QByteArray& f : frames) {
        data.push_back(f.constData());
        lengths.push_back(static_cast<int>(f.size()));
    }
    const varn::LineFormat format = varn::fSettingsLineFormat();
    mc_replay_result r {};
    Floor floor;
    // The character time is the line time of one character at the settings' format; a nonzero
    // return leaves ran false and every figure zero.
    floor.ran = mc_replay(port.c_str(), format.baud, varn::fLineTimeNs(1, format), data.data(), lengths.data(),
                    static_cast<int>(frames.size()), timeoutMs, &r)
        == 0;
    floor.frames = r.frames;
    floor.ok = r.ok;
    floor.errors = r.errors;
    floor.wallMs = r.wall_us / 1000.0;
    floor.cpuMs = r.cpu_us / 1000.0;
    return floor;
}

double ratio(double value, double floor) { return floor > 0 ? value / floor : 0.0; }

Options& Options::text(const char* name, std::string& value)
{
    // The value is stored by reference; a value missing at the end of the line sets it to "".
    m_options.push_back({ name, true, [&value](const std::string& v) { value = v; } });
    return *this;
}

Options& Options::number(const char* name, int& value)
{
    m_options.push_back({ name, true, [&value](const std::string& v) { value = std::atoi(v.c_str()); } });
    return *this;
}

Options& Options::real(const char* name, double& value)
{
    m_options.push_back({ name, true, [&value](const std::string& v) { value = std::atof(v.c_str()); } });
    return *this;
}

Options& Options::flag(const char* name, bool& value)
{
    m_options.push_back({ name, false, [&value](const std::string&) { value = true; } });
    return *this;
}

bool Options::parse(int argc, char** argv) const
{
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const auto o = std::find_if(m_options.begin(), m_options.end(), [&a](const Option& x) { return x.name == a; });
        if (o == m_options.end())
            return false;
        // An option that takes a value consumes the next argument. Earlier assignments stay done
        // when a later argument fails.
        o->set(o->takesValue && i + 1 < argc ? argv[++i] : std::string());
    }
    return true;
}

} // namespace bench
