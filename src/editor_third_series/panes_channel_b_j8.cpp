// The channel-B panels of the third-series window.
#include "editor_third_series/panels_j8.h"

#include "base/main_window.h"
#include "device/value_checks_j8.h"
#include "editor_common/list_helpers.h"

namespace varn {

// ---------------------------------------------------------------------
// The 1-stage counter.
// ---------------------------------------------------------------------

CounterPaneJ8::CounterPaneJ8(DiagramsJ8& diagrams, QWidget* parent)
    : PaneJ8(diagrams, parent, "picSC_B", 1)
{
    buildRows({
        { 0, 172, &lblInputMode_SC_B, "lblInputMode_SC_B", &cboCountInputModeB, nullptr, "cboCountInputModeB", {}, 177, 184 },
        { 1, 173, &lblDotAdj_SC_B, "lblDotAdj_SC_B", &cboDotAdjB, nullptr, "cboDotAdjB", fDecimalPoints_J8() },
        { 2, 174, &lblCountSpeed_SC_B, "lblCountSpeed_SC_B", &cboMaxFreqB, nullptr, "cboMaxFreqB", fSpeeds_J8() },
        { 3, 158, &lblOutputMode_SC_B, "lblOutputMode_SC_B", &cboOutputModeB, nullptr, "cboOutputModeB", fCounterOutputs_J8() },
        { 4, 176, &lblPrescale_SC_B, "lblPrescale_SC_B", nullptr, &lblMagnificationB, "lblMagnificationB" },
        { 5, 160, &lblOutputTime_SC_B, "lblOutputTime_SC_B", nullptr, &lblHoldCounterB, "lblHoldCounterB" },
        { 6, 159, &lblSetValue_SC_B, "lblSetValue_SC_B", nullptr, &lblCounterSettingB, "lblCounterSettingB" },
    });
    designPrescale(lblMagnificationB);
    designNoFraction(lblCounterSettingB);
    cboCountInputModeB->onClick = [this] { cboCountInputModeB_Click(); };
    cboDotAdjB->onClick = [this] { cboDotAdjB_Click(); };
    cboMaxFreqB->onClick = [this] { cboMaxFreqB_Click(); };
    cboOutputModeB->onClick = [this] { cboOutputModeB_Click(); };
}

void CounterPaneJ8::setDefaults()
{
    chooseFirst({ cboCountInputModeB, cboDotAdjB, cboMaxFreqB, cboOutputModeB });
    setRowDefault(lblCounterSettingB, RowDefaultJ8::Whole);
    setRowDefault(lblHoldCounterB, RowDefaultJ8::OutputTime);
    setRowDefault(lblMagnificationB, RowDefaultJ8::Prescale);
    nCountInputModeB_J8 = 0;
    nDotAdjB_J8 = 0;
    nMaxFreqB_J8 = 0;
    nOutputModeB_J8 = 0;
}

void CounterPaneJ8::refresh()
{
    fLayoutDecimalPoint(nDotAdjB_J8, *lblCounterSettingB);
    enableRow(lblHoldCounterB, fCounterOutputHasTime(nOutputModeB_J8));
    lblMagnificationB->setElementEnabled(0, false);
}

void CounterPaneJ8::cboCountInputModeB_Click()
{
    fStoreListChoice(cboCountInputModeB, nCountInputModeB_J8);
    m_diagrams.ShowDiagram_J8(DiagramJ8::CounterB);
}

void CounterPaneJ8::cboDotAdjB_Click()
{
    fStoreListChoice(cboDotAdjB, nDotAdjB_J8);
    fLayoutDecimalPoint(nDotAdjB_J8, *lblCounterSettingB);
}

void CounterPaneJ8::cboMaxFreqB_Click() { fStoreListChoice(cboMaxFreqB, nMaxFreqB_J8); }

void CounterPaneJ8::cboOutputModeB_Click()
{
    fStoreListChoice(cboOutputModeB, nOutputModeB_J8);
    enableRow(lblHoldCounterB, fCounterOutputHasTime(nOutputModeB_J8));
    m_diagrams.ShowDiagram_J8(DiagramJ8::CounterB);
}

// ---------------------------------------------------------------------
// The tachometer.
// ---------------------------------------------------------------------

TachoPaneJ8::TachoPaneJ8(DiagramsJ8& diagrams, QWidget* parent)
    : PaneJ8(diagrams, parent, "picSF_B", 1)
{
    buildRows({
        { 0, 188, &lblAvg_SF_B, "lblAvg_SF_B", &cboSampleAvgB_F, nullptr, "cboSampleAvgB_F", fAveraging_J8() },
        { 1, 173, &lblDotAdj_SF_B, "lblDotAdj_SF_B", &cboDotAdjB_F, nullptr, "cboDotAdjB_F", fDecimalPoints_J8() },
        { 2, 158, &lblOutputMode_SF_B, "lblOutputMode_SF_B", &cboOutputModeB_F, nullptr, "cboOutputModeB_F", {}, 337, 338 },
        { 3, 174, &lblCountSpeed_SF_B, "lblCountSpeed_SF_B", &cboMaxFreqB_F, nullptr, "cboMaxFreqB_F", fSpeeds_J8() },
        { 4, 176, &lblMagnification2_SF_B, "lblMagnification2_SF_B", nullptr, &lblMagnificationB_F, "lblMagnificationB_F" },
        { 5, 192, &lblStartupTime_B_F, "lblStartupTime_B_F", nullptr, &lblHoldCounterB_F, "lblHoldCounterB_F" },
        { 6, 159, &lblSetValue_B_F, "lblSetValue_B_F", nullptr, &lblCounterSettingB_F, "lblCounterSettingB_F" },
    });
    designPrescale(lblMagnificationB_F);
    designNoFraction(lblCounterSettingB_F);
    cboSampleAvgB_F->onClick = [this] { cboSampleAvgB_F_Click(); };
    cboDotAdjB_F->onClick = [this] { cboDotAdjB_F_Click(); };
    cboMaxFreqB_F->onClick = [this] { cboMaxFreqB_F_Click(); };
    cboOutputModeB_F->onClick = [this] { cboOutputModeB_F_Click(); };
}

void TachoPaneJ8::setDefaults()
{
    chooseFirst({ cboSampleAvgB_F, cboDotAdjB_F, cboMaxFreqB_F, cboOutputModeB_F });
    setRowDefault(lblCounterSettingB_F, RowDefaultJ8::Whole);
    setRowDefault(lblHoldCounterB_F, RowDefaultJ8::Startup);
    setRowDefault(lblMagnificationB_F, RowDefaultJ8::Prescale);
    nSampleAvgB_F_J8 = 0;
    nDotAdjB_F_J8 = 0;
    nMaxFreqB_F_J8 = 0;
    nOutputModeB_F_J8 = 0;
}

void TachoPaneJ8::refresh()
{
    fLayoutDecimalPoint(nDotAdjB_F_J8, *lblCounterSettingB_F);
    lblMagnificationB_F->setElementEnabled(0, false);
}

void TachoPaneJ8::cboSampleAvgB_F_Click() { fStoreListChoice(cboSampleAvgB_F, nSampleAvgB_F_J8); }

void TachoPaneJ8::cboDotAdjB_F_Click()
{
    fStoreListChoice(cboDotAdjB_F, nDotAdjB_F_J8);
    fLayoutDecimalPoint(nDotAdjB_F_J8, *lblCounterSettingB_F);
}

void TachoPaneJ8::cboMaxFreqB_F_Click() { fStoreListChoice(cboMaxFreqB_F, nMaxFreqB_F_J8); }

void TachoPaneJ8::cboOutputModeB_F_Click()
{
    fStoreListChoice(cboOutputModeB_F, nOutputModeB_F_J8);
    m_diagrams.ShowDiagram_J8(DiagramJ8::TachoB);
}

// ---------------------------------------------------------------------
// Counter B of the counter pair.
// ---------------------------------------------------------------------

CounterPairBPaneJ8::CounterPairBPaneJ8(DiagramsJ8& diagrams, QWidget* parent)
    : PaneJ8(diagrams, parent, "picDC_B", 1)
{
    buildRows({
        { 0, 172, &lblInputMode_DC_B, "lblInputMode_DC_B", &cboCountInputMode_C_Dual_1, nullptr, "cboCountInputMode_C_Dual_1", {}, 177, 184 },
        { 1, 174, &lblCountSpeed_DC_B, "lblCountSpeed_DC_B", &cboMaxFreq_C_Dual_1, nullptr, "cboMaxFreq_C_Dual_1", fSpeeds_J8() },
        { 2, 158, &lblOutputMode_DC_B, "lblOutputMode_DC_B", &cboOutputMode_C_Dual_1, nullptr, "cboOutputMode_C_Dual_1", fCounterOutputs_J8() },
        { 3, 159, &lblSetValue_DC_B, "lblSetValue_DC_B", nullptr, &lblCounterSetting_C_Dual_1, "lblCounterSetting_C_Dual_1" },
        { 4, 160, &lblOutputTime_DC_B, "lblOutputTime_DC_B", nullptr, &lblHoldCounter_C_Dual_1, "lblHoldCounter_C_Dual_1" },
    });
    designNoFraction(lblCounterSetting_C_Dual_1);
    cboCountInputMode_C_Dual_1->onClick = [this] { cboCountInputMode_C_Dual_1_Click(); };
    cboMaxFreq_C_Dual_1->onClick = [this] { cboMaxFreq_C_Dual_1_Click(); };
    cboOutputMode_C_Dual_1->onClick = [this] { cboOutputMode_C_Dual_1_Click(); };
}

void CounterPairBPaneJ8::setDefaults()
{
    chooseFirst({ cboCountInputMode_C_Dual_1, cboMaxFreq_C_Dual_1, cboOutputMode_C_Dual_1 });
    nCountInputMode_C_Dual_1_J8 = 0;
    nMaxFreq_C_Dual_1_J8 = 0;
    nOutputMode_C_Dual_1_J8 = 0;
    setRowDefault(lblCounterSetting_C_Dual_1, RowDefaultJ8::Whole);
    setRowDefault(lblHoldCounter_C_Dual_1, RowDefaultJ8::OutputTime);
}

void CounterPairBPaneJ8::refresh()
{
    enableRow(lblHoldCounter_C_Dual_1, fCounterOutputHasTime(nOutputMode_C_Dual_1_J8));
    lblCounterSetting_C_Dual_1->setElementEnabled(DigitLabelEditor::kSeparator, false);
}

void CounterPairBPaneJ8::fillForType(int t)
{
    cboMaxFreq_C_Dual_1->fill(t == 2 ? QStringList { fSpeeds_J8().constFirst() } : fSpeeds_J8());
    cboMaxFreq_C_Dual_1->setListIndex(0);
    cboOutputMode_C_Dual_1->fill(t == 1 ? fBatchOutputs_J8() : fCounterOutputs_J8());
    cboOutputMode_C_Dual_1->setListIndex(0);
}

void CounterPairBPaneJ8::cboCountInputMode_C_Dual_1_Click()
{
    fStoreListChoice(cboCountInputMode_C_Dual_1, nCountInputMode_C_Dual_1_J8);
    m_diagrams.ShowDiagram_J8(nDualCounterType_J8 == 2 ? DiagramJ8::PairCounterB : DiagramJ8::CounterPair);
}

void CounterPairBPaneJ8::cboMaxFreq_C_Dual_1_Click() { fStoreListChoice(cboMaxFreq_C_Dual_1, nMaxFreq_C_Dual_1_J8); }

void CounterPairBPaneJ8::cboOutputMode_C_Dual_1_Click()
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
    m_diagrams.ShowDiagram_J8(nDualCounterType_J8 == 2 ? DiagramJ8::PairCounterB : DiagramJ8::CounterPair);
    enableRow(lblHoldCounter_C_Dual_1, fCounterOutputHasTime(nOutputMode_C_Dual_1_J8));
}

