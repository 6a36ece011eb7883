// The timer series' poll: one routine per function, each reading its
// registers in a fixed order into the panel work records.
#include "monitor/monitor_j2.h"

#include "base/shared_state.h"
#include "monitor/lcd_record.h"
#include "monitor/lcd_values.h"
#include "monitor/logging.h"
#include "monitor/poll_reads.h"

namespace varn {

namespace {

constexpr std::uint8_t kStatusRunning = 0x01; // bit 0
// Bits 2 and 4 of the status byte: if either is set, the time unit does not blink.
constexpr std::uint8_t kStatusBit2 = 0x04;
constexpr std::uint8_t kStatusBit4 = 0x10;

// Output lamps (0x50A), RST1 (0x429) and RST2 (0x424), in that order.
std::int16_t readLampStrip(std::int32_t station, QString& strip)
{
    // A failed read returns its code at once and leaves the strip unchanged, so the panel keeps
    // its previous lamps.
    std::uint8_t out = 0, rst1 = 0, rst2 = 0;
    if (const std::int16_t c = fPollByte(station, 0x50A, out))
        return c;
    if (const std::int16_t c = fPollByte(station, 0x429, rst1))
        return c;
    if (const std::int16_t c = fPollByte(station, 0x424, rst2))
        return c;
    strip = fLampStrip_J2(rst1, rst2, out);
    return 0;
}

// Key protection (bit 0 of 0x43C) and the lamp strip into a panel.
std::int16_t readKeyAndLamps(std::int32_t station, LcdRecord& panel)
{
    std::uint8_t b = 0;
    if (const std::int16_t c = fPollByte(station, 0x43C, b))
        return c;
    // Only bit 0 is kept, so nKP is always 0 or 1.
    panel.nKP = b & 1;
    return readLampStrip(station, panel.sWeek);
}

} // namespace

// Blinks only for ranges 4 to 8, with bit 0 set and bits 2 and 4 clear. For example, range 5 with
// status 0x01 blinks, but with 0x05 or 0x11 it does not.
bool fTimeUnitBlinks_J2(int range, std::uint8_t status)
{
    return range >= 4 && range <= 8 && (status & kStatusRunning) && !(status & kStatusBit2) && !(status & kStatusBit4);
}

std::uint8_t fBlinkTimeUnit_J2(bool blinks, std::int16_t savedIcon)
{
    if (!blinks)
        return static_cast<std::uint8_t>(savedIcon);
    // Every blinking call flips the shared phase, so successive polls alternate between a blank
    // icon (0) and the saved one.
    bBlinkPhase = !bBlinkPhase;
    return bBlinkPhase ? 0 : static_cast<std::uint8_t>(savedIcon);
}

// Functions 0 to 2 choose a routine. Any other function reads no values but still reads the status
// and ends the poll as a success.
std::int16_t fDisplay_J2(std::int32_t station, std::uint8_t /*countDirection*/)
{
    std::int16_t result = 0;
    switch (nFunction_Dev) {
    case 0: result = fDisplayTimer_J2(station); break;
    case 1: result = fDisplayTwinTimer_J2(station); break;
    case 2: result = fDisplay2StageTimer_J2(station); break;
    default: break;
    }
    // nErrCode records the routine's code, including 0 on success.
    nErrCode = result;
    if (result != 0)
        return result;
    // The status closes every poll; its failure does not fail the poll.
    fPollByte(station, 0x4D2, nDeviceStatus);
    fEndPoll();
    // The timer series has no second value to log.
    sLogTexts[1].clear();
    return 0;
}

std::int16_t fDisplayTimer_J2(std::int32_t station)
{
    LcdRecord& a = LcdWorkA;
    LcdRecord& b = LcdWorkB;
    std::uint8_t status = 0;
    if (const std::int16_t c = fPollByte(station, 0x4D2, status))
        return c;
    // Output modes other than 9 show present and set values on panel A only.
    if (nTimerOutputMode_Dev != 9) {
        if (const std::int16_t c = fPollDigits(station, 0x44A, fSixDigits, a.nCharB))
            return c;
        if (const std::int16_t c = fPollDigits(station, 0x502, fSixDigits, a.nCharA))
            return c;
        bool blinks = fTimeUnitBlinks_J2(nTimeRange_Dev, status);
        if (nTimerOutputMode_Dev == 1) {
            // A-1 blinks while its own counter (0x4F0, signed) is above 0.
            Registers r;
            if (const std::int16_t c = fMonitorRead(station, 0x4F0, 1, r))
                return c;
            const auto count = static_cast<std::int16_t>(r[0]);
            // In mode A-1 the signed counter replaces the status rule, and bits 0 and 4 are
            // ignored. A raw 0xFFFF reads as -1 and does not blink.
            blinks = nTimeRange_Dev >= 4 && nTimeRange_Dev <= 8 && !(status & kStatusBit2) && count > 0;
        }
        a.nTimerMode = fBlinkTimeUnit_J2(blinks, nTimerModeIconA);
        if (const std::int16_t c = readKeyAndLamps(station, a))
            return c;
        // Outside flicker mode, panel B shows no lamps and no key protection.
        b.sWeek = QStringLiteral("0000000");
        b.nKP = 0;
        return 0;
    }
    // Flicker output: panel A the value over the duty ratio, panel B the
    // same value over the cycle time.
    Registers r;
    if (const std::int16_t c = fMonitorRead(station, 0x44E, 1, r))
        return c;
    a.nCharB = fDutyRatioDigits(r[0]);
    if (const std::int16_t c = fPollDigits(station, 0x44A, fSixDigits, b.nCharB))
        return c;
    if (const std::int16_t c = fPollDigits(station, 0x502, fSixDigits, a.nCharA))
        return c;
    // Both panels share the present value. The icon is blinked once, from icon B, and copied so
    // that both show the same phase.
    b.nCharA = a.nCharA;
    b.nTimerMode = fBlinkTimeUnit_J2(fTimeUnitBlinks_J2(nTimeRange_Dev, status), nTimerModeIconB);
    a.nTimerMode = b.nTimerMode;
    if (const std::int16_t c = readKeyAndLamps(station, a))
        return c;
    b.sWeek = a.sWeek;
    b.nKP = a.nKP;
    return 0;
}

std::int16_t fDisplayTwinTimer_J2(std::int32_t station)
{
    LcdRecord& a = LcdWorkA;
    std::uint8_t status = 0;
    if (const std::int16_t c = fPollByte(station, 0x4D2, status))
        return c;
    if (const std::int16_t c = fPollDigits(station, 0x502, fSixDigits, a.nCharA))
        return c;
    if (const std::int16_t c = fPollDigits(station, 0x506, fSixDigits, a.nCharB))
        return c;
    std::uint8_t phase1 = 0, phase2 = 0;
    if (const std::int16_t c = fPollByte(station, 0x680, phase1))
        return c;
    if (const std::int16_t c = fPollByte(station, 0x800, phase2))
        return c;
    // Each row shows the range of the phase it counts: 0 the OFF time, 1
    // the ON time; the lower row's phase also names its letter.
    const int p1 = fByteAsDecimal(phase1);
    const int p2 = fByteAsDecimal(phase2);
    // A phase other than 0 or 1 leaves that row's lamps, and for the upper row the icon, as the
    // last poll left them.
    const LcdRangeLayout* upper = p1 == 0 ? fTimerRangeLayout_J2(nRangeOFF_Dev_J2)
        : p1 == 1                         ? fTimerRangeLayout_J2(nRangeON_Dev_J2)
                                          : nullptr;
    const LcdRangeLayout* lower = nullptr;
    if (p2 == 0) {
        // nGroup is 1 for phase 0 and 2 for phase 1. Any other phase leaves it unchanged.
        a.nGroup = 1;
        lower = fTimerRangeLayout_J2(nRangeOFF_Dev_J2);
    } else if (p2 == 1) {
        a.nGroup = 2;
        lower = fTimerRangeLayout_J2(nRangeON_Dev_J2);
    }
    if (upper) {
        fSetRowLamps(a, LcdRow::Upper, upper->lamps);
        nTimerModeIconA = upper->timeUnit;
    }
    if (lower)
        fSetRowLamps(a, LcdRow::Lower, lower->lamps);
    // The unblinked icon stands if the key or lamp read fails. It is replaced with the blink
    // choice only once those reads succeed.
    a.nTimerMode = static_cast<std::uint8_t>(nTimerModeIconA);
    if (const std::int16_t c = readKeyAndLamps(station, a))
        return c;
    LcdWorkB.nKP = 0;
    // The blink follows the upper row: phase 0 uses the OFF range, and any other phase uses the ON
    // range.
    const int range = p1 == 0 ? nRangeOFF_Dev_J2 : nRangeON_Dev_J2;
    a.nTimerMode = fBlinkTimeUnit_J2(fTimeUnitBlinks_J2(range, status), nTimerModeIconA);
    return 0;
}

std::int16_t fDisplay2StageTimer_J2(std::int32_t station)
{
    LcdRecord& a = LcdWorkA;
    LcdRecord& b = LcdWorkB;
    std::uint8_t status = 0;
    if (const std::int16_t c = fPollByte(station, 0x4D2, status))
        return c;
    // The two set values go to the panels' lower rows, and the shared present value goes to both
    // upper rows.
    if (const std::int16_t c = fPollDigits(station, 0x486, fSixDigits, a.nCharB))
        return c;
    if (const std::int16_t c = fPollDigits(station, 0x48A, fSixDigits, b.nCharB))
        return c;
    if (const std::int16_t c = fPollDigits(station, 0x502, fSixDigits, a.nCharA))
        return c;
    b.nCharA = a.nCharA;
    if (const std::int16_t c = readKeyAndLamps(station, a))
        return c;
    b.nKP = a.nKP;
    b.sWeek = a.sWeek;
    // The blink is decided after every read has succeeded, so a failed poll never flips the phase.
    a.nTimerMode = fBlinkTimeUnit_J2(fTimeUnitBlinks_J2(nTimeRange_Dev, status), nTimerModeIconA);
    b.nTimerMode = a.nTimerMode;
    return 0;
}

} // namespace varn
