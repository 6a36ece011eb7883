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
    // The decimal-point row controls the layout and read format of the set value, and the
    // output-mode row controls the output-time row, through the handlers below.
    buildRows({
        wordRow(0, 172, &lblInputMode_SC_B, "lblInputMode_SC_B", &cboCountInputModeB, "cboCountInputModeB", 177, 184,
            &nCountInputModeB_J8, [this] { cboCountInputModeB_Click(); }, imageJ8::kPosCountInputModeB),
        listRow(1, 173, &lblDotAdj_SC_B, "lblDotAdj_SC_B", &cboDotAdjB, "cboDotAdjB", fDecimalPoints_J8(),
            &nDotAdjB_J8, [this] { cboDotAdjB_Click(); }, imageJ8::kPosDotAdjB),
        listRow(2, 174, &lblCountSpeed_SC_B, "lblCountSpeed_SC_B", &cboMaxFreqB, "cboMaxFreqB", fSpeeds_J8(),
            &nMaxFreqB_J8, [this] { cboMaxFreqB_Click(); }, imageJ8::kPosMaxFreqB),
        listRow(3, 158, &lblOutputMode_SC_B, "lblOutputMode_SC_B", &cboOutputModeB, "cboOutputModeB",
            fCounterOutputs_J8(), &nOutputModeB_J8, [this] { cboOutputModeB_Click(); }, imageJ8::kPosOutputModeB),
        digitRow(4, 176, &lblPrescale_SC_B, "lblPrescale_SC_B", &lblMagnificationB, "lblMagnificationB",
            RowDefaultJ8::Prescale, imageJ8::kPosMagnificationB),
        digitRow(5, 160, &lblOutputTime_SC_B, "lblOutputTime_SC_B", &lblHoldCounterB, "lblHoldCounterB",
            RowDefaultJ8::OutputTime, imageJ8::kPosHoldCounterB),
        digitRow(6, 159, &lblSetValue_SC_B, "lblSetValue_SC_B", &lblCounterSettingB, "lblCounterSettingB",
            RowDefaultJ8::Whole, imageJ8::kPosCounterSettingB),
    });
}

void CounterPaneJ8::refresh()
{
    // The list index itself is the layout argument, unlike the timer, which maps its range to 2 or
    // 0.
    fLayoutDecimalPoint(nDotAdjB_J8, *lblCounterSettingB);
    enableRow(lblHoldCounterB, fCounterOutputHasTime(nOutputModeB_J8));
    // Element 0 of the prescale digits is disabled again on every refresh.
    lblMagnificationB->setElementEnabled(0, false);
}

FieldJ8 CounterPaneJ8::fieldOf(const DigitLabelEditor* row, RowDefaultJ8 kind, const SettingsImage& image) const
{
    // The format comes from the decimal-point byte in the image being read, so a set value read
    // with a decimal-point byte of 2 gets the field that fFieldOfDecimalPoint_J8 returns for 2,
    // rather than the Whole default.
    if (row == lblCounterSettingB)
        return fFieldOfDecimalPoint_J8(fHexReading_J8(image, imageJ8::kPosDotAdjB));
    return PaneJ8::fieldOf(row, kind, image);
}

void CounterPaneJ8::cboCountInputModeB_Click()
{
    // The input mode changes the picture but no row.
    fStoreListChoice(cboCountInputModeB, nCountInputModeB_J8);
    m_diagrams.ShowDiagram_J8(DiagramJ8::CounterB);
}

void CounterPaneJ8::cboDotAdjB_Click()
{
    fStoreListChoice(cboDotAdjB, nDotAdjB_J8);
    // Re-lays the set value so the point follows the new choice; the stored digits are not
    // rewritten here.
    fLayoutDecimalPoint(nDotAdjB_J8, *lblCounterSettingB);
}

// The speed changes neither a row nor the picture.
void CounterPaneJ8::cboMaxFreqB_Click() { fStoreListChoice(cboMaxFreqB, nMaxFreqB_J8); }

