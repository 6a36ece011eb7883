/*
 * Gives each RowJ2J4 digit row its name, which the header says is also the object name of the
 * row's widget.
 */
#include "device/settings_j2j4.h"

#include <array>

namespace varn {

QString fRowName(RowJ2J4 row)
{
    // In the order of RowJ2J4.
    static const std::array<const char*, kRowsJ2J4> names {
        "lblTimerSetting_A_J2",
        "lblHoldTime_A_J2",
        "lblDutyRatio_A_J2",
        "lblSettingValueOFF_B_J2",
        "lblSettingValueON_B_J2",
        "lblSV1_C_J2",
        "lblSV2_C_J2",
        "lblMagnification_Comm_J4",
        "lblHoldCounter_1st_J4",
        "lblCounterSetting_1st_J4",
        "lblHoldCounter_2nd_1_J4",
        "lblHoldCounter_2nd_2_J4",
        "lblCounterSetting_2nd_1_J4",
        "lblCounterSetting_2nd_2_J4",
        "lblHoldCounter_batch_J4",
        "lblCounterSetting_batch_1_J4",
        "lblCounterSetting_batch_2_J4",
        "lblAuto2ZeroTime_freq_J4",
        "lblDelay2StartTime_freq_J4",
        "lblCounterSetting_freq_1_J4",
        "lblCounterSetting_freq_2_J4",
    };
    // The enumerator's value is the index, so the names above must stay in the order of RowJ2J4,
    // one per row.
    const auto i = static_cast<std::size_t>(row);
    // A value past the 21 rows gets an empty name instead of an out-of-range read; for example,
    // row 21 gives "".
    return i < names.size() ? QString::fromLatin1(names[i]) : QString();
}

} // namespace varn
