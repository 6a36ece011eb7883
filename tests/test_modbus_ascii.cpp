// Framing, LRC and reply judging of the Modbus ASCII master, without a port.
#include "link/modbus_ascii.h"

#include <QList>
#include <gtest/gtest.h>

#include <random>

using namespace varn;

// Each frame is ':' plus 12 hex digits, 2 LRC digits and CRLF, which is 17 characters. For
// fReadRequestFrame(1, 1024, 3) the digits are 01 03 0400 0003; the bytes sum to 0x0B, and 0x100 −
// 0x0B gives LRC F5.
TEST(ModbusFrames, RequestsAreSeventeenCharactersWithTheirLrc)
{
    struct Case {
        QByteArray frame, expected;
    };
    const Case cases[] = {
        { fReadRequestFrame(1, 1024, 3), ":010304000003F5\r\n" },
        { fReadRequestFrame(1, 1028, 1), ":010304040001F3\r\n" },
        { fWriteRequestFrame(1, 1234, 0), ":010604D2000023\r\n" },
        { fVendorFrame(1), ":01DD0000000022\r\n" },
        { fReadRequestFrame(255, 0x432, 14), ":FF030432000EBA\r\n" },
        { fReadRequestFrame(0, 0, 0), ":000300000000FD\r\n" },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.frame, c.expected);
        EXPECT_EQ(c.frame.size(), 17);
    }
}

// The sum is taken modulo 256 before negation. FF + FF + 02 = 0x200 wraps to 0, so the LRC is 0,
// the same as for all-zero bytes.
TEST(ModbusFrames, LrcIsTheTwosComplementOfTheByteSum)
{
    const std::uint8_t zero[] = { 0, 0 };
    EXPECT_EQ(fLrc(zero, 2), 0);
    const std::uint8_t bytes[] = { 0x01, 0x03, 0x04, 0x00, 0x00, 0x03 };
    EXPECT_EQ(fLrc(bytes, 6), 0xF5);
    const std::uint8_t wrap[] = { 0xFF, 0xFF, 0x02 };
    EXPECT_EQ(fLrc(wrap, 3), 0x00);
}

