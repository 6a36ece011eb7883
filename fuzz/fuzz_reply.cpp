// Feeds arbitrary received lines to the reply judge and the LRC check:
// nothing may read past the input, and a reply judged good must really
// answer its request.
#include "link/modbus_ascii.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 3)
        return 0;
    // The first bytes choose the request the line is judged against.
    varn::ReplyExpectation expect;
    expect.station = data[0];
    expect.function = (data[1] & 1) ? varn::kFuncWrite : varn::kFuncRead;
    expect.count = data[2];
    expect.request = varn::fWriteRequestFrame(expect.station, 0x4D2, 0);
    const QByteArray line(reinterpret_cast<const char*>(data + 3), static_cast<int>(size - 3));

    (void)varn::fLrcCheck(line);
    QByteArray frame;
    const int code = varn::fJudgeReply(line, expect, &frame);
    if (code == 0) {
        if (varn::fLrcCheck(frame) != 0)
            std::abort();
        if (varn::fHexValue(frame, 1, 2) != expect.station)
            std::abort();
        if (expect.function == varn::kFuncRead) {
            for (int k = 0; k < expect.count; ++k)
                if (varn::fReplyRegister(QString::fromLatin1(frame), k) < 0)
                    std::abort();
        }
    }
    return 0;
}
