// The instrument simulator, driven over its pseudo-terminal the way the
// program drives a serial port.

#include "varnsim/simulator.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <functional>
#include <memory>
#include <thread>
#include <filesystem>
#include <fstream>
#include <csignal>
#include <poll.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using varnsim::decodeFrame;
using varnsim::encodeFrame;
using varnsim::Fault;
using varnsim::FaultKind;
using varnsim::Family;
using varnsim::readRequest;
using varnsim::writeRequest;

constexpr std::uint8_t kCheck = varnsim::kIdentityByte;

// The slave side of the pty, opened as the program opens its port.
class Port {
public:
    // Opens the path read-write, without making it the controlling terminal and without blocking.
    // If open fails, fd_ stays negative and the constructor returns before any termios call, so
    // isOpen() reports the failure. cfmakeraw switches off line editing and echo, so colons, CR
    // and LF pass through unchanged. tcflush throws away anything already queued, so a receive
    // only sees bytes from this opening on.
    explicit Port(const std::string& path) : fd_(::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK))
    {
        if (fd_ < 0)
            return;
        termios tio{};
        ::tcgetattr(fd_, &tio);
        ::cfmakeraw(&tio);
        ::tcsetattr(fd_, TCSANOW, &tio);
        ::tcflush(fd_, TCIOFLUSH);
    }
    // Closes only a descriptor that was actually opened; a failed open left fd_ negative.
    ~Port()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    // Copying is deleted, so two Ports can never close the same descriptor.
    Port(const Port&) = delete;
    Port& operator=(const Port&) = delete;

    bool isOpen() const { return fd_ >= 0; }

    // Loops because a non-blocking write may take only part of the bytes, or none at all. When
    // nothing is taken, it waits up to 100 ms for the pty to accept more and then tries the rest
    // again.
    void send(std::string_view bytes)
    {
        while (!bytes.empty()) {
            const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
            if (n > 0)
                bytes.remove_prefix(static_cast<std::size_t>(n));
            else {
                pollfd p{fd_, POLLOUT, 0};
                ::poll(&p, 1, 100);
            }
        }
    }

    // Reads until `lines` line feeds have come in or the time is up.
    std::string receive(int lines = 1, std::chrono::milliseconds timeout = 2000ms)
    {
        // Every byte read is kept, including any that follow the last counted line feed. On
        // timeout the partial text is returned, and an empty string means nothing came.
        std::string got;
        const auto end = Clock::now() + timeout;
        int seen = 0;
        while (seen < lines) {
            // The time left is recomputed on every pass, so repeated short reads still respect the
            // single deadline set before the loop.
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
            if (left <= 0ms)
                break;
            pollfd p{fd_, POLLIN, 0};
            // One millisecond is added because duration_cast truncates: 2.9 ms left becomes 2 ms,
            // and the poll would otherwise end before the deadline. A poll that times out or fails
            // just goes back to the deadline check.
            if (::poll(&p, 1, static_cast<int>(left.count()) + 1) <= 0)
                continue;
            char buf[256];
            // A read that returns -1 leaves the loop body empty, so the bytes gathered so far stay
            // as they are.
            const ssize_t n = ::read(fd_, buf, sizeof buf);
            for (ssize_t i = 0; i < n; ++i) {
                got += buf[i];
                if (buf[i] == '\n')
                    ++seen;
            }
        }
        return got;
    }

    // Whatever arrives within the window.
    std::string drain(std::chrono::milliseconds window) { return receive(1000, window); }

private:
    int fd_;
};

// Returns the register values of a good function-3 reply and an empty vector for anything else,
// such as a bad frame or an exception reply with function 0x83. The byte-count field at payload[2]
// is skipped, values are read big-endian in pairs from index 3, and an odd trailing byte is
// dropped. For example, kTypeReply's payload {1, 3, 2, 0x02, 0x0A} gives {0x020A}.
std::vector<std::uint16_t> registersOf(const std::string& reply)
{
    const auto frame = decodeFrame(reply);
    std::vector<std::uint16_t> regs;
    if (frame.status != varnsim::FrameStatus::Ok || frame.payload.size() < 3 || frame.payload[1] != 0x03)
        return regs;
    for (std::size_t i = 3; i + 1 < frame.payload.size(); i += 2)
        regs.push_back(static_cast<std::uint16_t>(frame.payload[i] * 256 + frame.payload[i + 1]));
    return regs;
}

// Builds a whole frame from raw payload bytes with the same encoder the simulator's replies are
// compared against. Tests can therefore write expected replies byte by byte.
std::string frameOf(std::initializer_list<std::uint8_t> payload)
{
    const std::vector<std::uint8_t> bytes(payload);
    return encodeFrame(bytes);
}

// Sets the high bit of the function code, as an exception reply does. For example, (1, 6, 4) gives
// the payload {1, 0x86, 4}.
std::string exceptionReply(int station, int function, int code)
{
    return frameOf({static_cast<std::uint8_t>(station), static_cast<std::uint8_t>(function | 0x80),
                    static_cast<std::uint8_t>(code)});
}

// The type register (0x404) of a J2 at station 1.
const std::string kTypeRequest = readRequest(1, 0x404, 1);
// One register whose high byte is the J2 type 2 and whose low byte is 0x0A, the same type * 256 +
// 0x0A that the identity test expects.
const std::string kTypeReply = frameOf({1, 0x03, 2, 0x02, 0x0A});

class SimulatorTest : public ::testing::Test {
protected:
    // Each test gets a fresh simulator with a J2 at station 1 and its own port. The paced fixture
    // passes its Options through here.
    explicit SimulatorTest(varnsim::Options opts = {}) : sim(std::move(opts))
    {
        sim.addInstrument(1, Family::J2);
        port = std::make_unique<Port>(sim.ptyPath());
    }
    // Returns whatever came before the first line feed or the 2 s timeout, so a missing reply
    // compares as "".
    std::string exchange(const std::string& request)
    {
        port->send(request);
        return port->receive();
    }

    // sim is declared before port, so it is built first and destroyed last. The port is closed
    // while the simulator still exists.
    varnsim::Simulator sim;
    std::unique_ptr<Port> port;
};

// --- framing -------------------------------------------------------------

TEST(SimulatorFrame, EncodesDecodesAndChecksTheLrc)
{
    // The LRC is the two's complement of the byte sum. Bytes 01 03 04 00 00 03 sum to 0x0B, which
    // gives F5, and the write sums 01+06+04+D2 = 0xDD, which gives 23.
    EXPECT_EQ(readRequest(1, 1024, 3), ":010304000003F5\r\n");
    EXPECT_EQ(readRequest(1, 1028, 1), ":010304040001F3\r\n");
    EXPECT_EQ(writeRequest(1, 1234, 0), ":010604D2000023\r\n");
    EXPECT_EQ(varnsim::vendorRequest(1), ":01DD0000000022\r\n");

    // Lower-case hex digits are accepted. The bytes 01 03 02 12 34 sum to 0x4C, so B4 is the right
    // LRC and B5 is one off.
    const auto lower = decodeFrame(":0103021234b4\r\n");
    EXPECT_EQ(lower.status, varnsim::FrameStatus::Ok);
    EXPECT_EQ(lower.payload, (std::vector<std::uint8_t>{1, 3, 2, 0x12, 0x34}));
    EXPECT_EQ(decodeFrame(":0103021234B5\r\n").status, varnsim::FrameStatus::BadLrc);
    // In order: too short, no leading colon, LF without CR, a non-hex digit, and an odd number of
    // digits. Each must come back Malformed, not BadLrc.
    for (const char* bad : {":0103\r\n", "0103021234B4\r\n", ":0103021234B4\n", ":01030212G4B4\r\n", ":0103021234B\r\n"})
        EXPECT_EQ(decodeFrame(bad).status, varnsim::FrameStatus::Malformed) << bad;
}