void CounterPaneJ8::cboOutputModeB_Click()
{
    // Stored before the helper test, which must see the new mode.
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
        listRow(0, 188, &lblAvg_SF_B, "lblAvg_SF_B", &cboSampleAvgB_F, "cboSampleAvgB_F", fAveraging_J8(),
            &nSampleAvgB_F_J8, [this] { cboSampleAvgB_F_Click(); }, imageJ8::kPosSampleAvgB_F),
        listRow(1, 173, &lblDotAdj_SF_B, "lblDotAdj_SF_B", &cboDotAdjB_F, "cboDotAdjB_F", fDecimalPoints_J8(),
            &nDotAdjB_F_J8, [this] { cboDotAdjB_F_Click(); }, imageJ8::kPosDotAdjB_F),
        wordRow(2, 158, &lblOutputMode_SF_B, "lblOutputMode_SF_B", &cboOutputModeB_F, "cboOutputModeB_F", 337, 338,
            &nOutputModeB_F_J8, [this] { cboOutputModeB_F_Click(); }, imageJ8::kPosOutputModeB_F),
        listRow(3, 174, &lblCountSpeed_SF_B, "lblCountSpeed_SF_B", &cboMaxFreqB_F, "cboMaxFreqB_F", fSpeeds_J8(),
            &nMaxFreqB_F_J8, [this] { cboMaxFreqB_F_Click(); }, imageJ8::kPosMaxFreqB_F),
        digitRow(4, 176, &lblMagnification2_SF_B, "lblMagnification2_SF_B", &lblMagnificationB_F,
            "lblMagnificationB_F", RowDefaultJ8::Prescale, imageJ8::kPosMagnificationB_F),
        digitRow(5, 192, &lblStartupTime_B_F, "lblStartupTime_B_F", &lblHoldCounterB_F, "lblHoldCounterB_F",
            RowDefaultJ8::Startup, imageJ8::kPosHoldCounterB_F),
        digitRow(6, 159, &lblSetValue_B_F, "lblSetValue_B_F", &lblCounterSettingB_F, "lblCounterSettingB_F",
            RowDefaultJ8::Whole, imageJ8::kPosCounterSettingB_F),
    });
}

// Like the counter, but there is no hold row to enable; this pane enables or disables no row by
// mode.
void TachoPaneJ8::refresh()
{
    fLayoutDecimalPoint(nDotAdjB_F_J8, *lblCounterSettingB_F);
    // As on the counter, element 0 of the prescale digits stays disabled.
    lblMagnificationB_F->setElementEnabled(0, false);
}

FieldJ8 TachoPaneJ8::fieldOf(const DigitLabelEditor* row, RowDefaultJ8 kind, const SettingsImage& image) const
{
    // Same rule as the counter: the image's decimal-point byte decides how the set value is read.
    if (row == lblCounterSettingB_F)
        return fFieldOfDecimalPoint_J8(fHexReading_J8(image, imageJ8::kPosDotAdjB_F));
    return PaneJ8::fieldOf(row, kind, image);
}

// Averaging only stores its byte.
void TachoPaneJ8::cboSampleAvgB_F_Click() { fStoreListChoice(cboSampleAvgB_F, nSampleAvgB_F_J8); }

void TachoPaneJ8::cboDotAdjB_F_Click()
{
    fStoreListChoice(cboDotAdjB_F, nDotAdjB_F_J8);
    fLayoutDecimalPoint(nDotAdjB_F_J8, *lblCounterSettingB_F);
}

void TachoPaneJ8::cboMaxFreqB_F_Click() { fStoreListChoice(cboMaxFreqB_F, nMaxFreqB_F_J8); }

