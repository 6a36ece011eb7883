// varnsim: serves simulated instruments on a pseudo-terminal until SIGINT or
// SIGTERM. The first line on stdout is the terminal's path.

#include "varnsim/simulator.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// Printed to stdout for --help and to stderr after every usage error.
constexpr const char* kUsage =
    "usage: varnsim --family J2|J4|J6|J8 [--station N] [--instrument N:FAMILY ...]\n"
    "               [--baud B] [--framing 8N1] [--pace] [--check-byte N]\n"
    "               [--log FILE] [--link PATH] [--animate] [--echo]\n"
    "               [--write-enable N] [--strict] [--set [S:]ADDR=VALUE ...]\n"
    "               [--script FILE]\n"
    "\n"
    "Serves Modbus ASCII instruments on a pseudo-terminal; the first line printed\n"
    "is its path. --family/--station give one instrument (station 1 by default),\n"
    "each --instrument one more. --pace sends and receives at the line rate of\n"
    "--baud and --framing (data bits 7|8, parity N|E|O, stop bits 1|2).\n"
    "--check-byte replaces the identity byte, --log appends one line per exchange,\n"
    "--link makes a symlink to the terminal, --animate lets present values run.\n"
    "--write-enable gives every instrument that write enable (register 0x43E,\n"
    "1 = writing allowed); with --strict a write while it is not 1 is refused\n"
    "(exception 04) and counted. --set stores a register value at the start, in\n"
    "station S or in every instrument. --script plays a file of timed memory\n"
    "changes (\"TIME [@S] KIND ADDR VALUE [+STEP]\" lines, optional \"repeat MS\";\n"
    "kinds reg byte set clear toggle six eight nine) and silent spells (\"TIME [@S]\n"
    "silent MS\": no answer for MS ms). On SIGINT or SIGTERM the last\n"
    "line printed is \"requests=N overlapping=N refused=N script-steps=N\".\n";

// Exit status 2 marks a bad command line, apart from 1 for a failure while running and 0 for a
// clean stop.
[[noreturn]] void usageError(const std::string& why)
{
    std::cerr << "varnsim: " << why << "\n\n" << kUsage;
    std::exit(2);
}

// Base 0 lets std::stol read decimal, 0x hexadecimal and leading-zero octal, so "010" gives 8.
// Trailing text, a failed parse and values outside lo..hi all end in usageError.
int wholeNumber(const std::string& text, const char* what, int lo, int hi)
{
    std::size_t used = 0;
    long value = 0;
    try {
        value = std::stol(text, &used, 0);
    } catch (const std::exception&) {
        usageError(std::string("bad ") + what + ": " + text);
    }
    if (used != text.size() || value < lo || value > hi)
        usageError(std::string("bad ") + what + ": " + text);
    return static_cast<int>(value);
}

} // namespace

