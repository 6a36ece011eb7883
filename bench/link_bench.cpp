// Runs the same exchange many times against a port, first with the minimal
// C master (bench/minimal_client.c: write, poll, read) and then with the
// link's own read or write, and prints their latency and CPU cost per
// exchange side by side. The link's target: at most 1.5 times the minimal
// master's CPU per exchange, at the same latency. Each master sends the
// exchange --repeat N times, so a write reaches the instrument 2 x N times;
// nothing is sent again after the run.
//
//   link_bench --port DEVICE [--station N] [--baud B] [--framing 8N1]
//              --op read:ADDR:COUNT|write:ADDR:VALUE [--repeat N] [--rounds R] [--timeout MS]
//   link_bench --port DEVICE --op search [--timeout MS]
//
// --op search runs the station search over the line and reports its time
// against 1.1 x 255 time-outs (the bound for a line with no instrument).
#include "base/shared_state.h"
#include "bench_support.h"
#include "link/link.h"
#include "link/station_search.h"
#include "minimal_client.h"
#include "platform/ui_seam.h"

#include <QCoreApplication>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

int usage()
{
    std::fprintf(stderr,
        "usage: link_bench --port DEVICE [--station N] [--baud B] [--framing 8N1|7E1|8E1|8O1|7N2|...]\n"
        "                  --op read:ADDR:COUNT|write:ADDR:VALUE|search [--repeat N] [--rounds R] [--timeout MS]\n"
        "The minimal C client and the link each send the exchange N times (--repeat, 100 by\n"
        "default): a write reaches the instrument 2 x N times.\n");
    return 2;
}

struct Figures {
    int ok = 0;
    int errors = 0;
    double median = 0;
    double p95 = 0;
    double cpu = 0;
};

void summarise(Figures& f, std::vector<double> times, const std::vector<double>& cpuPerSlice)
{
    std::sort(times.begin(), times.end());
    f.median = bench::median(times);
    f.p95 = times.empty() ? 0.0 : times[std::min(times.size() - 1, static_cast<std::size_t>(times.size() * 0.95))];
    f.cpu = bench::median(cpuPerSlice);
}

void printRow(const char* who, int repeat, const Figures& f)
{
    std::printf("%-16s exchanges=%d ok=%d errors=%d median_us=%.0f p95_us=%.0f cpu_us_per_exchange=%.1f\n", who,
        repeat, f.ok, f.errors, f.median, f.p95, f.cpu);
}

int runSearch(int timeout)
{
    const auto t0 = std::chrono::steady_clock::now();
    int found = 0;
    varn::StationSearchHooks hooks;
    hooks.found = [&found](int id, int type) {
        ++found;
        std::printf("found station %d, type %d\n", id, type);
    };
    const varn::StationSearchOutcome o = varn::fSearchStations(hooks);
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    const double bound = 1.1 * 255 * timeout / 1000.0;
    std::printf("search probed=%d found=%d seconds=%.2f bound_seconds=%.2f (1.1 x 255 x %d ms)\n", o.probed ? 1 : 0,
        found, s, bound, timeout);
    return o.probed && s <= bound ? 0 : 1;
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
    int station = 1, baud = 9600, repeat = 100, timeout = 1000, rounds = 20;
    bench::Options options;
    options.text("--port", port)
        .number("--station", station)
        .number("--baud", baud)
        .text("--framing", framing)
        .text("--op", op)
        .number("--repeat", repeat)
        .number("--timeout", timeout)
        .number("--rounds", rounds);
    if (!options.parse(argc, argv))
        return usage();
    const int baudIdx = bench::baudIndex(baud);
    if (port.empty() || op.empty() || baudIdx < 0 || !parseFraming(framing) || repeat < 1 || timeout < 1 || rounds < 1)
        return usage();

    bool isRead = false, isSearch = op == "search";
    int addr = 0, arg = 0;
    if (isSearch)
        ;
    else if (std::sscanf(op.c_str(), "read:%i:%i", &addr, &arg) == 2)
        isRead = true;
    else if (std::sscanf(op.c_str(), "write:%i:%i", &addr, &arg) != 2)
        return usage();
    if (isRead && (arg < 1 || arg > 255))
        return usage();

    bench::StderrUi console;
    platform::setUiSeam(&console);
    bench::usePort(port, baudIdx);
    varn::nTimeOutMs = timeout;
    varn::nCommDelayMs = 0;
    if (isSearch)
        return runSearch(timeout);

    // The two masters take turns, a slice of the exchanges each, so that
    // what else the machine does at the time falls on both alike; the CPU
    // figure of each is the median over its slices.
    const int slice = std::max(1, repeat / rounds);
    std::vector<double> minimalTimes, linkTimes, minimalCpu, linkCpu;
    Figures minimal, linkFigures;
    for (int done = 0; done < repeat; done += slice) {
        const int n = std::min(slice, repeat - done);
        mc_result mc {};
        std::vector<double> t(static_cast<std::size_t>(n));
        if (mc_run(port.c_str(), station, isRead ? 1 : 0, addr, arg, n, timeout, &mc, t.data()) != 0) {
            std::perror(port.c_str());
            return 1;
        }
        minimal.ok += mc.ok;
        minimal.errors += mc.errors;
        minimalCpu.push_back(mc.cpu_us_per_exchange);
        minimalTimes.insert(minimalTimes.end(), t.begin(), t.end());

        if (varn::fCommOpen() != 0)
            return 1;
        const long long cpu0 = bench::cpuMicros();
        for (int i = 0; i < n; ++i) {
            // Reads stay silent so that a failure does not close the port.
            varn::bSilentErrors = isRead;
            if (!varn::fPortOpen() && varn::fCommOpen() != 0)
                return 1;
            const auto t0 = std::chrono::steady_clock::now();
            QString reply;
            const int r = isRead ? varn::fReadRegisters(station, addr, static_cast<std::uint8_t>(arg), reply, 0)
                                 : varn::fWriteRegister(station, addr, arg, 0);
            const auto t1 = std::chrono::steady_clock::now();
            linkTimes.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
            (r == 0 ? linkFigures.ok : linkFigures.errors)++;
        }
        linkCpu.push_back(static_cast<double>(bench::cpuMicros() - cpu0) / n);
        varn::fCommClose();
    }
    summarise(minimal, minimalTimes, minimalCpu);
    summarise(linkFigures, linkTimes, linkCpu);
    printRow("minimal C client", repeat, minimal);
    printRow("link", repeat, linkFigures);
    std::printf("link/minimal: cpu %.2fx (target <= 1.50x), median latency %.2fx\n",
        minimal.cpu > 0 ? linkFigures.cpu / minimal.cpu : 0.0,
        minimal.median > 0 ? linkFigures.median / minimal.median : 0.0);
    return linkFigures.errors == 0 && minimal.errors == 0 ? 0 : 1;
}