// The output mode only redraws the TachoB picture; it enables no row.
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
    // At build time speed and output use the full lists; fillForType later replaces both according
    // to the sub-type.
    buildRows({
        wordRow(0, 172, &lblInputMode_DC_B, "lblInputMode_DC_B", &cboCountInputMode_C_Dual_1,
            "cboCountInputMode_C_Dual_1", 177, 184, &nCountInputMode_C_Dual_1_J8,
            [this] { cboCountInputMode_C_Dual_1_Click(); }, imageJ8::kPosCountInputMode_C_Dual_1),
        listRow(1, 174, &lblCountSpeed_DC_B, "lblCountSpeed_DC_B", &cboMaxFreq_C_Dual_1, "cboMaxFreq_C_Dual_1",
            fSpeeds_J8(), &nMaxFreq_C_Dual_1_J8, [this] { cboMaxFreq_C_Dual_1_Click(); },
                imageJ8::kPosMaxFreq_C_Dual_1),
        listRow(2, 158, &lblOutputMode_DC_B, "lblOutputMode_DC_B", &cboOutputMode_C_Dual_1, "cboOutputMode_C_Dual_1",
            fCounterOutputs_J8(), &nOutputMode_C_Dual_1_J8, [this] { cboOutputMode_C_Dual_1_Click(); },
                imageJ8::kPosOutputMode_C_Dual_1),
        digitRow(3, 159, &lblSetValue_DC_B, "lblSetValue_DC_B", &lblCounterSetting_C_Dual_1,
            "lblCounterSetting_C_Dual_1", RowDefaultJ8::Whole, imageJ8::kPosCounterSetting_C_Dual_1),
        digitRow(4, 160, &lblOutputTime_DC_B, "lblOutputTime_DC_B", &lblHoldCounter_C_Dual_1,
            "lblHoldCounter_C_Dual_1", RowDefaultJ8::OutputTime, imageJ8::kPosHoldCounter_C_Dual_1),
    });
}

void CounterPairBPaneJ8::refresh()
{
    // Uses the same test as the 1-stage counter, because the byte holds a counter output code even
    // for the batch sub-type.
    enableRow(lblHoldCounter_C_Dual_1, fCounterOutputHasTime(nOutputMode_C_Dual_1_J8));
    // The set value is whole, so its separator stays off.
    lblCounterSetting_C_Dual_1->setElementEnabled(DigitLabelEditor::kSeparator, false);
}

int CounterPairBPaneJ8::entryOf(const platform::ListBox* list, const SettingsImage& image, int pos) const
{
    // The base entry comes first; only the output list of a batch image needs converting.
    const int entry = PaneJ8::entryOf(list, image, pos);
    // Batch is decided from the sub-type byte in the image, not from nDualCounterType_J8, so the
    // conversion matches the data being read.
    const bool batch = fHexReading_J8(image, imageJ8::kPosDualCounterType) == 1;
    // This reverses the click handler's mapping and turns a stored output code back into a batch
    // list entry.
    return list == cboOutputMode_C_Dual_1 && batch ? fBatchEntryOfCode_J8(entry) : entry;
}

void CounterPairBPaneJ8::fillForType(int t)
{
    // Sub-type 2 keeps only the first speed, the same single entry that counter A's speed row
    // shows; the other sub-types get every speed.
    cboMaxFreq_C_Dual_1->fill(t == 2 ? QStringList { fSpeeds_J8().constFirst() } : fSpeeds_J8());
    cboMaxFreq_C_Dual_1->setListIndex(0);
    // The output handler treats this list as batch only when its count equals
    // kBatchOutputCodes.size() and the sub-type is 1.
    cboOutputMode_C_Dual_1->fill(t == 1 ? fBatchOutputs_J8() : fCounterOutputs_J8());
    // Each fill is followed by setListIndex(0), so the stored bytes match the new lists; with
    // nDualCounterType_J8 already at 1, the output byte becomes kBatchOutputCodes[0].
    cboOutputMode_C_Dual_1->setListIndex(0);
}

