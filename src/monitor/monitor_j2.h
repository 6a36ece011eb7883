#pragma once
// Monitoring an instrument of the timer series, and the combined
// instrument while its function is a timer (0 timer, 1 twin timer, 2
// 2-stage timer): the start reads the instrument's own settings into the
// information texts and sets the panels' static icons; every poll reads
// present values, set values, status, lamps and key protection into the
// panels, draws them and rebuilds the log texts.
#include "monitor/monitor_state.h"

#include <QString>

#include <cstdint>

namespace varn {

// The time-unit icon (an nTimerMode code) each panel shows when it is not
// in a dark phase of its blinking, and that phase. Both outlive a run.
extern std::int16_t nTimerModeIconA;
extern std::int16_t nTimerModeIconB;
extern bool bBlinkPhase;

// The start: 0 when the run is set up (also when the run was no longer
// active on entry, with nothing done), 1 when a read failed or the run was
// stopped during it. A function of another family, or a code the start has
// no text for, fails with its message (20, 23) and the port closed.
std::int16_t fMonitorStart_J2(MonitorInfo& info);

// Static icons of the three functions.
void fInitLcdTimer_J2(std::uint8_t range, std::uint8_t outputMode);
void fInitLcdTwinTimer_J2();
void fInitLcd2StageTimer_J2(std::uint8_t range);

// One poll: 0, or the code of the first failed read (nothing is then
// drawn and the log texts stay). The count direction is passed on by the
// poll tick and used by none of the routines.
std::int16_t fDisplay_J2(std::int32_t station, std::uint8_t countDirection);
std::int16_t fDisplayTimer_J2(std::int32_t station);
std::int16_t fDisplayTwinTimer_J2(std::int32_t station);
std::int16_t fDisplay2StageTimer_J2(std::int32_t station);

// The time unit blinks while a timer in a minute or hour range (4..8) runs:
// status bit 0 set, bits 2 and 4 clear.
bool fTimeUnitBlinks_J2(int range, std::uint8_t status);
// The icon a blinking panel shows now (turning the phase over), or the
// saved icon of a steady one.
std::uint8_t fBlinkTimeUnit_J2(bool blinks, std::int16_t savedIcon);

// Time range texts of the timer list (0x440) and the twin list (0x460,
// 0x462, 0x482); "" for a code outside 0..9.
QString fTimerRangeText_J2(int code, bool twinList);
// The output time of registers 0x446 and 0x448: "Hold" for all zeros,
// else d0 d1 d2 d3 "." d4 d5 " s".
QString fOutputTimeText_J2(std::uint16_t reg446, std::uint16_t reg448);

} // namespace varn
