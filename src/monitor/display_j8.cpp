// The third series' poll: a routine per configuration; channel B's reads
// are one routine that the group-0 configurations and the pairs share.
#include "monitor/monitor_j8.h"

#include "base/errors.h"
#include "base/shared_state.h"
#include "monitor/lcd_record.h"
#include "monitor/lcd_values.h"
#include "monitor/logging.h"
#include "monitor/poll_reads.h"

#include <array>

namespace varn {

namespace {

// Present-value and set-value registers of timer A by its mode code.
constexpr std::array<int, 8> kTimerPresent { 0x4A0, 0x4A4, 0x4AA, 0x4B0, 0x4B8, 0x4C0, 0x4CA, 0x4D4 };
constexpr std::array<int, 8> kTimerSet { 0x45C, 0x460, 0x466, 0x46C, 0x474, 0x47C, 0x486, 0x490 };

// Key protection (0x4FE) into both panels.
std::int16_t readKeyProtect(std::int32_t station)
{
    std::uint8_t b = 0;
    if (const std::int16_t c = fPollByte(station, 0x4FE, b))
        return c;
    LcdWorkA.nKP = b & 1;
    LcdWorkB.nKP = LcdWorkA.nKP;
    return 0;
}

// The output lamps (0x5DA) into both panels' strips.
std::int16_t readLamps(std::int32_t station)
{
    std::uint8_t b = 0;
    if (const std::int16_t c = fPollByte(station, 0x5DA, b))
        return c;
    LcdWorkA.sWeek = fLampStrip_J8(b);
    LcdWorkB.sWeek = LcdWorkA.sWeek;
    return 0;
}

// A pair's panel A (present value, set value, key protection, ON lit, the
// lamps), then channel B of its kind.
std::int16_t pairPoll(std::int32_t station, std::int32_t present, std::int32_t set, int kindB)
{
    LcdRecord& a = LcdWorkA;
    if (const std::int16_t c = fPollDigits(station, present, fDigitsOrderS_J8, a.nCharA))
        return c;
    if (const std::int16_t c = fPollDigits(station, set, fDigitsOrderS_J8, a.nCharB))
        return c;
    if (const std::int16_t c = readKeyProtect(station))
        return c;
    a.nOnOff = 1;
    if (const std::int16_t c = readLamps(station))
        return c;
    // Panel B's failure fails the poll: a panel never shows an old value
    // as if it had just been read.
    return fDisplayChannelB_J8(station, kindB, 0);
}

bool countsUp(int inputMode) { return inputMode == 0 || inputMode == 1 || inputMode == 2 || inputMode == 6; }

} // namespace

std::int16_t fDisplay_J8(std::int32_t station)
{
    std::int16_t code = 0;
    switch (nFunction_Dev) {
    case 0: {
        if ((code = fDisplayTimerA_J8(station)))
            return code;
        const bool counter = nChannelBKind_Dev_J8 == 0;
        if ((code = fDisplayChannelB_J8(station, counter ? 0 : 1, counter ? nDotAdjB_Dev_J8 : nDotAdjF_Dev_J8)))
            return code;
        sLogTexts[1] = fUpperRowText(LcdWorkB);
        break;
    }
    case 1:
        switch (nDualFunc_Dev_J8) {
        case 0:
            if ((code = fDisplay2StageTimer_J8(station)))
                return code;
            sLogTexts[1].clear();
            break;
        case 1:
            if ((code = fDisplayCounters_J8(station)))
                return code;
            sLogTexts[1] = fUpperRowText(LcdWorkB);
            break;
        default:
            if ((code = fDisplayDualTacho_J8(station)))
                return code;
            sLogTexts[1].clear();
            break;
        }
        break;
    default: break;
    }
    fEndPoll();
    return 0;
}

std::int16_t fDisplayTimerA_J8(std::int32_t station)
{
    const int mode = nTimeRange_Dev;
    // The start refuses other codes; no register holds their value.
    if (mode > 7)
        return kErrData;
    const LcdDigitOrder order = mode <= 1 ? fDigitsOrderS_J8 : fDigitsOrderW_J8;
    LcdRecord& a = LcdWorkA;
    if (const std::int16_t c = fPollDigits(station, kTimerPresent[static_cast<std::size_t>(mode)], order, a.nCharA))
        return c;
    if (const std::int16_t c = fPollDigits(station, kTimerSet[static_cast<std::size_t>(mode)], order, a.nCharB))
        return c;
    std::uint8_t b = 0;
    if (const std::int16_t c = fPollByte(station, 0x4FE, b))
        return c;
    a.nKP = b & 1;
    if (const std::int16_t c = fPollByte(station, 0x4E0, b))
        return c;
    a.nOnOff = b & 1;
    return readLamps(station);
}

std::int16_t fDisplayChannelB_J8(std::int32_t station, int kind, int dotAdj)
{
    LcdRecord& b = LcdWorkB;
    const bool up = countsUp(nCountInputModeB_Dev_J8);
    Registers r;
    const std::int32_t present = kind == 1 ? 0x61A : up ? 0x5E0 : 0x5E6;
    if (const std::int16_t c = fMonitorRead(station, present, 3, r))
        return c;
    b.nCharA = fDigitsOrderP_J8(r[0], r[1], r[2], dotAdj);
    const std::int32_t set = (kind == 1 || up) ? 0x556 : 0x55A;
    if (const std::int16_t c = fPollDigits(station, set, fDigitsOrderS_J8, b.nCharB))
        return c;
    b.nKP = LcdWorkA.nKP;
    b.nOnOff = 1;
    return 0;
}

std::int16_t fDisplay2StageTimer_J8(std::int32_t station)
{
    LcdRecord& a = LcdWorkA;
    LcdRecord& b = LcdWorkB;
    if (const std::int16_t c = fPollDigits(station, 0x648, fDigitsOrderS_J8, a.nCharA))
        return c;
    b.nCharA = a.nCharA;
    if (const std::int16_t c = fPollDigits(station, 0x632, fDigitsOrderS_J8, a.nCharB))
        return c;
    if (const std::int16_t c = readKeyProtect(station))
        return c;
    std::uint8_t run = 0;
    if (const std::int16_t c = fPollByte(station, 0x4E0, run))
        return c;
    a.nOnOff = run & 1;
    b.nOnOff = a.nOnOff;
    if (const std::int16_t c = readLamps(station))
        return c;
    return fPollDigits(station, 0x636, fDigitsOrderS_J8, b.nCharB);
}

std::int16_t fDisplayCounters_J8(std::int32_t station) { return pairPoll(station, 0x680, 0x672, 0); }

std::int16_t fDisplayDualTacho_J8(std::int32_t station) { return pairPoll(station, 0x61C, 0x690, 1); }

} // namespace varn
