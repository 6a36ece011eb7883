// The channel-A panels of the third-series window.
#include "editor_third_series/panels_j8.h"

#include "device/value_checks_j8.h"
#include "editor_common/list_helpers.h"

namespace varn {

// ---------------------------------------------------------------------
// The timer.
// ---------------------------------------------------------------------

TimerPaneJ8::TimerPaneJ8(DiagramsJ8& diagrams, QWidget* parent)
    : PaneJ8(diagrams, parent, "picST_A", 0)
{
    // Each row ties a caption and a control to one global setting byte, its click handler and its
    // image position; digit rows also carry a RowDefaultJ8 kind, which PaneJ8::fieldOf uses when
    // the value is read back and which fieldOf below overrides for the set value.
    buildRows({
        listRow(0, 156, &lblTimeRange_ST_A, "lblTimeRange_ST_A", &cboCountModeA, "cboCountModeA", fTimeRanges_J8(),
            &nTimeRangeA_J8, [this] { cboCountModeA_Click(); }, imageJ8::kPosTimeRangeA),
        wordRow(1, 157, &lblCountDir_ST_A, "lblCountDir_ST_A", &cboCountDirectionA, "cboCountDirectionA", 161, 162,
            &nCountDirectionA_J8, [this] { cboCountDirectionA_Click(); }, imageJ8::kPosCountDirectionA),
        wordRow(2, 158, &lblOutputMode_ST_A, "lblOutputMode_ST_A", &cboOutputModeA, "cboOutputModeA", 163, 170,
            &nOutputModeA_J8, [this] { cboOutputModeA_Click(); }, imageJ8::kPosOutputModeA),
        digitRow(3, 159, &lblSetValue_ST_A, "lblSetValue_ST_A", &lblTimerSettingA, "lblTimerSettingA",
            RowDefaultJ8::TimerValue, imageJ8::kPosTimerSettingA),
        digitRow(4, 160, &lblOutputTime2_ST_A, "lblOutputTime2_ST_A", &lblHoldTimeA, "lblHoldTimeA",
            RowDefaultJ8::OutputTime, imageJ8::kPosHoldTimeA),
    });
}

// Re-applies from the stored bytes what the click handlers apply on a change, so a loaded or reset
// configuration shows the same decimal point and enabled rows as one edited by hand.
void TimerPaneJ8::refresh()
{
    fLayoutDecimalPoint(nTimeRangeA_J8 == 0 ? 2 : 0, *lblTimerSettingA);
    // The hold-time row is usable only for the output modes that fTimerOutputHasTime accepts.
    enableRow(lblHoldTimeA, fTimerOutputHasTime(nOutputModeA_J8));
}

FieldJ8 TimerPaneJ8::fieldOf(const DigitLabelEditor* row, RowDefaultJ8 kind, const SettingsImage& image) const
{
    // The time range is taken from the image being read, not from nTimeRangeA_J8, so the format
    // follows the data it is read with: a range byte of 3 gives a whole number, while a range byte
    // of 0 falls through to the TimerValue default.
    if (row == lblTimerSettingA && fHexReading_J8(image, imageJ8::kPosTimeRangeA) != 0)
        return FieldJ8::Whole;
    return PaneJ8::fieldOf(row, kind, image);
}

void TimerPaneJ8::cboCountModeA_Click()
{
    // The byte is stored first because the decimal-point layout below reads the new range.
    fStoreListChoice(cboCountModeA, nTimeRangeA_J8);
    // Range 0 counts hundredths of a second (dddd.dd); the others whole
    // seconds, minutes or hours. The digits stay as they are.
    fLayoutDecimalPoint(nTimeRangeA_J8 == 0 ? 2 : 0, *lblTimerSettingA);
}

// The count direction changes neither the layout nor the picture, so only the byte is stored.
void TimerPaneJ8::cboCountDirectionA_Click() { fStoreListChoice(cboCountDirectionA, nCountDirectionA_J8); }

void TimerPaneJ8::cboOutputModeA_Click()
{
    // Stored first, since both the hold-row test and the picture depend on the new output mode.
    fStoreListChoice(cboOutputModeA, nOutputModeA_J8);
    enableRow(lblHoldTimeA, fTimerOutputHasTime(nOutputModeA_J8));
    m_diagrams.ShowDiagram_J8(DiagramJ8::TimerA);
}

// ---------------------------------------------------------------------
// Counter A of the counter pair.
// ---------------------------------------------------------------------

CounterPairAPaneJ8::CounterPairAPaneJ8(DiagramsJ8& diagrams, QWidget* parent)
    : PaneJ8(diagrams, parent, "picDC_A", 0)
{
    // The last two rows pass no byte pointer, no handler and position -1, so they only display;
    // the input row is built with 178 as both of its numbers, and the speed row holds only the
    // first speed.
    buildRows({
        wordRow(0, 158, &lblOutputMode_DC_A, "lblOutputMode_DC_A", &cboOutputMode_C_Dual_0, "cboOutputMode_C_Dual_0",
            300, 301, &nOutputMode_C_Dual_0_J8, [this] { cboOutputMode_C_Dual_0_Click(); },
                imageJ8::kPosOutputMode_C_Dual_0),
        digitRow(1, 159, &lblSetValue_DC_A, "lblSetValue_DC_A", &lblCounterSetting_C_Dual_0,
            "lblCounterSetting_C_Dual_0", RowDefaultJ8::Whole, imageJ8::kPosCounterSetting_C_Dual_0),
        digitRow(2, 160, &lblOutputTime_DC_A, "lblOutputTime_DC_A", &lblHoldCounter_C_Dual_0,
            "lblHoldCounter_C_Dual_0", RowDefaultJ8::OutputTime, imageJ8::kPosHoldCounter_C_Dual_0),
        wordRow(3, 172, &lblCountInputMode_C_Dual_0, "lblCountInputMode_C_Dual_0", &cboCountInputMode_C_Dual_0,
            "cboCountInputMode_C_Dual_0", 178, 178, nullptr, {}, -1),
        listRow(4, 174, &lblMaxFreq_C_Dual_0, "lblMaxFreq_C_Dual_0", &cboMaxFreq_C_Dual_0, "cboMaxFreq_C_Dual_0",
            { fSpeeds_J8().constFirst() }, nullptr, {}, -1),
    });
    // Hidden until two 1-stage counters are chosen.
    showPairRows(false);
}

// Only visibility changes; these rows hold no byte, so nothing is stored or marked as changed.
void CounterPairAPaneJ8::showPairRows(bool on)
{
    for (QWidget* w : std::initializer_list<QWidget*> {
             lblCountInputMode_C_Dual_0, cboCountInputMode_C_Dual_0, lblMaxFreq_C_Dual_0, cboMaxFreq_C_Dual_0 })
        w->setVisible(on);
}

void CounterPairAPaneJ8::refresh()
{
    // Here any nonzero output mode enables the hold row, whereas the single timer and counter ask
    // a helper function.
    enableRow(lblHoldCounter_C_Dual_0, nOutputMode_C_Dual_0_J8 != 0);
    // The set value is built with the Whole kind, and its separator element is switched off again
    // on every refresh.
    lblCounterSetting_C_Dual_0->setElementEnabled(DigitLabelEditor::kSeparator, false);
}

void CounterPairAPaneJ8::cboOutputMode_C_Dual_0_Click()
{
    fStoreListChoice(cboOutputMode_C_Dual_0, nOutputMode_C_Dual_0_J8);
    enableRow(lblHoldCounter_C_Dual_0, nOutputMode_C_Dual_0_J8 != 0);
    // Sub-type 2 gets the picture of counter A alone; every other sub-type shares the counter-pair
    // picture, which channel B's handlers also show.
    m_diagrams.ShowDiagram_J8(nDualCounterType_J8 == 2 ? DiagramJ8::SingleCounterA : DiagramJ8::CounterPair);
}

// ---------------------------------------------------------------------
// Timer_0 of the 2-stage timer.
// ---------------------------------------------------------------------

DualTimerAPaneJ8::DualTimerAPaneJ8(DiagramsJ8& diagrams, QWidget* parent)
    : PaneJ8(diagrams, parent, "picDT_A", 0)
{
    buildRows({
        wordRow(0, 158, &lblOutputMode_DT_A, "lblOutputMode_DT_A", &cboOutputMode_T_Dual_0, "cboOutputMode_T_Dual_0",
            300, 301, &nOutputMode_T_Dual_0_J8, [this] { cboOutputMode_T_Dual_0_Click(); },
                imageJ8::kPosOutputMode_T_Dual_0),
        digitRow(1, 159, &lblSetting_0, "lblSetting_0", &lblTimerSetting_T_Dual_0, "lblTimerSetting_T_Dual_0",
            RowDefaultJ8::Whole, imageJ8::kPosTimerSetting_T_Dual_0),
        digitRow(2, 160, &lblOutputMode2_DT_A, "lblOutputMode2_DT_A", &lblHoldTime_T_Dual_0, "lblHoldTime_T_Dual_0",
            RowDefaultJ8::OutputTime, imageJ8::kPosHoldTime_T_Dual_0),
    });
}

void DualTimerAPaneJ8::refresh()
{
    // Same rule as counter A: a nonzero mode enables the hold time, and the separator stays off
    // for the whole-number set value.
    enableRow(lblHoldTime_T_Dual_0, nOutputMode_T_Dual_0_J8 != 0);
    lblTimerSetting_T_Dual_0->setElementEnabled(DigitLabelEditor::kSeparator, false);
}

void DualTimerAPaneJ8::cboOutputMode_T_Dual_0_Click()
{
    fStoreListChoice(cboOutputMode_T_Dual_0, nOutputMode_T_Dual_0_J8);
    enableRow(lblHoldTime_T_Dual_0, nOutputMode_T_Dual_0_J8 != 0);
    // Both stages share one DualTimer picture, which the Timer_1 handler on channel B shows as
    // well.
    m_diagrams.ShowDiagram_J8(DiagramJ8::DualTimer);
}

// ---------------------------------------------------------------------
// Set value 1 of the two-set-value tachometer.
// ---------------------------------------------------------------------

DualTachoAPaneJ8::DualTachoAPaneJ8(DiagramsJ8& diagrams, QWidget* parent)
    : PaneJ8(diagrams, parent, "picDF_A", 0)
{
    // Only the output mode and set value 1 live here; averaging, speed, the second output and the
    // startup time are on DualTachoBPaneJ8.
    buildRows({
        wordRow(0, 158, &lblOutput_DF_A, "lblOutput_DF_A", &cboOutputModeA_Dual_F, "cboOutputModeA_Dual_F", 337, 338,
            &nOutputModeA_Dual_F_J8, [this] { cboOutputModeA_Dual_F_Click(); }, imageJ8::kPosOutputModeA_Dual_F),
        digitRow(1, 159, &lblSetValue_DF_A, "lblSetValue_DF_A", &lblCounterSettingA_Dual_F,
            "lblCounterSettingA_Dual_F", RowDefaultJ8::Whole, imageJ8::kPosCounterSettingA_Dual_F),
    });
}

// Only the separator needs restoring, because this pane has no hold row to enable.
void DualTachoAPaneJ8::refresh() { lblCounterSettingA_Dual_F->setElementEnabled(DigitLabelEditor::kSeparator, false); }

void DualTachoAPaneJ8::cboOutputModeA_Dual_F_Click()
{
    fStoreListChoice(cboOutputModeA_Dual_F, nOutputModeA_Dual_F_J8);
    m_diagrams.ShowDiagram_J8(DiagramJ8::DualTacho);
}

} // namespace varn
