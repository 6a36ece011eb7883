/*
 * Builds the line format from the communication settings and, from it, character times, the
 * earliest moment a reply can be complete and how long a wait may sleep until then; only integer
 * arithmetic, no state kept.
 */
#include "link/line_time.h"

#include "base/line_settings.h"
#include "base/shared_state.h"

#include <algorithm>
#include <limits>

namespace varn {

LineFormat fSettingsLineFormat()
{
    LineFormat f;
    f.baud = fBaudRate(nBaudRateIdx);
    f.dataBits = nDataBitsIdx == 0 ? 7 : 8;
    f.parity = nParityIdx == 1 || nParityIdx == 2;
    f.stopBits = nStopBitsIdx == 0 ? 1 : 2;
    return f;
}

std::int64_t fLineTimeNs(int chars, const LineFormat& format)
{
    if (chars <= 0 || format.baud <= 0)
        return 0;
    const std::int64_t bitsPerChar = 1 + format.dataBits + (format.parity ? 1 : 0) + format.stopBits;
    // Multiplying before dividing keeps precision, and the result rounds down: 11 characters at
    // 8N1 (10 bits each) and 9600 baud give 110e9 / 9600 = 11,458,333 ns.
    return static_cast<std::int64_t>(chars) * bitsPerChar * 1'000'000'000 / format.baud;
}

std::int64_t fEarliestReplyNs(int requestChars, const LineFormat& format)
{
    return fLineTimeNs(requestChars + kShortestReplyChars, format);
}

int fSleepMsBeforeReply(std::int64_t leftNs)
{
    if (leftNs < kShortestSleepNs)
        return 0;
    // 3,999,999 ns gives 3 ms, so the wait wakes early rather than late.
    return static_cast<int>(std::min<std::int64_t>(leftNs / 1'000'000, std::numeric_limits<int>::max()));
}

} // namespace varn
