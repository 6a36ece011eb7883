// Register values to panel digits, row lamps and the lamp strip. The
// layouts are tables; one small routine walks each.
#include "monitor/lcd_values.h"

#include <array>

namespace varn {

namespace {

// Nibble i of a register, 1 the leftmost (as the register's text reads).
int nibble(std::uint16_t reg, int i) { return (reg >> (4 * (4 - i))) & 0xF; }

// A block of registers read as hexadecimal text: block character i, from 1.
template <std::size_t N>
int blockChar(const std::array<std::uint16_t, N>& block, int i)
{
    return nibble(block[static_cast<std::size_t>((i - 1) / 4)], (i - 1) % 4 + 1);
}

// Six places filled from the named block characters.
template <std::size_t N>
LcdDigits placesFrom(const std::array<std::uint16_t, N>& block, const std::array<int, 6>& chars)
{
    LcdDigits d {};
    for (std::size_t p = 0; p < 6; ++p)
        d[p] = fDigitCode(blockChar(block, chars[p]));
    return d;
}

// Block characters of the six places (registers A, A + 2 = chars 1..8).
constexpr std::array<int, 6> kSixDigitChars { 7, 8, 1, 2, 3, 4 };
constexpr std::array<int, 6> kOrderS_J8 { 5, 6, 7, 8, 3, 4 };
constexpr std::array<int, 6> kOrderW_J8 { 7, 8, 1, 2, 3, 4 };
// Order P: the nine-digit sequence; the row is six of them from place dp.
constexpr std::array<int, 9> kOrderP_J8 { 9, 10, 11, 12, 7, 8, 2, 3, 4 };

// Separators 1, 2 | decimal points 1, 2 | time unit.
constexpr std::array<LcdRangeLayout, 10> kTimerRanges_J2 { {
    { { { 0, 1 }, { 0, 0 } }, 4 }, // 0: dddd.dd  S
    { { { 0, 0 }, { 0, 1 } }, 4 }, // 1: ddddd.d  S
    { { { 0, 0 }, { 0, 0 } }, 4 }, // 2: dddddd   S
    { { { 0, 2 }, { 0, 0 } }, 6 }, // 3: dddd:dd  M and S
    { { { 0, 0 }, { 0, 1 } }, 3 }, // 4: ddddd.d  M
    { { { 0, 0 }, { 0, 0 } }, 3 }, // 5: dddddd   M
    { { { 0, 2 }, { 0, 0 } }, 5 }, // 6: dddd:dd  H and M
    { { { 0, 0 }, { 0, 1 } }, 2 }, // 7: ddddd.d  H
    { { { 0, 0 }, { 0, 0 } }, 2 }, // 8: dddddd   H
    { { { 0, 0 }, { 1, 0 } }, 4 }, // 9: ddd.ddd  S
} };

// Lamps by the number of decimals.
constexpr std::array<LcdRowLamps, 4> kDecimalPoints_J4 { {
    { { 0, 0 }, { 0, 0 } }, // dddddd
    { { 0, 0 }, { 0, 1 } }, // ddddd.d
    { { 0, 1 }, { 0, 0 } }, // dddd.dd
    { { 0, 0 }, { 1, 0 } }, // ddd.ddd
} };

constexpr std::array<LcdRowLamps, 5> kDecimalPoints_J8 { {
    { { 0, 0 }, { 0, 0 } },
    { { 0, 0 }, { 0, 1 } },
    { { 0, 1 }, { 0, 0 } },
    { { 0, 0 }, { 1, 0 } },
    { { 1, 0 }, { 0, 0 } }, // dd.dddd
} };

// Timer mode code = 2 x range + direction: 0.01 s, 1 s, 1 min, 1 h.
constexpr std::array<LcdRangeLayout, 8> kTimerModes_J8 { {
    { { { 0, 1 }, { 0, 0 } }, 4 },
    { { { 0, 1 }, { 0, 0 } }, 4 },
    { { { 0, 0 }, { 0, 0 } }, 4 },
    { { { 0, 0 }, { 0, 0 } }, 4 },
    { { { 0, 0 }, { 0, 0 } }, 3 },
    { { { 0, 0 }, { 0, 0 } }, 3 },
    { { { 0, 0 }, { 0, 0 } }, 2 },
    { { { 0, 0 }, { 0, 0 } }, 2 },
} };

bool bit(std::uint8_t byte, int n) { return (byte >> n) & 1; }

} // namespace

std::uint8_t fDigitCode(int nibble)
{
    return (nibble >= 0 && nibble <= 9) ? static_cast<std::uint8_t>(nibble) : kLcdBlank;
}

LcdDigits fSixDigits(std::uint16_t regA, std::uint16_t regA2)
{
    return placesFrom(std::array<std::uint16_t, 2> { regA, regA2 }, kSixDigitChars);
}

LcdDigits fSignedSixDigits(std::uint16_t r, std::uint16_t u, std::uint16_t s)
{
    LcdDigits d = fSixDigits(r, u);
    // The sign register is read as a decimal number that ends at its first
    // nibble that is no decimal digit.
    int sign = 0;
    for (int i = 1; i <= 4 && nibble(s, i) <= 9; ++i)
        sign = sign * 10 + nibble(s, i);
    if (sign != 0)
        d[0] = kLcdMinus;
    return d;
}

LcdDigits fDutyRatioDigits(std::uint16_t reg)
{
    return { kLcdBlank, kLcdBlank, kLcdBlank, fDigitCode(nibble(reg, 2)), fDigitCode(nibble(reg, 3)),
        fDigitCode(nibble(reg, 4)) };
}

LcdDigits fDigitsOrderS_J8(std::uint16_t first, std::uint16_t second)
{
    return placesFrom(std::array<std::uint16_t, 2> { first, second }, kOrderS_J8);
}

LcdDigits fDigitsOrderW_J8(std::uint16_t first, std::uint16_t second)
{
    return placesFrom(std::array<std::uint16_t, 2> { first, second }, kOrderW_J8);
}

LcdDigits fDigitsOrderP_J8(std::uint16_t first, std::uint16_t second, std::uint16_t third, int dp)
{
    if (dp < 0 || dp > 3)
        return { kLcdBlank, kLcdBlank, kLcdBlank, kLcdBlank, kLcdBlank, kLcdBlank };
    std::array<int, 6> chars {};
    for (std::size_t p = 0; p < 6; ++p)
        chars[p] = kOrderP_J8[p + static_cast<std::size_t>(dp)];
    return placesFrom(std::array<std::uint16_t, 3> { first, second, third }, chars);
}

void fSetRowLamps(LcdRecord& r, LcdRow row, const LcdRowLamps& lamps)
{
    if (row == LcdRow::Upper) {
        r.nDPColA = lamps.separators;
        r.nDPA = lamps.points;
    } else {
        r.nDPColB = lamps.separators;
        r.nDPB = lamps.points;
    }
}

void fSetRowDigits(LcdRecord& r, LcdRow row, const LcdDigits& digits)
{
    (row == LcdRow::Upper ? r.nCharA : r.nCharB) = digits;
}

const LcdRangeLayout* fTimerRangeLayout_J2(int code)
{
    return (code >= 0 && code < static_cast<int>(kTimerRanges_J2.size())) ? &kTimerRanges_J2[static_cast<std::size_t>(code)]
                                                                            : nullptr;
}

LcdRowLamps fDecimalPointLamps_J4(int dp)
{
    return (dp >= 0 && dp < static_cast<int>(kDecimalPoints_J4.size())) ? kDecimalPoints_J4[static_cast<std::size_t>(dp)]
                                                                         : LcdRowLamps {};
}

const LcdRangeLayout* fTimerModeLayout_J8(int code)
{
    return (code >= 0 && code < static_cast<int>(kTimerModes_J8.size())) ? &kTimerModes_J8[static_cast<std::size_t>(code)]
                                                                          : nullptr;
}

const LcdRowLamps* fDecimalPointLamps_J8(int dp)
{
    return (dp >= 0 && dp < static_cast<int>(kDecimalPoints_J8.size())) ? &kDecimalPoints_J8[static_cast<std::size_t>(dp)]
                                                                         : nullptr;
}

QString fLampStrip(bool rst1, bool rst2, bool out1, bool out2)
{
    const auto c = [](bool on) { return on ? QLatin1Char('1') : QLatin1Char('0'); };
    QString s(7, QLatin1Char('0'));
    s[0] = c(rst1);
    s[2] = c(rst2);
    s[4] = c(out1);
    s[6] = c(out2);
    return s;
}

QString fLampStrip_J2(std::uint8_t reg429, std::uint8_t reg424, std::uint8_t reg50A)
{
    return fLampStrip(bit(reg429, 3), bit(reg424, 0), bit(reg50A, 3), bit(reg50A, 4));
}

QString fLampStrip_J4(std::uint8_t reg50A, std::uint8_t reg50C)
{
    return fLampStrip(!bit(reg50C, 0), !bit(reg50C, 1), bit(reg50A, 3), bit(reg50A, 4));
}

QString fLampStrip_J8(std::uint8_t reg5DA) { return fLampStrip(false, false, bit(reg5DA, 4), bit(reg5DA, 5)); }

} // namespace varn
