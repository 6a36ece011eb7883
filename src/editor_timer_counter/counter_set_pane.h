#pragma once
// The counter set of the timer/counter window (functions 3..8): the pane
// picMode_J4, its four function panels and its common column, with the
// option lists, digit rows and caption labels on them, the set's defaults,
// the lists' handlers and the set's settings-image body.
//
// Every list handler stores its list's position in the option byte (see
// settings_model_j4.h) and marks the settings changed when the byte
// changes; the decimal-point, input-mode and output-mode handlers also keep
// the controls that depend on their list in line (the output list's
// entries, the output-time rows, negative set values, set-value layouts,
// diagrams).
//
// Where the code lives:
//   counter_set_pane.cpp  the pane's layout, captions, list entries and
//                         function panels
//   counter_set.cpp       defaults and list handlers
//   settings_body_j4.cpp  the settings-image body
#include "base/shared_state.h"
#include "editor_common/DigitLabelEditor.h"
#include "editor_timer_counter/set_pane.h"
#include "editor_timer_counter/settings_model_j4.h"
#include "platform/controls.h"

#include <QLabel>
#include <QStringList>
#include <QWidget>

#include <cstdint>

namespace varn {

class CounterSetPane_J4 : public QWidget {
    Q_OBJECT
public:
    CounterSetPane_J4(OutputDiagrams& diagrams, QWidget* parent);

    // Function panels, the common column, and the box of the batch value.
    QWidget* picTimer_J4_1st_total = nullptr;  // functions 3 and 5
    QWidget* picTimer_J4_2nd = nullptr;        // function 4
    QWidget* picTimer_J4_batch_dual = nullptr; // functions 6 and 7
    QWidget* picTimer_J4_freq = nullptr;       // function 8
    QWidget* picCommon_J4 = nullptr;
    QWidget* picBatch = nullptr; // the batch value's row (function 6 only)

    // Caption labels.
    QLabel* lblInputMode_J4_1st = nullptr;
    QLabel* lblOutputMode_J4_1st = nullptr;
    QLabel* lblOutputTime_J4_1st = nullptr;
    QLabel* lblSetValue_J4_1st = nullptr;
    QLabel* lblInputMode_2nd_J4 = nullptr;
    QLabel* lblOutputMode_2nd_J4 = nullptr;
    QLabel* lblOutputTime1_2nd_J4 = nullptr;
    QLabel* lblOutputTime2_2nd_J4 = nullptr;
    QLabel* lblSetValue1_2nd_J4 = nullptr;
    QLabel* lblSetValue2_2nd_J4 = nullptr;
    QLabel* lblInputMode_batch_J4 = nullptr;
    QLabel* lblOutputMode_batch_J4 = nullptr;
    QLabel* lblOutputTime_batch_J4 = nullptr;
    QLabel* lblSetValue1_batch_J4 = nullptr;
    QLabel* lblBatch = nullptr; // "Set Value ( Batch ) :"
    QLabel* lblOutputMode_J4_freq = nullptr;
    QLabel* lblAvg_J4_freq = nullptr;
    QLabel* lblAutoZero_J4_freq = nullptr;
    QLabel* lblStartupTime_J4_freq = nullptr;
    QLabel* lblSetValue1_J4_freq = nullptr;
    QLabel* lblSetValue2_J4_freq = nullptr;
    QLabel* lblCountSpeed_J4 = nullptr;
    QLabel* lblDotAdj_J4 = nullptr;
    QLabel* lblPreScale_J4 = nullptr;
    QLabel* lblInputMethod_J4 = nullptr;
    QLabel* lblKPLevel_J4 = nullptr;
    QLabel* lblSGWidth_Comm_J4 = nullptr;

    // Option lists.
    platform::ListBox* cboMaxFreq_Comm_J4 = nullptr;
    platform::ListBox* cboDotAdj_Comm_J4 = nullptr;
    platform::ListBox* cboInputMethod_Comm_J4 = nullptr;
    platform::ListBox* cboKP_Comm_J4 = nullptr;
    platform::ListBox* cboSGWidth_Comm_J4 = nullptr;
    platform::ListBox* cboCountInputMode_1st_J4 = nullptr;
    platform::ListBox* cboOutputMode_1st_J4 = nullptr;
    platform::ListBox* cboCountInputMode_2nd_J4 = nullptr;
    platform::ListBox* cboOutputMode_2nd_J4 = nullptr;
    platform::ListBox* cboCountInputMode_batch_J4 = nullptr;
    platform::ListBox* cboOutputMode_batch_J4 = nullptr;
    platform::ListBox* cboOutputMode_freq_J4 = nullptr;
    platform::ListBox* cboSampleAvg_freq_J4 = nullptr;

