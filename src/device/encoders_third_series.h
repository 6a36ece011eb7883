#pragma once
// The encoders of the third series: packed decimal values, the value
// encoders that place them in the device image, and the eight block
// encoders that the seven function configurations use.
//
// EncoderInput_J8 is the settings value as the encoders read it
// (fEncoderInput_J8 in encoder_input_j8.h makes one): option bytes under
// their own names, and each digit row as the captions of its elements,
// element 0 first, one character each (six characters, or seven with the
// separator slot, which is never read).
#include "device/device_image.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace varn {

struct EncoderInput_J8 {
    // The function configuration.
    std::uint8_t nFuncGroup_J8 = 0;       // 0 timer A with channel B, 1 a paired function
    std::uint8_t nChannelBKind_J8 = 0;    // group 0: 0 1-stage counter, 1 tachometer
    std::uint8_t nDualFunc_J8 = 0;        // group 1: 0 2-stage timer, 1 counter pair, 2 tachometer
    std::uint8_t nDualCounterType_J8 = 0; // counter pair: 0 with total, 1 with batch, 2 two 1-stage

    // Read by the download's writers beside the encoded blocks, not by the
    // encoders: key protection (0x4FE), signal width, NPN/PNP, power saving.
    std::uint8_t nKeyProtect = 0;
    std::uint8_t nSGWidth_J8 = 0;
    std::uint8_t nInputMethod_J8 = 0;
    std::uint8_t nPowerSaving_J8 = 0;

    // Timer on channel A.
    std::uint8_t nTimeRangeA_J8 = 0; // 0 "0.01 ~ 9999.99 Sec", 1 Sec, 2 Min, 3 Hour
    std::uint8_t nCountDirectionA_J8 = 0;
    std::uint8_t nOutputModeA_J8 = 0;
    QString lblTimerSettingA;
    QString lblHoldTimeA;

    // Counter on channel B.
    std::uint8_t nCountInputModeB_J8 = 0; // 0, 1, 2, 6 count up; 3, 4, 5, 7 down
    std::uint8_t nDotAdjB_J8 = 0;
    std::uint8_t nMaxFreqB_J8 = 0;
    std::uint8_t nOutputModeB_J8 = 0;
    QString lblCounterSettingB;
    QString lblHoldCounterB;
    QString lblMagnificationB; // prescale

    // Tachometer on channel B.
    std::uint8_t nSampleAvgB_F_J8 = 0;
    std::uint8_t nDotAdjB_F_J8 = 0;
    std::uint8_t nMaxFreqB_F_J8 = 0;
    std::uint8_t nOutputModeB_F_J8 = 0;
    QString lblCounterSettingB_F;
    QString lblHoldCounterB_F; // startup time
    QString lblMagnificationB_F;

    // 2-stage timer.
    std::uint8_t nOutputMode_T_Dual_0_J8 = 0;
    std::uint8_t nOutputMode_T_Dual_1_J8 = 0;
    QString lblTimerSetting_T_Dual_0;
    QString lblTimerSetting_T_Dual_1;
    QString lblHoldTime_T_Dual_0;
    QString lblHoldTime_T_Dual_1;

    // Counter pair.
    std::uint8_t nOutputMode_C_Dual_0_J8 = 0;
    std::uint8_t nCountInputMode_C_Dual_1_J8 = 0;
    std::uint8_t nMaxFreq_C_Dual_1_J8 = 0;
    std::uint8_t nOutputMode_C_Dual_1_J8 = 0; // with the batch sub-type 4, 10, 12 or 13
    QString lblCounterSetting_C_Dual_0;
    QString lblHoldCounter_C_Dual_0;
    QString lblCounterSetting_C_Dual_1;
    QString lblHoldCounter_C_Dual_1;

    // Tachometer with two set values.
    std::uint8_t nOutputModeA_Dual_F_J8 = 0;
    std::uint8_t nOutputModeB_Dual_F_J8 = 0;
    std::uint8_t nSampleAvgB_Dual_F_J8 = 0;
    std::uint8_t nMaxFreqB_Dual_F_J8 = 0;
    QString lblCounterSettingA_Dual_F;
    QString lblCounterSettingB_Dual_F;
    QString lblHoldCounterB_Dual_F; // startup time
};

// ---------------------------------------------------------------------------
// Packed decimal values.

