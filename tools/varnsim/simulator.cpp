/*
 * Simulates instruments on a pseudo-terminal that answer Modbus ASCII frames (':' start, LRC,
 * functions 03 and 06, exceptions 01/02/04). A server thread owns the pty master. It turns read
 * bytes into timed frames, handles each one against a station's byte memory, applies armed faults,
 * and queues reply chunks that are written to the line, optionally paced at one character time
 * each. One mutex guards all state: public methods hold it briefly, and the thread releases it
 * only while it waits in ppoll, which a pipe can wake. Every request becomes a Record whose
 * Exchange finishes when its last chunk is written, is then logged, and is kept up to a cap.
 * Script steps play on the same thread and the same clock.
 */
#include "varnsim/simulator.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <mutex>
#include <poll.h>
#include <stdexcept>
#include <sys/stat.h>
#include <system_error>
#include <termios.h>
#include <thread>
#include <unistd.h>

namespace varnsim {

using Clock = std::chrono::steady_clock;
using TimePoint = Clock::time_point;
using std::chrono::milliseconds;
using std::chrono::nanoseconds;

// ---------------------------------------------------------------------------
// Free helpers

std::optional<nanoseconds> charTime(int baud, std::string_view framing)
{
    // Returns the time one character takes on the line, counting the start bit, the data bits, a
    // parity bit unless the parity is N, and the stop bits. Example: 9600 and "8N1" give 1+8+0+1 =
    // 10 bits, and 10e9 / 9600 = 1,041,666 ns per character.
    if (baud <= 0 || framing.size() != 3)
        return std::nullopt;
    const char data = framing[0];
    const char parity = static_cast<char>(std::toupper(static_cast<unsigned char>(framing[1])));
    const char stop = framing[2];
    if (data < '5' || data > '8' || (parity != 'N' && parity != 'E' && parity != 'O') ||
        (stop != '1' && stop != '2'))
        return std::nullopt;
    const long long bits = 1 + (data - '0') + (parity == 'N' ? 0 : 1) + (stop - '0');
    return nanoseconds(bits * 1'000'000'000LL / baud);
}

namespace {

// Every fault kind, in the order in which parseFaultKind tries them.
constexpr FaultKind kAllKinds[] = {
    FaultKind::Silence,     FaultKind::BadLrc,      FaultKind::GarbageBefore, FaultKind::SplitReply,
    FaultKind::Exception01, FaultKind::Exception02, FaultKind::Exception04,   FaultKind::Delay,
    FaultKind::LateReply,   FaultKind::OtherStation, FaultKind::LocalEcho,
};

// Lower-cases the name and drops '-', '_' and spaces, so "bad-lrc", "Bad LRC" and "BAD_LRC"
// compare equal.
std::string squeezed(std::string_view name)
{
    std::string out;
    for (char c : name)
        if (c != '-' && c != '_' && c != ' ')
            out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Shows a frame in a log line: printable characters as they are, others escaped.
std::string escaped(std::string_view bytes)
{
    // Example: ":01\r\n" becomes ":01\r\n" written with literal backslashes, and a 0x07 byte
    // becomes the four characters \x07.
    std::string out;
    for (unsigned char c : bytes) {
        if (c == '\r')
            out += "\\r";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\\')
            out += "\\\\";
        else if (c >= 0x20 && c < 0x7F)
            out += static_cast<char>(c);
        else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        }
    }
    return out;
}

void setCloseOnExec(int fd) { ::fcntl(fd, F_SETFD, ::fcntl(fd, F_GETFD) | FD_CLOEXEC); }
void setNonBlocking(int fd) { ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK); }

// Must be called right after the failing call, before anything else can change errno.
[[noreturn]] void throwErrno(const char* what)
{
    throw std::system_error(errno, std::generic_category(), what);
}

// Callers pass 0xFFFF as the last address for single bytes and 0xFFFE for registers, so that addr
// + 1 still fits.
void checkAddress(int addr, int last)
{
    if (addr < 0 || addr > last)
        throw std::out_of_range("varnsim: address outside the instrument's memory");
}

} // namespace

// Accepts any spelling that squeezes to a known name, and returns nullopt otherwise.
std::optional<FaultKind> parseFaultKind(std::string_view name)
{
    const std::string wanted = squeezed(name);
    for (FaultKind kind : kAllKinds)
        if (squeezed(faultKindName(kind)) == wanted)
            return kind;
    return std::nullopt;
}

std::string_view faultKindName(FaultKind kind)
{
    switch (kind) {
    case FaultKind::Silence: return "Silence";
    case FaultKind::BadLrc: return "BadLrc";
    case FaultKind::GarbageBefore: return "GarbageBefore";
    case FaultKind::SplitReply: return "SplitReply";
    case FaultKind::Exception01: return "Exception01";
    case FaultKind::Exception02: return "Exception02";
    case FaultKind::Exception04: return "Exception04";
    case FaultKind::Delay: return "Delay";
    case FaultKind::LateReply: return "LateReply";
    case FaultKind::OtherStation: return "OtherStation";
    case FaultKind::LocalEcho: return "LocalEcho";
    }
    // Reached only for a value outside the enumerators.
    return "?";
}

// Collects (address, value) of every function-06 exchange with a recorded address. Refused writes
// and broadcasts (station 0) are included whenever the station filter is negative or matches.
std::vector<std::pair<int, int>> writesOf(const std::vector<Exchange>& exchanges, int station)
{
    std::vector<std::pair<int, int>> out;
    for (const Exchange& ex : exchanges)
        if (ex.function == 0x06 && ex.address >= 0 && (station < 0 || ex.station == station))
            out.emplace_back(ex.address, ex.operand);
    return out;
}

// ---------------------------------------------------------------------------
// The simulator

struct Simulator::Impl {
    // The cap on kept exchanges. keep() trims finished ones from the front once it is passed.
    static constexpr std::size_t kMaxRecords = 100000;

