#pragma once
// The nine channel panels of the third-series window, each a pane (see
// pane_j8.h). A function configuration shows one panel of each column.
#include "editor_third_series/pane_j8.h"

namespace varn {

// ---------------------------------------------------------------------
// Channel A (panes_channel_a_j8.cpp).
// ---------------------------------------------------------------------

// The timer.
class TimerPaneJ8 : public PaneJ8 {
public:
    TimerPaneJ8(DiagramsJ8& diagrams, QWidget* parent);
    void refresh() override;
    QWidget* firstControl() const override { return cboCountModeA; }

    void SetDefaults_TimerA_J8() { setDefaults(); }
    void cboCountModeA_Click();
    void cboCountDirectionA_Click();
    void cboOutputModeA_Click();

private:
    // The set value reads dddd.dd in range 0, a whole number in the others.
    FieldJ8 fieldOf(const DigitLabelEditor* row, RowDefaultJ8 kind, const SettingsImage& image) const override;
    QLabel *lblTimeRange_ST_A = nullptr, *lblCountDir_ST_A = nullptr, *lblOutputMode_ST_A = nullptr;
    QLabel *lblSetValue_ST_A = nullptr, *lblOutputTime2_ST_A = nullptr;
    platform::ListBox *cboCountModeA = nullptr, *cboCountDirectionA = nullptr, *cboOutputModeA = nullptr;
    DigitLabelEditor *lblTimerSettingA = nullptr, *lblHoldTimeA = nullptr;
};

// Counter A of the counter pair. Its input and speed rows belong to two
// 1-stage counters only; they hold one fixed entry each and no byte.
class CounterPairAPaneJ8 : public PaneJ8 {
public:
    CounterPairAPaneJ8(DiagramsJ8& diagrams, QWidget* parent);
    void refresh() override;
    QWidget* firstControl() const override { return cboOutputMode_C_Dual_0; }
    // Shows or hides the input and speed rows.
    void showPairRows(bool on);

    void cboOutputMode_C_Dual_0_Click();

private:
    QLabel *lblOutputMode_DC_A = nullptr, *lblSetValue_DC_A = nullptr, *lblOutputTime_DC_A = nullptr;
    QLabel *lblCountInputMode_C_Dual_0 = nullptr, *lblMaxFreq_C_Dual_0 = nullptr;
    platform::ListBox *cboOutputMode_C_Dual_0 = nullptr, *cboCountInputMode_C_Dual_0 = nullptr;
    platform::ListBox* cboMaxFreq_C_Dual_0 = nullptr;
    DigitLabelEditor *lblCounterSetting_C_Dual_0 = nullptr, *lblHoldCounter_C_Dual_0 = nullptr;
};

// Timer_0 of the 2-stage timer.
class DualTimerAPaneJ8 : public PaneJ8 {
public:
    DualTimerAPaneJ8(DiagramsJ8& diagrams, QWidget* parent);
    void refresh() override;
    QWidget* firstControl() const override { return cboOutputMode_T_Dual_0; }

    void cboOutputMode_T_Dual_0_Click();

private:
    QLabel *lblOutputMode_DT_A = nullptr, *lblSetting_0 = nullptr, *lblOutputMode2_DT_A = nullptr;
    platform::ListBox* cboOutputMode_T_Dual_0 = nullptr;
    DigitLabelEditor *lblTimerSetting_T_Dual_0 = nullptr, *lblHoldTime_T_Dual_0 = nullptr;
};

// Set value 1 of the two-set-value tachometer.
class DualTachoAPaneJ8 : public PaneJ8 {
public:
    DualTachoAPaneJ8(DiagramsJ8& diagrams, QWidget* parent);
    void refresh() override;
    QWidget* firstControl() const override { return cboOutputModeA_Dual_F; }

    void cboOutputModeA_Dual_F_Click();

private:
    QLabel *lblOutput_DF_A = nullptr, *lblSetValue_DF_A = nullptr;
    platform::ListBox* cboOutputModeA_Dual_F = nullptr;
    DigitLabelEditor* lblCounterSettingA_Dual_F = nullptr;
};

// ---------------------------------------------------------------------
// Channel B (panes_channel_b_j8.cpp).
// ---------------------------------------------------------------------

// The 1-stage counter.
class CounterPaneJ8 : public PaneJ8 {
public:
    CounterPaneJ8(DiagramsJ8& diagrams, QWidget* parent);
    void refresh() override;