// The eight digits D1..D8 of a value text. Decimal flag 1: the integer
// part as four digits, then zeros and the decimals (cut or padded with 0
// to `decimals`): "0.05" -> "00000005" with 2, "1.2345" -> "00010234" with 3.
// Any other flag: the whole text as eight digits. Spaces around the text
// are dropped. "" for a text that cannot be encoded: anything but digits
// and one point, an integer part too long for its digits, decimals
// outside 0..4.
QString fToBcdText(std::uint8_t decimalFlag, const QString& text, std::int16_t decimals);

// A set value text with p decimals as its six digits d1..d6 (the integer
// part as 6 - p digits, then the decimals); "" when it cannot be encoded.
QString fSixDigitText(const QString& text, int p);

// The value text of a digit row: its six digits with "." before the last
// `decimals` of them (none for 0); "" when the row is not six digits.
QString fRowValueText(const QString& row, int decimals);

// Value encoders. Each stores one value (and, for the timer set value, its
// mode code and zero bytes) into its block with the used flags set, and
// returns 0; or 23 (kErrData) with nothing stored when the text cannot be
// encoded or the options name no slot for it. They expect their blocks
// cleared by the calling block encoder.
std::int16_t fEncodeTimerSet_J8(const EncoderInput_J8& in, const QString& text, DeviceImage_J8& image);
std::int16_t fEncodeTimerOutTime_J8(const QString& text, DeviceImage_J8& image);
// target 0 counter B, 1 tachometer, 2 the counter pair's second counter.
std::int16_t fEncodeCountSet_J8(const EncoderInput_J8& in, int target, int p, const QString& text,
                                DeviceImage_J8& image);
// target 0 the counter block's output time, any other the tachometer's startup time.
std::int16_t fEncodeCountOutTime_J8(int target, const QString& text, DeviceImage_J8& image);
// target 0 the counter block, any other the tachometer's counter block.
std::int16_t fEncodePrescale_J8(int target, const QString& text, DeviceImage_J8& image);
std::int16_t fEncodeDualTimerSet_J8(const QString& text0, const QString& text1, DeviceImage_J8& image);
std::int16_t fEncodeDualTimerOutTime_J8(const QString& text0, const QString& text1, DeviceImage_J8& image);
std::int16_t fEncodeDualCountSet_J8(const QString& text, DeviceImage_J8& image);
std::int16_t fEncodeDualCountOutTime_J8(const QString& text, DeviceImage_J8& image);
std::int16_t fEncodeDualTachoSet_J8(const QString& text, DeviceImage_J8& image);

// ---------------------------------------------------------------------------
// Block encoders. Each clears its blocks (0xFF, not used) and fills them
// from the input; it returns 0, or 23 with its blocks left cleared, so
// nothing of them would be written or compared.

enum class BlockEncoder_J8 {
    TimerA,       // timer block
    CounterB,     // counter block
    TachoB,       // tachometer block, then the tachometer's counter block
    DualTimer,    // dual-timer block
    DualCounter1, // dual-counter block (counter A of the pair)
    DualCounter2, // counter block (counter B of the pair)
    DualTachoA,   // dual-tachometer block
    DualTachoB,   // tachometer block, then the tachometer's counter block
};

std::int16_t fCompile_J8_TimerA(const EncoderInput_J8& in, DeviceImage_J8& image);
std::int16_t fCompile_J8_CounterB(const EncoderInput_J8& in, DeviceImage_J8& image);
std::int16_t fCompile_J8_TachoB(const EncoderInput_J8& in, DeviceImage_J8& image);
std::int16_t fCompile_J8_DualTimer(const EncoderInput_J8& in, DeviceImage_J8& image);
std::int16_t fCompile_J8_DualCounter1(const EncoderInput_J8& in, DeviceImage_J8& image);
std::int16_t fCompile_J8_DualCounter2(const EncoderInput_J8& in, DeviceImage_J8& image);
std::int16_t fCompile_J8_DualTachoA(const EncoderInput_J8& in, DeviceImage_J8& image);
std::int16_t fCompile_J8_DualTachoB(const EncoderInput_J8& in, DeviceImage_J8& image);

std::int16_t fRunBlockEncoder_J8(BlockEncoder_J8 encoder, const EncoderInput_J8& in, DeviceImage_J8& image);

// The blocks an encoder fills, in the order their words go to the instrument.
std::vector<const DeviceImageBlock*> fBlocksOf_J8(BlockEncoder_J8 encoder, const DeviceImage_J8& image);

// The configurations that use these encoders, their order and the words
// they send: configurations_j8.h.

} // namespace varn
