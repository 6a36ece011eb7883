// The option handlers of the third-series window. Each keeps its byte in
// step with its list: it marks the settings changed when the list's entry
// differs from the stored byte, stores it (also when unchanged), and then
// brings the controls that depend on the option up to date: an output-time
// row enabled or not, a set-value row laid out, a diagram loaded. They run
// when the operator chooses an entry, when code sets a list's entry
// (defaults, the counter pair's refill, the loader) and when the refresh
// after a transfer calls them, so every run rebuilds its dependent controls
// from the stored byte alone.
#include "editor_third_series/frmModeSetting_J8.h"

#include "base/main_window.h"
#include "editor_common/list_helpers.h"
#include "device/value_checks_j8.h"

namespace varn {

namespace {

// All seven elements of a row on or off.
void enableRow(DigitLabelEditor* row, bool on)
{
    for (int i = 0; i < DigitLabelEditor::kElements; ++i)
        row->setElementEnabled(i, on);
}

} // namespace

void frmModeSetting_J8::cboSGWidth_All_Click() { fStoreListChoice(cboSGWidth_All, nSGWidth_J8); }
void frmModeSetting_J8::cboInputMethod_All_Click() { fStoreListChoice(cboInputMethod_All, nInputMethod_J8); }

void frmModeSetting_J8::cboCountModeA_Click()
{
    fStoreListChoice(cboCountModeA, nTimeRangeA_J8);
    // Range 0 counts hundredths of a second (dddd.dd); the others whole
    // seconds, minutes or hours. The digits stay as they are.
    fLayoutDecimalPoint(nTimeRangeA_J8 == 0 ? 2 : 0, *lblTimerSettingA);
}

void frmModeSetting_J8::cboCountDirectionA_Click() { fStoreListChoice(cboCountDirectionA, nCountDirectionA_J8); }

void frmModeSetting_J8::cboOutputModeA_Click()
{
    fStoreListChoice(cboOutputModeA, nOutputModeA_J8);
    enableRow(lblHoldTimeA, fTimerOutputHasTime(nOutputModeA_J8));
    ShowDiagram_J8(DiagramJ8::TimerA);
}

void frmModeSetting_J8::cboCountInputModeB_Click()
{
    fStoreListChoice(cboCountInputModeB, nCountInputModeB_J8);
    ShowDiagram_J8(DiagramJ8::CounterB);
}

void frmModeSetting_J8::cboDotAdjB_Click()
{
    fStoreListChoice(cboDotAdjB, nDotAdjB_J8);
    fLayoutDecimalPoint(nDotAdjB_J8, *lblCounterSettingB);
}

void frmModeSetting_J8::cboMaxFreqB_Click() { fStoreListChoice(cboMaxFreqB, nMaxFreqB_J8); }

void frmModeSetting_J8::cboOutputModeB_Click()
{
    fStoreListChoice(cboOutputModeB, nOutputModeB_J8);
    enableRow(lblHoldCounterB, fCounterOutputHasTime(nOutputModeB_J8));
    ShowDiagram_J8(DiagramJ8::CounterB);
}

void frmModeSetting_J8::cboSampleAvgB_F_Click() { fStoreListChoice(cboSampleAvgB_F, nSampleAvgB_F_J8); }

void frmModeSetting_J8::cboDotAdjB_F_Click()
{
    fStoreListChoice(cboDotAdjB_F, nDotAdjB_F_J8);
    fLayoutDecimalPoint(nDotAdjB_F_J8, *lblCounterSettingB_F);
}

void frmModeSetting_J8::cboMaxFreqB_F_Click() { fStoreListChoice(cboMaxFreqB_F, nMaxFreqB_F_J8); }

void frmModeSetting_J8::cboOutputModeB_F_Click()
{
    fStoreListChoice(cboOutputModeB_F, nOutputModeB_F_J8);
    ShowDiagram_J8(DiagramJ8::TachoB);
}

void frmModeSetting_J8::cboOutputMode_T_Dual_0_Click()
{
    fStoreListChoice(cboOutputMode_T_Dual_0, nOutputMode_T_Dual_0_J8);
    enableRow(lblHoldTime_T_Dual_0, nOutputMode_T_Dual_0_J8 != 0);
    ShowDiagram_J8(DiagramJ8::DualTimer);
}

void frmModeSetting_J8::cboOutputMode_T_Dual_1_Click()
{
    fStoreListChoice(cboOutputMode_T_Dual_1, nOutputMode_T_Dual_1_J8);
    enableRow(lblHoldTime_T_Dual_1, nOutputMode_T_Dual_1_J8 != 0);
    ShowDiagram_J8(DiagramJ8::DualTimer);
}

void frmModeSetting_J8::cboOutputMode_C_Dual_0_Click()
{
    fStoreListChoice(cboOutputMode_C_Dual_0, nOutputMode_C_Dual_0_J8);
    enableRow(lblHoldCounter_C_Dual_0, nOutputMode_C_Dual_0_J8 != 0);
    ShowDiagram_J8(nDualCounterType_J8 == 2 ? DiagramJ8::SingleCounterA : DiagramJ8::CounterPair);
}

void frmModeSetting_J8::cboCountInputMode_C_Dual_1_Click()
{
    fStoreListChoice(cboCountInputMode_C_Dual_1, nCountInputMode_C_Dual_1_J8);
    ShowDiagram_J8(nDualCounterType_J8 == 2 ? DiagramJ8::PairCounterB : DiagramJ8::CounterPair);
}

void frmModeSetting_J8::cboMaxFreq_C_Dual_1_Click() { fStoreListChoice(cboMaxFreq_C_Dual_1, nMaxFreq_C_Dual_1_J8); }

void frmModeSetting_J8::cboOutputMode_C_Dual_1_Click()
{
    const int entry = cboOutputMode_C_Dual_1->listIndex();
    if (entry >= 0) {
        // The batch counter's four entries stand for output codes of the
        // full list; the byte holds the code. Until a counter-pair
        // configuration refills the list it holds the full list, whatever
        // sub-type an earlier window left.
        const bool batch = nDualCounterType_J8 == 1
            && cboOutputMode_C_Dual_1->listCount() == static_cast<int>(kBatchOutputCodes.size());
        const std::uint8_t code = batch ? kBatchOutputCodes[static_cast<std::size_t>(entry)]
                                        : static_cast<std::uint8_t>(entry);
        if (code != nOutputMode_C_Dual_1_J8)
            MdiState::bChange = true;
        nOutputMode_C_Dual_1_J8 = code;
    }
    ShowDiagram_J8(nDualCounterType_J8 == 2 ? DiagramJ8::PairCounterB : DiagramJ8::CounterPair);
    enableRow(lblHoldCounter_C_Dual_1, fCounterOutputHasTime(nOutputMode_C_Dual_1_J8));
}

void frmModeSetting_J8::cboOutputModeA_Dual_F_Click()
{
    fStoreListChoice(cboOutputModeA_Dual_F, nOutputModeA_Dual_F_J8);
    ShowDiagram_J8(DiagramJ8::DualTacho);
}

void frmModeSetting_J8::cboSampleAvgB_Dual_F_Click() { fStoreListChoice(cboSampleAvgB_Dual_F, nSampleAvgB_Dual_F_J8); }
void frmModeSetting_J8::cboMaxFreqB_Dual_F_Click() { fStoreListChoice(cboMaxFreqB_Dual_F, nMaxFreqB_Dual_F_J8); }

void frmModeSetting_J8::cboOutputModeB_Dual_F_Click()
{
    fStoreListChoice(cboOutputModeB_Dual_F, nOutputModeB_Dual_F_J8);
    // Both outputs are drawn in one picture, on channel A.
    ShowDiagram_J8(DiagramJ8::DualTacho);
}

} // namespace varn