// ---------------------------------------------------------------------
// Timer_1 of the 2-stage timer.
// ---------------------------------------------------------------------

DualTimerBPaneJ8::DualTimerBPaneJ8(DiagramsJ8& diagrams, QWidget* parent)
    : PaneJ8(diagrams, parent, "picDT_B", 1)
{
    buildRows({
        { 0, 158, &lblOutputMode_DT_B, "lblOutputMode_DT_B", &cboOutputMode_T_Dual_1, nullptr, "cboOutputMode_T_Dual_1", {}, 300, 301 },
        { 1, 159, &lblSetValue_DT_B, "lblSetValue_DT_B", nullptr, &lblTimerSetting_T_Dual_1, "lblTimerSetting_T_Dual_1" },
        { 2, 160, &lblOutputTime_DT_B, "lblOutputTime_DT_B", nullptr, &lblHoldTime_T_Dual_1, "lblHoldTime_T_Dual_1" },
    });
    designNoFraction(lblTimerSetting_T_Dual_1);
    cboOutputMode_T_Dual_1->onClick = [this] { cboOutputMode_T_Dual_1_Click(); };
}

void DualTimerBPaneJ8::setDefaults()
{
    chooseFirst({ cboOutputMode_T_Dual_1 });
    setRowDefault(lblTimerSetting_T_Dual_1, RowDefaultJ8::Whole);
    setRowDefault(lblHoldTime_T_Dual_1, RowDefaultJ8::OutputTime);
    nOutputMode_T_Dual_1_J8 = 0;
}