// The bits per character are one start bit plus the data, parity and stop bits. So 8N1 and 7E1 are
// both 10 bits, 8E2 is 12 and 8N2 is 11. The time is bits * 1e9 / baud in integer nanoseconds, so
// 9600 8N1 gives 1041666 ns.
TEST(SimulatorFrame, CharacterTimeCountsEveryBitOfTheFraming)
{
    struct Case {
        int baud;
        const char* framing;
        long long bits;
    };
    for (const Case c : {Case{9600, "8N1", 10}, Case{9600, "7E1", 10}, Case{9600, "7N2", 10},
                         Case{19200, "8E2", 12}, Case{1200, "7o1", 10}, Case{57600, "8N2", 11}}) {
        const auto t = varnsim::charTime(c.baud, c.framing);
        ASSERT_TRUE(t) << c.framing;
        EXPECT_EQ(t->count(), c.bits * 1'000'000'000LL / c.baud) << c.baud << ' ' << c.framing;
    }
    // Rejected in turn: 9 data bits, parity X, 3 stop bits, no stop digit, and an extra character.
    // Baud 0 also gives an empty result rather than a division by zero.
    for (const char* bad : {"9N1", "8X1", "8N3", "8N", "8N11"})
        EXPECT_FALSE(varnsim::charTime(9600, bad)) << bad;
    EXPECT_FALSE(varnsim::charTime(0, "8N1"));
    // The Simulator constructor checks its framing too, and throws instead of running with an
    // unreadable one.
    EXPECT_THROW(varnsim::Simulator(varnsim::Options{.baud = 9600, .framing = "8Q1"}), std::invalid_argument);
}

TEST(SimulatorFrame, NamesOfFamiliesAndFaults)
{
    // Family names match regardless of case. J22 is refused, so the name is not matched by prefix.
    EXPECT_EQ(varnsim::parseFamily("j6"), Family::J6);
    EXPECT_EQ(varnsim::parseFamily("J8"), Family::J8);
    EXPECT_FALSE(varnsim::parseFamily("J5"));
    EXPECT_FALSE(varnsim::parseFamily("J22"));
    EXPECT_EQ(varnsim::parseFaultKind("late-reply"), FaultKind::LateReply);
    EXPECT_EQ(varnsim::parseFaultKind("Exception04"), FaultKind::Exception04);
    EXPECT_FALSE(varnsim::parseFaultKind("meltdown"));
}

// --- identity and memory -------------------------------------------------

TEST(SimulatorIdentity, EveryFamilyShowsCheckByteTypeAndWriteEnable)
{
    // Station 7 is used so that no reply depends on station 1. A case with an empty checkByte
    // expects the default identity byte.
    struct Case {
        Family family;
        int type;
        std::optional<int> checkByte;
    };
    for (const Case c : {Case{Family::J2, 2, {}}, Case{Family::J4, 3, {}}, Case{Family::J6, 4, {}},
                         Case{Family::J8, 1, {}}, Case{Family::J2, 2, 0x33}}) {
        SCOPED_TRACE(std::string(varnsim::familyName(c.family)));
        EXPECT_EQ(varnsim::instrumentType(c.family), c.type);
        // A fresh simulator per case, so the checkByte option of one case cannot leak into the
        // next.
        varnsim::Simulator sim(varnsim::Options{.checkByte = c.checkByte});
        sim.addInstrument(7, c.family);
        Port port(sim.ptyPath());
        ASSERT_TRUE(port.isOpen());

        // The address 1024 is 0x400. The three identity registers are two holding the check byte
        // in their low byte, then the type register.
        port.send(readRequest(7, 1024, 3));
        const auto regs = registersOf(port.receive());
        ASSERT_EQ(regs.size(), 3u);
        const int check = c.checkByte.value_or(kCheck);
        EXPECT_EQ(regs[0] & 0xFF, check);
        EXPECT_EQ(regs[1] & 0xFF, check);
        EXPECT_EQ(regs[2], c.type * 256 + 0x0A);

        // With default Options the write-enable register reads 1 for every family.
        port.send(readRequest(7, varnsim::kWriteEnableAddress, 1));
        EXPECT_EQ(registersOf(port.receive()), std::vector<std::uint16_t>{1});
    }
}

TEST_F(SimulatorTest, AnswersTheIdentityReadOfTheProgram)
{
    // The program's literal identity read. The reply has a byte count of 6, then the registers
    // 0x00kCheck, 0x00kCheck and 0x020A.
    EXPECT_EQ(exchange(":010304000003F5\r\n"), frameOf({1, 3, 6, 0, kCheck, 0, kCheck, 0x02, 0x0A}));
}

TEST_F(SimulatorTest, RegistersAreByteAddressedAtOddAddressesToo)
{
    // Fills 0x700..0x707 with 0x11, 0x22, .., 0x88. The register at A is byte A (low) plus byte A
    // + 1 (high), so reg(1, 0x701) = 0x33 << 8 | 0x22 = 0x3322.
    for (int i = 0; i < 8; ++i)
        sim.setByte(1, 0x700 + i, static_cast<std::uint8_t>(0x11 * (i + 1)));
    EXPECT_EQ(sim.reg(1, 0x701), 0x3322);
    // N registers at A are those at A, A + 2, .., not A, A + 1, ..
    EXPECT_EQ(registersOf(exchange(readRequest(1, 0x701, 3))), (std::vector<std::uint16_t>{0x3322, 0x5544, 0x7766}));
    // From the even address 0x700 the pairs are (0x700, 0x701) and (0x702, 0x703), giving 0x2211
    // and 0x4433.
    EXPECT_EQ(registersOf(exchange(readRequest(1, 0x700, 2))), (std::vector<std::uint16_t>{0x2211, 0x4433}));
}

// The byte at 0x600 is preset, so the last read can show that a write at the odd address 0x601
// does not touch it.
TEST_F(SimulatorTest, WriteEchoesTheRequestAndStoresLowByteFirst)
{
    sim.setByte(1, 0x600, 0xAB);
    const std::string request = writeRequest(1, 0x601, 0x1234);
    // A function-6 reply is the request echoed unchanged.
    EXPECT_EQ(exchange(request), request);
    EXPECT_EQ(sim.byte(1, 0x601), 0x34);
    EXPECT_EQ(sim.byte(1, 0x602), 0x12);
    // The register at 0x600 is byte 0x601 (now 0x34) high and byte 0x600 (0xAB) low, giving
    // 0x34AB.
    EXPECT_EQ(registersOf(exchange(readRequest(1, 0x600, 1))), std::vector<std::uint16_t>{0x34AB});
}

// Exception codes: 3 for a count outside 1..125, 2 when the bytes would run past the last address
// 0xFFFF, and 1 for a function other than 3 or 6. A read of two registers at 0xFFFE would need
// bytes up to 0x10001.
TEST_F(SimulatorTest, ExceptionsForBadFunctionsCountsAndAddresses)
{
    struct Case {
        const char* what;
        std::string request;
        std::string reply;
    };
    const std::vector<Case> cases = {
        {"count 0", readRequest(1, 0x400, 0), exceptionReply(1, 3, 3)},
        {"count 126", readRequest(1, 0x400, 126), exceptionReply(1, 3, 3)},
        {"past the memory end", readRequest(1, 0xFFFE, 2), exceptionReply(1, 3, 2)},
        {"write at the last byte", writeRequest(1, 0xFFFF, 1), exceptionReply(1, 6, 2)},
        {"function 0x10", frameOf({1, 0x10, 0x04, 0x00, 0x00, 0x01}), exceptionReply(1, 0x10, 1)},
        {"function 0x04", frameOf({1, 0x04, 0x04, 0x00, 0x00, 0x01}), exceptionReply(1, 0x04, 1)},
    };
    // Every request gets its own reply, so an exception does not shift the replies that follow.
    for (const Case& c : cases)
        EXPECT_EQ(exchange(c.request), c.reply) << c.what;

    // The edges that are still fine.
    EXPECT_EQ(registersOf(exchange(readRequest(1, 0x400, 125))).size(), 125u);
    // One register at 0xFFFE uses bytes 0xFFFE and 0xFFFF, the last legal pair.
    EXPECT_EQ(registersOf(exchange(readRequest(1, 0xFFFE, 1))).size(), 1u);
}

// Each case must get no reply, yet still be recorded as one unanswered exchange. A frame with a
// bad LRC still records the station and function it carries, while undecodable hex records -1 for
// both.
TEST_F(SimulatorTest, SilentForStrangersVendorFunctionAndBrokenFrames)
{
    struct Case {
        const char* what;
        std::string request;
        int station;
        int function;
    };
    const std::vector<Case> cases = {
        {"station not simulated", readRequest(9, 0x400, 1), 9, 3},
        {"vendor function", varnsim::vendorRequest(1), 1, 0xDD},
        {"bad LRC", ":010304000003F6\r\n", 1, 3},
        {"not hexadecimal", ":0103040Z0003F5\r\n", -1, -1},
    };
    for (const Case& c : cases) {
        // Clearing first makes the single record of this case land at index 0.
        sim.clearExchanges();
        port->send(c.request);
        EXPECT_EQ(port->drain(150ms), "") << c.what;
        // The drain shows only that nothing was sent. The record is made by the simulator, so the
        // test waits for it with a bound instead of assuming it is already there.
        ASSERT_TRUE(sim.waitForExchanges(1, 1s)) << c.what;
        const auto ex = sim.exchanges();
        ASSERT_EQ(ex.size(), 1u) << c.what;
        EXPECT_FALSE(ex[0].answered) << c.what;
        EXPECT_EQ(ex[0].station, c.station) << c.what;
        EXPECT_EQ(ex[0].function, c.function) << c.what;
        // The request is recorded byte for byte as sent, even when it could not be decoded.
        EXPECT_EQ(ex[0].request, c.request) << c.what;
    }
    // None of it left the receiver confused.
    EXPECT_EQ(exchange(kTypeRequest), kTypeReply);
}

TEST_F(SimulatorTest, AcceptsLowerCaseAndSkipsNoiseBeforeTheColon)
{
    // Lower-casing changes only the hex letters, including the LRC's. The colon, CR and LF are
    // unaffected.
    std::string request = kTypeRequest;
    for (char& ch : request)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    // The explicit length 9 is needed because the noise starts with a NUL. Without it the
    // std::string constructor would stop at the first byte and send no noise.
    EXPECT_EQ(exchange(std::string("\x00\xFFnoise\r\n", 9) + request), kTypeReply);
}

// Station 0 is the broadcast address: the write reaches both instruments, and neither answers.
TEST_F(SimulatorTest, BroadcastWritesReachEveryInstrumentUnanswered)
{
    sim.addInstrument(2, Family::J8);
    // 0xBEEF stored low byte first reads back as the same register value from both stations.
    port->send(writeRequest(0, 0x600, 0xBEEF));
    EXPECT_EQ(port->drain(150ms), "");
    EXPECT_EQ(sim.reg(1, 0x600), 0xBEEF);
    EXPECT_EQ(sim.reg(2, 0x600), 0xBEEF);
}

// Closing and reopening the slave end must not stop the simulator from reading requests.
TEST_F(SimulatorTest, ReopeningThePortKeepsServing)
{
    EXPECT_EQ(exchange(kTypeRequest), kTypeReply);
    port.reset();
    port = std::make_unique<Port>(sim.ptyPath());
    EXPECT_EQ(exchange(kTypeRequest), kTypeReply);
}

TEST_F(SimulatorTest, SeveralInstrumentsShareTheLine)
{
    sim.addInstrument(2, Family::J8);
    sim.addInstrument(3, Family::J4);
    // The expected types come from instrumentType: J2 is 2, J8 is 1 and J4 is 3, each in the high
    // byte over 0x0A.
    for (const auto& [station, type] : {std::pair{1, 2}, std::pair{2, 1}, std::pair{3, 3}}) {
        port->send(readRequest(station, 0x404, 1));
        EXPECT_EQ(registersOf(port->receive()), std::vector<std::uint16_t>{static_cast<std::uint16_t>(type * 256 + 10)});
    }
    // Station 4 was never added, so the only correct behaviour is silence.
    port->send(readRequest(4, 0x404, 1));
    EXPECT_EQ(port->drain(150ms), "");
}

TEST(SimulatorWriteEnable, StrictInstrumentRefusesAndCountsWritesWhileWritingIsNotEnabled)
{
    // writeEnable 0 makes every instrument report writing as disabled, and strict makes them act
    // on it.
    varnsim::Simulator sim(varnsim::Options{.writeEnable = 0, .strict = true});
    // The station numbers come from the enumerators' values. The reads below expect them to be 1
    // to 4.
    for (Family f : {Family::J2, Family::J4, Family::J6, Family::J8})
        sim.addInstrument(1 + static_cast<int>(f), f);
    Port port(sim.ptyPath());
    auto exchange = [&port](const std::string& request) {
        port.send(request);
        return port.receive();
    };
    for (int station = 1; station <= 4; ++station)
        EXPECT_EQ(registersOf(exchange(readRequest(station, varnsim::kWriteEnableAddress, 1))), std::vector<std::uint16_t>{0});

    // A refused write gets exception 4 and leaves memory as it was, as the check of 0x440 shows.
    EXPECT_EQ(exchange(writeRequest(1, 0x4D2, 0)), exceptionReply(1, 6, 4));
    EXPECT_EQ(exchange(writeRequest(1, 0x440, 7)), exceptionReply(1, 6, 4));
    EXPECT_EQ(sim.reg(1, 0x440), 0);
    // One broadcast adds four refusals, one per instrument, so two unicast writes plus four make
    // refusedWrites 6. In the record, though, it is the single exchange ex[6], after the four
    // reads (0..3) and the two writes (4, 5).
    port.send(writeRequest(0, 0x600, 0x1234)); // broadcast: refused by all four
    EXPECT_EQ(port.drain(150ms), "");
    EXPECT_EQ(sim.reg(2, 0x600), 0);
    EXPECT_EQ(sim.refusedWrites(), 6);
    ASSERT_TRUE(sim.waitForExchanges(7, 1s));
    const auto ex = sim.exchanges();
    EXPECT_TRUE(ex[4].refused && ex[5].refused && ex[6].refused);
    EXPECT_FALSE(ex[0].refused);

    // Enabled at the instrument: writes go through and are not counted.
    sim.setReg(1, varnsim::kWriteEnableAddress, 1);
    EXPECT_EQ(exchange(writeRequest(1, 0x440, 7)), writeRequest(1, 0x440, 7));
    EXPECT_EQ(sim.reg(1, 0x440), 7);
    // Accepted writes leave the refusal count where it was, and only resetRefusedCount clears it.
    EXPECT_EQ(sim.refusedWrites(), 6);
    sim.resetRefusedCount();
    EXPECT_EQ(sim.refusedWrites(), 0);

    // Not strict: write enable 0 is only what the instrument reports.
    varnsim::Simulator lax(varnsim::Options{.writeEnable = 0});
    lax.addInstrument(1, Family::J4);
    Port laxPort(lax.ptyPath());
    // Without strict, the same write-enable 0 is just a value that can be read; the write is
    // echoed and stored.
    laxPort.send(writeRequest(1, 0x6A0, 2));
    EXPECT_EQ(laxPort.receive(), writeRequest(1, 0x6A0, 2));
    EXPECT_EQ(lax.reg(1, 0x6A0), 2);
    EXPECT_EQ(lax.refusedWrites(), 0);
    // A write-enable value of 256 is rejected when the simulator is built.
    EXPECT_THROW(varnsim::Simulator(varnsim::Options{.writeEnable = 256}), std::invalid_argument);
}

TEST_F(SimulatorTest, SystemFlagBytesReadOneByOneAtEvenAndOddAddresses)
{
    sim.addInstrument(2, Family::J8);
    // The six flag bytes 0x6F4..0x6F9 are written one by one. A single-register read at each
    // address must then carry that byte in its low half.
    const std::uint8_t flags[6] = {0x12, 0x34, 0xAB, 0x00, 0x01, 0xFF};
    for (int i = 0; i < 6; ++i)
        sim.setByte(2, 0x6F4 + i, flags[i]);
    for (int i = 0; i < 6; ++i) {
        const auto regs = registersOf(exchange(readRequest(2, 0x6F4 + i, 1)));
        ASSERT_EQ(regs.size(), 1u);
        // Only the low byte is compared, because the high byte is the next flag in memory.
        EXPECT_EQ(regs[0] & 0xFF, flags[i]) << i;
    }
    // The download writes them back as three registers.
    exchange(writeRequest(2, 0x6F6, 0x5678));
    EXPECT_EQ(sim.byte(2, 0x6F6), 0x78);
    EXPECT_EQ(sim.byte(2, 0x6F7), 0x56);
}

// --- scripted memory changes -------------------------------------------------

TEST(SimulatorScript, PokesLayValuesOutAsTheInstrumentKeepsThem)
{
    struct Case {
        const char* what;
        varnsim::Poke poke;
        std::uint64_t round;
        std::vector<std::pair<int, std::uint8_t>> bytes;
    };
    using K = varnsim::PokeKind;
    // Worked results on a memory filled with 0xEE. Set bits: 0xEE | 0x10 = 0xFE. Clear bits: 0xEE
    // & ~0x18 = 0xE6. Toggle: 0xEE ^ 0x0F = 0xE1. A single byte leaves 0x42A at 0xEE.
    const Case cases[] = {
        {"register", {.kind = K::Reg, .address = 0x4D2, .value = 0x1505}, 0, {{0x4D2, 0x05}, {0x4D3, 0x15}}},
        {"byte", {.kind = K::Byte, .address = 0x429, .value = 0x08}, 0, {{0x429, 0x08}, {0x42A, 0xEE}}},
        {"set bits", {.kind = K::SetBits, .address = 0x50A, .value = 0x10}, 0, {{0x50A, 0xFE}}},
        {"clear bits", {.kind = K::ClearBits, .address = 0x50A, .value = 0x18}, 0, {{0x50A, 0xE6}}},
        {"toggle bits", {.kind = K::ToggleBits, .address = 0x50A, .value = 0x0F}, 0, {{0x50A, 0xE1}}},
        {"six digits", {.kind = K::Six, .address = 0x502, .value = 561234}, 0,
         {{0x502, 0x34}, {0x503, 0x12}, {0x504, 0x56}, {0x505, 0x00}}},
        {"six digits a round later", {.kind = K::Six, .address = 0x502, .value = 999998, .step = 3}, 1,
         {{0x502, 0x01}, {0x503, 0x00}, {0x504, 0x00}}},
        {"six digits counting down", {.kind = K::Six, .address = 0x502, .value = 10, .step = -4}, 3,
         {{0x502, 0x98}, {0x503, 0x99}, {0x504, 0x99}}},
        {"eight digits", {.kind = K::Eight, .address = 0x4A0, .value = 12340045}, 0,
         {{0x4A0, 0x45}, {0x4A1, 0x00}, {0x4A2, 0x34}, {0x4A3, 0x12}}},
        {"nine digits of a channel-B present value", {.kind = K::Nine, .address = 0x5E0, .value = 123456789}, 0,
         {{0x5E0, 0x89}, {0x5E1, 0x07}, {0x5E2, 0x56}, {0x5E3, 0x00}, {0x5E4, 0x34}, {0x5E5, 0x12}}},
        {"register steps wrap", {.kind = K::Reg, .address = 0x4D2, .value = 0xFFFF, .step = 1}, 1,
         {{0x4D2, 0x00}, {0x4D3, 0x00}}},
    };
    // Each case gets its own memory filled with 0xEE, so any byte that was not written would still
    // show 0xEE.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        varnsim::Memory mem(varnsim::kMemorySize, 0xEE);
        // The stepped cases use value + step * round, wrapped to the field. 999998 + 3 * 1 =
        // 1000001 keeps six digits as 000001. 10 - 4 * 3 = -2 wraps to 999998, which gives 0x98
        // 0x99 0x99. 0xFFFF + 1 wraps to 0.
        varnsim::applyPoke(mem, c.poke, c.round);
        // Packed decimal is laid out low register first, each register low byte first. Six digits
        // 561234 give 34 12 56 00. Nine digits 123456789 put 789 in the first register (0x0789),
        // 56 in the second and 1234 in the third.
        for (const auto& [address, value] : c.bytes)
            EXPECT_EQ(mem[address], value) << std::hex << address;
    }
    varnsim::Memory mem(varnsim::kMemorySize, 0);
    // Nine digits take six bytes, so at 0xFFFB they would reach 0x10000, and applyPoke throws.
    EXPECT_THROW(varnsim::applyPoke(mem, {.kind = K::Nine, .address = 0xFFFB}), std::out_of_range);
}