    struct Instrument {
        Family family;
        Memory mem;
    };
    struct ArmedFault {
        Fault fault;
        // Matches still allowed before the fault disarms itself. A negative count is never
        // decremented, so that fault stays armed until clearFaults.
        int remaining;
    };
    struct Record {
        std::uint64_t id;
        Exchange ex;
        // Chunks of this exchange still queued or being written. When it falls to zero the
        // exchange is finished.
        int pendingChunks = 0;
        // False once clearExchanges ran while chunks were still outstanding. The record is then
        // dropped as soon as its reply completes.
        bool visible = true;
    };
    struct Incoming {
        TimePoint at;
        std::string frame;
    };
    struct OutChunk {
        TimePoint due;
        // Breaks ties between chunks with the same due time, so they go out in the order they were
        // queued.
        std::uint64_t seq;
        std::string bytes;
        // Zero for the line echo, which no record owns. Record ids start at 1, so findRecord never
        // matches it.
        std::uint64_t exchangeId;
    };
    struct Active {
        OutChunk chunk;
        TimePoint start;
        // Characters of the chunk already handed to write().
        std::size_t sent = 0;
    };

    Options opts;
    // Line time of one character. It is used for pacing both reception and sending.
    nanoseconds charNs{};
    std::uint8_t checkByte = kIdentityByte;
    // Origin for the log's timestamps and for the animation step.
    TimePoint start = Clock::now();

    int master = -1;
    int slaveKeep = -1; // held open so the master never sees a hang-up
    int wakeRead = -1;
    int wakeWrite = -1;
    std::string ptyPath;
    // Set only when this simulator created the symlink, so closeAll removes only its own.
    bool linkMade = false;
    std::ofstream log;

    mutable std::mutex mu;
    mutable std::condition_variable changed;
    bool stopping = false;
    std::thread server;

    bool pace = false;
    bool animating = false;
    bool echo = false;
    std::map<int, Instrument> instruments;
    std::vector<ArmedFault> faults;
    std::deque<Record> records;
    std::uint64_t nextRecordId = 1;
    int overlaps = 0;
    int refused = 0;
    std::uint64_t requests = 0;

    // The script being played.
    std::optional<Script> script;
    TimePoint scriptStart{}; // start of the current round
    std::size_t scriptNext = 0;
    std::uint64_t scriptRound = 0;
    std::uint64_t scriptPlayed = 0;
    // Silent spells of the script: until when a station (-1 every one)
    // answers nothing.
    std::map<int, TimePoint> silentUntil;

    // Receiving.
    std::string rxFrame;
    // True between a ':' and the closing '\n'. Bytes outside a frame are ignored.
    bool inFrame = false;
    // When the last received character has fully arrived under pacing. The next character starts
    // no earlier.
    TimePoint rxLineFree{};
    std::deque<Incoming> incoming;
    // While in the future, the master is left out of ppoll after a hang-up or error.
    TimePoint masterPausedUntil{};

    // Sending.
    std::deque<OutChunk> outQueue; // ordered by (due, seq)
    std::uint64_t nextChunkSeq = 0;
    // Due time of the last in-order chunk. Later in-order chunks never go out before it.
    TimePoint inOrderTail{};
    std::optional<Active> active;
    // End of the line time of the last written chunk under pacing, so the next chunk cannot start
    // earlier.
    TimePoint txLineFree{};
    // Set when write() could not take every due byte. Output then waits until ppoll reports
    // POLLOUT.
    bool txBlocked = false;

    ~Impl() { closeAll(); }

    void closeAll()
    {
        // Each descriptor is reset to -1 after closing, so calling this twice, from the destructor
        // and ~Impl, does no harm.
        for (int* fd : {&master, &slaveKeep, &wakeRead, &wakeWrite})
            if (*fd >= 0) {
                ::close(*fd);
                *fd = -1;
            }
        if (linkMade) {
            char target[512];
            const ssize_t n = ::readlink(opts.linkPath.c_str(), target, sizeof target - 1);
            // Unlinks only if the link still points at this pty, so a link that something else has
            // replaced in the meantime is left alone.
            if (n >= 0 && std::string(target, static_cast<std::size_t>(n)) == ptyPath)
                ::unlink(opts.linkPath.c_str());
            linkMade = false;
        }
    }

    void openPty()
    {
        master = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (master < 0)
            throwErrno("posix_openpt");
        setCloseOnExec(master);
        if (::grantpt(master) != 0)
            throwErrno("grantpt");
        if (::unlockpt(master) != 0)
            throwErrno("unlockpt");
        char name[256];
        if (::ptsname_r(master, name, sizeof name) != 0)
            throwErrno("ptsname_r");
        ptyPath = name;
        // Holding a slave descriptor keeps the master from seeing a hang-up when a client closes
        // the port.
        slaveKeep = ::open(name, O_RDWR | O_NOCTTY);
        if (slaveKeep < 0)
            throwErrno("open pty slave");
        setCloseOnExec(slaveKeep);
        termios tio{};
        // Raw mode makes the terminal layer pass bytes unchanged, with no echo, line editing or
        // CR/LF translation.
        if (::tcgetattr(slaveKeep, &tio) == 0) {
            ::cfmakeraw(&tio);
            ::tcsetattr(slaveKeep, TCSANOW, &tio);
        }
        // Nonblocking, so readMaster can read until it gets nothing and pumpOutput can detect a
        // full line through EAGAIN.
        setNonBlocking(master);

        int fds[2];
        if (::pipe(fds) != 0)
            throwErrno("pipe");
        wakeRead = fds[0];
        wakeWrite = fds[1];
        for (int fd : fds) {
            setCloseOnExec(fd);
            setNonBlocking(fd);
        }
    }

