#pragma once
// How long characters take on the serial line, and from that how long a
// reply wait can sleep before any reply can be complete. Plain arithmetic.
#include <cstdint>

namespace varn {

// The character format of the line.
struct LineFormat {
    int baud = 9600;
    int dataBits = 8;
    bool parity = false;
    int stopBits = 1;
    bool operator==(const LineFormat&) const = default;
};

// The format the communication settings give (baud rate, parity, data and
// stop bits as the port is opened with them).
LineFormat fSettingsLineFormat();

// Nanoseconds `chars` characters take on the line: each is a start bit, its
// data bits, a parity bit when there is one and its stop bits. 0 for no
// characters or a baud rate of 0 or less.
std::int64_t fLineTimeNs(int chars, const LineFormat& format);

// The shortest reply any request can get: an exception reply, ":" station
// function code LRC CR LF.
constexpr int kShortestReplyChars = 11;

// The earliest moment, counted from the moment a request of `requestChars`
// characters was handed to the port, at which a reply to it can be complete:
// the request's own line time plus that of the shortest reply, for no slave
// can answer before the request has reached it. It stays a lower bound on a
// line that sends every request back: the echo travels while the request
// does (or after it), and the reply still comes after the request.
std::int64_t fEarliestReplyNs(int requestChars, const LineFormat& format);

// Below this a timer cannot be trusted to wake in time, and a sleep saves
// little: the wait looks at the port at once.
constexpr std::int64_t kShortestSleepNs = 2'000'000;

// How many milliseconds a wait may sleep when the earliest reply is
// `leftNs` away: whole milliseconds rounded down, so that it never wakes
// after that moment; 0 when `leftNs` is below kShortestSleepNs.
int fSleepMsBeforeReply(std::int64_t leftNs);

} // namespace varn