void DualTimerBPaneJ8::refresh()
{
    enableRow(lblHoldTime_T_Dual_1, nOutputMode_T_Dual_1_J8 != 0);
    lblTimerSetting_T_Dual_1->setElementEnabled(DigitLabelEditor::kSeparator, false);
}

void DualTimerBPaneJ8::cboOutputMode_T_Dual_1_Click()
{
    fStoreListChoice(cboOutputMode_T_Dual_1, nOutputMode_T_Dual_1_J8);
    enableRow(lblHoldTime_T_Dual_1, nOutputMode_T_Dual_1_J8 != 0);
    m_diagrams.ShowDiagram_J8(DiagramJ8::DualTimer);
}

// ---------------------------------------------------------------------
// The rest of the two-set-value tachometer.
// ---------------------------------------------------------------------

DualTachoBPaneJ8::DualTachoBPaneJ8(DiagramsJ8& diagrams, QWidget* parent)
    : PaneJ8(diagrams, parent, "picDF_B", 1)
{
    buildRows({
        { 0, 188, &lblAvg_DF_B, "lblAvg_DF_B", &cboSampleAvgB_Dual_F, nullptr, "cboSampleAvgB_Dual_F", fAveraging_J8() },
        { 1, 174, &lblCouttSpeed_DF_B, "lblCouttSpeed_DF_B", &cboMaxFreqB_Dual_F, nullptr, "cboMaxFreqB_Dual_F", fSpeeds_J8() },
        { 2, 158, &lblOutputMode_DF_B, "lblOutputMode_DF_B", &cboOutputModeB_Dual_F, nullptr, "cboOutputModeB_Dual_F", {}, 337, 338 },
        { 3, 159, &lblSetValue_DF_B, "lblSetValue_DF_B", nullptr, &lblCounterSettingB_Dual_F, "lblCounterSettingB_Dual_F" },
        { 4, 192, &lblStartupTime_DF_B, "lblStartupTime_DF_B", nullptr, &lblHoldCounterB_Dual_F, "lblHoldCounterB_Dual_F" },
    });
    designNoFraction(lblCounterSettingB_Dual_F);
    cboSampleAvgB_Dual_F->onClick = [this] { cboSampleAvgB_Dual_F_Click(); };
    cboMaxFreqB_Dual_F->onClick = [this] { cboMaxFreqB_Dual_F_Click(); };
    cboOutputModeB_Dual_F->onClick = [this] { cboOutputModeB_Dual_F_Click(); };
}

