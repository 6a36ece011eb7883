#pragma once
// The timer set of the timer/counter window (functions 0..2): the pane
// picMode_J2, its three function panels and its common column, with the
// option lists, digit rows and caption labels on them, the set's defaults,
// the lists' handlers and the set's settings-image body.
//
// Every list handler stores its list's position in the option byte (see
// settings_model_j4.h) and marks the settings changed when the position
// differs from the stored byte. The handlers run when the operator picks an
// entry and whenever code sets a list's position (defaults, loader, refresh
// after a transfer), so each run rebuilds its dependent controls from the
// stored byte alone.
//
// Where the code lives:
//   timer_set_pane.cpp    the pane's layout, captions and function panels
//   timer_set.cpp         defaults and list handlers
//   settings_body_j2.cpp  the settings-image body
#include "base/shared_state.h"
#include "editor_common/DigitLabelEditor.h"
#include "editor_timer_counter/set_pane.h"
#include "editor_timer_counter/settings_model_j4.h"
#include "platform/controls.h"

#include <QLabel>
#include <QWidget>

#include <cstdint>

namespace varn {

class TimerSetPane_J2 : public QWidget {
    Q_OBJECT
public:
    TimerSetPane_J2(OutputDiagrams& diagrams, QWidget* parent);

    // Function panels and the common column.
    QWidget* picTimer_J2_A = nullptr; // function 0 timer
    QWidget* picTimer_J2_B = nullptr; // function 1 twin timer
    QWidget* picTimer_J2_C = nullptr; // function 2 2-stage timer
    QWidget* picCommon_J2 = nullptr;

    // Caption labels.
    QLabel* lblTimerRange_A_J2 = nullptr;
    QLabel* lblTimerDir_A_J2 = nullptr;
    QLabel* lblOutputMode_A_J2 = nullptr;
    QLabel* lblOutputMode2_A_J2 = nullptr; // "Output Time :"
    QLabel* lblSetValue_A_J2 = nullptr;    // "Set Value :" or "Cycle time :"
    QLabel* lblRatio_A_J2 = nullptr;       // "ON Duty Ratio :"
    QLabel* lblTimerRange1_B_J2 = nullptr;
    QLabel* lblTimerRange2_B_J2 = nullptr;
    QLabel* lblTimerDir_B_J2 = nullptr;
    QLabel* lblOutputMode_B_J2 = nullptr;
    QLabel* lblSetValue1_B_J2 = nullptr;
    QLabel* lblSetValue2_B_J2 = nullptr;
    QLabel* lblTimerRange_C_J2 = nullptr;
    QLabel* lblSettingMode_C_J2 = nullptr;
    QLabel* lblOutputMode_C_J2 = nullptr;
    QLabel* lblSetValue1_C_J2 = nullptr;
    QLabel* lblSetValue2_C_J2 = nullptr;
    QLabel* lblInputWidth_J2 = nullptr;
    QLabel* lblInputMethod_J2 = nullptr;
    QLabel* lblKeyProtect_J2 = nullptr;

    // Option lists.
    platform::ListBox* cboSGWidth_All_J2 = nullptr;
    platform::ListBox* cboInputMethod_All_J2 = nullptr;
    platform::ListBox* cboKP_All_J2 = nullptr;
    platform::ListBox* cboTimerRange_A_J2 = nullptr;
    platform::ListBox* cboTimerDirection_A_J2 = nullptr;
    platform::ListBox* cboOutputMode_A_J2 = nullptr;
    platform::ListBox* cboTimerRangeOFF_B_J2 = nullptr;
    platform::ListBox* cboTimerRangeON_B_J2 = nullptr;
    platform::ListBox* cboTimerDirection_B_J2 = nullptr;
    platform::ListBox* cboOutputMode_B_J2 = nullptr;
    platform::ListBox* cboSettingMode_C_J2 = nullptr;
    platform::ListBox* cboTimerRange_C_J2 = nullptr;
    platform::ListBox* cboOutputMode_C_J2 = nullptr;

