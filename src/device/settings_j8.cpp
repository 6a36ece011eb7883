/*
 * Gives each RowJ8 digit row its name, and sorts a count input mode into one of four groups.
 */
#include "device/settings_j8.h"

namespace varn {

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
    // The name is looked up by the index that fRowIndex returns, so kNames must follow that order.
    // An index outside 0..kRowCountJ8-1 gives an empty name.
    const int i = fRowIndex(row);
    return (i >= 0 && i < kRowCountJ8) ? QString::fromLatin1(kNames[i]) : QString();
}

int fInputGroup_J8(int inputMode)
{
    // Modes pair up: 0 and 2 go to group 0, 1 and 6 to 1, 3 and 5 to 3, and 4 and 7 to 4. Any
    // other mode falls to group 0, the same as mode 0.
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
