// Feeds arbitrary received bytes, in pieces, through the frame assembler
// and every frame it gives to the reply judge and the LRC check: nothing
// may read past the input, every frame is bounded, and a reply judged good
// must really answer its request.
#include "link/modbus_ascii.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

void check(bool ok)
{
    if (!ok)
        std::abort();
}

void judge(const QByteArray& line, const varn::ReplyExpectation& expect)
{
    (void)varn::fLrcCheck(line);
    QByteArray frame;
    const int code = varn::fJudgeReply(line, expect, &frame);
    if (code != 0)
        return;
    check(varn::fLrcCheck(frame) == 0);
    check(varn::fHexValue(frame, 1, 2) == expect.station);
    if (expect.function == varn::kFuncRead) {
        for (int k = 0; k < expect.count; ++k)
            check(varn::fReplyRegister(QString::fromLatin1(frame), k) >= 0);
    } else {
        check(frame.toUpper() == expect.request.toUpper());
    }
}

} // namespace

// A long run keeps its memory flat: the address sanitizer's quarantine of
// freed blocks and its store of allocation stacks would otherwise grow with
// every input until libFuzzer's memory limit ends the run. A use after free
// is still caught within the last 32 MB freed.
extern "C" const char* __asan_default_options() { return "quarantine_size_mb=32:malloc_context_size=5"; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 4)
        return 0;
    // The first bytes choose the request the lines are judged against and
    // the size of the pieces the bytes arrive in.
    varn::ReplyExpectation expect;
    expect.station = data[0];
    expect.function = (data[1] & 1) ? varn::kFuncWrite : varn::kFuncRead;
    expect.count = data[2];
    expect.request = varn::fWriteRequestFrame(expect.station, 0x4D2, 0);
    const std::size_t piece = 1 + data[3] % 64;
    const QByteArray bytes(reinterpret_cast<const char*>(data + 4), static_cast<int>(size - 4));

    // The whole input as one line, as the judge met it before.
    judge(bytes, expect);

    varn::FrameAssembler assembler;
    QByteArray frame;
    for (qsizetype at = 0; at < bytes.size(); at += static_cast<qsizetype>(piece)) {
        const char* p = bytes.constData() + at;
        const char* end = p + std::min<qsizetype>(static_cast<qsizetype>(piece), bytes.size() - at);
        while (p < end) {
            const char* before = p;
            const auto r = assembler.take(p, end, frame);
            check(p > before && p <= end);
            check(assembler.partial().size() <= varn::kMaxReplyChars);
            if (r == varn::FrameAssembler::kOverlong)
                check(frame.size() == varn::kMaxReplyChars + 1 && frame.startsWith(':'));
            if (r == varn::FrameAssembler::kFrame) {
                check(frame.startsWith(':') && frame.endsWith('\n') && frame.size() <= varn::kMaxReplyChars);
                judge(frame, expect);
            }
        }
    }
    return 0;
}