TEST(SimulatorScript, TextFormReadsStepsAndNamesTheLineItCannotRead)
{
    std::string why;
    // Script lines have the form "time [@station] kind address value [+step]". A # starts a
    // comment, and repeat gives the round length in milliseconds. The value 001234 reads as
    // decimal 1234, not octal.
    const auto script = varnsim::parseScript("# a blinking lamp and a running value\n"
                                             "repeat 200\n"
                                             "0   six 0x502 001234 +1\n"
                                             "0   toggle 0x50A 0x08   # OUT1\n"
                                             "150 @2 reg 0x4D2 5\n"
                                             "180 silent 15\n",
                                             &why);
    ASSERT_TRUE(script) << why;
    EXPECT_EQ(script->repeat, 200ms);
    ASSERT_EQ(script->steps.size(), 4u);
    EXPECT_EQ(script->steps[3].silence, 15ms);
    // A step without @ gets station -1.
    EXPECT_EQ(script->steps[3].poke.station, -1);
    EXPECT_EQ(script->steps[0].poke.kind, varnsim::PokeKind::Six);
    EXPECT_EQ(script->steps[0].poke.value, 1234u);
    EXPECT_EQ(script->steps[0].poke.step, 1);
    EXPECT_EQ(script->steps[1].poke.address, 0x50A);
    EXPECT_EQ(script->steps[2].at, 150ms);
    EXPECT_EQ(script->steps[2].poke.station, 2);

    struct Bad {
        const char* text;
        const char* why;
    };
    for (const Bad& b : {Bad{"0 six 0x502 1234567", "line 1"}, Bad{"\n0 hex 0x502 1", "line 2: unknown kind"},
                         Bad{"0 toggle 0x50A 1 +1", "bad step"}, Bad{"0 byte 0x10000 1", "bad address"},
                         Bad{"0 @0 reg 0x4D2 1", "bad station"}, Bad{"x reg 0x4D2 1", "time"},
                         Bad{"repeat 100\n100 reg 0x4D2 1", "repeat"}, Bad{"0 reg 0x4D2 0x10000", "bad value"},
                         Bad{"0 silent", "silent MS"}, Bad{"0 silent 0x502 5", "silent MS"}, Bad{"0 silent 0", "silent MS"}}) {
        EXPECT_FALSE(varnsim::parseScript(b.text, &why)) << b.text;
        EXPECT_NE(why.find(b.why), std::string::npos) << b.text << " -> " << why;
    }
}

