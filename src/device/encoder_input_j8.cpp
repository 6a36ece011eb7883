/*
 * Copies the option bytes of a SettingsJ8 into an EncoderInput_J8 and turns each digit row into a
 * short caption string. The encoders then work from plain values rather than from the settings
 * object.
 */
#include "device/encoder_input_j8.h"

namespace varn {

namespace {

// Cells 0..5 each add one character: a one-character cell as it is, any other cell "?". Cell 6
// adds its first character, or nothing when it is empty. For example,
// {"0","1","2","34","5","6","."} gives "012?56.". A row of fewer than seven cells gives a shorter
// string.
QString captions(const QStringList& cells)
{
    QString s;
    for (int i = 0; i < cells.size() && i < 7; ++i) {
        if (i == 6)
            s += cells.at(i).left(1);
        else
            s += cells.at(i).size() == 1 ? cells.at(i) : QStringLiteral("?");
    }
    return s;
}

} // namespace

EncoderInput_J8 fEncoderInput_J8(const SettingsJ8& s)
{
    EncoderInput_J8 in;
// Expands once per entry of VARN_J8_OPTION_BYTES and copies that byte under the same name; the
// second argument is not used here.
#define VARN_J8_COPY_BYTE(byte, list) in.byte = s.byte;
    VARN_J8_OPTION_BYTES(VARN_J8_COPY_BYTE)
#undef VARN_J8_COPY_BYTE
    in.nFuncGroup_J8 = s.nFuncGroup_J8;
    in.nChannelBKind_J8 = s.nChannelBKind_J8;
    in.nDualFunc_J8 = s.nDualFunc_J8;
    in.nDualCounterType_J8 = s.nDualCounterType_J8;
    in.nPowerSaving_J8 = s.nPowerSaving_J8;
    in.nKeyProtect = s.nKeyProtect;

    in.lblTimerSettingA = captions(s.row(RowJ8::lblTimerSettingA));
    in.lblHoldTimeA = captions(s.row(RowJ8::lblHoldTimeA));
    in.lblCounterSettingB = captions(s.row(RowJ8::lblCounterSettingB));
    in.lblHoldCounterB = captions(s.row(RowJ8::lblHoldCounterB));
    in.lblMagnificationB = captions(s.row(RowJ8::lblMagnificationB));
    in.lblCounterSettingB_F = captions(s.row(RowJ8::lblCounterSettingB_F));
    in.lblHoldCounterB_F = captions(s.row(RowJ8::lblHoldCounterB_F));
    in.lblMagnificationB_F = captions(s.row(RowJ8::lblMagnificationB_F));
    in.lblTimerSetting_T_Dual_0 = captions(s.row(RowJ8::lblTimerSetting_T_Dual_0));
    in.lblTimerSetting_T_Dual_1 = captions(s.row(RowJ8::lblTimerSetting_T_Dual_1));
    in.lblHoldTime_T_Dual_0 = captions(s.row(RowJ8::lblHoldTime_T_Dual_0));
    in.lblHoldTime_T_Dual_1 = captions(s.row(RowJ8::lblHoldTime_T_Dual_1));
    in.lblCounterSetting_C_Dual_0 = captions(s.row(RowJ8::lblCounterSetting_C_Dual_0));
    in.lblHoldCounter_C_Dual_0 = captions(s.row(RowJ8::lblHoldCounter_C_Dual_0));
    in.lblCounterSetting_C_Dual_1 = captions(s.row(RowJ8::lblCounterSetting_C_Dual_1));
    in.lblHoldCounter_C_Dual_1 = captions(s.row(RowJ8::lblHoldCounter_C_Dual_1));
    in.lblCounterSettingA_Dual_F = captions(s.row(RowJ8::lblCounterSettingA_Dual_F));
    in.lblCounterSettingB_Dual_F = captions(s.row(RowJ8::lblCounterSettingB_Dual_F));
    in.lblHoldCounterB_Dual_F = captions(s.row(RowJ8::lblHoldCounterB_Dual_F));
    return in;
}

} // namespace varn