    void makeLink()
    {
        if (opts.linkPath.empty())
            return;
        struct stat st {};
        // An existing symlink is replaced. Any other file at the path is refused rather than
        // removed.
        if (::lstat(opts.linkPath.c_str(), &st) == 0) {
            if (!S_ISLNK(st.st_mode))
                throw std::invalid_argument("varnsim: " + opts.linkPath + " exists and is no symlink");
            ::unlink(opts.linkPath.c_str());
        }
        if (::symlink(ptyPath.c_str(), opts.linkPath.c_str()) != 0)
            throwErrno("symlink");
        linkMade = true;
    }

    void wake() const
    {
        const char c = 1;
        // If the nonblocking pipe is full the write fails, but unread bytes are already waiting,
        // so ppoll still wakes.
        [[maybe_unused]] ssize_t n = ::write(wakeWrite, &c, 1);
    }

    // ---- the server thread ------------------------------------------------

    void run()
    {
        // The lock is held for all work on shared state and released only around ppoll.
        std::unique_lock lock(mu);
        while (!stopping) {
            const TimePoint now = Clock::now();
            // Order within one pass: script changes first, so requests due now see them, then
            // requests, then output, which may include replies just queued.
            playScript(now);
            processIncoming(now);
            pumpOutput(now);

            const std::optional<TimePoint> wakeAt = nextWake(now);
            // After a hang-up or error the master is left out of the poll set until
            // masterPausedUntil.
            const bool watchMaster = masterPausedUntil <= now;
            // POLLOUT is asked for only while a write is blocked, or ppoll would return at once on
            // a writable pty.
            const short masterEvents = static_cast<short>(POLLIN | (txBlocked ? POLLOUT : 0));
            lock.unlock();

            pollfd fds[2] = {{wakeRead, POLLIN, 0}, {master, masterEvents, 0}};
            timespec timeout{};
            timespec* timeoutPtr = nullptr;
            if (wakeAt) {
                // The wait is measured again after unlocking, and clamped at zero so that an
                // overdue deadline polls without blocking.
                const auto wait = std::max(nanoseconds(0), *wakeAt - Clock::now());
                timeout.tv_sec = static_cast<time_t>(wait.count() / 1'000'000'000);
                timeout.tv_nsec = static_cast<long>(wait.count() % 1'000'000'000);
                timeoutPtr = &timeout;
            }
            // With no deadline, timeoutPtr stays null and ppoll waits until the master or the wake
            // pipe has something.
            const int ready = ::ppoll(fds, watchMaster ? 2 : 1, timeoutPtr, nullptr);

            lock.lock();
            // A timeout or an interrupted ppoll just goes round again. The work at the top of the
            // loop does whatever has fallen due.
            if (ready <= 0)
                continue;
            if (fds[0].revents & POLLIN) {
                char buf[64];
                // Drains every wake byte, so several wakes cause a single pass.
                while (::read(wakeRead, buf, sizeof buf) > 0) {
                }
            }
            if (watchMaster) {
                const short ev = fds[1].revents;
                if (ev & POLLOUT)
                    txBlocked = false;
                if (ev & POLLIN)
                    readMaster();
                else if (ev & (POLLHUP | POLLERR | POLLNVAL))
                    // Cannot happen while our own slave descriptor is open;
                    // back off rather than spin if it ever does.
                    masterPausedUntil = Clock::now() + milliseconds(50);
            }
        }
    }

    // Returns the earliest of: the next incoming frame's arrival time, the next paced character,
    // the next queued chunk when none is active, the end of a master pause, and the next script
    // step. With none of these, it returns nullopt and the poll waits indefinitely.
    std::optional<TimePoint> nextWake(TimePoint now) const
    {
        std::optional<TimePoint> at;
        auto consider = [&at](TimePoint t) {
            if (!at || t < *at)
                at = t;
        };
        if (!incoming.empty())
            consider(incoming.front().at);
        if (active && !txBlocked && pace)
            consider(active->start + charNs * static_cast<nanoseconds::rep>(active->sent + 1));
        if (!active && !outQueue.empty())
            consider(outQueue.front().due);
        if (masterPausedUntil > now)
            consider(masterPausedUntil);
        if (const auto due = nextScriptDue())
            consider(*due);
        return at;
    }

    // ---- the script -------------------------------------------------------

    std::optional<TimePoint> nextScriptDue() const
    {
        // Mirrors playScript. After the last step of a repeating script, the next one is the first
        // step of the following round.
        if (!script || script->steps.empty())
            return std::nullopt;
        if (scriptNext < script->steps.size())
            return scriptStart + script->steps[scriptNext].at;
        if (script->repeat.count() > 0)
            return scriptStart + script->repeat + script->steps.front().at;
        return std::nullopt;
    }

    void playScript(TimePoint now)
    {
        // Plays every step that is due, over as many rounds as have passed, so a late wake catches
        // up. Because checkScript keeps each step's time below repeat, each round ends before the
        // next one starts.
        while (script) {
            if (scriptNext >= script->steps.size()) {
                if (script->repeat.count() <= 0 || script->steps.empty()) {
                    // A script that does not repeat removes itself after its last step, which ends
                    // scriptPlaying().
                    script.reset();
                    return;
                }
                // Example: with repeat 1000 and steps at 0 and 250, after the 250 step the next
                // due time is the old start + 1000 + 0.
                scriptStart += script->repeat;
                scriptNext = 0;
                ++scriptRound;
            }
            const ScriptStep& step = script->steps[scriptNext];
            if (scriptStart + step.at > now)
                return;
            if (step.silence.count() > 0) {
                // Overlapping spells for the same key merge: the later end time wins. Key -1
                // covers every station.
                TimePoint& until = silentUntil[step.poke.station];
                until = std::max(until, scriptStart + step.at + step.silence);
            } else {
                for (auto& [id, inst] : instruments)
                    if (step.poke.station < 0 || step.poke.station == id)
                        applyPoke(inst.mem, step.poke, scriptRound);
            }
            ++scriptNext;
            ++scriptPlayed;
        }
    }

    void readMaster()
    {
        char buf[512];
        for (;;) {
            const ssize_t n = ::read(master, buf, sizeof buf);
            if (n <= 0)
                return;
            // All bytes of one read share one timestamp. Pacing then spreads them out below.
            const TimePoint now = Clock::now();
            if (echo)
                queueEcho(now, std::string(buf, static_cast<std::size_t>(n)));
            for (ssize_t i = 0; i < n; ++i) {
                TimePoint at = now;
                if (pace) {
                    // A character counts as arrived once its line time is over.
                    rxLineFree = std::max(now, rxLineFree) + charNs;
                    at = rxLineFree;
                }
                takeByte(buf[i], at);
            }
        }
    }

    void takeByte(char c, TimePoint at)
    {
        // A ':' always starts a new frame, even in the middle of one, so an unfinished frame is
        // dropped.
        if (c == ':') {
            rxFrame.assign(1, ':');
            inFrame = true;
            return;
        }
        if (!inFrame)
            return; // noise between frames
        rxFrame += c;
        if (c == '\n') {
            incoming.push_back({at, std::move(rxFrame)});
            rxFrame.clear();
            inFrame = false;
        } else if (rxFrame.size() > 600) {
            rxFrame.clear();
            inFrame = false;
        }
    }

    void processIncoming(TimePoint now)
    {
        // Frames whose paced arrival time still lies in the future wait. nextWake schedules the
        // wake for them.
        while (!incoming.empty() && incoming.front().at <= now) {
            Incoming in = std::move(incoming.front());
            incoming.pop_front();
            handleRequest(in);
        }
    }

    static void addNote(Exchange& ex, std::string_view text)
    {
        if (!ex.note.empty())
            ex.note += ", ";
        ex.note += text;
    }

    bool silentAt(int station, TimePoint at) const
    {
        // A station is silent if an all-station spell (-1) or its own spell has not ended at the
        // request's arrival time.
        for (const int key : {-1, station})
            if (const auto it = silentUntil.find(key); it != silentUntil.end() && at < it->second)
                return true;
        return false;
    }

    // A reply of an earlier exchange still on its way. The line's echo
    // (exchange 0) belongs to no exchange: an echoing line sends every
    // request back before it is even handled.
    bool replyOutstanding() const
    {
        if (active && active->chunk.exchangeId != 0)
            return true;
        // Only chunks with a nonzero id count, so a pending echo does not mark the next request as
        // overlapping.
        return std::any_of(outQueue.begin(), outQueue.end(), [](const OutChunk& c) { return c.exchangeId != 0; });
    }

    bool refusesWrite(const Memory& mem) const
    {
        // Refuses only in strict mode, and only when the write-enable byte is anything other than
        // 1.
        return opts.strict && mem[kWriteEnableAddress] != 1;
    }

    void handleRequest(const Incoming& in)
    {
        ++requests;
        Record rec;
        rec.id = nextRecordId++;
        rec.ex.requestAt = in.at;
        // Unanswered exchanges keep this reply time. Answered ones get theirs in completeChunk.
        rec.ex.replyAt = in.at;
        rec.ex.request = in.frame;
        if (replyOutstanding()) {
            ++overlaps;
            addNote(rec.ex, "overlapping");
        }

        const DecodedFrame frame = decodeFrame(in.frame);
        // A bad LRC still yields station and function for the record. A malformed frame, or one
        // shorter than two bytes, does not.
        if (frame.status == FrameStatus::Malformed || frame.payload.size() < 2) {
            addNote(rec.ex, "malformed frame");
            return finishUnanswered(std::move(rec));
        }
        const std::vector<std::uint8_t>& p = frame.payload;
        const int station = p[0];
        const int function = p[1];
        rec.ex.station = station;
        rec.ex.function = function;
        if (frame.status == FrameStatus::BadLrc) {
            addNote(rec.ex, "bad LRC");
            return finishUnanswered(std::move(rec));
        }
        // Memory is animated at the request's arrival, so the values read depend on when the
        // request came.
        if (animating)
            animateAll(in.at);
        const bool sixBytes = p.size() == 6;
        // Address and operand are read big-endian from the frame, and are only meaningful for a
        // six-byte payload.
        const int address = sixBytes ? p[2] * 256 + p[3] : 0;
        const int operand = sixBytes ? p[4] * 256 + p[5] : 0;
        if (sixBytes && (function == 0x03 || function == 0x06)) {
            rec.ex.address = address;
            rec.ex.operand = operand;
        }

        // A broadcast writes every instrument that accepts it and is never answered, as the note
        // records. Refusals are counted per instrument.
        if (station == 0) {
            if (function == 0x06 && sixBytes && address < 0xFFFF)
                for (auto& [id, inst] : instruments) {
                    if (refusesWrite(inst.mem)) {
                        ++refused;
                        rec.ex.refused = true;
                        continue;
                    }
                    inst.mem[address] = static_cast<std::uint8_t>(operand & 0xFF);
                    inst.mem[address + 1] = static_cast<std::uint8_t>(operand >> 8);
                }
            addNote(rec.ex, rec.ex.refused ? "broadcast, refused where writing is not enabled" : "broadcast");
            return finishUnanswered(std::move(rec));
        }
        // Every early return before takeFaults leaves armed faults untouched, so a fault is
        // consumed only by a request that reaches an instrument.
        auto it = instruments.find(station);
        if (it == instruments.end()) {
            addNote(rec.ex, "no such station");
            return finishUnanswered(std::move(rec));
        }
        if (function == 0xDD) {
            addNote(rec.ex, "vendor function 0xDD");
            return finishUnanswered(std::move(rec));
        }
        if (silentAt(station, in.at)) {
            addNote(rec.ex, "silent spell");
            return finishUnanswered(std::move(rec));
        }
        Memory& mem = it->second.mem;

        // Which bytes the request touches, for faults bound to an address.
        int lo = -1, hi = -2;
        // Example: a read at 0x500 of 3 registers covers bytes 0x500..0x505. Other requests keep
        // the empty range -1..-2, so faults bound to an address cannot match them.
        if (sixBytes && function == 0x03) {
            lo = address;
            hi = address + 2 * operand - 1;
        } else if (sixBytes && function == 0x06) {
            lo = address;
            hi = address + 1;
        }
        const std::vector<Fault> hits = takeFaults(station, lo, hi);
        for (const Fault& f : hits)
            addNote(rec.ex, faultKindName(f.kind));

        // The instrument's own answer.
        int exception = 0;
        bool doWrite = false;
        std::vector<std::uint8_t> reply;
        if (function == 0x03) {
            // Read limits: a count of 0 or above 125 gives exception 3. A range that would run
            // past 0xFFFF gives exception 2, for example 0xFFF0 with 10 registers, which ends at
            // 0x10003.
            if (!sixBytes || operand == 0 || operand > 125)
                exception = 3;
            else if (address + 2 * operand - 1 > 0xFFFF)
                exception = 2;
            else {
                reply = {static_cast<std::uint8_t>(station), 0x03, static_cast<std::uint8_t>(2 * operand)};
                for (int k = 0; k < operand; ++k) {
                    const int a = address + 2 * k;
                    // Memory keeps a register little-endian (low byte at a); the frame sends it
                    // high byte first.
                    reply.push_back(mem[a + 1]); // high byte first
                    reply.push_back(mem[a]);
                }
            }
        } else if (function == 0x06) {
            if (!sixBytes)
                exception = 3;
            else if (address > 0xFFFE)
                exception = 2;
            else if (refusesWrite(mem)) {
                // Settings are locked at the instrument: nothing is stored.
                exception = 4;
                ++refused;
                rec.ex.refused = true;
                addNote(rec.ex, "write refused: writing not enabled");
            } else {
                doWrite = true;
                // A successful write answers with the request payload echoed unchanged.
                reply = p;
            }
        } else {
            exception = 1;
        }

        bool silence = false, badLrc = false, split = false, echo = false, late = false;
        int delayMs = 0, lateMs = 0, splitPauseMs = 20, replyStation = -1;
        std::string garbage;
        // Several faults can hit one request. Delays add up, the latest LateReply wins by taking
        // the maximum, garbage strings concatenate, and a later exception kind overrides an
        // earlier one.
        for (const Fault& f : hits) {
            switch (f.kind) {
            case FaultKind::Silence: silence = true; break;
            case FaultKind::BadLrc: badLrc = true; break;
            case FaultKind::GarbageBefore: garbage += f.garbage.empty() ? std::string("?#\x7F~") : f.garbage; break;
            case FaultKind::SplitReply:
                split = true;
                if (f.delayMs > 0)
                    splitPauseMs = f.delayMs;
                break;
            // A forced exception also cancels the write, so memory stays unchanged.
            case FaultKind::Exception01: exception = 1; doWrite = false; break;
            case FaultKind::Exception02: exception = 2; doWrite = false; break;
            case FaultKind::Exception04: exception = 4; doWrite = false; break;
            case FaultKind::Delay: delayMs += std::max(0, f.delayMs); break;
            case FaultKind::LateReply:
                late = true;
                lateMs = std::max(lateMs, std::max(0, f.delayMs));
                break;
            case FaultKind::OtherStation:
                // Without an explicit station, the reply claims to come from the next station,
                // wrapping around: 5 gives 6, and 255 gives 1.
                replyStation = f.replyStation >= 0 ? (f.replyStation & 0xFF) : station % 255 + 1;
                break;
            case FaultKind::LocalEcho: echo = true; break;
            }
        }
        // A Silence fault drops the reply but has still used up its match, and the others that
        // hit.
        if (silence)
            return finishUnanswered(std::move(rec));

        if (exception != 0)
            reply = {static_cast<std::uint8_t>(station), static_cast<std::uint8_t>(function | 0x80),
                     static_cast<std::uint8_t>(exception)};
        // The write takes effect when the request is handled, before the reply has left, so even a
        // delayed or late reply finds memory already changed.
        if (doWrite) {
            mem[address] = static_cast<std::uint8_t>(operand & 0xFF);
            mem[address + 1] = static_cast<std::uint8_t>(operand >> 8);
        }
        if (replyStation >= 0)
            reply[0] = static_cast<std::uint8_t>(replyStation);
        std::string text = encodeFrame(reply);
        if (badLrc) {
            // The two characters before the last two are taken as the LRC digits ahead of the line
            // end, and are overwritten with the correct LRC plus one.
            const std::uint8_t wrong = static_cast<std::uint8_t>(lrc(reply) + 1);
            char digits[3];
            std::snprintf(digits, sizeof digits, "%02X", wrong);
            text.replace(text.size() - 4, 2, digits);
        }
        text = garbage + text;

        // Out it goes: the echo at once, the reply after its delay, in order
        // behind earlier replies unless it is a late one.
        std::vector<std::pair<TimePoint, std::string>> pieces;
        // A late reply uses only its own delay, ignoring Delay faults, and is queued outside the
        // in-order chain, so it can go out after later replies.
        const TimePoint base = in.at + milliseconds(late ? lateMs : delayMs);
        if (split && text.size() >= 3) {
            // Example: a 17-character text gives a = 5 and b = 11, so pieces of 5, 6 and 6
            // characters go out at base, base + 20 ms and base + 40 ms with the default pause.
            const std::size_t a = text.size() / 3, b = 2 * text.size() / 3;
            pieces.emplace_back(base, text.substr(0, a));
            pieces.emplace_back(base + milliseconds(splitPauseMs), text.substr(a, b - a));
            pieces.emplace_back(base + milliseconds(2 * splitPauseMs), text.substr(b));
        } else {
            pieces.emplace_back(base, text);
        }
        if (echo)
            queueChunk(in.at, in.frame, rec.id, true, rec);
        for (auto& [due, bytes] : pieces)
            queueChunk(due, std::move(bytes), rec.id, !late, rec);
        // The record stays pending until completeChunk has written its last chunk.
        rec.ex.pending = true;
        keep(std::move(rec));
    }

    std::vector<Fault> takeFaults(int station, int lo, int hi)
    {
        std::vector<Fault> hits;
        for (auto it = faults.begin(); it != faults.end();) {
            const Fault& f = it->fault;
            const bool stationOk = f.station < 0 || f.station == station;
            // A fault without an address matches any request to its station. A fault with an
            // address matches only when that byte lies in lo..hi.
            const bool addressOk = !f.address || (lo <= *f.address && *f.address <= hi);
            if (stationOk && addressOk) {
                hits.push_back(f);
                // Only positive counts decrement. A fault whose count reaches zero is erased here,
                // and erase's returned iterator continues the loop.
                if (it->remaining > 0 && --it->remaining == 0) {
                    it = faults.erase(it);
                    continue;
                }
            }
            ++it;
        }
        return hits;
    }

    void queueChunk(TimePoint due, std::string bytes, std::uint64_t id, bool inOrder, Record& rec)
    {
        if (inOrder) {
            // Example: if the previous reply is due at t+100 and this one at t+10, this one moves
            // to t+100, and its higher seq keeps it second.
            due = std::max(due, inOrderTail);
            inOrderTail = due;
        }
        OutChunk chunk{due, nextChunkSeq++, std::move(bytes), id};
        auto pos = std::upper_bound(outQueue.begin(), outQueue.end(), chunk, [](const OutChunk& a, const OutChunk& b) {
            return a.due < b.due || (a.due == b.due && a.seq < b.seq);
        });
        outQueue.insert(pos, std::move(chunk));
        // Counted on the record, which is not yet in records, so completeChunk cannot finish it
        // early.
        ++rec.pendingChunks;
    }

    // The adapter's echo belongs to no exchange and waits for nothing.
    void queueEcho(TimePoint due, std::string bytes)
    {
        OutChunk chunk{due, nextChunkSeq++, std::move(bytes), 0};
        auto pos = std::upper_bound(outQueue.begin(), outQueue.end(), chunk, [](const OutChunk& a, const OutChunk& b) {
            return a.due < b.due || (a.due == b.due && a.seq < b.seq);
        });
        outQueue.insert(pos, std::move(chunk));
    }

    void pumpOutput(TimePoint now)
    {
        // Writes at most one chunk at a time and moves to the next chunk only after the previous
        // one is fully written.
        while (!txBlocked) {
            if (!active) {
                if (outQueue.empty() || outQueue.front().due > now)
                    return;
                Active a{std::move(outQueue.front()), now, 0};
                outQueue.pop_front();
                if (pace)
                    a.start = std::max(a.chunk.due, txLineFree);
                active = std::move(a);
            }
            const std::string& bytes = active->chunk.bytes;
            std::size_t target = bytes.size();
            if (pace) {
                const auto elapsed = now - active->start;
                // Example: 5 ms after the start at 1.04 ms per character, 4 characters are due.
                // Without pacing the whole chunk is due at once.
                target = elapsed <= nanoseconds(0)
                             ? 0
                             : std::min<std::size_t>(bytes.size(), static_cast<std::size_t>(elapsed / charNs));
            }
            if (target > active->sent) {
                const ssize_t n = ::write(master, bytes.data() + active->sent, target - active->sent);
                if (n > 0)
                    active->sent += static_cast<std::size_t>(n);
                else if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
                    active->sent = bytes.size(); // the line is gone; drop it
                if (active->sent < target) {
                    // A short write means the pty buffer is full. Output stops until ppoll reports
                    // POLLOUT.
                    txBlocked = true;
                    return;
                }
            }
            if (active->sent < bytes.size())
                return; // the next character is not due yet
            // Under pacing the line is busy until the chunk's last character time, even if write()
            // accepted the bytes earlier.
            txLineFree = pace ? active->start + charNs * static_cast<nanoseconds::rep>(bytes.size()) : now;
            completeChunk(active->chunk, Clock::now());
            active.reset();
        }
    }

    std::deque<Record>::iterator findRecord(std::uint64_t id)
    {
        // A binary search works because ids grow with each request, records are appended in id
        // order, and erasing keeps that order.
        auto it = std::lower_bound(records.begin(), records.end(), id,
                                   [](const Record& r, std::uint64_t v) { return r.id < v; });
        return it != records.end() && it->id == id ? it : records.end();
    }

    void completeChunk(const OutChunk& chunk, TimePoint now)
    {
        auto rec = findRecord(chunk.exchangeId);
        if (rec == records.end())
            return;
        // The reply accumulates chunk by chunk, including any garbage and the echo, in the order
        // of writing.
        rec->ex.reply += chunk.bytes;
        rec->ex.answered = true;
        if (--rec->pendingChunks > 0)
            return;
        rec->ex.replyAt = now;
        rec->ex.pending = false;
        writeLog(rec->ex);
        if (!rec->visible)
            records.erase(rec); // cleared while its reply was on its way
        changed.notify_all();
    }

    void finishUnanswered(Record rec)
    {
        rec.ex.pending = false;
        writeLog(rec.ex);
        keep(std::move(rec));
        changed.notify_all();
    }

    // A simulator left running for hours under a polling monitor must not
    // grow without bound: the oldest finished exchanges make room.
    void keep(Record rec)
    {
        records.push_back(std::move(rec));
        // Trimming stops at a pending front record, so the deque may exceed the cap until that
        // record finishes.
        while (records.size() > kMaxRecords && !records.front().ex.pending)
            records.pop_front();
    }

    void writeLog(const Exchange& ex)
    {
        if (!log.is_open())
            return;
        // The log line starts with seconds since the simulator started, then station and function
        // in hex. A function below zero prints as 00.
        const double t = std::chrono::duration<double>(ex.requestAt - start).count();
        char head[96];
        std::snprintf(head, sizeof head, "%10.3f station=%d function=%02X ", t, ex.station,
                      ex.function < 0 ? 0 : ex.function);
        log << head << "request=\"" << escaped(ex.request) << "\" reply=\"" << escaped(ex.reply) << '"';
        if (!ex.note.empty())
            log << " (" << ex.note << ')';
        log << '\n';
        // Flushed after each line, so the log is complete even if the process stops abruptly.
        log.flush();
    }

    void animateAll(TimePoint at)
    {
        // The step counts tenths of a second since the start, clamped at zero. For example, 2.35 s
        // gives step 23.
        const auto step = static_cast<std::uint64_t>(std::max<long long>(
            0, std::chrono::duration_cast<milliseconds>(at - start).count() / 100));
        for (auto& [id, inst] : instruments)
            animate(inst.family, inst.mem, step);
    }

    Instrument& instrument(int station)
    {
        auto it = instruments.find(station);
        if (it == instruments.end())
            throw std::invalid_argument("varnsim: no instrument at station " + std::to_string(station));
        return it->second;
    }
    // Shares the lookup and the invalid_argument for an unknown station with the non-const
    // overload.
    const Instrument& instrument(int station) const { return const_cast<Impl*>(this)->instrument(station); }

    std::size_t visibleCount() const
    {
        // Counts the records that exchanges() would return.
        return static_cast<std::size_t>(
            std::count_if(records.begin(), records.end(), [](const Record& r) { return r.visible; }));
    }
};

Simulator::Simulator(Options opts) : d(std::make_unique<Impl>())
{
    // Every option is checked before any descriptor is opened, so a bad option leaves nothing
    // behind.
    const auto ct = charTime(opts.baud, opts.framing);
    if (!ct)
        throw std::invalid_argument("varnsim: bad baud rate or framing");
    if (opts.checkByte && (*opts.checkByte < 0 || *opts.checkByte > 255))
        throw std::invalid_argument("varnsim: the check byte must be 0..255");
    if (opts.writeEnable < 0 || opts.writeEnable > 255)
        throw std::invalid_argument("varnsim: the write enable must be 0..255");
    d->opts = std::move(opts);
    d->charNs = *ct;
    d->pace = d->opts.pace;
    d->animating = d->opts.animate;
    d->echo = d->opts.echo;
    if (d->opts.checkByte)
        d->checkByte = static_cast<std::uint8_t>(*d->opts.checkByte);
    if (!d->opts.logPath.empty()) {
        d->log.open(d->opts.logPath, std::ios::app);
        if (!d->log)
            throw std::invalid_argument("varnsim: cannot open the log file " + d->opts.logPath);
    }
    d->openPty();
    d->makeLink();
    // The thread gets the raw Impl pointer. This holds because the destructor joins the thread
    // before d is released.
    d->server = std::thread([impl = d.get()] { impl->run(); });
}

Simulator::~Simulator()
{
    {
        std::lock_guard lock(d->mu);
        // Set under the lock, so the loop sees it at its next check, after the wake below has
        // interrupted ppoll.
        d->stopping = true;
    }
    d->wake();
    if (d->server.joinable())
        d->server.join();
    // Runs after the join, so no descriptor is closed while the thread might still use it.
    d->closeAll();
}

const std::string& Simulator::ptyPath() const { return d->ptyPath; }

// Clients should open the symlink when there is one. Otherwise they open the pty device itself.
const std::string& Simulator::portPath() const { return d->opts.linkPath.empty() ? d->ptyPath : d->opts.linkPath; }

void Simulator::addInstrument(int station, Family family)
{
    // Station 0 is excluded because it stands for broadcast in handleRequest.
    if (station < 1 || station > 255)
        throw std::invalid_argument("varnsim: station must be 1..255");
    std::lock_guard lock(d->mu);
    Memory mem = defaultMemory(family, d->checkByte);
    // The write-enable register gets the configured value with a zero high byte. With strict on,
    // only a value of 1 allows writes.
    mem[kWriteEnableAddress] = static_cast<std::uint8_t>(d->opts.writeEnable);
    mem[kWriteEnableAddress + 1] = 0;
    // Re-adding a station replaces its memory with fresh defaults.
    d->instruments[station] = Impl::Instrument{family, std::move(mem)};
}

void Simulator::removeInstrument(int station)
{
    std::lock_guard lock(d->mu);
    d->instruments.erase(station);
}

std::uint8_t Simulator::byte(int station, int addr) const
{
    // The address is checked before the lock is taken. An unknown station throws invalid_argument
    // while the lock is held, and lock_guard releases it.
    checkAddress(addr, 0xFFFF);
    std::lock_guard lock(d->mu);
    return d->instrument(station).mem[addr];
}

void Simulator::setByte(int station, int addr, std::uint8_t v)
{
    checkAddress(addr, 0xFFFF);
    std::lock_guard lock(d->mu);
    d->instrument(station).mem[addr] = v;
}

std::uint16_t Simulator::reg(int station, int addr) const
{
    checkAddress(addr, 0xFFFE);
    std::lock_guard lock(d->mu);
    const Memory& mem = d->instrument(station).mem;
    return static_cast<std::uint16_t>(mem[addr] + 256 * mem[addr + 1]);
}

void Simulator::setReg(int station, int addr, std::uint16_t v)
{
    checkAddress(addr, 0xFFFE);
    std::lock_guard lock(d->mu);
    Memory& mem = d->instrument(station).mem;
    mem[addr] = static_cast<std::uint8_t>(v & 0xFF);
    mem[addr + 1] = static_cast<std::uint8_t>(v >> 8);
}

void Simulator::injectFault(const Fault& f)
{
    std::lock_guard lock(d->mu);
    // A count of 0 arms nothing. Negative counts stay armed indefinitely.
    if (f.count != 0)
        d->faults.push_back({f, f.count});
}

void Simulator::clearFaults()
{
    std::lock_guard lock(d->mu);
    d->faults.clear();
}

int Simulator::pendingFaults() const
{
    std::lock_guard lock(d->mu);
    // Counts armed faults, not remaining matches.
    return static_cast<int>(d->faults.size());
}

std::vector<Exchange> Simulator::exchanges() const
{
    std::lock_guard lock(d->mu);
    std::vector<Exchange> out;
    for (const auto& r : d->records)
        if (r.visible)
            out.push_back(r.ex);
    return out;
}

void Simulator::clearExchanges()
{
    std::lock_guard lock(d->mu);
    // Finished records are dropped now. Records whose reply is still being sent are only hidden,
    // so completeChunk can still find them and log them.
    std::erase_if(d->records, [](const Impl::Record& r) { return r.pendingChunks == 0; });
    for (auto& r : d->records)
        r.visible = false; // still on its way: logged when done, then dropped
}

bool Simulator::waitForExchanges(std::size_t n, std::chrono::milliseconds timeout) const
{
    std::unique_lock lock(d->mu);
    // Waits until the first n visible exchanges have all finished. It returns false at once on a
    // pending one among them and re-checks on each notify. With n = 0 it is true immediately.
    return d->changed.wait_for(lock, timeout, [this, n] {
        std::size_t seen = 0;
        for (const auto& r : d->records) {
            if (!r.visible)
                continue;
            if (seen == n)
                break;
            if (r.ex.pending)
                return false;
            ++seen;
        }
        return seen >= n;
    });
}

int Simulator::overlappingRequests() const
{
    std::lock_guard lock(d->mu);
    return d->overlaps;
}

void Simulator::resetOverlapCount()
{
    std::lock_guard lock(d->mu);
    d->overlaps = 0;
}

int Simulator::refusedWrites() const
{
    std::lock_guard lock(d->mu);
    return d->refused;
}

void Simulator::resetRefusedCount()
{
    std::lock_guard lock(d->mu);
    d->refused = 0;
}

std::uint64_t Simulator::requestCount() const
{
    std::lock_guard lock(d->mu);
    return d->requests;
}

void Simulator::poke(const Poke& p)
{
    std::lock_guard lock(d->mu);
    if (p.station >= 0) {
        // A poke for a named station throws if that station does not exist. A poke for every
        // station touches whatever instruments exist, which may be none. Either way it uses round
        // 0.
        applyPoke(d->instrument(p.station).mem, p);
        return;
    }
    for (auto& [id, inst] : d->instruments)
        applyPoke(inst.mem, p);
}

void Simulator::runScript(Script script)
{
    checkScript(script);
    // A stable sort keeps steps with the same time in their given order, so, for example, a set
    // and then a toggle of the same byte at time 0 keep their effect.
    std::stable_sort(script.steps.begin(), script.steps.end(),
                     [](const ScriptStep& a, const ScriptStep& b) { return a.at < b.at; });
    {
        std::lock_guard lock(d->mu);
        d->script = std::move(script);
        // Silent spells from an earlier script end here. Timing restarts from now at round 0.
        d->silentUntil.clear();
        d->scriptStart = Clock::now();
        d->scriptNext = 0;
        d->scriptRound = 0;
        d->scriptPlayed = 0;
    }
    // Wakes the loop so it recomputes its deadline with the new script.
    d->wake();
}

void Simulator::stopScript()
{
    std::lock_guard lock(d->mu);
    // Spells that have already begun keep silencing their stations until they end.
    d->script.reset();
}

bool Simulator::scriptPlaying() const
{
    std::lock_guard lock(d->mu);
    return d->script.has_value();
}

std::uint64_t Simulator::scriptStepsPlayed() const
{
    std::lock_guard lock(d->mu);
    return d->scriptPlayed;
}

void Simulator::setPacing(bool on)
{
    {
        std::lock_guard lock(d->mu);
        d->pace = on;
    }
    // Pacing changes the wake times, so the loop must recompute them. Echo and animation are only
    // read when bytes or requests arrive, so setEcho and setAnimate need no wake.
    d->wake();
}

void Simulator::setEcho(bool on)
{
    std::lock_guard lock(d->mu);
    d->echo = on;
}

void Simulator::setAnimate(bool on)
{
    std::lock_guard lock(d->mu);
    d->animating = on;
}

} // namespace varnsim
