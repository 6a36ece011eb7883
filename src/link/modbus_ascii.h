#pragma once
// Modbus ASCII framing as the program speaks it: requests are always six
// payload bytes (station, function, two 16-bit words), framed as ":",
// twelve upper-case hexadecimal digits, the LRC and CR LF. These are plain
// functions so that they can be tested and fuzzed without a port.
#include "base/digits.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace varn {

constexpr int kFuncRead = 0x03;
constexpr int kFuncWrite = 0x06;
constexpr int kFuncVendor = 0xDD;

// The longest reply the master can ask for: 255 registers of four
// characters, plus colon, station, function, byte count, LRC and CR LF.
constexpr int kMaxReplyChars = 1 + 2 + 2 + 2 + 255 * 4 + 2 + 2;

// LRC of a byte sequence: the two's complement of the byte sum, modulo 256.
std::uint8_t fLrc(const std::uint8_t* bytes, std::size_t n);

// ":" + payload + LRC + CR LF, for a payload given as hexadecimal text.
QByteArray fAsciiFrame(const QByteArray& payloadHex);

QByteArray fReadRequestFrame(int station, int address, int count);
QByteArray fWriteRequestFrame(int station, int address, int value);
QByteArray fVendorFrame(int station);

// Checks the LRC of a received text (everything up to and including LF):
// 0 when right, 1 when wrong, too short or not hexadecimal. Upper- and
// lower-case digits count alike.
int fLrcCheck(const QByteArray& reply);

// What a reply must be to answer a request.
struct ReplyExpectation {
    int station = 0;
    int function = kFuncRead;
    int count = 0;        // registers asked for, for a read
    QByteArray request;   // the request frame, for a write (its echo)
};

// The verdict on one received line. Drop means the line is not an answer
// to the request (the local echo of an RS-485 adapter, a late reply to an
// earlier request, another station's traffic, noise) and the wait goes on.
constexpr int kReplyDrop = -1;

// Judges one received line that ends with LF. Returns 0 (good reply), 12
// (checksum wrong or malformed), 28, 29 or 23 (exception codes 01, 02,
// other) or kReplyDrop. On 0 and on the exception codes *frame receives
// the frame itself, from its colon on (bytes before the colon are noise).
int fJudgeReply(const QByteArray& line, const ReplyExpectation& expect, QByteArray* frame);

// The whole length of the reply whose beginning `partial` holds (from its
// colon), once its header tells it and names the station and function that
// `expect` asks for: 11 + 4 a register for a read whose byte count is
// right, the request's length for a write, 11 for an exception reply. 0
// while the header is incomplete or answers something else.
int fReplyCharsFromHeader(const QByteArray& partial, const ReplyExpectation& expect);

// The length of the good reply `expect` asks for: 11 + 4 a register for a
// read, the request again for a write (17 characters when it is not known).
int fExpectedReplyChars(const ReplyExpectation& expect);

// Gathers received bytes into frames, line by line. Only the frame being
// received is kept, from its last colon on: noise before a colon, however
// long, costs nothing and cannot push a reply out, while a frame itself is
// bounded by the longest reply.
class FrameAssembler {
public:
    enum Result {
        kNeedMore, // every byte taken, no frame complete
        kFrame,    // `frame` holds a frame from its colon through LF
        kOverlong, // `frame` holds the first kMaxReplyChars + 1 characters of a
                   // frame longer than any reply; it is dropped
    };
    // Takes bytes from `p` up to `end`, stopping after the first frame that
    // completes or overflows; `p` is moved past what was taken.
    Result take(const char*& p, const char* end, QByteArray& frame);
    void clear() { m_frame.clear(); }
    bool empty() const { return m_frame.isEmpty(); }
    // The frame received so far (what a wait that ends now has seen).
    const QByteArray& partial() const { return m_frame; }

private:
    QByteArray m_frame;
};

// Register k (from 0) of a read reply: the four hexadecimal characters
// from character 8 + 4k, counting the colon as character 1. -1 when the
// reply is too short or the characters are not hexadecimal.
int fReplyRegister(const QString& reply, int k);
// High and low byte of register k, -1 as above.
int fReplyHighByte(const QString& reply, int k);
int fReplyLowByte(const QString& reply, int k);

// Hexadecimal value of a run of characters; -1 when any is no hex digit.
int fHexValue(const QByteArray& text, int pos, int len);

} // namespace varn