void CounterPairBPaneJ8::cboCountInputMode_C_Dual_1_Click()
{
    fStoreListChoice(cboCountInputMode_C_Dual_1, nCountInputMode_C_Dual_1_J8);
    // Same choice of picture as the output handler: sub-type 2 draws counter B alone.
    m_diagrams.ShowDiagram_J8(nDualCounterType_J8 == 2 ? DiagramJ8::PairCounterB : DiagramJ8::CounterPair);
}

// The speed only stores its byte.
void CounterPairBPaneJ8::cboMaxFreq_C_Dual_1_Click() { fStoreListChoice(cboMaxFreq_C_Dual_1, nMaxFreq_C_Dual_1_J8); }

void CounterPairBPaneJ8::cboOutputMode_C_Dual_1_Click()
{
    const int entry = cboOutputMode_C_Dual_1->listIndex();
    // A negative index (no selection) leaves the byte unchanged, but the picture and the hold row
    // below are still refreshed.
    if (entry >= 0) {
        // The batch counter's four entries stand for output codes of the
        // full list; the byte holds the code. Until a counter-pair
        // configuration refills the list it holds the full list, whatever
        // sub-type an earlier window left.
        const bool batch = nDualCounterType_J8 == 1
            && cboOutputMode_C_Dual_1->listCount() == static_cast<int>(kBatchOutputCodes.size());
        // The entry is below listCount, which the test above ties to the table size, so the lookup
        // stays in range; in any other case the index itself is the code, e.g. entry 3 stores 3.
        const std::uint8_t code = batch ? kBatchOutputCodes[static_cast<std::size_t>(entry)]
                                        : static_cast<std::uint8_t>(entry);
        // Only a real change of code marks the window as modified; choosing the same entry again
        // leaves bChange as it was.
        if (code != nOutputMode_C_Dual_1_J8)
            MdiState::bChange = true;
        // Written directly rather than through fStoreListChoice, because in batch mode the byte is
        // a code and not the list index.
        nOutputMode_C_Dual_1_J8 = code;
    }
    m_diagrams.ShowDiagram_J8(nDualCounterType_J8 == 2 ? DiagramJ8::PairCounterB : DiagramJ8::CounterPair);
    // The hold row is judged from the code just stored.
    enableRow(lblHoldCounter_C_Dual_1, fCounterOutputHasTime(nOutputMode_C_Dual_1_J8));
}

// ---------------------------------------------------------------------
// Timer_1 of the 2-stage timer.
// ---------------------------------------------------------------------

DualTimerBPaneJ8::DualTimerBPaneJ8(DiagramsJ8& diagrams, QWidget* parent)
    : PaneJ8(diagrams, parent, "picDT_B", 1)
{
    buildRows({
        wordRow(0, 158, &lblOutputMode_DT_B, "lblOutputMode_DT_B", &cboOutputMode_T_Dual_1, "cboOutputMode_T_Dual_1",
            300, 301, &nOutputMode_T_Dual_1_J8, [this] { cboOutputMode_T_Dual_1_Click(); },
                imageJ8::kPosOutputMode_T_Dual_1),
        digitRow(1, 159, &lblSetValue_DT_B, "lblSetValue_DT_B", &lblTimerSetting_T_Dual_1, "lblTimerSetting_T_Dual_1",
            RowDefaultJ8::Whole, imageJ8::kPosTimerSetting_T_Dual_1),
        digitRow(2, 160, &lblOutputTime_DT_B, "lblOutputTime_DT_B", &lblHoldTime_T_Dual_1, "lblHoldTime_T_Dual_1",
            RowDefaultJ8::OutputTime, imageJ8::kPosHoldTime_T_Dual_1),
    });
}

void DualTimerBPaneJ8::refresh()
{
    // Same rule as Timer_0: a nonzero mode enables the hold time, and the separator stays off.
    enableRow(lblHoldTime_T_Dual_1, nOutputMode_T_Dual_1_J8 != 0);
    lblTimerSetting_T_Dual_1->setElementEnabled(DigitLabelEditor::kSeparator, false);
}