// fLrcCheck returns 0 for a valid frame and 1 otherwise. For the exception frame, 01 + 83 + 02 =
// 0x86, so 7A passes and 7B fails. Text that is too short, empty or holds a non-hex digit fails.
TEST(ModbusFrames, LrcCheckOfReceivedText)
{
    const struct {
        const char* text;
        int expected;
    } cases[] = {
        { ":0103021234B4\r\n", 0 },
        { ":0103021234b4\r\n", 0 }, // lower case digits count alike
        { ":0183027A\r\n", 0 },
        { ":0183027B\r\n", 1 },
        { ":01\r\n", 1 },
        { "", 1 },
        { ":01G3021234B4\r\n", 1 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(fLrcCheck(c.text), c.expected) << c.text;
}

// Code 0 means accepted. 12 covers a bad LRC, a short frame or a missing CR. 28, 29 and 23 are
// exceptions 01, 02 and 04. kReplyDrop marks lines that answer some other station, function, count
// or request.
TEST(ModbusReplies, JudgedAgainstTheirRequest)
{
    ReplyExpectation read1;
    read1.station = 1;
    read1.count = 1;
    ReplyExpectation write1;
    write1.station = 1;
    write1.function = kFuncWrite;
    write1.request = fWriteRequestFrame(1, 1234, 0);
    // read3 is copied from read1, so it keeps station 1 and the function, and only the awaited
    // register count changes.
    ReplyExpectation read3 = read1;
    read3.count = 3;

    const struct {
        const char* what;
        const char* line;
        const ReplyExpectation& expect;
        int code;
    } cases[] = {
        { "good read", ":0103021234B4\r\n", read1, 0 },
        { "good read, lower case", ":0103021234b4\r\n", read1, 0 },
        { "noise before the colon", "\x7f\x13zz:0103021234B4\r\n", read1, 0 },
        { "exception 02", ":0183027A\r\n", read1, 29 },
        { "exception 02, bad LRC", ":0183027B\r\n", read1, 12 },
        { "exception 01 to a write", ":01860178\r\n", write1, 28 },
        { "exception 04", ":01830478\r\n", read1, 23 },
        { "good write echo", ":010604D2000023\r\n", write1, 0 },
        { "too short", ":01\r\n", read1, 12 },
        { "no CR", ":0103021234B4\n", read1, 12 },
        { "another station", ":0203021234B3\r\n", read1, kReplyDrop },
        { "local echo of a read", ":010304000003F5\r\n", read3, kReplyDrop },
        { "reply to an earlier, shorter read", ":0103021234B4\r\n", read3, kReplyDrop },
        { "another function", ":0104021234B3\r\n", read1, kReplyDrop },
        { "exception of another function", ":01840279\r\n", read1, kReplyDrop },
        { "echo of another write", ":010604D2000122\r\n", write1, kReplyDrop },
        { "no colon at all", "0103021234B4\r\n", read1, kReplyDrop },
    };
    for (const auto& c : cases) {
        QByteArray frame;
        // The returned frame is checked only on success. It must begin at the colon, so noise
        // before it has been cut away.
        EXPECT_EQ(fJudgeReply(c.line, c.expect, &frame), c.code) << c.what;
        if (c.code == 0) {
            EXPECT_TRUE(frame.startsWith(':')) << c.what;
        }
    }
}

// The result is 0 while the header cannot yet tell the length or does not match. A read counts 11
// fixed characters (colon, station, function, byte count, LRC, CRLF) plus 4 per register: 3
// registers give 23. An exception is 11 characters, and a write echo is 17.
TEST(ModbusReplies, AHeaderTellsTheLengthOfTheReplyItBegins)
{
    ReplyExpectation read;
    read.station = 1;
    read.function = kFuncRead;
    read.count = 3;
    ReplyExpectation write;
    write.station = 1;
    write.function = kFuncWrite;
    write.request = fWriteRequestFrame(1, 0x4D2, 7);
    const struct {
        const char* partial;
        const ReplyExpectation& expect;
        int chars;
    } cases[] = {
        { ":010306", read, 23 },     // 11 + 4 a register
        { ":010306001", read, 23 },
        { ":0103", read, 0 },        // byte count still to come
        { ":010304", read, 0 },      // another count: not this reply
        { ":020306", read, 0 },      // another station
        { ":011006", read, 0 },      // another function
        { ":0183", read, 11 },       // exception
        { ":0106", write, 17 },
        { ":0186", write, 11 },
        { ":01", write, 0 },
        { "0106", write, 0 },        // no colon first
        { ":0X03", read, 0 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(fReplyCharsFromHeader(c.partial, c.expect), c.chars) << c.partial;

    // Before any reply: the length of the good one, which the wait on a
    // paced line sleeps through.
    EXPECT_EQ(fExpectedReplyChars(read), 23);
    // Before any reply arrives, the length is that of the good reply.
    EXPECT_EQ(fExpectedReplyChars(write), 17);
    ReplyExpectation unknownWrite;
    unknownWrite.function = kFuncWrite;
    // A write with neither station nor request set still expects a 17-character echo.
    EXPECT_EQ(fExpectedReplyChars(unknownWrite), 17);
}

// Data starts after the colon, station, function and byte count, so register n sits at 0-based
// index 7 + 4n. Register 2 reads "0001"; register 3 would read "XX\r\n", so it yields −1.
// Lower-case hex digits are read alike.
TEST(ModbusReplies, RegistersAreReadFromCharacterEightOn)
{
    const QString reply = QStringLiteral(":0103061234ABcd0001XX\r\n");
    EXPECT_EQ(fReplyRegister(reply, 0), 0x1234);
    EXPECT_EQ(fReplyRegister(reply, 1), 0xABCD);
    EXPECT_EQ(fReplyHighByte(reply, 1), 0xAB);
    EXPECT_EQ(fReplyLowByte(reply, 1), 0xCD);
    EXPECT_EQ(fReplyRegister(reply, 2), 0x0001);
    // Past the end or over the LRC and line end: never a value.
    EXPECT_EQ(fReplyRegister(reply, 3), -1);
    EXPECT_EQ(fReplyRegister(reply, 40), -1);
    EXPECT_EQ(fReplyRegister(QStringLiteral(":01"), 0), -1);
}

// Where libFuzzer is not available this stands in for it: random and
// mutated lines must never crash the judge, and an accepted reply must
// really answer the request.
TEST(ModbusReplies, RandomLinesNeverCrashTheJudge)
{
    // A fixed seed makes every run feed the same lines.
    std::mt19937 rng(12345);
    const QByteArray alphabet = ":0123456789ABCDEFabcdef\r\nxyz\x00\xff";
    const QByteArray seeds[] = { ":0103021234B4\r\n", ":0183027A\r\n", ":010604D2000023\r\n" };
    for (int i = 0; i < 20000; ++i) {
        QByteArray line;
        // Odd rounds change one to four characters of a seed; i % 3 cycles over all three seeds.
        // Even rounds build random lines of 0 to 39 characters.
        if (i % 2) {
            line = seeds[i % 3];
            const int edits = 1 + static_cast<int>(rng() % 4);
            for (int e = 0; e < edits && !line.isEmpty(); ++e)
                line[static_cast<int>(rng() % line.size())] = alphabet.at(static_cast<int>(rng() % alphabet.size()));
        } else {
            const int len = static_cast<int>(rng() % 40);
            for (int k = 0; k < len; ++k)
                line.append(alphabet.at(static_cast<int>(rng() % alphabet.size())));
        }
        ReplyExpectation expect;
        expect.station = 1;
        expect.count = static_cast<int>(rng() % 3);
        expect.function = (rng() % 2) ? kFuncRead : kFuncWrite;
        expect.request = fWriteRequestFrame(1, 1234, 0);
        QByteArray frame;
        const int code = fJudgeReply(line, expect, &frame);
        if (code == 0) {
            // A reply that is accepted must pass its own LRC and name station 1 in characters 1
            // and 2.
            ASSERT_EQ(fLrcCheck(frame), 0) << line.toHex().constData();
            ASSERT_EQ(fHexValue(frame, 1, 2), 1);
        }
    }
}

namespace {

// Every frame the assembler gives for `input` fed in pieces of `chunk`
// bytes, each prefixed "F:" when complete and "L:" when overlong.
QList<QByteArray> assembled(const QByteArray& input, int chunk)
{
    // take advances p, so the inner loop calls it until the piece is used up. A frame that runs
    // over is recorded as its first three characters and its size.
    FrameAssembler a;
    QList<QByteArray> out;
    for (int at = 0; at < input.size(); at += chunk) {
        const char* p = input.constData() + at;
        // The minimum keeps the last, shorter piece from reading past the end of input.
        const char* end = p + std::min<qsizetype>(chunk, input.size() - at);
        QByteArray frame;
        while (p < end) {
            const auto r = a.take(p, end, frame);
            if (r == FrameAssembler::kFrame)
                out << "F:" + frame;
            else if (r == FrameAssembler::kOverlong)
                out << "L:" + frame.left(3) + QByteArray::number(frame.size());
        }
    }
    return out;
}

} // namespace

// Each case runs with pieces of 1, 7 and 4096 bytes and must give the same frames, so a frame
// split across calls is joined. The overlong case is reported at kMaxReplyChars + 1 characters,
// and the reply after it is still found.
TEST(ModbusReplies, TheAssemblerKeepsOnlyTheFrameFromItsLastColon)
{
    const QByteArray reply = ":0103021234B4\r\n";
    const QByteArray longNoise(3000, '#');
    const struct {
        const char* what;
        QByteArray input;
        QList<QByteArray> expected;
    } cases[] = {
        { "a reply", reply, { "F:" + reply } },
        { "long noise without a line end, then the reply", longNoise + reply, { "F:" + reply } },
        { "a broken frame restarted by a colon", ":0103" + reply, { "F:" + reply } },
        { "noise lines between frames", "junk\r\n" + reply + "\n\n" + reply, { "F:" + reply, "F:" + reply } },
        { "a frame longer than any reply", ":" + QByteArray(kMaxReplyChars + 50, '0') + "\r\n" + reply,
            { "L::00" + QByteArray::number(kMaxReplyChars + 1), "F:" + reply } },
    };
    for (const auto& c : cases)
        for (int chunk : { 1, 7, 4096 })
            EXPECT_EQ(assembled(c.input, chunk), c.expected) << c.what << ", pieces of " << chunk;
}
