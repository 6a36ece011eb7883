// The counter series' poll: a routine per function made of four readers
// (set value, present value, dual counter block, lamps).
#include "monitor/monitor_j4.h"

#include "base/shared_state.h"
#include "monitor/lcd_record.h"
#include "monitor/lcd_values.h"
#include "monitor/logging.h"
#include "monitor/poll_reads.h"

namespace varn {

namespace {

// Every reader reduces a failed read to this one code; the link's own code is dropped.
constexpr std::int16_t kFailed = 1;

} // namespace

// Kind 1 reads value registers 0x6AC and sign 0x6C6 into panel A's lower row. Any other kind reads
// 0x6B0 and 0x6C8 into panel B's lower row. Each value is two words plus a sign word.
std::int16_t fReadSetValue_J4(std::int32_t station, int kind)
{
    Registers value, sign;
    if (fMonitorRead(station, kind == 1 ? 0x6AC : 0x6B0, 2, value) != 0)
        return kFailed;
    if (fMonitorRead(station, kind == 1 ? 0x6C6 : 0x6C8, 1, sign) != 0)
        return kFailed;
    (kind == 1 ? LcdWorkA : LcdWorkB).nCharB = fSignedSixDigits(value[0], value[1], sign[0]);
    return 0;
}

std::int16_t fReadPresentValue_J4(std::int32_t station, int kind)
{
    Registers r;
    // A single six-register read: words 0 to 2 hold the first value and its sign, and words 3 to 5
    // the second.
    if (fMonitorRead(station, 0x924, 6, r) != 0)
        return kFailed;
    LcdWorkA.nCharA = fSignedSixDigits(r[0], r[1], r[2]);
    // Kind 0 leaves panel B's upper row untouched, kind 1 copies panel A's value, and kind 2 takes
    // the second triple.
    if (kind == 1)
        LcdWorkB.nCharA = LcdWorkA.nCharA;
    else if (kind == 2)
        LcdWorkB.nCharA = fSignedSixDigits(r[3], r[4], r[5]);
    return 0;
}

std::int16_t fReadDualValue_J4(std::int32_t station)
{
    Registers r;
    if (fMonitorRead(station, 0x930, 6, r) != 0)
        return kFailed;
    // This fills both rows of panel B, overwriting anything the set-value and present-value
    // readers put there.
    LcdWorkB.nCharA = fSignedSixDigits(r[0], r[1], r[2]);
    LcdWorkB.nCharB = fSignedSixDigits(r[3], r[4], r[5]);
    return 0;
}

std::int16_t fReadLamps_J4(std::int32_t station, int bothPanels)
{
    Registers kp, out, rst;
    if (fMonitorRead(station, 0x43C, 1, kp) != 0)
        return kFailed;
    LcdWorkA.nKP = fBit(kp[0], 0) ? 1 : 0;
    // With bothPanels 0, panel B gets key protection 0 and an all-off strip, whatever the
    // instrument reports.
    LcdWorkB.nKP = bothPanels ? LcdWorkA.nKP : 0;
    if (fMonitorRead(station, 0x50A, 1, out) != 0)
        return kFailed;
    if (fMonitorRead(station, 0x50C, 1, rst) != 0)
        return kFailed;
    LcdWorkA.sWeek = fLampStrip_J4(fLowByte(out[0]), fLowByte(rst[0]));
    LcdWorkB.sWeek = bothPanels ? LcdWorkA.sWeek : QStringLiteral("0000000");
    return 0;
}

std::int16_t fDisplayCounter1_J4(std::int32_t station)
{
    // The || operator stops at the first failing reader, so the records are left partly filled.
    // The caller then returns kFailed without ending the poll.
    if (fReadSetValue_J4(station, 1) || fReadPresentValue_J4(station, 0) || fReadLamps_J4(station, 0))
        return kFailed;
    return 0;
}

std::int16_t fDisplayCounter2_J4(std::int32_t station)
{
    if (fReadSetValue_J4(station, 1) || fReadPresentValue_J4(station, 1) || fReadLamps_J4(station, 1)
        || fReadSetValue_J4(station, 2))
        return kFailed;
    return 0;
}

std::int16_t fDisplayTotal_J4(std::int32_t station)
{
    if (fReadSetValue_J4(station, 1) || fReadPresentValue_J4(station, 2) || fReadLamps_J4(station, 1))
        return kFailed;
    // The total has no set value: its lower row stays blank.
    LcdWorkB.nCharB.fill(kLcdBlank);
    return 0;
}

std::int16_t fDisplayBatch_J4(std::int32_t station)
{
    if (fReadSetValue_J4(station, 1) || fReadPresentValue_J4(station, 2) || fReadLamps_J4(station, 1)
        || fReadSetValue_J4(station, 2))
        return kFailed;
    return 0;
}

std::int16_t fDisplayDual_J4(std::int32_t station)
{
    if (fReadSetValue_J4(station, 1) || fReadPresentValue_J4(station, 0) || fReadLamps_J4(station, 1)
        || fReadDualValue_J4(station))
        return kFailed;
    return 0;
}

std::int16_t fDisplayTacho_J4(std::int32_t station)
{
    if (fReadSetValue_J4(station, 1) || fReadPresentValue_J4(station, 1) || fReadLamps_J4(station, 1)
        || fReadSetValue_J4(station, 2))
        return kFailed;
    return 0;
}

// Functions 3 to 8 choose a routine. Any other function reads nothing, leaves the log's second
// text alone, and still ends the poll.
std::int16_t fDisplay_J4(std::int32_t station)
{
    std::int16_t result = 0;
    bool ran = true;
    switch (nFunction_Dev) {
    case 3: result = fDisplayCounter1_J4(station); break;
    case 4: result = fDisplayCounter2_J4(station); break;
    case 5: result = fDisplayTotal_J4(station); break;
    case 6: result = fDisplayBatch_J4(station); break;
    case 7: result = fDisplayDual_J4(station); break;
    case 8: result = fDisplayTacho_J4(station); break;
    default: ran = false; break;
    }
    nErrCode = result;
    if (result != 0)
        return kFailed;
    // Only a function that ran updates the second log text.
    if (ran) {
        // The total and the batch counter log their second value too.
        if (nFunction_Dev == 5 || nFunction_Dev == 6)
            sLogTexts[1] = fUpperRowText(LcdWorkB);
        else
            sLogTexts[1].clear();
    }
    // The status closes every poll; its failure does not fail the poll.
    fPollByte(station, 0x4D2, nDeviceStatus);
    fEndPoll();
    return 0;
}

} // namespace varn
