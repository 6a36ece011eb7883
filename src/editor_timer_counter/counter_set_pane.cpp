// The counter set's pane: its layout as tables, its captions, the entries
// of its lists and its function panels.
#include "editor_timer_counter/counter_set_pane.h"

#include "editor_common/list_helpers.h"
#include "platform/twips.h"

namespace varn {

namespace {

using P = CounterSetPane_J4;
using Rule = DigitLabelEditor::Rule;

// The counters' output codes by number; an entry reads "<position> : <name>".
const char* const kOutputCodeNames[12] = { "N", "F", "C", "R", "K-1", "P", "Q", "A", "K-2", "D", "L", "H" };

// Entries for the output codes first..last, numbered from `number` on.
QStringList outputEntries(int first, int last, int number)
{
    // The position number and the code index advance together, so outputEntries(8, 11, 0) gives "0
    // : K-2", "1 : D", "2 : L" and "3 : H". Both first and last must lie within 0..11, the range
    // of kOutputCodeNames, and a first above last gives an empty list.
    QStringList out;
    for (int code = first; code <= last; ++code, ++number)
        out << QStringLiteral("%1 : %2").arg(number).arg(QLatin1String(kOutputCodeNames[code]));
    return out;
}

// Wraps the shared Short list so that the list table can take it like the other entry getters
// below.
const QStringList& shortOutputs() { return P::fOutputEntries(P::OutputEntries::Short); }

const QStringList& upDownInputs()
{
    // The entry index is the input-mode byte. Entries 2..4 are the modes that isUpDown treats as
    // Up/Down, and only they add output codes 8..11 to the output list.
    static const QStringList l = { "0 : Up", "1 : Down", "2 : Up / Down  A", "3 : Up / Down  B", "4 : Up / Down  C" };
    return l;
}

// The batch counter's inputs: the same modes, written closer.
const QStringList& batchInputs()
{
    // The same index-to-mode mapping as upDownInputs. prepareFunction fills the batch panel's
    // input list with these for function 6.
    static const QStringList l = { "0:Up", "1:Down", "2:Up / Down  A", "3:Up / Down  B", "4:Up / Down  C" };
    return l;
}

const QStringList& dualInputs()
{
    // Index 1 is SUB. The batch input handler switches the output list between the DualSub and
    // DualAdd entries only on a change between 0 and 1.
    static const QStringList l = { "0:ADD", "1:SUB" };
    return l;
}

const QStringList& tachoOutputs()
{
    // The chosen index is stored unchanged in nOutputMode_freq_J4 and passed to the function-8
    // output diagram.
    static const QStringList l = { "0 : HI_LO", "1 : AREA", "2 : HI_HI", "3 : LO_LO" };
    return l;
}

const QStringList& averaging()
{
    // The chosen index, not the text, is stored in nSampleAvg_freq_J4, so the trailing blanks do
    // not affect the settings.
    static const QStringList l = { "OFF", "2 ", "4 ", "8 " };
    return l;
}

const QStringList& countingSpeeds()
{
    // prepareFunction swaps entry 1 for "10K Hz" when function 8 is entered, and back to "5K Hz"
    // on leaving it. Entry 0 is never touched.
    static const QStringList l = { "30 Hz", "5K Hz" };
    return l;
}

const QStringList& decimalPoints()
{
    // The index 0..3 becomes nDotAdj_J4, which fFollowDotAdj_J4 passes to fLayoutDecimalPoint for
    // the current function's set values.
    static const QStringList l = { "0 : - - - -", "1 : - - -.-", "2 : - -.- -", "3 : -.- - -" };
    return l;
}

// One panel for each function group, plus the common settings. showFunctionPanel switches only the
// first four of them.
const PanePanel<P> kPanels[] = {
    { &P::picTimer_J4_1st_total, "picTimer_J4_1st_total", false },
    { &P::picTimer_J4_2nd, "picTimer_J4_2nd", false },
    { &P::picTimer_J4_batch_dual, "picTimer_J4_batch_dual", false },
    { &P::picTimer_J4_freq, "picTimer_J4_freq", false },
    { &P::picCommon_J4, "picCommon_J4", true },
};

// The row index places each caption beside the list or digit row with the same index on the same
// panel. For example, lblOutputTime_J4_1st at row 2 sits beside lblHoldCounter_1st_J4 at row 2,
// and lblPreScale_J4 sits beside the magnification row.
const PaneCaption<P> kCaptions[] = {
    { &P::lblInputMode_J4_1st, "lblInputMode_J4_1st", &P::picTimer_J4_1st_total, 0, 172 },
    { &P::lblOutputMode_J4_1st, "lblOutputMode_J4_1st", &P::picTimer_J4_1st_total, 1, 158 },
    { &P::lblOutputTime_J4_1st, "lblOutputTime_J4_1st", &P::picTimer_J4_1st_total, 2, 160 },
    { &P::lblSetValue_J4_1st, "lblSetValue_J4_1st", &P::picTimer_J4_1st_total, 3, 159 },
    { &P::lblInputMode_2nd_J4, "lblInputMode_2nd_J4", &P::picTimer_J4_2nd, 0, 172 },
    { &P::lblOutputMode_2nd_J4, "lblOutputMode_2nd_J4", &P::picTimer_J4_2nd, 1, 158 },
    { &P::lblOutputTime1_2nd_J4, "lblOutputTime1_2nd_J4", &P::picTimer_J4_2nd, 2, 242 },
    { &P::lblOutputTime2_2nd_J4, "lblOutputTime2_2nd_J4", &P::picTimer_J4_2nd, 3, 243 },
    { &P::lblSetValue1_2nd_J4, "lblSetValue1_2nd_J4", &P::picTimer_J4_2nd, 4, 238 },
    { &P::lblSetValue2_2nd_J4, "lblSetValue2_2nd_J4", &P::picTimer_J4_2nd, 5, 239 },
    { &P::lblInputMode_batch_J4, "lblInputMode_batch_J4", &P::picTimer_J4_batch_dual, 0, 172 },
    { &P::lblOutputMode_batch_J4, "lblOutputMode_batch_J4", &P::picTimer_J4_batch_dual, 1, 158 },
    { &P::lblOutputTime_batch_J4, "lblOutputTime_batch_J4", &P::picTimer_J4_batch_dual, 2, 160 },
    { &P::lblSetValue1_batch_J4, "lblSetValue1_batch_J4", &P::picTimer_J4_batch_dual, 3, 159 },
    { &P::lblBatch, "lblBatch", &P::picTimer_J4_batch_dual, 4, 241 },
    { &P::lblOutputMode_J4_freq, "lblOutputMode_J4_freq", &P::picTimer_J4_freq, 0, 158 },
    { &P::lblAvg_J4_freq, "lblAvg_J4_freq", &P::picTimer_J4_freq, 1, 188 },
    { &P::lblAutoZero_J4_freq, "lblAutoZero_J4_freq", &P::picTimer_J4_freq, 2, 240 },
    { &P::lblStartupTime_J4_freq, "lblStartupTime_J4_freq", &P::picTimer_J4_freq, 3, 192 },
    { &P::lblSetValue1_J4_freq, "lblSetValue1_J4_freq", &P::picTimer_J4_freq, 4, 238 },
    { &P::lblSetValue2_J4_freq, "lblSetValue2_J4_freq", &P::picTimer_J4_freq, 5, 239 },
    { &P::lblCountSpeed_J4, "lblCountSpeed_J4", &P::picCommon_J4, 0, 174 },
    { &P::lblDotAdj_J4, "lblDotAdj_J4", &P::picCommon_J4, 1, 173 },
    { &P::lblPreScale_J4, "lblPreScale_J4", &P::picCommon_J4, 2, 176 },
    { &P::lblInputMethod_J4, "lblInputMethod_J4", &P::picCommon_J4, 3, 186 },
    { &P::lblKPLevel_J4, "lblKPLevel_J4", &P::picCommon_J4, 4, 206 },
    { &P::lblSGWidth_Comm_J4, "lblSGWidth_Comm_J4", &P::picCommon_J4, 5, 185 },
};

// Each list is bound to its click handler here. Common row 2 has no list because the magnification
// digit row occupies it.
const PaneList<P> kLists[] = {
    { &P::cboCountInputMode_1st_J4, "cboCountInputMode_1st_J4", &P::picTimer_J4_1st_total, 0,
        fFixedEntries(upDownInputs), &P::cboCountInputMode_1st_J4_Click },
    { &P::cboOutputMode_1st_J4, "cboOutputMode_1st_J4", &P::picTimer_J4_1st_total, 1, fFixedEntries(shortOutputs),
        &P::cboOutputMode_1st_J4_Click },
    { &P::cboCountInputMode_2nd_J4, "cboCountInputMode_2nd_J4", &P::picTimer_J4_2nd, 0, fFixedEntries(upDownInputs),
        &P::cboCountInputMode_2nd_J4_Click },
    { &P::cboOutputMode_2nd_J4, "cboOutputMode_2nd_J4", &P::picTimer_J4_2nd, 1, fFixedEntries(shortOutputs),
        &P::cboOutputMode_2nd_J4_Click },
    { &P::cboCountInputMode_batch_J4, "cboCountInputMode_batch_J4", &P::picTimer_J4_batch_dual, 0,
        fFixedEntries(batchInputs), &P::cboCountInputMode_batch_J4_Click },
    { &P::cboOutputMode_batch_J4, "cboOutputMode_batch_J4", &P::picTimer_J4_batch_dual, 1,
        fFixedEntries(shortOutputs), &P::cboOutputMode_batch_J4_Click },
    { &P::cboOutputMode_freq_J4, "cboOutputMode_freq_J4", &P::picTimer_J4_freq, 0, fFixedEntries(tachoOutputs),
        &P::cboOutputMode_freq_J4_Click },
    { &P::cboSampleAvg_freq_J4, "cboSampleAvg_freq_J4", &P::picTimer_J4_freq, 1, fFixedEntries(averaging),
        &P::cboSampleAvg_freq_J4_Click },
    { &P::cboMaxFreq_Comm_J4, "cboMaxFreq_Comm_J4", &P::picCommon_J4, 0, fFixedEntries(countingSpeeds),
        &P::cboMaxFreq_Comm_J4_Click },
    { &P::cboDotAdj_Comm_J4, "cboDotAdj_Comm_J4", &P::picCommon_J4, 1, fFixedEntries(decimalPoints),
        &P::cboDotAdj_Comm_J4_Click },
    { &P::cboInputMethod_Comm_J4, "cboInputMethod_Comm_J4", &P::picCommon_J4, 3, fFixedEntries(fInputMethodEntries),
        &P::cboInputMethod_Comm_J4_Click },
    { &P::cboKP_Comm_J4, "cboKP_Comm_J4", &P::picCommon_J4, 4, fFixedEntries(fKeyProtectEntries),
        &P::cboKP_Comm_J4_Click },
    { &P::cboSGWidth_Comm_J4, "cboSGWidth_Comm_J4", &P::picCommon_J4, 5, fFixedEntries(fSignalWidthEntries),
        &P::cboSGWidth_Comm_J4_Click },
};

// Each row with its step rule; every row marks the settings on a caption
// change. The set values take "-" in front while their output code is 8 or
// more; output 1 of the 2-stage counter may be zero except in output mode
// K-2.
const PaneDigits<P> kDigits[] = {
    { RowJ2J4::lblHoldCounter_1st_J4, &P::lblHoldCounter_1st_J4, &P::picTimer_J4_1st_total, 2, Rule::NeverZero },
    { RowJ2J4::lblCounterSetting_1st_J4, &P::lblCounterSetting_1st_J4, &P::picTimer_J4_1st_total, 3,
        Rule::SignDigit, [] { return int(nOutputMode_1st_J4); } },
    { RowJ2J4::lblHoldCounter_2nd_1_J4, &P::lblHoldCounter_2nd_1_J4, &P::picTimer_J4_2nd, 2, Rule::NeverZero,
        [] { return int(nOutputMode_2nd_J4 == 8); } },
    { RowJ2J4::lblHoldCounter_2nd_2_J4, &P::lblHoldCounter_2nd_2_J4, &P::picTimer_J4_2nd, 3, Rule::NeverZero },
    { RowJ2J4::lblCounterSetting_2nd_1_J4, &P::lblCounterSetting_2nd_1_J4, &P::picTimer_J4_2nd, 4,
        Rule::SignDigit, [] { return int(nOutputMode_2nd_J4); } },
    { RowJ2J4::lblCounterSetting_2nd_2_J4, &P::lblCounterSetting_2nd_2_J4, &P::picTimer_J4_2nd, 5,
        Rule::SignDigit, [] { return int(nOutputMode_2nd_J4); } },
    { RowJ2J4::lblHoldCounter_batch_J4, &P::lblHoldCounter_batch_J4, &P::picTimer_J4_batch_dual, 2,
        Rule::NeverZero },
    { RowJ2J4::lblCounterSetting_batch_1_J4, &P::lblCounterSetting_batch_1_J4, &P::picTimer_J4_batch_dual, 3,
        Rule::SignDigit, [] { return int(nOutputMode_batch_J4); } },
    { RowJ2J4::lblCounterSetting_batch_2_J4, &P::lblCounterSetting_batch_2_J4, &P::picBatch, -1, Rule::Plain },
    { RowJ2J4::lblAuto2ZeroTime_freq_J4, &P::lblAuto2ZeroTime_freq_J4, &P::picTimer_J4_freq, 2, Rule::NeverZero },
    { RowJ2J4::lblDelay2StartTime_freq_J4, &P::lblDelay2StartTime_freq_J4, &P::picTimer_J4_freq, 3, Rule::Plain },
    { RowJ2J4::lblCounterSetting_freq_1_J4, &P::lblCounterSetting_freq_1_J4, &P::picTimer_J4_freq, 4, Rule::Plain },
    { RowJ2J4::lblCounterSetting_freq_2_J4, &P::lblCounterSetting_freq_2_J4, &P::picTimer_J4_freq, 5, Rule::Plain },
    { RowJ2J4::lblMagnification_Comm_J4, &P::lblMagnification_Comm_J4, &P::picCommon_J4, 2, Rule::NeverZero },
};

} // namespace

const QStringList& CounterSetPane_J4::fOutputEntries(OutputEntries which)
{
    // These function-local statics are built once, on the first call, so the returned references
    // stay valid for the rest of the run.
    static const QStringList shortList = outputEntries(0, 7, 0);
    static const QStringList upDown = outputEntries(8, 11, 8);
    // The dual counter's last entry has a trailing blank.
    static const QStringList dualAdd = shortList + outputEntries(8, 10, 8) + QStringList { QStringLiteral("11 : H ") };
    // Numbered from 0, so the list index of the SUB list is offset from the stored code: index 0,
    // "0 : K-2", is code 8.
    static const QStringList dualSub = outputEntries(8, 11, 0);
    switch (which) {
    case OutputEntries::UpDown: return upDown;
    case OutputEntries::DualAdd: return dualAdd;
    case OutputEntries::DualSub: return dualSub;
    // Short has no list of its own in the switch and falls through to shortList, which is also the
    // result for any other value.
    case OutputEntries::Short: break;
    }
    return shortList;
}

CounterSetPane_J4::CounterSetPane_J4(OutputDiagrams& diagrams, QWidget* parent)
    : QWidget(parent)
    , m_diagrams(diagrams)
{
    using platform::twips;
    // prepareFunction and showFunctionPanel work on the members that the three build calls below
    // set up.
    setObjectName(QStringLiteral("picMode_J4"));
    // The panels must exist before picBatch, which is parented to picTimer_J4_batch_dual.
    fBuildPanels<P>(*this, kPanels);
    // The batch value's row sits in a box of its own, which the function
    // configurations show and hide.
    picBatch = new QWidget(picTimer_J4_batch_dual);
    picBatch->setObjectName(QStringLiteral("picBatch"));
    // It takes the place of digit row 4 and is as wide as a full row of elements, so the batch
    // value lines up with the rows above it.
    picBatch->setGeometry(QRect(fDigitRowPlace(4),
        QSize(twips(DigitLabelEditor::kElements * DigitLabelEditor::kLabelWidthTwips),
            twips(DigitLabelEditor::kLabelHeightTwips))));
    fBuildRows<P>(*this, kCaptions, kLists, kDigits);

    // Design layouts: set values without a fraction, output times and the
    // prescale ddd.ddd (the tachometer's times are laid out by their
    // defaults).
    for (DigitLabelEditor* d : { lblCounterSetting_1st_J4, lblCounterSetting_2nd_1_J4, lblCounterSetting_2nd_2_J4,
             lblCounterSetting_batch_1_J4, lblCounterSetting_batch_2_J4, lblCounterSetting_freq_1_J4,
             lblCounterSetting_freq_2_J4 })
        fDesignNoFraction(d);
    // The point sits after the third digit, so these rows read ddd.ddd. The defaults then set the
    // separator and the enabled states.
    for (DigitLabelEditor* d : { lblHoldCounter_1st_J4, lblHoldCounter_2nd_1_J4, lblHoldCounter_2nd_2_J4,
             lblHoldCounter_batch_J4, lblMagnification_Comm_J4 })
        d->layoutOrder(DigitLabelEditor::kOrderThreeDecimals);
}

// Finds the row by its RowJ2J4 id in the kDigits table, so rows missing from that table cannot be
// found.
DigitLabelEditor* CounterSetPane_J4::digitRow(RowJ2J4 id) const { return fPaneDigitRow<P>(*this, kDigits, id); }

// Captions and list entries are loaded from the same tables the constructor built from, so a row
// added to kCaptions or kLists is covered here as well.
void CounterSetPane_J4::LoadCaptions_J4() { fLoadPaneCaptions<P>(*this, kCaptions, kLists); }

// n is the function being entered, and nFuncMode is still the previous one.
void CounterSetPane_J4::prepareFunction(int n)
{
    // Counting speed and the reset-input signal width: the tachometer
    // counts up to 10 kHz and has no reset input; the other counters count
    // up to 5 kHz.
    if (n == 8) {
        // Removing and then inserting at index 1 keeps the entry's position, so a stored
        // nMaxFreq_J4 of 1 still selects it.
        fListRemoveItem(cboMaxFreq_Comm_J4, 1);
        fListInsertItem(cboMaxFreq_Comm_J4, 1, QStringLiteral("10K Hz"));
        lblSGWidth_Comm_J4->setVisible(false);
        cboSGWidth_Comm_J4->setVisible(false);
    } else if (nFuncMode == 8 || nFuncMode < 3) {
        fListRemoveItem(cboMaxFreq_Comm_J4, 1);
        fListInsertItem(cboMaxFreq_Comm_J4, 1, QStringLiteral("5K Hz"));
        lblSGWidth_Comm_J4->setVisible(true);
        cboSGWidth_Comm_J4->setVisible(true);
    }

    // The batch and dual counters share a panel whose lists differ. The
    // selections here run the lists' handlers under the previous function;
    // the defaults put both back at entry 0.
    if (n == 6) {
        // Selecting index 0 here runs cboCountInputMode_batch_J4_Click, which leaves Up/Down under
        // the old function if needed.
        cboCountInputMode_batch_J4->fill(batchInputs());
        cboCountInputMode_batch_J4->setListIndex(0);
        cboOutputMode_batch_J4->fill(fOutputEntries(OutputEntries::Short));
    } else if (n == 7) {
        cboCountInputMode_batch_J4->fill(dualInputs());
        cboCountInputMode_batch_J4->setListIndex(0);
        // The DualAdd list matches input index 0, ADD, which the input list has just selected.
        cboOutputMode_batch_J4->fill(fOutputEntries(OutputEntries::DualAdd));
        cboOutputMode_batch_J4->setListIndex(0);
    }
}

// lblBatch and picBatch change only for functions 6 and 7. Every other n leaves them as they were
// and hides their panel anyway.
void CounterSetPane_J4::showFunctionPanel(int n)
{
    if (n == 6) {
        lblBatch->setVisible(true);
        picBatch->setVisible(true);
    } else if (n == 7) {
        lblBatch->setVisible(false);
        picBatch->setVisible(false);
    }
    // At most one function panel is shown: for example, n == 5 shows the 1st/total panel, and n
    // outside 3..8 shows none. picCommon_J4 is never touched here.
    picTimer_J4_1st_total->setVisible(n == 3 || n == 5);
    picTimer_J4_2nd->setVisible(n == 4);
    picTimer_J4_batch_dual->setVisible(n == 6 || n == 7);
    picTimer_J4_freq->setVisible(n == 8);
}

// The tachometer panel has no input list, so its output list comes first. Functions 6 and 7, and
// any other n, get the batch input list.
platform::ListBox* CounterSetPane_J4::firstList(int n) const
{
    return n == 3 || n == 5 ? cboCountInputMode_1st_J4
        : n == 4            ? cboCountInputMode_2nd_J4
        : n == 8            ? cboOutputMode_freq_J4
                            : cboCountInputMode_batch_J4;
}

} // namespace varn