TEST_F(SimulatorTest, ScriptMovesValuesAndLampsWhileTheInstrumentIsServed)
{
    sim.addInstrument(2, Family::J8);
    // A 40 ms round adds 1 to station 1's six-digit value and toggles a lamp bit. The same round
    // adds 5 to station 2's eight-digit value.
    const auto script = varnsim::parseScript("repeat 40\n"
                                             "0 @1 six 0x502 000100 +1\n"
                                             "0 @1 toggle 0x50A 0x10\n"
                                             "0 @2 eight 0x4A0 00000000 +5\n");
    ASSERT_TRUE(script);
    sim.runScript(*script);
    EXPECT_TRUE(sim.scriptPlaying());
    // About seven rounds pass in the 300 ms before the second read. That is more than the five
    // full rounds, of three steps each, that the steps-played check asks for.
    std::this_thread::sleep_for(150ms);
    const auto first = registersOf(exchange(readRequest(1, 0x502, 2)));
    std::this_thread::sleep_for(150ms);
    const auto second = registersOf(exchange(readRequest(1, 0x502, 2)));
    ASSERT_EQ(first.size(), 2u);
    ASSERT_EQ(second.size(), 2u);
    EXPECT_GT(second[0], first[0]); // counting up in packed decimal
    // Starting at 100 and adding one per round, the value stays well below 10000, so its upper
    // digit register is still 0.
    EXPECT_EQ(second[1], 0);
    EXPECT_GE(sim.scriptStepsPlayed(), 3u * 5u);
    EXPECT_NE(sim.reg(2, 0x4A0), 0); // station 2 moves too, its own way
    // Pokes carry their own station, so station 2's copy of 0x502 stays at 0.
    EXPECT_EQ(sim.reg(2, 0x502), 0); // but not in the other's registers
    EXPECT_EQ(sim.reg(2, 0x4A2), 0);

    sim.stopScript();
    EXPECT_FALSE(sim.scriptPlaying());
    // After stopScript the value is sampled, then checked again 100 ms later, which spans more
    // than two rounds.
    const auto stopped = sim.reg(1, 0x502);
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(sim.reg(1, 0x502), stopped);

    // A script without repeat plays once and ends.
    sim.runScript({.steps = {{0ms, {.station = 1, .kind = varnsim::PokeKind::Byte, .address = 0x429, .value = 8}},
                             {20ms, {.station = 1, .kind = varnsim::PokeKind::Byte, .address = 0x424, .value = 1}}}});
    std::this_thread::sleep_for(120ms);
    EXPECT_FALSE(sim.scriptPlaying());
    EXPECT_EQ(sim.byte(1, 0x429), 8);
    EXPECT_EQ(sim.byte(1, 0x424), 1);
    EXPECT_EQ(sim.scriptStepsPlayed(), 2u);

    EXPECT_THROW(sim.poke({.station = 9, .kind = varnsim::PokeKind::Reg, .address = 0x400}), std::invalid_argument);
    // A step at the repeat time is refused here as it is in the text form.
    EXPECT_THROW(sim.runScript({.steps = {{50ms, {}}}, .repeat = 50ms}), std::invalid_argument);
}

