#include "device/encoders_timer_counter.h"

#include "base/errors.h"

namespace varn {

QString fRowDigits(const QString& row)
{
    if (row.size() != 6 && row.size() != 7)
        return {};
    const QString digits = row.left(6);
    return fIsDecimalDigits(digits) ? digits : QString();
}

namespace {

// A six-digit value d0..d5 at A: register A holds d2 d3 d4 d5, register
// A + 2 holds 0 0 d0 d1.
bool placeSixDigits(DeviceImageBlock& block, int address, const QString& digits)
{
    return fPlaceBcd(block, address, QStringLiteral("00") + digits);
}

std::uint8_t digitPair(QChar high, QChar low)
{
    return static_cast<std::uint8_t>((high.unicode() - '0') << 4 | (low.unicode() - '0'));
}

// A signed counter value: a "-" in element 0 travels as the digit 0, and
// the sign register (0x6C6 or 0x6C8) says 1.
bool placeSigned(DeviceImageBlock& block, int address, const QString& row, int signAddress)
{
    QString cells = row;
    std::uint8_t sign = 0;
    if ((row.size() == 6 || row.size() == 7) && row.at(0) == QLatin1Char('-')) {
        cells[0] = QLatin1Char('0');
        sign = 1;
    }
    const QString digits = fRowDigits(cells);
    if (digits.isEmpty())
        return false;
    block.setOption(signAddress, sign);
    return placeSixDigits(block, address, digits);
}

// Elements 2..5 as one register: the tachometer's auto-zero and start-up times.
bool placeFourDigits(DeviceImageBlock& block, int address, const QString& row)
{
    const QString digits = fRowDigits(row);
    if (digits.isEmpty())
        return false;
    block.setData(address, digitPair(digits[4], digits[5]));
    block.setData(address + 1, digitPair(digits[2], digits[3]));
    return true;
}

// The duty ratio: elements 3..5 in register 0x44E as 0 d3 d4 d5.
bool placeDutyRatio(DeviceImageBlock& block, int address, const QString& row)
{
    const QString digits = fRowDigits(row);
    if (digits.isEmpty())
        return false;
    block.setData(address, digitPair(digits[4], digits[5]));
    block.setData(address + 1, static_cast<std::uint8_t>(digits[3].unicode() - '0'));
    return true;
}

enum class Cell {
    Option,     // a one-byte setting in the low byte, high byte 0
    Constant,   // a fixed one-byte value
    SixDigits,  // elements 0..5 of a row
    Signed1,    // signed six digits, sign to 0x6C6
    Signed2,    // signed six digits, sign to 0x6C8
    FourDigits, // elements 2..5 of a row
    DutyRatio,  // elements 3..5 of a row
};

template <class Input>
struct MapRow {
    int address;
    Cell kind;
    std::uint8_t Input::*option = nullptr;
    QString Input::*row = nullptr;
    std::uint8_t constant = 0;
    unsigned functions = ~0u; // bit f: the row belongs to function f
};

template <class Input>
bool encodeRow(const MapRow<Input>& r, const Input& in, DeviceImageBlock& block)
{
    switch (r.kind) {
    case Cell::Option: block.setOption(r.address, in.*r.option); return true;
    case Cell::Constant: block.setOption(r.address, r.constant); return true;
    case Cell::SixDigits: {
        const QString digits = fRowDigits(in.*r.row);
        return !digits.isEmpty() && placeSixDigits(block, r.address, digits);
    }
    case Cell::Signed1: return placeSigned(block, r.address, in.*r.row, 0x6C6);
    case Cell::Signed2: return placeSigned(block, r.address, in.*r.row, 0x6C8);
    case Cell::FourDigits: return placeFourDigits(block, r.address, in.*r.row);
    case Cell::DutyRatio: return placeDutyRatio(block, r.address, in.*r.row);
    }
    return false;
}

using In2 = EncoderInput_J2;
using In4 = EncoderInput_J4;

// The timer series' register map, in the order the words are encoded.
// Every timer function is encoded every time. 0x43A is not used; in
// output mode 9 "Z" the set-value row holds the cycle time, encoded alike.
const MapRow<In2> kMap_J2[] = {
    {0x434, Cell::Option, &In2::nSGWidth_J2},
    {0x436, Cell::Option, &In2::nInputMethod_J2},
    {0x438, Cell::Option, &In2::nKPLevel_J2},
    {0x43C, Cell::Option, &In2::nKeyProtect},
    {0x440, Cell::Option, &In2::nTimerRange_A_J2},
    {0x442, Cell::Option, &In2::nTimerDirection_A_J2},
    {0x444, Cell::Option, &In2::nOutputMode_A_J2},
    {0x446, Cell::SixDigits, nullptr, &In2::lblHoldTime_A_J2},
    {0x44E, Cell::DutyRatio, nullptr, &In2::lblDutyRatio_A_J2},
    {0x44A, Cell::SixDigits, nullptr, &In2::lblTimerSetting_A_J2},
    {0x460, Cell::Option, &In2::nTimerRangeOFF_B_J2},
    {0x462, Cell::Option, &In2::nTimerRangeON_B_J2},
    {0x464, Cell::Option, &In2::nTimerDirection_B_J2},
    {0x466, Cell::Option, &In2::nOutputMode_B_J2},
    {0x468, Cell::SixDigits, nullptr, &In2::lblSettingValueOFF_B_J2},
    {0x46C, Cell::SixDigits, nullptr, &In2::lblSettingValueON_B_J2},
    {0x480, Cell::Option, &In2::nSettingMode_C_J2},
    {0x482, Cell::Option, &In2::nTimerRange_C_J2},
    {0x484, Cell::Option, &In2::nOutputMode_C_J2},
    {0x486, Cell::SixDigits, nullptr, &In2::lblSV1_C_J2},
    {0x48A, Cell::SixDigits, nullptr, &In2::lblSV2_C_J2},
};

constexpr unsigned fn(std::initializer_list<int> functions)
{
    unsigned mask = 0;
    for (int f : functions)
        mask |= 1u << f;
    return mask;
}

// The counter series' common words (0x432, the function, goes first).
const MapRow<In4> kCommon_J4[] = {
    {0x434, Cell::Option, &In4::nSGWidth_J4},
    {0x436, Cell::Option, &In4::nInputMethod_J4},
    {0x438, Cell::Option, &In4::nKPLevel_J4},
    {0x43C, Cell::Option, &In4::nKeyProtect},
};

// The counter words, each row for the functions in its mask. A word that
// no row of the current function names keeps 0 (and is still written).
const MapRow<In4> kCounter_J4[] = {
    {0x6A4, Cell::Option, &In4::nMaxFreq_J4},
    {0x6A6, Cell::Option, &In4::nDotAdj_J4},
    {0x6A8, Cell::SixDigits, nullptr, &In4::lblMagnification_Comm_J4},
    // 1-stage counter and total counter.
    {0x6A0, Cell::Option, &In4::nCountInputMode_1st_J4, nullptr, 0, fn({3, 5})},
    {0x6A2, Cell::Option, &In4::nOutputMode_1st_J4, nullptr, 0, fn({3, 5})},
    {0x6AC, Cell::Signed1, nullptr, &In4::lblCounterSetting_1st_J4, 0, fn({3, 5})},
    {0x6B4, Cell::SixDigits, nullptr, &In4::lblHoldCounter_1st_J4, 0, fn({3, 5})},
    // 2-stage counter.
    {0x6A0, Cell::Option, &In4::nCountInputMode_2nd_J4, nullptr, 0, fn({4})},
    {0x6A2, Cell::Option, &In4::nOutputMode_2nd_J4, nullptr, 0, fn({4})},
    {0x6AC, Cell::Signed1, nullptr, &In4::lblCounterSetting_2nd_1_J4, 0, fn({4})},
    {0x6B0, Cell::Signed2, nullptr, &In4::lblCounterSetting_2nd_2_J4, 0, fn({4})},
    {0x6B4, Cell::SixDigits, nullptr, &In4::lblHoldCounter_2nd_1_J4, 0, fn({4})},
    {0x6B8, Cell::SixDigits, nullptr, &In4::lblHoldCounter_2nd_2_J4, 0, fn({4})},
    // Batch counter (6) and dual counter (7): for the dual counter the
    // input-mode byte is the ADD/SUB choice and 0x6A0 is the constant 3.
    {0x6A0, Cell::Option, &In4::nCountInputMode_batch_J4, nullptr, 0, fn({6})},
    {0x6A0, Cell::Constant, nullptr, nullptr, 3, fn({7})},
    {0x6A2, Cell::Option, &In4::nOutputMode_batch_J4, nullptr, 0, fn({6, 7})},
    {0x6AC, Cell::Signed1, nullptr, &In4::lblCounterSetting_batch_1_J4, 0, fn({6, 7})},
    {0x6B0, Cell::Signed2, nullptr, &In4::lblCounterSetting_batch_2_J4, 0, fn({6})},
    {0x6B4, Cell::SixDigits, nullptr, &In4::lblHoldCounter_batch_J4, 0, fn({6, 7})},
    {0x6BC, Cell::Option, &In4::nCountInputMode_batch_J4, nullptr, 0, fn({7})},
    // Tachometer.
    {0x6A0, Cell::Constant, nullptr, nullptr, 3, fn({8})},
    {0x6A2, Cell::Constant, nullptr, nullptr, 0, fn({8})},
    {0x6AC, Cell::Signed1, nullptr, &In4::lblCounterSetting_freq_1_J4, 0, fn({8})},
    {0x6B0, Cell::Signed2, nullptr, &In4::lblCounterSetting_freq_2_J4, 0, fn({8})},
    {0x6BE, Cell::Option, &In4::nOutputMode_freq_J4, nullptr, 0, fn({8})},
    {0x6C0, Cell::Option, &In4::nSampleAvg_freq_J4, nullptr, 0, fn({8})},
    {0x6C2, Cell::FourDigits, nullptr, &In4::lblAuto2ZeroTime_freq_J4, 0, fn({8})},
    {0x6C4, Cell::FourDigits, nullptr, &In4::lblDelay2StartTime_freq_J4, 0, fn({8})},
};

template <class Input, std::size_t N>
bool encodeRows(const MapRow<Input> (&rows)[N], const Input& in, int function, DeviceImageBlock& block)
{
    for (const auto& r : rows)
        if ((r.functions >> function & 1u) && !encodeRow(r, in, block))
            return false;
    return true;
}

} // namespace

std::int16_t fCompile_J2(const EncoderInput_J2& in, DeviceImage_J2& image)
{
    DeviceImage_J2 out;
    DeviceImageBlock& block = out.nImage_J2;
    block.clear(0, false);
    bool ok = in.nFuncMode >= 0 && in.nFuncMode <= 2;
    if (ok) {
        block.setOption(0x432, static_cast<std::uint8_t>(in.nFuncMode));
        ok = encodeRows(kMap_J2, in, in.nFuncMode, block);
    }
    if (!ok) {
        image.nImage_J2.clear(0, false);
        return kErrData;
    }
    image = out;
    return kErrOk;
}

std::int16_t fCompile_J4(const EncoderInput_J4& in, DeviceImage_J4& image)
{
    DeviceImage_J4 out;
    out.nImageCommon_J4.clear(0, false);
    out.nImageCounter_J4.clear(0, true); // every counter word is written
    bool ok = in.nFuncMode >= 3 && in.nFuncMode <= 8;
    if (ok) {
        out.nImageCommon_J4.setOption(0x432, static_cast<std::uint8_t>(in.nFuncMode));
        ok = encodeRows(kCommon_J4, in, in.nFuncMode, out.nImageCommon_J4) &&
             encodeRows(kCounter_J4, in, in.nFuncMode, out.nImageCounter_J4);
    }
    if (!ok) {
        image.nImageCommon_J4.clear(0, false);
        image.nImageCounter_J4.clear(0, false);
        return kErrData;
    }
    image = out;
    return kErrOk;
}

std::vector<RegisterWrite> fUsedRegisters_J2(const DeviceImage_J2& image)
{
    return image.nImage_J2.usedRegisters();
}

std::vector<RegisterWrite> fUsedRegisters_J4(const DeviceImage_J4& image)
{
    std::vector<RegisterWrite> out = image.nImageCommon_J4.usedRegisters();
    const auto counter = image.nImageCounter_J4.usedRegisters();
    out.insert(out.end(), counter.begin(), counter.end());
    return out;
}

} // namespace varn
