#pragma once
// A Modbus ASCII slave on a pseudo-terminal that answers like one or more
// timer/counter instruments, for end-to-end tests and for working without
// a real instrument.
//
//   varnsim::Simulator sim;                     // opens the pty, starts serving
//   sim.addInstrument(1, varnsim::Family::J2);  // station 1, default memory
//   open(sim.ptyPath().c_str(), ...)            // the program's serial port
//
// Every public method is thread-safe.

#include "varnsim/families.h"
#include "varnsim/frame.h"
#include "varnsim/script.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace varnsim {

enum class FaultKind {
    Silence,       // no reply at all (a write is not carried out either)
    BadLrc,        // the reply's LRC is off by one
    GarbageBefore, // junk bytes in front of the ':' of the reply
    SplitReply,    // the reply goes out in three pieces, delayMs (default 20) apart
    Exception01,   // exception reply, code 01, instead of the normal one
    Exception02,   //                 code 02
    Exception04,   //                 code 04
    Delay,         // the reply waits delayMs; later requests queue up behind it
    LateReply,     // the reply comes delayMs late while later requests are answered
                   // at once, so it lands in the middle of a later exchange
    OtherStation,  // the reply carries another station id
    LocalEcho,     // the request is sent back first (RS-485 adapter), then the reply
};

std::optional<FaultKind> parseFaultKind(std::string_view name); // "Silence", "silence", "late-reply" ...
std::string_view faultKindName(FaultKind kind);

// A fault applies to the next `count` answerable requests (simulated station,
// good LRC, not function 0xDD) that match it; count < 0 keeps it until
// clearFaults(). With `address` set, only requests whose bytes cover that
// address match (a read of N registers at A covers A .. A + 2N - 1, a write
// at A covers A and A + 1). Several faults can hit the same request.
struct Fault {
    FaultKind kind = FaultKind::Silence;
    int delayMs = 0;
    std::optional<int> address{};
    int count = 1;
    int station = -1;      // only requests to this station; -1 any
    int replyStation = -1; // OtherStation: the id to answer with; -1 the station + 1
    std::string garbage{}; // GarbageBefore: the junk; empty for a default
};

struct Exchange {
    std::chrono::steady_clock::time_point requestAt{}; // the request's last byte arrived
    std::chrono::steady_clock::time_point replyAt{};   // the reply's last byte went out (requestAt if none)
    int station = -1;  // -1 when the frame could not be read
    int function = -1;
    int address = -1;  // functions 03 and 06: the byte address of the request
    int operand = -1;  // 03: the number of registers; 06: the value written
    std::string request{}; // the frame as received, CR LF included
    std::string reply{};   // every byte sent for it (echo, junk and pieces included)
    bool answered = false;
    bool pending = false; // its reply is still on its way
    bool refused = false; // a write the strict instrument would not carry out
    std::string note{};   // why it was not answered, which faults hit it
};

// The register writes (function 06) among the exchanges, in order, as
// (byte address, value) pairs: one station's, or every station's for -1.
std::vector<std::pair<int, int>> writesOf(const std::vector<Exchange>& exchanges, int station = -1);

struct Options {
    int baud = 9600;
    std::string framing = "8N1"; // data bits 7|8, parity N|E|O, stop bits 1|2
    bool pace = false;           // behave like a line at that baud rate
    std::optional<int> checkByte{}; // replaces the device check byte (wrong identity)
    std::string logPath{};          // append one line per exchange
    std::string linkPath{};         // symlink to the pty, removed again at the end
    bool animate = false;         // present values move on while served
    // Write enable (low byte of register 0x43E) of every instrument added:
    // 1 lets the link write settings, anything else inhibits writing.
    int writeEnable = 1;
    // A strict instrument refuses every write (exception 04, nothing
    // stored, counted in refusedWrites()) while its write enable is not 1;
    // otherwise writes are carried out whatever the write enable says.
    bool strict = false;
    bool echo = false;            // the line sends every byte back at once, as many
                                  // RS-485 adapters do, whether or not anyone answers
};

// Time one character takes on the line: (1 start + data + parity + stop bits) / baud.
// nullopt for a framing that is not understood or a baud rate <= 0.
std::optional<std::chrono::nanoseconds> charTime(int baud, std::string_view framing);

class Simulator {
public:
    // Opens the pseudo-terminal and starts serving; throws std::system_error
    // when the pty cannot be had and std::invalid_argument for bad options.
    explicit Simulator(Options opts = {});
    ~Simulator();
    Simulator(const Simulator&) = delete;
    Simulator& operator=(const Simulator&) = delete;

    const std::string& ptyPath() const;
    // The name a program should open: the link when the options ask for
    // one (it goes away with the simulator), else the terminal itself.
    const std::string& portPath() const;

    // Station 1..255 with its family's default memory and the write enable
    // of the options (an existing station is switched on afresh). Station 0
    // is the broadcast address: writes to it go to every instrument and are
    // never answered.
    void addInstrument(int station, Family family);
    void removeInstrument(int station);

    // Memory of one instrument; std::invalid_argument for an unknown station,
    // std::out_of_range for an address outside the memory.
    std::uint8_t byte(int station, int addr) const;
    void setByte(int station, int addr, std::uint8_t v);
    std::uint16_t reg(int station, int addr) const; // byte addr + 256 * byte addr+1
    void setReg(int station, int addr, std::uint16_t v);

    void injectFault(const Fault& f);
    void clearFaults();
    int pendingFaults() const;

    std::vector<Exchange> exchanges() const;
    void clearExchanges();
    // Waits until at least n exchanges are recorded and none of the first n is
    // pending; false on time-out.
    bool waitForExchanges(std::size_t n, std::chrono::milliseconds timeout) const;

    // Requests that arrived while an earlier reply was still outstanding
    // (not yet sent to its last byte): two exchanges on the line at once.
    int overlappingRequests() const;
    void resetOverlapCount();

    // Writes a strict instrument refused because writing was not enabled.
    int refusedWrites() const;
    void resetRefusedCount();

    // Every request since the start (also those the record has let go).
    std::uint64_t requestCount() const;

    // Changes memory at once: one station, or every instrument for -1.
    // std::invalid_argument for an unknown station, std::out_of_range for
    // bytes outside the memory.
    void poke(const Poke& p);

    // Plays a script from now on, replacing one that is playing; steps of
    // a station that is not there are skipped. std::invalid_argument for a
    // script checkScript() refuses.
    void runScript(Script script);
    void stopScript();
    bool scriptPlaying() const;
    // Steps played since runScript (every round counted).
    std::uint64_t scriptStepsPlayed() const;

    void setPacing(bool on);
    void setAnimate(bool on);
    void setEcho(bool on);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace varnsim