TEST_F(SimulatorTest, ASilentSpellAnswersNothingUntilItEnds)
{
    sim.addInstrument(2, Family::J2);
    // Station 1 goes silent for 300 ms from the start of the script.
    const auto script = varnsim::parseScript("0 @1 silent 300\n");
    ASSERT_TRUE(script);
    sim.runScript(*script);
    port->send(readRequest(1, 0x404, 1));
    EXPECT_EQ(port->drain(100ms), "") << "station 1 is silent";
    EXPECT_FALSE(registersOf(exchange(readRequest(2, 0x404, 1))).empty()) << "station 2 is not";
    // The drain took at least 100 ms, so after 250 ms more the 300 ms spell is over.
    std::this_thread::sleep_for(250ms);
    EXPECT_FALSE(registersOf(exchange(readRequest(1, 0x404, 1))).empty()) << "the spell is over";
    const auto ex = sim.exchanges();
    // Three exchanges were recorded: the silenced one, station 2's and the final one. Only the
    // first is unanswered, and its note says why.
    ASSERT_EQ(ex.size(), 3u);
    EXPECT_FALSE(ex[0].answered);
    EXPECT_NE(ex[0].note.find("silent"), std::string::npos);
}

// Settings the upload, the compare and the monitor read must hold values the
// program can show: option codes within their lists, packed decimal digits.
TEST(SimulatorDefaults, EverySettingIsInRange)
{
    struct Limit {
        int addr;
        int max;
    };
    struct Packed {
        int addr;
        int bytes;
    };
    struct Case {
        Family family;
        std::vector<Limit> limits;
        std::vector<Packed> packed;
    };
    // Each Limit is the largest option code a register may hold. Each Packed is a run of bytes
    // that must all be packed decimal.
    const std::vector<Limit> common = {{0x434, 1}, {0x436, 1}, {0x438, 4}, {0x43C, 1}};
    const std::vector<Limit> timer = {{0x440, 9}, {0x442, 1}, {0x444, 9}, {0x460, 9}, {0x462, 9}, {0x464, 1},
                                      {0x466, 1}, {0x480, 1}, {0x482, 9}, {0x484, 1}};
    const std::vector<Packed> timerValues = {{0x446, 4}, {0x44A, 4}, {0x44E, 2}, {0x468, 4}, {0x46C, 4},
                                             {0x486, 4}, {0x48A, 4}, {0x502, 4}, {0x506, 4}};
    const std::vector<Limit> counter = {{0x6A0, 4}, {0x6A2, 11}, {0x6A4, 1}, {0x6A6, 3}, {0x6BC, 1},
                                        {0x6BE, 3}, {0x6C0, 3},  {0x6C6, 1}, {0x6C8, 1}, {0x928, 1}, {0x92E, 1}};
    const std::vector<Packed> counterValues = {{0x6A8, 4}, {0x6AC, 4}, {0x6B0, 4}, {0x6B4, 4}, {0x6B8, 4},
                                               {0x6C2, 2}, {0x6C4, 2}, {0x924, 4}, {0x92A, 4}, {0x930, 4}, {0x936, 4}};
    // a is taken by value, so joining never changes common or the other lists the next case
    // reuses.
    auto join = [](auto a, const auto& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };

    std::vector<Packed> thirdValues = {{0x494, 4}, {0x550, 4}, {0x556, 4}, {0x55A, 4}, {0x562, 4}, {0x626, 4},
                                       {0x632, 4}, {0x636, 4}, {0x63E, 4}, {0x642, 4}, {0x672, 4}, {0x676, 4},
                                       {0x690, 4}, {0x5E0, 6}, {0x5E6, 6}, {0x61A, 6}, {0x648, 4}, {0x680, 4}};
    for (int slot : {0x45C, 0x460, 0x466, 0x46C, 0x474, 0x47C, 0x486, 0x490, // set values by mode code
                     0x4A0, 0x4A4, 0x4AA, 0x4B0, 0x4B8, 0x4C0, 0x4CA, 0x4D4}) // present values
        thirdValues.push_back({slot, 4});

    const std::vector<Case> cases = {
        {Family::J2, join(join(common, timer), std::vector<Limit>{{0x432, 2}}), timerValues},
        {Family::J4, join(join(common, counter), std::vector<Limit>{{0x432, 8}}), counterValues},
        {Family::J6, join(join(join(common, timer), counter), std::vector<Limit>{{0x432, 8}}),
         join(timerValues, counterValues)},
        {Family::J8,
         {{0x606, 1}, {0x610, 1}, {0x630, 2}, {0x45A, 7}, {0x498, 7}, {0x49A, 1}, {0x54C, 3}, {0x54E, 1},
          {0x554, 3}, {0x55E, 7}, {0x560, 13}, {0x612, 1}, {0x614, 3}, {0x63A, 1}, {0x63C, 1}, {0x670, 2},
          {0x67A, 1}, {0x694, 1}, {0x696, 1}, {0x4FE, 1}},
         thirdValues},
    };

    varnsim::Simulator sim;
    // Every family is added at station 1 of the one simulator in turn, and the checks read
    // whatever that leaves there.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(varnsim::familyName(c.family)));
        sim.addInstrument(1, c.family);
        if (c.family == Family::J4) {
            // For J4 the register at 0x432 must lie between 3 and its limit of 8.
            EXPECT_GE(sim.reg(1, 0x432), 3);
        }
        for (const Limit& l : c.limits)
            EXPECT_LE(sim.reg(1, l.addr), l.max) << std::hex << "0x" << l.addr;
        for (const Packed& p : c.packed)
            for (int i = 0; i < p.bytes; ++i) {
                const int b = sim.byte(1, p.addr + i);
                // Both nibbles of every byte must be at most 9. A byte like 0x1A would fail.
                EXPECT_TRUE((b >> 4) <= 9 && (b & 0x0F) <= 9) << std::hex << "0x" << p.addr + i << ": " << b;
            }
    }

    // The third series' system flags agree with its configuration registers.
    sim.addInstrument(1, Family::J8);
    // Each flag byte packs one setting into its high nibble and another into its low nibble. If
    // 0x45A held 3 and 0x606 held 1, 0x6F4 would be 0x31. The shift binds tighter than |, so no
    // parentheses are needed.
    EXPECT_EQ(sim.byte(1, 0x6F4), sim.byte(1, 0x45A) << 4 | sim.byte(1, 0x606));
    EXPECT_EQ(sim.byte(1, 0x6F5), sim.byte(1, 0x49A) << 4 | sim.byte(1, 0x498));
    EXPECT_EQ(sim.byte(1, 0x6F6), sim.byte(1, 0x55E) << 4 | sim.byte(1, 0x610));
    EXPECT_EQ(sim.byte(1, 0x6F7), sim.byte(1, 0x54C) << 4 | sim.byte(1, 0x560));
    EXPECT_EQ(sim.byte(1, 0x6F8), sim.byte(1, 0x554) << 4 | sim.byte(1, 0x54E));
    EXPECT_EQ(sim.byte(1, 0x6F9), sim.byte(1, 0x614) << 4 | sim.byte(1, 0x612));
}