int main(int argc, char** argv)
{
    varnsim::Options opts;
    std::optional<varnsim::Family> family;
    int station = 1;
    std::vector<std::pair<int, varnsim::Family>> more;
    std::vector<varnsim::Poke> sets;
    std::optional<varnsim::Script> script;

    const std::vector<std::string> args(argv + 1, argv + argc);
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Consumes the next argument by advancing i, so the loop does not read it again as an
        // option. A flag at the end with no value is a usage error.
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size())
                usageError(a + " needs a value");
            return args[++i];
        };
        if (a == "-h" || a == "--help") {
            std::cout << kUsage;
            return 0;
        } else if (a == "--family") {
            family = varnsim::parseFamily(value());
            if (!family)
                usageError("unknown family: " + args[i]);
        } else if (a == "--station") {
            // A later --station replaces an earlier one, and it only places the --family
            // instrument.
            station = wholeNumber(value(), "station", 1, 255);
        } else if (a == "--instrument") {
            const std::string& given = value();
            const auto colon = given.find(':');
            if (colon == std::string::npos)
                usageError("--instrument wants N:FAMILY, got " + given);
            const int n = wholeNumber(given.substr(0, colon), "station", 1, 255);
            const auto f = varnsim::parseFamily(given.substr(colon + 1));
            if (!f)
                usageError("unknown family in " + given);
            more.emplace_back(n, *f);
        } else if (a == "--baud") {
            opts.baud = wholeNumber(value(), "baud rate", 1, 4000000);
        } else if (a == "--framing") {
            opts.framing = value();
            // The framing is checked by asking charTime for a character time at the baud seen so
            // far, or at 9600 when that is not positive, so it is checked even before --baud.
            if (!varnsim::charTime(opts.baud > 0 ? opts.baud : 9600, opts.framing))
                usageError("bad framing: " + opts.framing);
        } else if (a == "--pace") {
            opts.pace = true;
        } else if (a == "--check-byte") {
            opts.checkByte = wholeNumber(value(), "check byte", 0, 255);
        } else if (a == "--log") {
            opts.logPath = value();
        } else if (a == "--link") {
            opts.linkPath = value();
        } else if (a == "--animate") {
            opts.animate = true;
        } else if (a == "--write-enable") {
            opts.writeEnable = wholeNumber(value(), "write enable", 0, 255);
        } else if (a == "--strict") {
            opts.strict = true;
        } else if (a == "--set") {
            const std::string& given = value();
            const auto eq = given.find('=');
            if (eq == std::string::npos)
                usageError("--set wants [S:]ADDR=VALUE, got " + given);
            std::string target = given.substr(0, eq);
            varnsim::Poke p;
            // Without an S: prefix the Poke keeps its default station.
            if (const auto colon = target.find(':'); colon != std::string::npos) {
                p.station = wholeNumber(target.substr(0, colon), "station", 1, 255);
                target.erase(0, colon + 1);
            }
            // At most 0xFFFE, so the register's second byte at ADDR + 1 still lies in the 64 KiB
            // memory.
            p.address = wholeNumber(target, "address", 0, 0xFFFE);
            p.value = static_cast<std::uint64_t>(wholeNumber(given.substr(eq + 1), "register value", 0, 0xFFFF));
            sets.push_back(p);
        } else if (a == "--script") {
            const std::string& path = value();
            // The script is read and parsed along with the arguments, so a bad script stops the
            // program before the Simulator is built, with its line number in the message.
            std::ifstream file(path);
            if (!file)
                usageError("cannot read the script " + path);
            std::ostringstream text;
            text << file.rdbuf();
            std::string why;
            script = varnsim::parseScript(text.str(), &why);
            if (!script)
                usageError(path + ": " + why);
        } else if (a == "--echo") {
            opts.echo = true;
        } else {
            usageError("unknown argument: " + a);
        }
    }
    // --station alone is not enough, because it only places the instrument that --family names.
    if (!family && more.empty())
        usageError("no instrument: give --family or --instrument");

    // Block the stop signals before the server thread exists, so that only
    // sigwait below ever sees them. A shell starts background jobs with
    // SIGINT ignored, and an ignored signal never reaches sigwait.
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Threads started later inherit this mask, so the server thread keeps the signals blocked as
    // well.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    try {
        // A std::invalid_argument thrown while the simulator is built or loaded counts as a usage
        // error (status 2). Any other exception ends with status 1.
        varnsim::Simulator sim(opts);
        if (family)
            sim.addInstrument(station, *family);
        for (const auto& [n, f] : more)
            sim.addInstrument(n, f);
        for (const varnsim::Poke& p : sets)
            sim.poke(p);
        if (script)
            sim.runScript(*script);

        // The path comes first and std::endl flushes it, so a caller reading the first line gets
        // the terminal without waiting for the station lines.
        std::cout << sim.ptyPath() << std::endl;
        if (family)
            std::cout << "station " << station << ": " << varnsim::familyName(*family) << '\n';
        for (const auto& [n, f] : more)
            std::cout << "station " << n << ": " << varnsim::familyName(f) << '\n';
        // The station lines end in plain newlines, so this flush pushes them out before the main
        // thread blocks in sigwait.
        std::cout.flush();

        int sig = 0;
        // Blocks until SIGINT or SIGTERM arrives. Since both are blocked in every thread, they
        // wait here instead of ending the process.
        sigwait(&stopSignals, &sig);
        // sim is still alive in this scope, so its counters are read before it is destroyed at the
        // end of the try block.
        std::cout << "requests=" << sim.requestCount() << " overlapping=" << sim.overlappingRequests()
                  << " refused=" << sim.refusedWrites() << " script-steps=" << sim.scriptStepsPlayed()
                  << std::endl;
    } catch (const std::invalid_argument& e) {
        std::string why = e.what();
        // usageError adds its own "varnsim: " prefix, so the nine characters of the one in the
        // message are dropped to avoid doubling it.
        if (why.starts_with("varnsim: "))
            why.erase(0, 9);
        usageError(why);
    } catch (const std::exception& e) {
        std::cerr << "varnsim: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