    // Digit rows.
    DigitLabelEditor* lblTimerSetting_A_J2 = nullptr; // set value (cycle time in output mode Z)
    DigitLabelEditor* lblHoldTime_A_J2 = nullptr;     // output time
    DigitLabelEditor* lblDutyRatio_A_J2 = nullptr;    // ON duty ratio in elements 3..5
    DigitLabelEditor* lblSettingValueOFF_B_J2 = nullptr;
    DigitLabelEditor* lblSettingValueON_B_J2 = nullptr;
    DigitLabelEditor* lblSV1_C_J2 = nullptr;
    DigitLabelEditor* lblSV2_C_J2 = nullptr;

    // The digit row of an id; nullptr for a row of the counter set.
    DigitLabelEditor* digitRow(RowJ2J4 id) const;

    // The caption labels and the word lists in the user's language.
    void LoadCaptions_J2();

    // The pane's part of choosing function n (0..2): its panel shows.
    void showFunctionPanel(int n);
    // The list that takes the focus when function n is chosen.
    platform::ListBox* firstList(int n) const;

    // ================================================================
    // Defaults (timer_set.cpp). Each first puts its lists at entry 0
    // (running their handlers when the position changes), then sets the
    // bytes itself, so the state afterwards is the same whether or not a
    // handler ran.
    // ================================================================
    void SetDefaults_J2();
    void SetDefaults_A_J2();
    void SetDefaults_B_J2();
    void SetDefaults_C_J2();
    void SetDefaults_Common_J2();

    // ================================================================
    // List handlers (timer_set.cpp).
    // ================================================================
    void cboSGWidth_All_J2_Click();
    void cboInputMethod_All_J2_Click();
    void cboKP_All_J2_Click();
    void cboTimerRange_A_J2_Click();
    void cboTimerDirection_A_J2_Click();
    void cboOutputMode_A_J2_Click();
    void cboTimerRangeOFF_B_J2_Click();
    void cboTimerRangeON_B_J2_Click();
    void cboTimerDirection_B_J2_Click();
    void cboOutputMode_B_J2_Click();
    void cboSettingMode_C_J2_Click();
    void cboTimerRange_C_J2_Click();
    void cboOutputMode_C_J2_Click();

    // The output time's release: in the repeat-cycle modes its diagram has
    // a variant for an output time of zero.
    void lblHoldTime_A_J2_MouseUp(int Index, int Button);

    // ================================================================
    // The set's settings-image body (settings_body_j2.cpp).
    // ================================================================
    // Whether an image's body holds only what the layout allows, so that
    // it can be applied whole.
    static bool fBodyAllowed_J2(const SettingsImage& image);
    // Writes the body's cells; false when a digit row has an empty caption.
    bool fPutBody_J2(SettingsImage& image) const;
    // Applies the body's lists and rows (not the function, not key
    // protection: they belong to the window). False when a list lacks an
    // entry the image names.
    bool fApplyBody_J2(const SettingsImage& image);
    // After a load: the duty ratio's hundreds digit and the diagram of
    // `function` in line with the captions now shown.
    void fShowLoadedDiagram_J2(int function);

private:
    // The timer's diagram variant: 1 in the repeat-cycle output modes with
    // an output time that is not zero, else 0.
    int holdTimeFlag() const;

    OutputDiagrams& m_diagrams;
};

// Fills nSettingImage with the envelope and the timer set's body of the
// loaded window. 0, or 15 when a caption is empty or no window is loaded.
std::int16_t fSaveSetting_J2();
// Applies an image to the timer set of the window (loading it when
// needed). The whole image is checked first: a value the layout does not
// allow returns `code` with nothing applied and no window shown.
std::int16_t fLoadSetting_J2(const SettingsImage& image, std::int16_t code);

} // namespace varn