TEST(SimulatorDefaults, MemoryAccessChecksStationAndAddress)
{
    varnsim::Simulator sim;
    sim.addInstrument(1, Family::J2);
    // Station 2 was never added, so reading from it throws invalid_argument rather than
    // out_of_range.
    EXPECT_THROW(sim.byte(2, 0x400), std::invalid_argument);
    EXPECT_THROW(sim.setByte(1, 0x10000, 0), std::out_of_range);
    // A register at 0xFFFF would need byte 0x10000.
    EXPECT_THROW(sim.reg(1, 0xFFFF), std::out_of_range);
    // Instruments may sit only at stations 1 to 255. Station 0 is taken by broadcast.
    EXPECT_THROW(sim.addInstrument(0, Family::J2), std::invalid_argument);
    EXPECT_THROW(sim.addInstrument(256, Family::J2), std::invalid_argument);
}

TEST_F(SimulatorTest, AnimatedPresentValuesMoveAndStayDecimal)
{
    // Animation changes the present value at 0x502 over time. The test only requires that two
    // reads 250 ms apart differ and that every nibble stays a decimal digit.
    sim.setAnimate(true);
    const auto first = registersOf(exchange(readRequest(1, 0x502, 2)));
    std::this_thread::sleep_for(250ms);
    const auto second = registersOf(exchange(readRequest(1, 0x502, 2)));
    ASSERT_EQ(first.size(), 2u);
    ASSERT_EQ(second.size(), 2u);
    EXPECT_NE(first, second);
    for (std::uint16_t r : second)
        for (int shift : {0, 4, 8, 12})
            EXPECT_LE((r >> shift) & 0xF, 9);
}

// --- faults --------------------------------------------------------------

TEST_F(SimulatorTest, FaultsThatChangeTheReply)
{
    // expected and check are alternatives: a case gives either an exact reply or a check function.
    // lines is how many line feeds to wait for.
    struct Case {
        FaultKind kind;
        std::string expected = {}; // empty: checked by `check`
        int lines = 1;
        std::function<void(const std::string&)> check = {};
    };
    const std::vector<Case> cases = {
        {FaultKind::Silence, "", 1, [](const std::string& got) { EXPECT_EQ(got, ""); }},
        {FaultKind::BadLrc, "", 1,
         [](const std::string& got) {
             const auto frame = decodeFrame(got);
             EXPECT_EQ(frame.status, varnsim::FrameStatus::BadLrc) << got;
             EXPECT_EQ(frame.payload, (std::vector<std::uint8_t>{1, 0x03, 2, 0x02, 0x0A}));
         }},
        {FaultKind::GarbageBefore, "", 1,
         [](const std::string& got) {
             ASSERT_GT(got.size(), kTypeReply.size());
             EXPECT_NE(got.front(), ':');
             // Noise is put before the colon while the reply itself stays intact at the end.
             EXPECT_TRUE(got.ends_with(kTypeReply)) << got;
         }},
        {FaultKind::Exception01, exceptionReply(1, 3, 1)},
        {FaultKind::Exception02, exceptionReply(1, 3, 2)},
        {FaultKind::Exception04, exceptionReply(1, 3, 4)},
        {FaultKind::OtherStation, frameOf({2, 0x03, 2, 0x02, 0x0A})},
        {FaultKind::LocalEcho, kTypeRequest + kTypeReply, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(varnsim::faultKindName(c.kind)));
        sim.injectFault({.kind = c.kind});
        port->send(kTypeRequest);
        // With Silence, receive would wait its full 2 s for a line; a 200 ms drain is enough to
        // show nothing came.
        const std::string got = c.kind == FaultKind::Silence ? port->drain(200ms) : port->receive(c.lines);
        if (c.check)
            c.check(got);
        else
            EXPECT_EQ(got, c.expected);
        // Each fault here applies to one request only. The queue is empty afterwards, and the next
        // exchange is ordinary.
        EXPECT_EQ(sim.pendingFaults(), 0);
        EXPECT_EQ(exchange(kTypeRequest), kTypeReply) << "the fault outlived its one request";
    }
}

