/*
 * Turns the third series' settings into bytes of a DeviceImage_J8 in three layers. Text helpers
 * take a value text and build an eight-digit packed decimal string, or "" when the text does not
 * fit. Value encoders place such strings at fixed addresses and map the outcome to kErrOk or
 * kErrData. Each block encoder checks all its value texts before storing anything, then runs the
 * value encoders and writes one-byte option words. All of this happens inside runBlockEncoder on a
 * copy of the image, which replaces the original only on success.
 */
#include "device/encoders_third_series.h"

#include "base/errors.h"
#include "device/encoders_timer_counter.h"

namespace varn {

namespace {

// A whole number written with at least `width` digits, or "" when the text
// is not digits only or needs more than `width` digits. An empty text is 0.
QString paddedNumber(const QString& digits, int width)
{
    if (!digits.isEmpty() && !fIsDecimalDigits(digits))
        return {};
    // Leading zeros are dropped before the width test. So "000123" still fits width 4 and becomes
    // "0123", while "12345" gives "". An empty text has nothing significant left and pads to all
    // zeros.
    qsizetype firstSignificant = 0;
    while (firstSignificant < digits.size() && digits[firstSignificant] == QLatin1Char('0'))
        ++firstSignificant;
    const QString significant = digits.mid(firstSignificant);
    if (significant.size() > width)
        return {};
    return significant.rightJustified(width, QLatin1Char('0'));
}

// The decimals as they stand, cut or padded with "0" to `count`.
QString fixedDecimals(const QString& decimals, int count)
{
    if (!decimals.isEmpty() && !fIsDecimalDigits(decimals))
        return {};
    // The third argument cuts longer decimals rather than rounding them: "123" to 2 gives "12",
    // "5" to 2 gives "50", and any decimals to 0 give "".
    return decimals.leftJustified(count, QLatin1Char('0'), true);
}

// Splits "iii.ddd" into integer part and decimals; false for a second point.
bool splitAtPoint(const QString& text, QString& integer, QString& decimals)
{
    // Only the first point splits. "12.5" gives "12" and "5"; ".5" gives "" and "5", an integer
    // part paddedNumber reads as 0; "1.2.3" fails.
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    if (point < 0) {
        integer = text;
        decimals.clear();
        return true;
    }
    integer = text.left(point);
    decimals = text.mid(point + 1);
    return !decimals.contains(QLatin1Char('.'));
}

// Eight digits of the six-digit layout: d1 d2 d3 d4, 0, 0, d5 d6.
QString sixDigitLayout(const QString& six)
{
    // Example: "123456" becomes "12340056", so register A reads 0056 and register A + 2 reads
    // 1234. An empty text stays empty, which fPlaceBcd rejects.
    return six.isEmpty() ? QString() : six.left(4) + QStringLiteral("00") + six.mid(4, 2);
}

std::int16_t place(DeviceImageBlock& block, int address, const QString& eight)
{
    // fPlaceBcd throws std::out_of_range when the four bytes leave the block, so each fixed
    // address below must lie in the block passed with it.
    return fPlaceBcd(block, address, eight) ? std::int16_t(kErrOk) : std::int16_t(kErrData);
}

// Among input modes 0..7, modes 0, 1, 2 and 6 count up, and modes 3, 4, 5 and 7 count down.
bool isUpCounting(std::uint8_t inputMode) { return inputMode <= 2 || inputMode == 6; }

// Where a counter set value goes: the up-counting slot or the down-counting one.
int countSlot(std::uint8_t inputMode)
{
    if (inputMode > 7)
        return -1;
    // The up slot is 0x556..0x559 and the down slot 0x55A..0x55D; mode 3, for example, gives
    // 0x55A. Only the chosen slot is written, and the other keeps its cleared bytes.
    return isUpCounting(inputMode) ? 0x556 : 0x55A;
}

// Timer A: each timer mode code m = 2 * range + direction owns the bytes
// from the end of the previous code's value to the end of its own: zeros
// first, the last four the value.
struct TimerSlot {
    int zeroFirst; // -1: no zero bytes
    int zeroLast;
    int value;
};
// Each value takes four bytes, and each code's zero bytes start right after the previous code's
// value. Code 5 (range 2, direction 1) zeroes 0x478..0x47B and places its value at 0x47C..0x47F.
// Code 7's value ends at 0x493, just below the output time at 0x494.
constexpr TimerSlot kTimerSlots[8] = {
    {-1, -1, 0x45C},     {-1, -1, 0x460},     {0x464, 0x465, 0x466}, {0x46A, 0x46B, 0x46C},
    {0x470, 0x473, 0x474}, {0x478, 0x47B, 0x47C}, {0x480, 0x485, 0x486}, {0x48A, 0x48F, 0x490},
};

std::int16_t timerModeCode(const EncoderInput_J8& in)
{
    // Range 0..3 and direction 0..1 give codes 0..7, the indexes kTimerSlots has. Anything else
    // returns -1, so the caller can reject it before reading the table.
    if (in.nTimeRangeA_J8 > 3 || in.nCountDirectionA_J8 > 1)
        return -1;
    return static_cast<std::int16_t>(2 * in.nTimeRangeA_J8 + in.nCountDirectionA_J8);
}

// The blocks an encoder fills, for a const or a writable image.
template <class Image>
auto blocksOf(BlockEncoder_J8 encoder, Image& image) -> std::vector<decltype(&image.nImageTimer_J8)>
{
    // Returns const pointers for a const image and writable ones otherwise. CounterB and
    // DualCounter2 share the counter block, and TachoB and DualTachoB share the tachometer block
    // and its counter block. Running either encoder of a pair therefore replaces what the other
    // stored.
    switch (encoder) {
    case BlockEncoder_J8::TimerA: return {&image.nImageTimer_J8};
    case BlockEncoder_J8::CounterB:
    case BlockEncoder_J8::DualCounter2: return {&image.nImageCounter_J8};
    case BlockEncoder_J8::TachoB:
    case BlockEncoder_J8::DualTachoB: return {&image.nImageTacho_J8, &image.nImageTachoCounter_J8};
    case BlockEncoder_J8::DualTimer: return {&image.nImageDualTimer_J8};
    case BlockEncoder_J8::DualCounter1: return {&image.nImageDualCounter_J8};
    case BlockEncoder_J8::DualTachoA: return {&image.nImageDualTacho_J8};
    }
    return {};
}

void clearBlocksOf(BlockEncoder_J8 encoder, DeviceImage_J8& image)
{
    // Cleared bytes are 0xFF and unused, so anything an encoder does not store is left out of
    // usedRegisters.
    for (DeviceImageBlock* b : blocksOf(encoder, image))
        b->clear(0xFF, false);
}

// One block encoder's work: the rows turned into value texts first (so a
// bad row stops it before anything is stored), then values and bytes.
template <class Fill>
std::int16_t runBlockEncoder(BlockEncoder_J8 encoder, DeviceImage_J8& image, Fill fill)
{
    // Only work is written while filling, so an exception thrown by fPlaceBcd leaves the caller's
    // image untouched.
    DeviceImage_J8 work = image;
    // Clearing first means bytes stored by an earlier run of the same encoder do not carry over
    // into the new result.
    clearBlocksOf(encoder, work);
    if (fill(work) != kErrOk) {
        // On failure, the encoder's blocks in the real image are cleared too, so they keep no
        // values from an earlier run; other blocks keep theirs.
        clearBlocksOf(encoder, image);
        return kErrData;
    }
    image = std::move(work);
    return kErrOk;
}

// Several value texts at once; false when one of them is "".
bool allEncodable(std::initializer_list<QString> texts)
{
    // An empty text is how every helper above reports a failure, so one empty text means the whole
    // set cannot be stored.
    for (const QString& t : texts)
        if (t.isEmpty())
            return false;
    return true;
}

} // namespace

// ---------------------------------------------------------------------------
// Packed decimal values

QString fToBcdText(std::uint8_t decimalFlag, const QString& text, std::int16_t decimals)
{
    // Surrounding spaces are ignored. With a flag other than 1, the text must be a whole number of
    // at most eight digits, and a point fails the digit test; an empty text gives "00000000".
    const QString t = text.trimmed();
    if (decimalFlag != 1)
        return paddedNumber(t, 8);
    if (decimals < 0 || decimals > 4)
        return {};
    QString integer, fraction;
    if (!splitAtPoint(t, integer, fraction))
        return {};
    const QString head = paddedNumber(integer, 4);
    const QString tail = fixedDecimals(fraction, decimals);
    if (head.isEmpty() || (decimals > 0 && tail.isEmpty()))
        return {};
    // The integer part fills D1..D4, then come 4 - decimals zeros, then the decimals. "12.5" with
    // 2 gives "0012" + "00" + "50" = "00120050", and "1" with 3 gives "00010000". With decimals 0,
    // any fraction is dropped.
    return head + QString(4 - decimals, QLatin1Char('0')) + tail;
}

QString fSixDigitText(const QString& text, int p)
{
    if (p < 0 || p > 3)
        return {};
    QString integer, fraction;
    if (!splitAtPoint(text.trimmed(), integer, fraction))
        return {};
    // Gives six digits without a point. With p = 0 a fraction fails. Otherwise it takes 6 - p
    // integer digits and p decimals, so "123.45" with p = 2 gives "012345" and "12" gives
    // "001200".
    if (p == 0)
        return fraction.isEmpty() ? paddedNumber(integer, 6) : QString();
    const QString head = paddedNumber(integer, 6 - p);
    const QString tail = fixedDecimals(fraction, p);
    if (head.isEmpty() || tail.isEmpty())
        return {};
    return head + tail;
}

QString fRowValueText(const QString& row, int decimals)
{
    const QString digits = fRowDigits(row);
    if (digits.isEmpty() || decimals < 0 || decimals > 6)
        return {};
    if (decimals == 0)
        return digits;
    // Puts the point before the last `decimals` digits: the six digits "012345" with 2 give
    // "0123.45", ready for fToBcdText or fSixDigitText with the same count.
    return digits.left(6 - decimals) + QLatin1Char('.') + digits.right(decimals);
}

// ---------------------------------------------------------------------------
// Value encoders

std::int16_t fEncodeTimerSet_J8(const EncoderInput_J8& in, const QString& text, DeviceImage_J8& image)
{
    // m picks both the mode word and the slot, so a range or direction out of bounds stops the
    // encoder before anything is written.
    const std::int16_t m = timerModeCode(in);
    if (m < 0)
        return kErrData;
    // Time range 0 carries two decimals; the others are whole numbers.
    const QString eight = in.nTimeRangeA_J8 == 0 ? fToBcdText(1, text, 2) : fToBcdText(0, text, 2);
    // This is checked before the mode word is stored. fToBcdText returns either eight characters
    // or "", so the test amounts to an empty check.
    if (eight.size() != 8)
        return kErrData;
    DeviceImageBlock& block = image.nImageTimer_J8;
    block.setOption(0x45A, static_cast<std::uint8_t>(m));
    const TimerSlot& slot = kTimerSlots[m];
    // setData marks the zero bytes used, so a download writes the zeros between the previous
    // code's value and this one. Codes 0 and 1 have no zero bytes.
    if (slot.zeroFirst >= 0)
        for (int a = slot.zeroFirst; a <= slot.zeroLast; ++a)
            block.setData(a, 0);
    return place(block, slot.value, eight);
}

std::int16_t fEncodeTimerOutTime_J8(const QString& text, DeviceImage_J8& image)
{
    // The output time goes to 0x494..0x497 with two decimals, so "1.5" becomes "00010050".
    return place(image.nImageTimer_J8, 0x494, fToBcdText(1, text, 2));
}

std::int16_t fEncodeCountSet_J8(const EncoderInput_J8& in, int target, int p, const QString& text,
                                DeviceImage_J8& image)
{
    // p is the counter's decimal point, and a p outside 0..3 makes the text "" so the placement
    // fails. Targets 0 and 2 both write the counter block and pick the slot from their own input
    // mode. Target 1 always uses the up slot of the tachometer's counter block.
    const QString eight = sixDigitLayout(fSixDigitText(text, p));
    switch (target) {
    case 0: {
        const int slot = countSlot(in.nCountInputModeB_J8);
        return slot < 0 ? std::int16_t(kErrData) : place(image.nImageCounter_J8, slot, eight);
    }
    case 1: return place(image.nImageTachoCounter_J8, 0x556, eight);
    case 2: {
        const int slot = countSlot(in.nCountInputMode_C_Dual_1_J8);
        return slot < 0 ? std::int16_t(kErrData) : place(image.nImageCounter_J8, slot, eight);
    }
    default: return kErrData;
    }
}

std::int16_t fEncodeCountOutTime_J8(int target, const QString& text, DeviceImage_J8& image)
{
    const QString eight = fToBcdText(1, text, 2);
    // Target 0 writes 0x562..0x565 of the counter block; any other target writes 0x626..0x629 of
    // the tachometer block.
    return target == 0 ? place(image.nImageCounter_J8, 0x562, eight) : place(image.nImageTacho_J8, 0x626, eight);
}

std::int16_t fEncodePrescale_J8(int target, const QString& text, DeviceImage_J8& image)
{
    // The prescale has three decimals and sits at 0x550..0x553 in whichever counter block the
    // target names.
    const QString eight = fToBcdText(1, text, 3);
    return target == 0 ? place(image.nImageCounter_J8, 0x550, eight)
                       : place(image.nImageTachoCounter_J8, 0x550, eight);
}

std::int16_t fEncodeDualTimerSet_J8(const QString& text0, const QString& text1, DeviceImage_J8& image)
{
    const QString eight0 = sixDigitLayout(fSixDigitText(text0, 0));
    const QString eight1 = sixDigitLayout(fSixDigitText(text1, 0));
    // Both texts are checked before either is placed, so one bad value stores nothing. After that
    // check eight0 has eight digits, so placing it cannot fail and its result is not needed.
    if (!allEncodable({eight0, eight1}))
        return kErrData;
    place(image.nImageDualTimer_J8, 0x632, eight0);
    return place(image.nImageDualTimer_J8, 0x636, eight1);
}

std::int16_t fEncodeDualTimerOutTime_J8(const QString& text0, const QString& text1, DeviceImage_J8& image)
{
    const QString eight0 = fToBcdText(1, text0, 2);
    const QString eight1 = fToBcdText(1, text1, 2);
    // Follows the same order as the set values: both are checked first, then stored at 0x63E and
    // 0x642.
    if (!allEncodable({eight0, eight1}))
        return kErrData;
    place(image.nImageDualTimer_J8, 0x63E, eight0);
    return place(image.nImageDualTimer_J8, 0x642, eight1);
}

std::int16_t fEncodeDualCountSet_J8(const QString& text, DeviceImage_J8& image)
{
    // Stores a whole-number set value at 0x672..0x675 in the six-digit layout.
    return place(image.nImageDualCounter_J8, 0x672, sixDigitLayout(fSixDigitText(text, 0)));
}

std::int16_t fEncodeDualCountOutTime_J8(const QString& text, DeviceImage_J8& image)
{
    return place(image.nImageDualCounter_J8, 0x676, fToBcdText(1, text, 2));
}

std::int16_t fEncodeDualTachoSet_J8(const QString& text, DeviceImage_J8& image)
{
    // Stores the first set value of the two-value tachometer at 0x690..0x693 as a whole number.
    return place(image.nImageDualTacho_J8, 0x690, sixDigitLayout(fSixDigitText(text, 0)));
}

// ---------------------------------------------------------------------------
// Block encoders

std::vector<const DeviceImageBlock*> fBlocksOf_J8(BlockEncoder_J8 encoder, const DeviceImage_J8& image)
{
    // The const form of blocksOf, for code outside this file.
    return blocksOf(encoder, image);
}

std::int16_t fCompile_J8_TimerA(const EncoderInput_J8& in, DeviceImage_J8& image)
{
    return runBlockEncoder(BlockEncoder_J8::TimerA, image, [&in](DeviceImage_J8& img) -> std::int16_t {
        // These decimals match fEncodeTimerSet_J8, two for range 0 and none otherwise, so the text
        // it receives has a point only where it expects one.
        const QString setValue = fRowValueText(in.lblTimerSettingA, in.nTimeRangeA_J8 == 0 ? 2 : 0);
        const QString outTime = fRowValueText(in.lblHoldTimeA, 2);
        if (!allEncodable({setValue, outTime}) || fEncodeTimerSet_J8(in, setValue, img) != kErrOk ||
            fEncodeTimerOutTime_J8(outTime, img) != kErrOk)
            return kErrData;
        // Option words are written only after every value has succeeded; after an earlier failure,
        // runBlockEncoder discards work.
        img.nImageTimer_J8.setOption(0x498, in.nOutputModeA_J8);
        return kErrOk;
    });
}

namespace {

// The one-byte words of a counter block: speed, decimal point, input
// mode and output code, each with its high byte 0.
void counterWords(DeviceImageBlock& block, std::uint8_t speed, std::uint8_t dot, std::uint8_t input,
                  std::uint8_t output)
{
    // Counter block layout: 0x54C speed, 0x550..0x553 prescale, 0x554 decimal point, 0x556 up
    // slot, 0x55A down slot, 0x55E input mode, 0x560 output code, 0x562..0x565 output time.
    block.setOption(0x54C, speed);
    block.setOption(0x554, dot);
    block.setOption(0x55E, input);
    block.setOption(0x560, output);
}

} // namespace

std::int16_t fCompile_J8_CounterB(const EncoderInput_J8& in, DeviceImage_J8& image)
{
    return runBlockEncoder(BlockEncoder_J8::CounterB, image, [&in](DeviceImage_J8& img) -> std::int16_t {
        // nDotAdjB_J8 serves as the row decimals, the count-set p and the decimal-point word. A
        // value of 4..6 passes fRowValueText but then fails fSixDigitText.
        const QString setValue = fRowValueText(in.lblCounterSettingB, in.nDotAdjB_J8);
        const QString outTime = fRowValueText(in.lblHoldCounterB, 2);
        const QString prescale = fRowValueText(in.lblMagnificationB, 3);
        if (!allEncodable({setValue, outTime, prescale}) ||
            fEncodeCountSet_J8(in, 0, in.nDotAdjB_J8, setValue, img) != kErrOk ||
            fEncodeCountOutTime_J8(0, outTime, img) != kErrOk || fEncodePrescale_J8(0, prescale, img) != kErrOk)
            return kErrData;
        counterWords(img.nImageCounter_J8, in.nMaxFreqB_J8, in.nDotAdjB_J8, in.nCountInputModeB_J8,
                     in.nOutputModeB_J8);
        return kErrOk;
    });
}

std::int16_t fCompile_J8_TachoB(const EncoderInput_J8& in, DeviceImage_J8& image)
{
    return runBlockEncoder(BlockEncoder_J8::TachoB, image, [&in](DeviceImage_J8& img) -> std::int16_t {
        // Works like CounterB but with target 1: the set value goes to the tachometer's counter
        // block and the startup time to 0x626 of the tachometer block.
        const QString setValue = fRowValueText(in.lblCounterSettingB_F, in.nDotAdjB_F_J8);
        const QString startup = fRowValueText(in.lblHoldCounterB_F, 2);
        const QString prescale = fRowValueText(in.lblMagnificationB_F, 3);
        if (!allEncodable({setValue, startup, prescale}) ||
            fEncodeCountSet_J8(in, 1, in.nDotAdjB_F_J8, setValue, img) != kErrOk ||
            fEncodeCountOutTime_J8(1, startup, img) != kErrOk || fEncodePrescale_J8(1, prescale, img) != kErrOk)
            return kErrData;
        // The tachometer's counter words: its own speed and decimal point,
        // input mode and output code 0.
        counterWords(img.nImageTachoCounter_J8, in.nMaxFreqB_F_J8, in.nDotAdjB_F_J8, 0, 0);
        // 0x612 holds the output mode and 0x614 the sample average.
        img.nImageTacho_J8.setOption(0x612, in.nOutputModeB_F_J8);
        img.nImageTacho_J8.setOption(0x614, in.nSampleAvgB_F_J8);
        return kErrOk;
    });
}

std::int16_t fCompile_J8_DualTimer(const EncoderInput_J8& in, DeviceImage_J8& image)
{
    return runBlockEncoder(BlockEncoder_J8::DualTimer, image, [&in](DeviceImage_J8& img) -> std::int16_t {
        // The set values are whole numbers, matching the p of 0 that fEncodeDualTimerSet_J8 uses.
        const QString set0 = fRowValueText(in.lblTimerSetting_T_Dual_0, 0);
        const QString set1 = fRowValueText(in.lblTimerSetting_T_Dual_1, 0);
        const QString time0 = fRowValueText(in.lblHoldTime_T_Dual_0, 2);
        const QString time1 = fRowValueText(in.lblHoldTime_T_Dual_1, 2);
        if (!allEncodable({set0, set1, time0, time1}) || fEncodeDualTimerSet_J8(set0, set1, img) != kErrOk ||
            fEncodeDualTimerOutTime_J8(time0, time1, img) != kErrOk)
            return kErrData;
        DeviceImageBlock& block = img.nImageDualTimer_J8;
        // 0x630 holds the function, and 0x63A and 0x63C hold each stage's output mode.
        block.setOption(0x630, in.nDualFunc_J8);
        block.setOption(0x63A, in.nOutputMode_T_Dual_0_J8);
        block.setOption(0x63C, in.nOutputMode_T_Dual_1_J8);
        return kErrOk;
    });
}

std::int16_t fCompile_J8_DualCounter1(const EncoderInput_J8& in, DeviceImage_J8& image)
{
    return runBlockEncoder(BlockEncoder_J8::DualCounter1, image, [&in](DeviceImage_J8& img) -> std::int16_t {
        const QString setValue = fRowValueText(in.lblCounterSetting_C_Dual_0, 0);
        const QString outTime = fRowValueText(in.lblHoldCounter_C_Dual_0, 2);
        if (!allEncodable({setValue, outTime}) || fEncodeDualCountSet_J8(setValue, img) != kErrOk ||
            fEncodeDualCountOutTime_J8(outTime, img) != kErrOk)
            return kErrData;
        // 0x670 holds the counter type and 0x67A counter A's output mode.
        img.nImageDualCounter_J8.setOption(0x670, in.nDualCounterType_J8);
        img.nImageDualCounter_J8.setOption(0x67A, in.nOutputMode_C_Dual_0_J8);
        return kErrOk;
    });
}

std::int16_t fCompile_J8_DualCounter2(const EncoderInput_J8& in, DeviceImage_J8& image)
{
    return runBlockEncoder(BlockEncoder_J8::DualCounter2, image, [&in](DeviceImage_J8& img) -> std::int16_t {
        const QString setValue = fRowValueText(in.lblCounterSetting_C_Dual_1, 0);
        const QString outTime = fRowValueText(in.lblHoldCounter_C_Dual_1, 2);
        // The pair's second counter has no prescale of its own: 1.000.
        if (!allEncodable({setValue, outTime}) || fEncodeCountSet_J8(in, 2, 0, setValue, img) != kErrOk ||
            fEncodeCountOutTime_J8(0, outTime, img) != kErrOk ||
            fEncodePrescale_J8(0, QStringLiteral("1"), img) != kErrOk)
            return kErrData;
        // A decimal point of 0 matches the p of 0 used for the set value above.
        counterWords(img.nImageCounter_J8, in.nMaxFreq_C_Dual_1_J8, 0, in.nCountInputMode_C_Dual_1_J8,
                     in.nOutputMode_C_Dual_1_J8);
        return kErrOk;
    });
}

std::int16_t fCompile_J8_DualTachoA(const EncoderInput_J8& in, DeviceImage_J8& image)
{
    return runBlockEncoder(BlockEncoder_J8::DualTachoA, image, [&in](DeviceImage_J8& img) -> std::int16_t {
        const QString setValue = fRowValueText(in.lblCounterSettingA_Dual_F, 0);
        // There is only one value, so a single empty check takes the place of allEncodable.
        if (setValue.isEmpty() || fEncodeDualTachoSet_J8(setValue, img) != kErrOk)
            return kErrData;
        img.nImageDualTacho_J8.setOption(0x694, in.nOutputModeA_Dual_F_J8);
        return kErrOk;
    });
}

std::int16_t fCompile_J8_DualTachoB(const EncoderInput_J8& in, DeviceImage_J8& image)
{
    return runBlockEncoder(BlockEncoder_J8::DualTachoB, image, [&in](DeviceImage_J8& img) -> std::int16_t {
        const QString setValue = fRowValueText(in.lblCounterSettingB_Dual_F, 0);
        const QString startup = fRowValueText(in.lblHoldCounterB_Dual_F, 2);
        // The prescale literal stored after these values, "00010000", is the string fToBcdText(1,
        // "1", 3) gives, the same as DualCounter2's prescale. As a fixed valid string, its
        // fPlaceBcd result is not checked.
        if (!allEncodable({setValue, startup}) || fEncodeCountSet_J8(in, 1, 0, setValue, img) != kErrOk ||
            fEncodeCountOutTime_J8(1, startup, img) != kErrOk)
            return kErrData;
        // Prescale 1.000 and decimal point 0: the tachometer with two set
        // values counts whole pulses.
        fPlaceBcd(img.nImageTachoCounter_J8, 0x550, QStringLiteral("00010000"));
        counterWords(img.nImageTachoCounter_J8, in.nMaxFreqB_Dual_F_J8, 0, 0, 0);
        img.nImageTacho_J8.setOption(0x612, in.nOutputModeB_Dual_F_J8);
        img.nImageTacho_J8.setOption(0x614, in.nSampleAvgB_Dual_F_J8);
        return kErrOk;
    });
}

std::int16_t fRunBlockEncoder_J8(BlockEncoder_J8 encoder, const EncoderInput_J8& in, DeviceImage_J8& image)
{
    // Each case runs one block encoder on the given image.
    switch (encoder) {
    case BlockEncoder_J8::TimerA: return fCompile_J8_TimerA(in, image);
    case BlockEncoder_J8::CounterB: return fCompile_J8_CounterB(in, image);
    case BlockEncoder_J8::TachoB: return fCompile_J8_TachoB(in, image);
    case BlockEncoder_J8::DualTimer: return fCompile_J8_DualTimer(in, image);
    case BlockEncoder_J8::DualCounter1: return fCompile_J8_DualCounter1(in, image);
    case BlockEncoder_J8::DualCounter2: return fCompile_J8_DualCounter2(in, image);
    case BlockEncoder_J8::DualTachoA: return fCompile_J8_DualTachoA(in, image);
    case BlockEncoder_J8::DualTachoB: return fCompile_J8_DualTachoB(in, image);
    }
    // An enum value outside these cases gets kErrData, and the image is left unchanged.
    return kErrData;
}

} // namespace varn
