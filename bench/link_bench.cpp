// Runs the link's own read or write many times against a port and reports
// its latency and CPU cost per exchange.
//
//   link_bench --port DEVICE [--station N] [--baud B] [--framing 8N1]
//              --op read:ADDR:COUNT|write:ADDR:VALUE [--repeat N] [--timeout MS]
#include "base/shared_state.h"
#include "link/link.h"
#include "platform/ui_seam.h"

#include <QCoreApplication>
#include <QDialog>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Messages go to stderr; nothing waits for a person.
class ConsoleUi : public platform::UiSeam {
public:
    platform::MsgResult message(const QString& text, const QString& title, platform::MsgIcon,
        platform::MsgButtons) override
    {
        std::fprintf(stderr, "%s: %s\n", qPrintable(title), qPrintable(text));
        return platform::MsgResult::Ok;
    }
    platform::FileDialogResult fileDialog(const platform::FileDialogRequest&) override { return {}; }
    int execModal(QDialog&) override { return QDialog::Rejected; }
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
        "usage: link_bench --port DEVICE [--station N] [--baud B] [--framing 8N1|7E1|8E1|8O1|7N2|...]\n"
        "                  --op read:ADDR:COUNT|write:ADDR:VALUE [--repeat N] [--timeout MS]\n");
    return 2;
}

bool parseFraming(const std::string& f)
{
    if (f.size() != 3)
        return false;
    if (f[0] != '7' && f[0] != '8')
        return false;
    const char parity = static_cast<char>(std::toupper(static_cast<unsigned char>(f[1])));
    if (parity != 'N' && parity != 'O' && parity != 'E')
        return false;
    if (f[2] != '1' && f[2] != '2')
        return false;
    varn::nDataBitsIdx = f[0] == '7' ? 0 : 1;
    varn::nParityIdx = parity == 'N' ? 0 : parity == 'O' ? 1 : 2;
    varn::nStopBitsIdx = f[2] == '1' ? 0 : 1;
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::string port, op, framing = "8N1";
    int station = 1, baud = 9600, repeat = 100, timeout = 1000;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const auto next = [&]() -> std::string { return i + 1 < argc ? argv[++i] : std::string(); };
        if (a == "--port")
            port = next();
        else if (a == "--station")
            station = std::atoi(next().c_str());
        else if (a == "--baud")
            baud = std::atoi(next().c_str());
        else if (a == "--framing")
            framing = next();
        else if (a == "--op")
            op = next();
        else if (a == "--repeat")
            repeat = std::atoi(next().c_str());
        else if (a == "--timeout")
            timeout = std::atoi(next().c_str());
        else
            return usage();
    }
    static const int bauds[] = { 1200, 2400, 4800, 9600, 14400, 19200, 28800, 38400, 57600 };
    const auto b = std::find(std::begin(bauds), std::end(bauds), baud);
    if (port.empty() || op.empty() || b == std::end(bauds) || !parseFraming(framing) || repeat < 1 || timeout < 1)
        return usage();

    bool isRead = false;
    int addr = 0, arg = 0;
    if (std::sscanf(op.c_str(), "read:%i:%i", &addr, &arg) == 2)
        isRead = true;
    else if (std::sscanf(op.c_str(), "write:%i:%i", &addr, &arg) != 2)
        return usage();
    if (isRead && (arg < 1 || arg > 255))
        return usage();

    ConsoleUi console;
    platform::setUiSeam(&console);
    qputenv("VARNSET_COM1", QByteArray::fromStdString(port));
    varn::nComPortNo = 1;
    varn::nBaudRateIdx = static_cast<int>(b - std::begin(bauds));
    varn::nTimeOutMs = timeout;
    varn::nCommDelayMs = 0;
    varn::sCommSettingText = varn::fBuildCommSettingText();
    if (varn::fCommOpen() != 0)
        return 1;

    std::vector<double> times;
    times.reserve(static_cast<std::size_t>(repeat));
    int ok = 0, errors = 0;
    const long long cpu0 = cpuMicros();
    for (int i = 0; i < repeat; ++i) {
        // Reads stay silent so that a failure does not close the port.
        varn::bSilentErrors = isRead;
        if (!varn::fPortOpen() && varn::fCommOpen() != 0)
            return 1;
        const auto t0 = std::chrono::steady_clock::now();
        QString reply;
        const int r = isRead ? varn::fReadRegisters(station, addr, static_cast<std::uint8_t>(arg), reply, 0)
                             : varn::fWriteRegister(station, addr, arg, 0);
        const auto t1 = std::chrono::steady_clock::now();
        times.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
        (r == 0 ? ok : errors)++;
    }
    const long long cpu = cpuMicros() - cpu0;
    varn::fCommClose();

    std::sort(times.begin(), times.end());
    const double median = times[times.size() / 2];
    const double p95 = times[std::min(times.size() - 1, static_cast<std::size_t>(times.size() * 0.95))];
    std::printf("exchanges=%d ok=%d errors=%d median_us=%.0f p95_us=%.0f cpu_us_per_exchange=%.1f\n", repeat, ok,
        errors, median, p95, static_cast<double>(cpu) / repeat);
    return errors == 0 ? 0 : 1;
}