    // Digit rows.
    DigitLabelEditor* lblMagnification_Comm_J4 = nullptr; // prescale
    DigitLabelEditor* lblCounterSetting_1st_J4 = nullptr;
    DigitLabelEditor* lblHoldCounter_1st_J4 = nullptr;
    DigitLabelEditor* lblCounterSetting_2nd_1_J4 = nullptr;
    DigitLabelEditor* lblCounterSetting_2nd_2_J4 = nullptr;
    DigitLabelEditor* lblHoldCounter_2nd_1_J4 = nullptr;
    DigitLabelEditor* lblHoldCounter_2nd_2_J4 = nullptr;
    DigitLabelEditor* lblCounterSetting_batch_1_J4 = nullptr;
    DigitLabelEditor* lblCounterSetting_batch_2_J4 = nullptr; // batch value, inside picBatch
    DigitLabelEditor* lblHoldCounter_batch_J4 = nullptr;
    DigitLabelEditor* lblCounterSetting_freq_1_J4 = nullptr;
    DigitLabelEditor* lblCounterSetting_freq_2_J4 = nullptr;
    DigitLabelEditor* lblAuto2ZeroTime_freq_J4 = nullptr;
    DigitLabelEditor* lblDelay2StartTime_freq_J4 = nullptr;

    // The digit row of an id; nullptr for a row of the timer set.
    DigitLabelEditor* digitRow(RowJ2J4 id) const;

    // The caption labels in the user's language (the lists hold codes,
    // which read the same in every language).
    void LoadCaptions_J4();

    // The pane's part of choosing function n (3..8). Before the function
    // changes (nFuncMode still holds the one in force): the counting speed
    // and signal-width rows of the tachometer, and the lists of the batch
    // and dual counters' shared panel. After the defaults: the panel of
    // the function and the batch value's row.
    void prepareFunction(int n);
    void showFunctionPanel(int n);
    // The list that takes the focus when function n is chosen.
    platform::ListBox* firstList(int n) const;

    // The entries of the counters' output lists: codes 0..7, the codes
    // 8..11 that the Up/Down inputs add, the dual counter's list with ADD
    // (all twelve) and with SUB (codes 8..11 at positions 0..3).
    enum class OutputEntries { Short, UpDown, DualAdd, DualSub };
    static const QStringList& fOutputEntries(OutputEntries which);

    // ================================================================
    // Defaults (counter_set.cpp)
    // ================================================================
    void SetDefaults_J4();
    void SetDefaults_1st_J4();
    void SetDefaults_2nd_J4();
    void SetDefaults_batch_J4();
    void SetDefaults_freq_J4();
    void SetDefaults_Common_J4();

    // ================================================================
    // List handlers (counter_set.cpp)
    // ================================================================
    void cboDotAdj_Comm_J4_Click();
    void cboInputMethod_Comm_J4_Click();
    void cboKP_Comm_J4_Click();
    void cboMaxFreq_Comm_J4_Click();
    void cboSGWidth_Comm_J4_Click();
    void cboCountInputMode_1st_J4_Click();
    void cboOutputMode_1st_J4_Click();
    void cboCountInputMode_2nd_J4_Click();
    void cboOutputMode_2nd_J4_Click();
    void cboCountInputMode_batch_J4_Click();
    void cboOutputMode_batch_J4_Click();
    void cboOutputMode_freq_J4_Click();
    void cboSampleAvg_freq_J4_Click();

    // The controls that follow the decimal point or an output mode (set-value
    // layouts, output-time rows, negative set values, diagrams), brought in
    // line with the stored byte. The handlers call them after storing; the
    // refresh after a transfer calls them with keepDigits, so that it
    // re-derives enabled states, layouts and diagrams without rewriting a
    // value that was just loaded or read from the instrument.
    void fFollowDotAdj_J4();
    void fFollowOutputMode_1st_J4(bool keepDigits);
    void fFollowOutputMode_2nd_J4(bool keepDigits);
    void fFollowOutputMode_batch_J4(bool keepDigits);

    // ================================================================
    // The set's settings-image body (settings_body_j4.cpp)
    // ================================================================
    // Whether an image's body holds only what the layout allows, so that
    // it can be applied whole.
    static bool fBodyAllowed_J4(const SettingsImage& image);
    // Writes the body's cells; false when a digit row has an empty caption.
    bool fPutBody_J4(SettingsImage& image) const;
    // Applies the body's lists and rows (not the function, not key
    // protection: they belong to the window). False when a list lacks an
    // entry the image names.
    bool fApplyBody_J4(const SettingsImage& image);

private:
    OutputDiagrams& m_diagrams;
};

// Fills nSettingImage with the envelope and the counter set's body (every
// panel, whatever the function). 0, or 15 when a caption is empty or no
// window is loaded.
std::int16_t fSaveSetting_J4();
// Applies an image to the counter set of the window (loading it when
// needed). The whole image is checked first: a value the layout does not
// allow returns `code` with nothing applied and no window shown.
std::int16_t fLoadSetting_J4(const SettingsImage& image, std::int16_t code);

} // namespace varn
