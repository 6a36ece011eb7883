#pragma once
// Turning the instrument's register values into what a panel shows: digit
// rows from packed decimal registers, the lamps of a row for a time range
// or a decimal point, and the lamp strip. The polls read registers and hand
// the values to these plain functions, so every conversion is checked
// without a port or a window.
//
// Each digit is one hexadecimal nibble of a register. A nibble that is not
// a decimal digit blanks its place: a row is always built from one reading
// alone, never left with digits of an earlier reading beside new ones.
#include "monitor/lcd_record.h"

#include <QString>

#include <cstdint>

namespace varn {

// Digit code of one nibble: 0..9 as it is, anything else blank.
std::uint8_t fDigitCode(int nibble);

// Six unsigned digits d0..d5 of the timer and counter series: the register
// at A holds d2 d3 d4 d5, the register at A + 2 holds 0 0 d0 d1.
LcdDigits fSixDigits(std::uint16_t regA, std::uint16_t regA2);

// A signed counter-series value: lower register R (d2..d5), upper register
// U (d0 d1 in its low byte) and sign register S. A sign that reads as a
// non-zero decimal number (up to its first non-decimal nibble) puts the
// minus in place 0 instead of d0.
LcdDigits fSignedSixDigits(std::uint16_t r, std::uint16_t u, std::uint16_t s);

// The duty ratio of the timer's flicker output: three blanks, then the
// middle three nibbles of the register.
LcdDigits fDutyRatioDigits(std::uint16_t reg);

// Third-series digit orders over a block of registers.
// Order S: the second register's four nibbles, then the first register's
// low byte (four integer digits and two decimals, or six digits).
LcdDigits fDigitsOrderS_J8(std::uint16_t first, std::uint16_t second);
// Order W: the second register's low byte, then the first register's four
// nibbles (six whole digits).
LcdDigits fDigitsOrderW_J8(std::uint16_t first, std::uint16_t second);
// Order P: a channel-B present value of nine digits (six integer digits in
// the third register and the second's low byte, three decimals in the
// first's low 12 bits), shown as the six digits that end `dp` decimals
// after the point. A decimal point outside 0..3 has no such window and
// blanks the row.
LcdDigits fDigitsOrderP_J8(std::uint16_t first, std::uint16_t second, std::uint16_t third, int dp);

// The separators and decimal points of one row.
struct LcdRowLamps {
    LcdLamps separators {}; // nDPCol: 0 dark, 1 point, 2 colon
    LcdLamps points {};     // nDP: 0 dark, 1 lit
};

// A time range's row lamps and its time-unit icon (an nTimerMode code).
struct LcdRangeLayout {
    LcdRowLamps lamps;
    std::uint8_t timeUnit = 0;
};

enum class LcdRow { Upper, Lower };

void fSetRowLamps(LcdRecord& r, LcdRow row, const LcdRowLamps& lamps);
void fSetRowDigits(LcdRecord& r, LcdRow row, const LcdDigits& digits);

// Timer-series time range code 0..9; nullptr for any other code (the row
// keeps its lamps and no icon is chosen).
const LcdRangeLayout* fTimerRangeLayout_J2(int code);

// Counter-series decimal-point position (number of decimals): 1..3 light
// one lamp, 0 and any other value none.
LcdRowLamps fDecimalPointLamps_J4(int dp);

// Third-series timer mode code 0..7 (2 x range + direction); nullptr for
// any other code.
const LcdRangeLayout* fTimerModeLayout_J8(int code);

// Third-series channel-B decimal point 0..4; nullptr for any other value
// (the lamps stay as they were).
const LcdRowLamps* fDecimalPointLamps_J8(int dp);

// The lamp strip: bars 1, 3, 5, 7 are RST1, RST2, OUT1, OUT2; 2, 4, 6 dark.
QString fLampStrip(bool rst1, bool rst2, bool out1, bool out2);

// Strips from the low bytes of the lamp registers.
// Timer series: RST1 bit 3 of 0x429, RST2 bit 0 of 0x424, OUT1/OUT2 bits 3/4 of 0x50A.
QString fLampStrip_J2(std::uint8_t reg429, std::uint8_t reg424, std::uint8_t reg50A);
// Counter series: OUT1/OUT2 bits 3/4 of 0x50A; RST1/RST2 bits 0/1 of 0x50C, lit when clear.
QString fLampStrip_J4(std::uint8_t reg50A, std::uint8_t reg50C);
// Third series: OUT1/OUT2 bits 4/5 of 0x5DA; no reset lamps.
QString fLampStrip_J8(std::uint8_t reg5DA);

} // namespace varn
