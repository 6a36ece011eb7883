/*
 * Builds and checks Modbus ASCII frames as plain functions over byte arrays. Requests go through
 * requestFrame, which writes six payload bytes, their LRC and CR LF into a fixed 17-character
 * buffer. Received text is cut into lines by FrameAssembler, judged against a ReplyExpectation by
 * fJudgeReply, and read out register by register with fReplyRegister and its byte helpers.
 * fReplyCharsFromHeader and fExpectedReplyChars give a reply's whole length, from its header or
 * from the expectation. Every parse goes through fHexValue, which yields -1 on a bad digit or an
 * out-of-range run.
 */
#include "link/modbus_ascii.h"

#include <algorithm>
#include <cstring>

namespace varn {
namespace {

void appendHexByte(QByteArray& out, int v)
{
    static const char digits[] = "0123456789ABCDEF";
    out.append(digits[(v >> 4) & 0xF]);
    out.append(digits[v & 0xF]);
}

// A request of station, function and two 16-bit words, framed as
// ":" hex pairs, LRC, CR LF, in one go: the monitor builds several a poll.
QByteArray requestFrame(int station, int function, int word1, int word2)
{
    static const char digits[] = "0123456789ABCDEF";
    const std::uint8_t bytes[6] = { static_cast<std::uint8_t>(station), static_cast<std::uint8_t>(function),
        static_cast<std::uint8_t>(word1 >> 8), static_cast<std::uint8_t>(word1),
        static_cast<std::uint8_t>(word2 >> 8), static_cast<std::uint8_t>(word2) };
    char frame[17];
    frame[0] = ':';
    const auto put = [&frame](int at, std::uint8_t v) {
        frame[at] = digits[v >> 4];
        frame[at + 1] = digits[v & 0xF];
    };
    for (int i = 0; i < 6; ++i)
        put(1 + 2 * i, bytes[i]);
    // Take a read of station 1, address 0, count 2: the bytes 01 03 00 00 00 02 sum to 6, the LRC
    // is 250 (FA), and the frame is ":010300000002FA" CR LF.
    put(13, fLrc(bytes, 6));
    frame[15] = '\r';
    frame[16] = '\n';
    return QByteArray(frame, sizeof frame);
}

} // namespace

std::uint8_t fLrc(const std::uint8_t* bytes, std::size_t n)
{
    unsigned sum = 0;
    for (std::size_t i = 0; i < n; ++i)
        sum += bytes[i];
    // The outer modulo maps a sum that is a multiple of 256 to 0 rather than 256; a sum of 6 gives
    // 250.
    return static_cast<std::uint8_t>((256 - (sum % 256)) % 256);
}

int fHexValue(const QByteArray& text, int pos, int len)
{
    if (pos < 0 || len <= 0 || pos + len > text.size())
        return -1;
    int v = 0;
    for (int i = 0; i < len; ++i) {
        const int d = fHexDigit(text.at(pos + i));
        if (d < 0)
            return -1;
        // For "1A" this gives 1 * 16 + 10 = 26.
        v = v * 16 + d;
    }
    return v;
}

QByteArray fAsciiFrame(const QByteArray& payloadHex)
{
    QByteArray bytes;
    // A pair that is not hexadecimal counts as 0 in the LRC, and an odd last digit is left out of
    // the sum, though both are still copied into the frame.
    for (int i = 0; i + 1 < payloadHex.size(); i += 2) {
        const int v = fHexValue(payloadHex, i, 2);
        bytes.append(static_cast<char>(v < 0 ? 0 : v));
    }
    QByteArray frame(":");
    frame.append(payloadHex);
    appendHexByte(frame, fLrc(reinterpret_cast<const std::uint8_t*>(bytes.constData()), bytes.size()));
    frame.append("\r\n");
    return frame;
}

QByteArray fReadRequestFrame(int station, int address, int count)
{
    // The count is masked to its low byte, so the high byte of the second word is always zero and
    // a count of 256 goes out as 0.
    return requestFrame(station, kFuncRead, address, count & 0xFF);
}

QByteArray fWriteRequestFrame(int station, int address, int value)
{
    return requestFrame(station, kFuncWrite, address, value);
}

QByteArray fVendorFrame(int station) { return requestFrame(station, kFuncVendor, 0, 0); }

int fLrcCheck(const QByteArray& reply)
{
    // Positions count from 1, the colon being position 1: the payload
    // pairs start at 2, 4, ... up to n - 4 and the LRC stands at n - 3.
    const int n = reply.size();
    // Fewer than five characters cannot hold a colon, an LRC and CR LF.
    if (n < 5)
        return 1;
    unsigned sum = 0;
    // For ":010300000002FA" CR LF, n is 17: the pairs at 2..12 are read from indexes 1..12, and
    // the LRC from index 13.
    for (int p = 2; p <= n - 4; p += 2) {
        const int v = fHexValue(reply, p - 1, 2);
        if (v < 0)
            return 1;
        sum += static_cast<unsigned>(v);
    }
    const int lrc = fHexValue(reply, n - 4, 2);
    if (lrc < 0)
        return 1;
    return ((256 - (sum % 256)) % 256) == static_cast<unsigned>(lrc) ? 0 : 1;
}

int fJudgeReply(const QByteArray& line, const ReplyExpectation& expect, QByteArray* frame)
{
    // A colon starts a frame; whatever came before it is line noise.
    const int colon = line.lastIndexOf(':');
    if (colon < 0)
        return kReplyDrop;
    const QByteArray f = line.mid(colon);
    // A well-formed frame is colon, an even number of digits, CR LF.
    if (f.size() < 11 || !f.endsWith("\r\n") || (f.size() % 2) == 0)
        return 12;
    if (fLrcCheck(f) != 0)
        return 12;
    const int station = fHexValue(f, 1, 2);
    const int function = fHexValue(f, 3, 2);
    // The station is checked before the function, so another station's sound frame is dropped
    // rather than failing the wait.
    if (station != (expect.station & 0xFF))
        return kReplyDrop;
    if (function == (expect.function | 0x80)) {
        if (frame)
            *frame = f;
        const int exception = fHexValue(f, 5, 2);
        if (exception == 1)
            return 28;
        if (exception == 2)
            return 29;
        return 23;
    }
    if (function != expect.function)
        return kReplyDrop;
    if (expect.function == kFuncRead) {
        const int byteCount = fHexValue(f, 5, 2);
        // For a count of 2 the byte count must be 04 and the frame 11 + 8 = 19 characters long.
        if (byteCount != 2 * expect.count || f.size() != 11 + 4 * expect.count)
            return kReplyDrop;
    } else if (f.toUpper() != expect.request.toUpper()) {
        return kReplyDrop;
    }
    if (frame)
        *frame = f;
    return 0;
}

int fReplyCharsFromHeader(const QByteArray& partial, const ReplyExpectation& expect)
{
    if (partial.size() < 5 || partial.at(0) != ':' || fHexValue(partial, 1, 2) != (expect.station & 0xFF))
        return 0;
    const int function = fHexValue(partial, 3, 2);
    // An exception reply is 11 characters whatever was asked.
    if (function == (expect.function | 0x80))
        return 11;
    if (function != expect.function)
        return 0;
    // A read's length is known only once its byte count matches the count asked for.
    if (function == kFuncWrite || (function == kFuncRead && fHexValue(partial, 5, 2) == 2 * expect.count))
        return fExpectedReplyChars(expect);
    return 0;
}

int fExpectedReplyChars(const ReplyExpectation& expect)
{
    if (expect.function == kFuncWrite)
        return expect.request.isEmpty() ? 17 : static_cast<int>(expect.request.size());
    return 11 + 4 * std::max(0, expect.count);
}

FrameAssembler::Result FrameAssembler::take(const char*& p, const char* end, QByteArray& frame)
{
    while (p < end) {
        const char* nl = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
        const char* segEnd = nl ? nl + 1 : end;
        // The last colon in a segment starts the frame afresh, discarding any partial frame held
        // from before.
        const char* colon = static_cast<const char*>(::memrchr(p, ':', static_cast<std::size_t>(segEnd - p)));
        if (colon)
            m_frame = QByteArray(colon, segEnd - colon);
        else if (!m_frame.isEmpty())
            m_frame.append(p, segEnd - p);
        p = segEnd;
        // The check follows the append, so one long segment can overrun the bound; only the first
        // kMaxReplyChars + 1 characters are handed back.
        if (m_frame.size() > kMaxReplyChars) {
            frame = m_frame.left(kMaxReplyChars + 1);
            m_frame.clear();
            return kOverlong;
        }
        // A line end with no frame begun returns nothing, and the loop goes on with the next
        // segment.
        if (nl && !m_frame.isEmpty()) {
            frame.clear();
            frame.swap(m_frame);
            return kFrame;
        }
    }
    return kNeedMore;
}

int fReplyRegister(const QString& reply, int k)
{
    if (k < 0)
        return -1;
    // With the colon at index 0, station, function and byte count fill indexes 1 to 6, so register
    // 0 starts at index 7.
    return fHexValue(reply.toLatin1(), 7 + 4 * k, 4);
}

int fReplyHighByte(const QString& reply, int k)
{
    if (k < 0)
        return -1;
    return fHexValue(reply.toLatin1(), 7 + 4 * k, 2);
}

int fReplyLowByte(const QString& reply, int k)
{
    if (k < 0)
        return -1;
    return fHexValue(reply.toLatin1(), 9 + 4 * k, 2);
}

} // namespace varn