TEST_F(SimulatorTest, SilenceOrExceptionLeavesAWriteUndone)
{
    // Silence and exception 4 both leave 0x600 at 0, so neither write is applied.
    sim.injectFault({.kind = FaultKind::Silence});
    port->send(writeRequest(1, 0x600, 0x1111));
    EXPECT_EQ(port->drain(150ms), "");
    sim.injectFault({.kind = FaultKind::Exception04});
    EXPECT_EQ(exchange(writeRequest(1, 0x600, 0x2222)), exceptionReply(1, 6, 4));
    EXPECT_EQ(sim.reg(1, 0x600), 0);
    sim.injectFault({.kind = FaultKind::BadLrc});
    port->send(writeRequest(1, 0x600, 0x3333));
    port->receive();
    // With a bad LRC the write is still stored at 0x600.
    EXPECT_EQ(sim.reg(1, 0x600), 0x3333); // only the reply was spoilt
}

TEST_F(SimulatorTest, SplitReplyArrivesInPiecesWithPauses)
{
    // A 40 ms delay and at least 80 ms in total means the reply came with at least two pauses.
    sim.injectFault({.kind = FaultKind::SplitReply, .delayMs = 40});
    const auto sent = Clock::now();
    port->send(kTypeRequest);
    EXPECT_EQ(port->receive(), kTypeReply);
    EXPECT_GE(Clock::now() - sent, 80ms);
    ASSERT_TRUE(sim.waitForExchanges(1, 1s));
    const auto ex = sim.exchanges().front();
    // replyAt is taken after the last piece, so it includes the pauses and the record shows the
    // same 80 ms.
    EXPECT_GE(ex.replyAt - ex.requestAt, 80ms);
    EXPECT_EQ(ex.reply, kTypeReply);
}

TEST_F(SimulatorTest, DelayHoldsTheReplyAndQueuesLaterRequestsBehindIt)
{
    // The first reply is held for 200 ms, and the second request arrives while it is still owed.
    sim.injectFault({.kind = FaultKind::Delay, .delayMs = 200});
    const auto sent = Clock::now();
    port->send(readRequest(1, 0x400, 1));
    port->send(kTypeRequest); // while the first reply is outstanding
    const std::string both = port->receive(2);
    EXPECT_GE(Clock::now() - sent, 200ms);
    // Both replies come in request order. The read of 0x400 gives the register 0x00kCheck: 0x401
    // is 0 and the check byte is at 0x400.
    EXPECT_EQ(both, frameOf({1, 3, 2, 0, kCheck}) + kTypeReply);
    // The request sent during the delay counts as one overlap.
    EXPECT_EQ(sim.overlappingRequests(), 1);

    sim.resetOverlapCount();
    EXPECT_EQ(exchange(kTypeRequest), kTypeReply);
    EXPECT_EQ(sim.overlappingRequests(), 0);
}

TEST_F(SimulatorTest, LateReplyLandsInALaterExchange)
{
    // Late enough that the later exchange is over first even on a loaded
    // machine.
    sim.injectFault({.kind = FaultKind::LateReply, .delayMs = 1000});
    port->send(readRequest(1, 0x400, 1));
    // A short 100 ms wait stands in for the program giving up on its request.
    EXPECT_EQ(port->receive(1, 100ms), ""); // the program times out
    EXPECT_EQ(exchange(kTypeRequest), kTypeReply); // answered at once
    EXPECT_EQ(port->receive(), frameOf({1, 3, 2, 0, kCheck})); // and then the stale one
    // The type request came while the stale reply was still owed, so it counts as one overlap.
    EXPECT_EQ(sim.overlappingRequests(), 1);
}

TEST_F(SimulatorTest, AnEchoingLineSendsEveryByteBackWhetherOrNotAnyoneAnswers)
{
    // With echo on, every byte sent comes back first: the request, then the reply, two line feeds
    // in all.
    sim.setEcho(true);
    port->send(kTypeRequest);
    EXPECT_EQ(port->receive(2), kTypeRequest + kTypeReply);
    sim.injectFault({.kind = FaultKind::Silence});
    port->send(kTypeRequest);
    // Silence removes only the reply; the echo of the request still arrives.
    EXPECT_EQ(port->drain(150ms), kTypeRequest);
    port->send("noise");
    // Bytes that form no frame are echoed too.
    EXPECT_EQ(port->drain(150ms), "noise");
    sim.setEcho(false);
    EXPECT_EQ(exchange(kTypeRequest), kTypeReply);
}

// The line's own echo answers nothing: on an echoing line only a request
// sent while a reply is still outstanding overlaps.
TEST_F(SimulatorTest, OnAnEchoingLineOnlyRealOverlapsAreCounted)
{
    sim.setEcho(true);
    // Three plain exchanges on an echoing line must leave the overlap count at 0, because the echo
    // is not a reply.
    for (int i = 0; i < 3; ++i) {
        port->send(kTypeRequest);
        EXPECT_EQ(port->receive(2), kTypeRequest + kTypeReply);
    }
    EXPECT_EQ(sim.overlappingRequests(), 0);

    sim.injectFault({.kind = FaultKind::Delay, .delayMs = 200});
    port->send(readRequest(1, 0x400, 1));
    port->send(kTypeRequest); // while the first reply is outstanding
    // Four line feeds are awaited: two echoes and two replies.
    port->receive(4);
    EXPECT_EQ(sim.overlappingRequests(), 1);
}

TEST_F(SimulatorTest, FaultBoundToAnAddressHitsOnlyRequestsTouchingIt)
{
    // The fault is bound to byte 0x402 and used up after two hits.
    sim.injectFault({.kind = FaultKind::Exception02, .address = 0x402, .count = 2});
    // A register read covers its address and the next byte, so 0x400 misses and 0x401 hits. The
    // write at 0x402 is the second hit, which leaves nothing pending.
    EXPECT_EQ(registersOf(exchange(readRequest(1, 0x400, 1))).size(), 1u); // bytes 0x400, 0x401
    EXPECT_EQ(exchange(readRequest(1, 0x401, 1)), exceptionReply(1, 3, 2)); // bytes 0x401, 0x402
    EXPECT_EQ(exchange(writeRequest(1, 0x402, 7)), exceptionReply(1, 6, 2));
    EXPECT_EQ(sim.pendingFaults(), 0);
    EXPECT_EQ(registersOf(exchange(readRequest(1, 0x402, 1))).size(), 1u);
}

TEST_F(SimulatorTest, LastingFaultForOneStationUntilCleared)
{
    sim.addInstrument(2, Family::J4);
    // count -1 keeps the fault until it is cleared, and station = 2 limits it to that station.
    sim.injectFault({.kind = FaultKind::Silence, .count = -1, .station = 2});
    for (int i = 0; i < 3; ++i) {
        port->send(readRequest(2, 0x404, 1));
        EXPECT_EQ(port->drain(100ms), "");
        EXPECT_EQ(exchange(kTypeRequest), kTypeReply);
    }
    sim.clearFaults();
    // 0x030A is the J4 type 3 over 0x0A.
    EXPECT_EQ(registersOf(exchange(readRequest(2, 0x404, 1))), std::vector<std::uint16_t>{0x030A});
}

// --- pacing, records, log, link -------------------------------------------

class SimulatorPacedTest : public SimulatorTest {
protected:
    // At 2400 baud with 7E1 a character is 10 bits, 4166666 ns.
    SimulatorPacedTest() : SimulatorTest(varnsim::Options{.baud = 2400, .framing = "7E1", .pace = true}) {}
};

