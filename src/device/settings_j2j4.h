#pragma once
// The settings of the timer/counter window as one value: the timer set and
// the counter set as the encoders read them (option bytes by their names,
// each digit row as the captions of its elements), and the digit rows by
// name. The window owns one and keeps it current; the seam hands a copy to
// the transfers, which then never touch a widget.
#include "device/encoders_timer_counter.h"

#include <QString>

namespace varn {

// The dual counter's SUB input offers only the output codes from 8 on, at
// list positions 0..3: its output byte holds the position plus this.
constexpr int kSubOffset = 8;

// ====================================================================
// The digit rows. A numeric setting lives only in the captions of its
// row: elements 0..5 are its digits, most significant first ("-" in
// element 0 of a negative set value), element 6 the separator.
// ====================================================================
enum class RowJ2J4 {
    // Timer set.
    lblTimerSetting_A_J2, // set value (cycle time in output mode Z)
    lblHoldTime_A_J2,     // output time
    lblDutyRatio_A_J2,    // ON duty ratio in elements 3..5
    lblSettingValueOFF_B_J2,
    lblSettingValueON_B_J2,
    lblSV1_C_J2,
    lblSV2_C_J2,
    // Counter set.
    lblMagnification_Comm_J4, // prescale
    lblHoldCounter_1st_J4,
    lblCounterSetting_1st_J4,
    lblHoldCounter_2nd_1_J4,
    lblHoldCounter_2nd_2_J4,
    lblCounterSetting_2nd_1_J4,
    lblCounterSetting_2nd_2_J4,
    lblHoldCounter_batch_J4,
    lblCounterSetting_batch_1_J4,
    lblCounterSetting_batch_2_J4, // batch value
    lblAuto2ZeroTime_freq_J4,
    lblDelay2StartTime_freq_J4,
    lblCounterSetting_freq_1_J4,
    lblCounterSetting_freq_2_J4,
};
constexpr int kRowsJ2J4 = 21;

// The row's name, which is also the object name of its widget.
QString fRowName(RowJ2J4 row);

// Both sets at one moment; nFuncMode (in both) says which one is edited.
struct SettingsJ2J4 {
    EncoderInput_J2 timer;
    EncoderInput_J4 counter;
};

} // namespace varn
