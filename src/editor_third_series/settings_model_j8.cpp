#include "editor_third_series/settings_model_j8.h"

#include "editor_third_series/frmModeSetting_J8.h"

namespace varn {

#define VARN_J8_DEFINE_BYTE(byte, list) std::uint8_t byte = 0;
VARN_J8_OPTION_BYTES(VARN_J8_DEFINE_BYTE)
#undef VARN_J8_DEFINE_BYTE

std::uint8_t nFuncGroup_J8 = 0;
std::uint8_t nChannelBKind_J8 = 0;
std::uint8_t nDualFunc_J8 = 0;
std::uint8_t nDualCounterType_J8 = 0;
std::uint8_t nPowerSaving_J8 = 0;

void fResetSettingsModel_J8()
{
#define VARN_J8_RESET_BYTE(byte, list) byte = 0;
    VARN_J8_OPTION_BYTES(VARN_J8_RESET_BYTE)
#undef VARN_J8_RESET_BYTE
    nFuncGroup_J8 = 0;
    nChannelBKind_J8 = 0;
    nDualFunc_J8 = 0;
    nDualCounterType_J8 = 0;
    nPowerSaving_J8 = 0;
}

QString fRowName(RowJ8 row)
{
    // In the order of RowJ8.
    static const char* const kNames[kRowCountJ8] = {
        "lblTimerSettingA",
        "lblHoldTimeA",
        "lblMagnificationB",
        "lblHoldCounterB",
        "lblCounterSettingB",
        "lblMagnificationB_F",
        "lblHoldCounterB_F",
        "lblCounterSettingB_F",
        "lblCounterSetting_C_Dual_0",
        "lblHoldCounter_C_Dual_0",
        "lblCounterSetting_C_Dual_1",
        "lblHoldCounter_C_Dual_1",
        "lblTimerSetting_T_Dual_0",
        "lblHoldTime_T_Dual_0",
        "lblTimerSetting_T_Dual_1",
        "lblHoldTime_T_Dual_1",
        "lblCounterSettingA_Dual_F",
        "lblCounterSettingB_Dual_F",
        "lblHoldCounterB_Dual_F",
    };
    const int i = fRowIndex(row);
    return (i >= 0 && i < kRowCountJ8) ? QString::fromLatin1(kNames[i]) : QString();
}

QStringList fRowCaptions(RowJ8 row)
{
    QStringList out;
    const frmModeSetting_J8* w = frmModeSetting_J8::instance();
    const DigitLabelEditor* d = w ? w->row(row) : nullptr;
    if (!d)
        return out;
    for (int i = 0; i < DigitLabelEditor::kElements; ++i)
        out << d->caption(i);
    return out;
}

SettingsJ8 fCurrentSettings_J8(bool withCaptions)
{
    SettingsJ8 s;
#define VARN_J8_COPY_BYTE(byte, list) s.byte = ::varn::byte;
    VARN_J8_OPTION_BYTES(VARN_J8_COPY_BYTE)
#undef VARN_J8_COPY_BYTE
    s.nFuncGroup_J8 = nFuncGroup_J8;
    s.nChannelBKind_J8 = nChannelBKind_J8;
    s.nDualFunc_J8 = nDualFunc_J8;
    s.nDualCounterType_J8 = nDualCounterType_J8;
    s.nPowerSaving_J8 = nPowerSaving_J8;
    s.nKeyProtect = nKeyProtect;
    s.nMacTypeCode = nMacTypeCode;
    for (int i = 0; withCaptions && i < kRowCountJ8; ++i)
        s.rows[static_cast<std::size_t>(i)] = fRowCaptions(static_cast<RowJ8>(i));
    return s;
}

int fInputGroup_J8(int inputMode)
{
    switch (inputMode) {
    case 0:
    case 2: return 0;
    case 3:
    case 5: return 3;
    case 1:
    case 6: return 1;
    case 4:
    case 7: return 4;
    default: return 0;
    }
}

} // namespace varn