TEST_F(SimulatorPacedTest, ReplyTakesAtLeastTheWireTime)
{
    const auto ct = *varnsim::charTime(2400, "7E1");
    const std::string request = readRequest(1, 0x400, 3); // 17 characters
    const std::string reply = frameOf({1, 3, 6, 0, kCheck, 0, kCheck, 0x02, 0x0A}); // 23 characters
    const auto sent = Clock::now();
    port->send(request);
    EXPECT_EQ(port->receive(), reply);
    // 17 + 23 = 40 characters at about 4.17 ms each is at least about 166.7 ms.
    EXPECT_GE(Clock::now() - sent, ct * static_cast<long>(request.size() + reply.size()));

    ASSERT_TRUE(sim.waitForExchanges(1, 1s));
    const auto ex = sim.exchanges().front();
    // requestAt comes only after the whole request could have crossed the line, about 70.8 ms for
    // 17 characters. The reply takes about 95.8 ms for 23.
    EXPECT_GE(ex.requestAt - sent, ct * static_cast<long>(request.size()));
    EXPECT_GE(ex.replyAt - ex.requestAt, ct * static_cast<long>(reply.size()));

    // Pacing can be switched off while the simulator runs; the reply bytes are unchanged.
    sim.setPacing(false);
    EXPECT_EQ(exchange(request), reply);
}

TEST_F(SimulatorTest, RecordsEveryExchangeInOrderWithTimes)
{
    const auto before = Clock::now();
    exchange(readRequest(1, 0x400, 1));
    exchange(writeRequest(1, 0x600, 5));
    // The vendor request gets no reply, so it is sent without waiting. The test then waits for the
    // record instead.
    port->send(varnsim::vendorRequest(1));
    ASSERT_TRUE(sim.waitForExchanges(3, 1s));
    const auto ex = sim.exchanges();
    ASSERT_EQ(ex.size(), 3u);
    EXPECT_EQ(ex[0].function, 3);
    EXPECT_EQ(ex[1].function, 6);
    EXPECT_EQ(ex[2].function, 0xDD);
    // operand is the register count for a read and the value for a write. A vendor frame has
    // neither and records -1 for both.
    EXPECT_EQ(std::pair(ex[0].address, ex[0].operand), std::pair(0x400, 1)); // one register
    EXPECT_EQ(std::pair(ex[1].address, ex[1].operand), std::pair(0x600, 5)); // the value written
    EXPECT_EQ(std::pair(ex[2].address, ex[2].operand), std::pair(-1, -1));
    // writesOf picks out only the function-6 exchange, as an (address, value) pair.
    EXPECT_EQ(varnsim::writesOf(ex), (std::vector<std::pair<int, int>>{{0x600, 5}}));
    EXPECT_TRUE(varnsim::writesOf(ex, 2).empty());
    EXPECT_FALSE(ex[1].refused);
    EXPECT_TRUE(ex[0].answered && ex[1].answered);
    // The write's recorded reply equals its request, the echo.
    EXPECT_EQ(ex[1].reply, ex[1].request);
    EXPECT_GE(ex[0].requestAt, before);
    EXPECT_LE(ex[0].requestAt, ex[0].replyAt);
    // The times never go backwards: each request is taken before its reply, and the reply before
    // the next request.
    EXPECT_LE(ex[0].replyAt, ex[1].requestAt);
    sim.clearExchanges();
    EXPECT_TRUE(sim.exchanges().empty());
}

// The command line: the options reach the instruments, and the counts come
// out as the last line when the command is stopped.
TEST(SimulatorCommand, OptionsReachTheInstrumentAndTheCountsComeOutAtTheEnd)
{
    // The process id in the name keeps parallel test runs from sharing a directory.
    const auto dir = std::filesystem::temp_directory_path() / ("varnsim-cmd-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto scriptFile = dir / "moves.txt";
    std::ofstream(scriptFile) << "0 byte 0x429 0x08\n";

    int out[2];
    ASSERT_EQ(::pipe(out), 0);
    // execv does not search PATH, so VARNSIM_COMMAND must be a usable path to the executable.
    const std::vector<std::string> args = {VARNSIM_COMMAND, "--family", "J2", "--write-enable", "0", "--strict",
                                           "--set", "1:0x440=3", "--script", scriptFile.string()};
    std::vector<char*> argv;
    // execv takes non-const char pointers. args stays alive across fork and exec, so the pointers
    // remain valid.
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    // In the child, stdout goes into the pipe. _exit(127) runs only if execv fails, so the child
    // never returns into the test code.
    if (pid == 0) {
        ::dup2(out[1], 1);
        ::close(out[0]);
        ::close(out[1]);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(out[1]);
    // Reads one byte at a time, waiting up to 5 s for each. On a timeout or end of file it returns
    // what it has, so a dead command gives a short line instead of a hang.
    auto readLine = [fd = out[0]]() {
        std::string line;
        char c = 0;
        for (;;) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 5000) <= 0 || ::read(fd, &c, 1) != 1)
                return line;
            if (c == '\n')
                return line;
            line += c;
        }
    };
    // The command prints the pty path first, then one line per station.
    const std::string ptyPath = readLine();
    EXPECT_EQ(readLine(), "station 1: J2");
    {
        Port port(ptyPath);
        ASSERT_TRUE(port.isOpen()) << ptyPath;
        port.send(readRequest(1, varnsim::kWriteEnableAddress, 1));
        EXPECT_EQ(registersOf(port.receive()), std::vector<std::uint16_t>{0});
        port.send(readRequest(1, 0x440, 1));
        // The --set option reaches memory: 0x440 reads 3.
        EXPECT_EQ(registersOf(port.receive()), std::vector<std::uint16_t>{3});
        port.send(writeRequest(1, 0x440, 5));
        // --write-enable 0 with --strict refuses the write with exception 4, which makes refused=1
        // in the final counts.
        EXPECT_EQ(port.receive(), exceptionReply(1, 6, 4));
        port.send(readRequest(1, 0x429, 1));
        // The script's single byte poke of 8 at 0x429 has played, which is the script-steps=1 in
        // the counts.
        EXPECT_EQ(registersOf(port.receive()), std::vector<std::uint16_t>{8});
    }
    ::kill(pid, SIGTERM);
    // Four requests reached the simulator, and only the write was refused.
    EXPECT_EQ(readLine(), "requests=4 overlapping=0 refused=1 script-steps=1");
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ::close(out[0]);
    std::filesystem::remove_all(dir);
}

TEST(SimulatorFiles, LogAndLinkLiveAsLongAsTheSimulator)
{
    const auto dir = std::filesystem::temp_directory_path() / ("varnsim-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto link = dir / "tty";
    const auto logFile = dir / "exchanges.log";
    {
        varnsim::Simulator sim(varnsim::Options{.logPath = logFile.string(), .linkPath = link.string()});
        sim.addInstrument(1, Family::J2);
        ASSERT_TRUE(std::filesystem::is_symlink(link));
        // The link must point at the very pty the simulator serves.
        EXPECT_EQ(std::filesystem::read_symlink(link).string(), sim.ptyPath());
        Port port(link.string()); // through the link
        port.send(kTypeRequest);
        EXPECT_EQ(port.receive(), kTypeReply);
        // Station 5 is unknown. This exchange is unanswered but still logged, and waitForExchanges
        // makes sure it is in before the simulator is destroyed.
        port.send(readRequest(5, 0x400, 1));
        ASSERT_TRUE(sim.waitForExchanges(2, 1s));
    }
    // symlink_status does not follow the link, so even a dangling link would still count as
    // existing.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(link)));
    std::ifstream in(logFile);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    ASSERT_EQ(lines.size(), 2u);
    // The log writes CR and LF as escaped \r\n inside a quoted request field, one line per
    // exchange.
    EXPECT_NE(lines[0].find("request=\":010304040001F3\\r\\n\""), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("no such station"), std::string::npos) << lines[1];

    // A file that is not a link is never replaced.
    std::ofstream(dir / "plain") << "keep";
    EXPECT_THROW(varnsim::Simulator(varnsim::Options{.linkPath = (dir / "plain").string()}), std::invalid_argument);
    std::filesystem::remove_all(dir);
}

} // namespace