void DualTimerBPaneJ8::cboOutputMode_T_Dual_1_Click()
{
    fStoreListChoice(cboOutputMode_T_Dual_1, nOutputMode_T_Dual_1_J8);
    enableRow(lblHoldTime_T_Dual_1, nOutputMode_T_Dual_1_J8 != 0);
    // Shares the DualTimer picture with Timer_0 on channel A.
    m_diagrams.ShowDiagram_J8(DiagramJ8::DualTimer);
}

// ---------------------------------------------------------------------
// The rest of the two-set-value tachometer.
// ---------------------------------------------------------------------

DualTachoBPaneJ8::DualTachoBPaneJ8(DiagramsJ8& diagrams, QWidget* parent)
    : PaneJ8(diagrams, parent, "picDF_B", 1)
{
    // When the configuration is read back, entryOf below reads these lists as decimal readings
    // instead of using the base conversion.
    buildRows({
        listRow(0, 188, &lblAvg_DF_B, "lblAvg_DF_B", &cboSampleAvgB_Dual_F, "cboSampleAvgB_Dual_F", fAveraging_J8(),
            &nSampleAvgB_Dual_F_J8, [this] { cboSampleAvgB_Dual_F_Click(); }, imageJ8::kPosSampleAvgB_Dual_F),
        listRow(1, 174, &lblCouttSpeed_DF_B, "lblCouttSpeed_DF_B", &cboMaxFreqB_Dual_F, "cboMaxFreqB_Dual_F",
            fSpeeds_J8(), &nMaxFreqB_Dual_F_J8, [this] { cboMaxFreqB_Dual_F_Click(); }, imageJ8::kPosMaxFreqB_Dual_F),
        wordRow(2, 158, &lblOutputMode_DF_B, "lblOutputMode_DF_B", &cboOutputModeB_Dual_F, "cboOutputModeB_Dual_F",
            337, 338, &nOutputModeB_Dual_F_J8, [this] { cboOutputModeB_Dual_F_Click(); },
                imageJ8::kPosOutputModeB_Dual_F),
        digitRow(3, 159, &lblSetValue_DF_B, "lblSetValue_DF_B", &lblCounterSettingB_Dual_F,
            "lblCounterSettingB_Dual_F", RowDefaultJ8::Whole, imageJ8::kPosCounterSettingB_Dual_F),
        digitRow(4, 192, &lblStartupTime_DF_B, "lblStartupTime_DF_B", &lblHoldCounterB_Dual_F,
            "lblHoldCounterB_Dual_F", RowDefaultJ8::Startup, imageJ8::kPosHoldCounterB_Dual_F),
    });
}

// Only the separator is restored; no row here depends on a mode.
void DualTachoBPaneJ8::refresh() { lblCounterSettingB_Dual_F->setElementEnabled(DigitLabelEditor::kSeparator, false); }

// Averaging and speed only store their bytes.
void DualTachoBPaneJ8::cboSampleAvgB_Dual_F_Click() { fStoreListChoice(cboSampleAvgB_Dual_F, nSampleAvgB_Dual_F_J8); }
void DualTachoBPaneJ8::cboMaxFreqB_Dual_F_Click() { fStoreListChoice(cboMaxFreqB_Dual_F, nMaxFreqB_Dual_F_J8); }

void DualTachoBPaneJ8::cboOutputModeB_Dual_F_Click()
{
    fStoreListChoice(cboOutputModeB_Dual_F, nOutputModeB_Dual_F_J8);
    // Both outputs are drawn in one picture, on channel A.
    m_diagrams.ShowDiagram_J8(DiagramJ8::DualTacho);
}

// The list argument is ignored, so all three lists read the same decimal reading at their own
// position.
int DualTachoBPaneJ8::entryOf(const platform::ListBox*, const SettingsImage& image, int pos) const
{
    return fDecimalReading_J8(image, pos);
}

} // namespace varn