    void cboCountInputModeB_Click();
    void cboDotAdjB_Click();
    void cboMaxFreqB_Click();
    void cboOutputModeB_Click();

private:
    // The set value reads by the decimal point.
    FieldJ8 fieldOf(const DigitLabelEditor* row, RowDefaultJ8 kind, const SettingsImage& image) const override;
    QLabel *lblInputMode_SC_B = nullptr, *lblDotAdj_SC_B = nullptr, *lblCountSpeed_SC_B = nullptr;
    QLabel *lblOutputMode_SC_B = nullptr, *lblPrescale_SC_B = nullptr, *lblOutputTime_SC_B = nullptr;
    QLabel* lblSetValue_SC_B = nullptr;
    platform::ListBox *cboCountInputModeB = nullptr, *cboDotAdjB = nullptr, *cboMaxFreqB = nullptr;
    platform::ListBox* cboOutputModeB = nullptr;
    DigitLabelEditor *lblMagnificationB = nullptr, *lblHoldCounterB = nullptr, *lblCounterSettingB = nullptr;
};

// The tachometer.
class TachoPaneJ8 : public PaneJ8 {
public:
    TachoPaneJ8(DiagramsJ8& diagrams, QWidget* parent);
    void refresh() override;

    void cboSampleAvgB_F_Click();
    void cboDotAdjB_F_Click();
    void cboMaxFreqB_F_Click();
    void cboOutputModeB_F_Click();

private:
    // The set value reads by the decimal point.
    FieldJ8 fieldOf(const DigitLabelEditor* row, RowDefaultJ8 kind, const SettingsImage& image) const override;
    QLabel *lblAvg_SF_B = nullptr, *lblDotAdj_SF_B = nullptr, *lblOutputMode_SF_B = nullptr;
    QLabel *lblCountSpeed_SF_B = nullptr, *lblMagnification2_SF_B = nullptr, *lblStartupTime_B_F = nullptr;
    QLabel* lblSetValue_B_F = nullptr;
    platform::ListBox *cboSampleAvgB_F = nullptr, *cboDotAdjB_F = nullptr, *cboOutputModeB_F = nullptr;
    platform::ListBox* cboMaxFreqB_F = nullptr;
    DigitLabelEditor *lblMagnificationB_F = nullptr, *lblHoldCounterB_F = nullptr, *lblCounterSettingB_F = nullptr;
};

// Counter B of the counter pair.
class CounterPairBPaneJ8 : public PaneJ8 {
public:
    CounterPairBPaneJ8(DiagramsJ8& diagrams, QWidget* parent);
    void refresh() override;
    // Refills the speed and output lists for the pair's sub-type 0..2 and
    // sets them to the first entry: the lists' handlers store the new bytes
    // (and mark a change when they differ).
    void fillForType(int t);

    void cboCountInputMode_C_Dual_1_Click();
    void cboMaxFreq_C_Dual_1_Click();
    void cboOutputMode_C_Dual_1_Click();

private:
    // The batch counter's output is stored as its code.
    int entryOf(const platform::ListBox* list, const SettingsImage& image, int pos) const override;
    QLabel *lblInputMode_DC_B = nullptr, *lblCountSpeed_DC_B = nullptr, *lblOutputMode_DC_B = nullptr;
    QLabel *lblSetValue_DC_B = nullptr, *lblOutputTime_DC_B = nullptr;
    platform::ListBox *cboCountInputMode_C_Dual_1 = nullptr, *cboMaxFreq_C_Dual_1 = nullptr;
    platform::ListBox* cboOutputMode_C_Dual_1 = nullptr;
    DigitLabelEditor *lblCounterSetting_C_Dual_1 = nullptr, *lblHoldCounter_C_Dual_1 = nullptr;
};

// Timer_1 of the 2-stage timer.
class DualTimerBPaneJ8 : public PaneJ8 {
public:
    DualTimerBPaneJ8(DiagramsJ8& diagrams, QWidget* parent);
    void refresh() override;

    void cboOutputMode_T_Dual_1_Click();

private:
    QLabel *lblOutputMode_DT_B = nullptr, *lblSetValue_DT_B = nullptr, *lblOutputTime_DT_B = nullptr;
    platform::ListBox* cboOutputMode_T_Dual_1 = nullptr;
    DigitLabelEditor *lblTimerSetting_T_Dual_1 = nullptr, *lblHoldTime_T_Dual_1 = nullptr;
};

// The rest of the two-set-value tachometer.
class DualTachoBPaneJ8 : public PaneJ8 {
public:
    DualTachoBPaneJ8(DiagramsJ8& diagrams, QWidget* parent);
    void refresh() override;

    void cboSampleAvgB_Dual_F_Click();
    void cboMaxFreqB_Dual_F_Click();
    void cboOutputModeB_Dual_F_Click();

private:
    // Its lists are stored as decimal digits.
    int entryOf(const platform::ListBox* list, const SettingsImage& image, int pos) const override;
    QLabel *lblAvg_DF_B = nullptr, *lblCouttSpeed_DF_B = nullptr, *lblOutputMode_DF_B = nullptr;
    QLabel *lblSetValue_DF_B = nullptr, *lblStartupTime_DF_B = nullptr;
    platform::ListBox *cboSampleAvgB_Dual_F = nullptr, *cboMaxFreqB_Dual_F = nullptr;
    platform::ListBox* cboOutputModeB_Dual_F = nullptr;
    DigitLabelEditor *lblCounterSettingB_Dual_F = nullptr, *lblHoldCounterB_Dual_F = nullptr;
};

} // namespace varn