void DualTachoBPaneJ8::setDefaults()
{
    chooseFirst({ cboSampleAvgB_Dual_F, cboMaxFreqB_Dual_F, cboOutputModeB_Dual_F });
    setRowDefault(lblCounterSettingB_Dual_F, RowDefaultJ8::Whole);
    setRowDefault(lblHoldCounterB_Dual_F, RowDefaultJ8::Startup);
    nSampleAvgB_Dual_F_J8 = 0;
    nMaxFreqB_Dual_F_J8 = 0;
    nOutputModeB_Dual_F_J8 = 0;
}

void DualTachoBPaneJ8::refresh() { lblCounterSettingB_Dual_F->setElementEnabled(DigitLabelEditor::kSeparator, false); }

void DualTachoBPaneJ8::cboSampleAvgB_Dual_F_Click() { fStoreListChoice(cboSampleAvgB_Dual_F, nSampleAvgB_Dual_F_J8); }
void DualTachoBPaneJ8::cboMaxFreqB_Dual_F_Click() { fStoreListChoice(cboMaxFreqB_Dual_F, nMaxFreqB_Dual_F_J8); }

void DualTachoBPaneJ8::cboOutputModeB_Dual_F_Click()
{
    fStoreListChoice(cboOutputModeB_Dual_F, nOutputModeB_Dual_F_J8);
    // Both outputs are drawn in one picture, on channel A.
    m_diagrams.ShowDiagram_J8(DiagramJ8::DualTacho);
}

} // namespace varn
