// Counter set of the timer/counter window: panel defaults and the handlers
// of its thirteen option lists.
#include "editor_timer_counter/counter_set_pane.h"

#include "base/main_window.h"
#include "editor_common/list_helpers.h"

namespace varn {

namespace {

const QString kZero = QStringLiteral("0");
const QString kMinus = QStringLiteral("-");
const QString kPoint = QStringLiteral(".");

void markIfChanged(int value, std::uint8_t byte)
{
    if (value != byte)
        MdiState::bChange = true;
}

bool allZero(const DigitLabelEditor* row)
{
    for (int i = 0; i < DigitLabelEditor::kSeparator; ++i)
        if (row->caption(i) != kZero)
            return false;
    return true;
}

void setElementsEnabled(DigitLabelEditor* row, bool enabled)
{
    for (int i = 0; i < DigitLabelEditor::kElements; ++i)
        row->setElementEnabled(i, enabled);
}

void setDigits(DigitLabelEditor* row, const QString& digits) { row->setValue(digits); }

// An output time in use: editable, and never left at zero by the handler
// (000.500 is the instrument's shortest sensible pulse). With keepDigits
// only the enabled states follow.
void enableOutputTime(DigitLabelEditor* row, QLabel* caption, bool withDefault, bool keepDigits)
{
    setElementsEnabled(row, true);
    if (withDefault && !keepDigits && allZero(row))
        row->setCaption(3, QStringLiteral("5"));
    caption->setEnabled(true);
}

// An output time the output mode does not use: zero and greyed.
void clearOutputTime(DigitLabelEditor* row, QLabel* caption, bool keepDigits)
{
    if (!keepDigits)
        setDigits(row, QStringLiteral("000000"));
    setElementsEnabled(row, false);
    caption->setEnabled(false);
}

// A set value may be negative only while the output code is 8 or more; the
// whole value becomes zero, not only its sign.
void resetNegative(DigitLabelEditor* row)
{
    if (row->caption(0) == kMinus)
        setDigits(row, QStringLiteral("000000"));
}

// A set value row without a fraction: a greyed "0" in front of six digits.
void defaultSetValue(DigitLabelEditor* row)
{
    setDigits(row, QStringLiteral("000000"));
    fDesignNoFraction(row);
}

// An output-time row ddd.ddd whose digits the defaults leave to the output
// mode's handler.
void defaultUnusedOutputTime(DigitLabelEditor* row)
{
    for (int i = 0; i < DigitLabelEditor::kSeparator; ++i)
        row->setElementEnabled(i, false);
    row->setCaption(DigitLabelEditor::kSeparator, kPoint);
    row->setElementEnabled(DigitLabelEditor::kSeparator, false);
    row->layoutOrder(DigitLabelEditor::kOrderThreeDecimals);
}

// The tachometer's times dddd.dd: the two leading digits are always greyed.
void defaultTachoTime(DigitLabelEditor* row, const QString& digits)
{
    setDigits(row, digits);
    for (int i = 0; i < DigitLabelEditor::kSeparator; ++i)
        row->setElementEnabled(i, i >= 2);
    row->setCaption(DigitLabelEditor::kSeparator, kPoint);
    row->setElementEnabled(DigitLabelEditor::kSeparator, true);
    row->layoutOrder(DigitLabelEditor::kOrderTwoDecimals);
}

bool isUpDown(int inputMode) { return inputMode >= 2 && inputMode <= 4; }

} // namespace

// ---------------------------------------------------------------------
// Panel defaults
// ---------------------------------------------------------------------

void CounterSetPane_J4::SetDefaults_J4()
{
    SetDefaults_1st_J4();
    SetDefaults_2nd_J4();
    SetDefaults_batch_J4();
    SetDefaults_freq_J4();
    SetDefaults_Common_J4();
}

void CounterSetPane_J4::SetDefaults_1st_J4()
{
    // The handlers run with the old bytes: leaving an Up/Down input trims
    // the output list, and output "0 : N" clears the output time.
    cboCountInputMode_1st_J4->setListIndex(0);
    cboOutputMode_1st_J4->setListIndex(0);
    nCountInputMode_1st_J4 = 0;
    nOutputMode_1st_J4 = 0;

    defaultSetValue(lblCounterSetting_1st_J4);
    defaultUnusedOutputTime(lblHoldCounter_1st_J4);
}

void CounterSetPane_J4::SetDefaults_2nd_J4()
{
    cboCountInputMode_2nd_J4->setListIndex(0);
    cboOutputMode_2nd_J4->setListIndex(0);
    nCountInputMode_2nd_J4 = 0;
    nOutputMode_2nd_J4 = 0;

    defaultSetValue(lblCounterSetting_2nd_1_J4);
    defaultSetValue(lblCounterSetting_2nd_2_J4);
    // Output 1 is in use in output mode "0 : N".
    setDigits(lblHoldCounter_2nd_1_J4, QStringLiteral("000000"));
    setElementsEnabled(lblHoldCounter_2nd_1_J4, true);
    lblHoldCounter_2nd_1_J4->setCaption(DigitLabelEditor::kSeparator, kPoint);
    lblHoldCounter_2nd_1_J4->layoutOrder(DigitLabelEditor::kOrderThreeDecimals);
    defaultUnusedOutputTime(lblHoldCounter_2nd_2_J4);
}

void CounterSetPane_J4::SetDefaults_batch_J4()
{
    cboCountInputMode_batch_J4->setListIndex(0);
    cboOutputMode_batch_J4->setListIndex(0);
    nCountInputMode_batch_J4 = 0;
    nOutputMode_batch_J4 = 0;

    defaultSetValue(lblCounterSetting_batch_1_J4);
    defaultSetValue(lblCounterSetting_batch_2_J4);
    defaultUnusedOutputTime(lblHoldCounter_batch_J4);
}

void CounterSetPane_J4::SetDefaults_freq_J4()
{
    cboOutputMode_freq_J4->setListIndex(0);
    cboSampleAvg_freq_J4->setListIndex(0);
    nOutputMode_freq_J4 = 0;
    nSampleAvg_freq_J4 = 0;

    defaultSetValue(lblCounterSetting_freq_1_J4);
    defaultSetValue(lblCounterSetting_freq_2_J4);
    defaultTachoTime(lblAuto2ZeroTime_freq_J4, QStringLiteral("009999"));
    defaultTachoTime(lblDelay2StartTime_freq_J4, QStringLiteral("000000"));
}

void CounterSetPane_J4::SetDefaults_Common_J4()
{
    cboDotAdj_Comm_J4->setListIndex(0);
    cboInputMethod_Comm_J4->setListIndex(0);
    cboKP_Comm_J4->setListIndex(0);
    cboMaxFreq_Comm_J4->setListIndex(0);
    cboSGWidth_Comm_J4->setListIndex(0);
    nDotAdj_J4 = 0;
    nInputMethod_J4 = 0;
    nKPLevel_J4 = 0;
    nMaxFreq_J4 = 0;
    nSGWidth_J4 = 0;

    setDigits(lblMagnification_Comm_J4, QStringLiteral("001000"));
    lblMagnification_Comm_J4->setElementEnabled(0, true);
    lblMagnification_Comm_J4->setCaption(DigitLabelEditor::kSeparator, kPoint);
    lblMagnification_Comm_J4->setElementEnabled(DigitLabelEditor::kSeparator, true);
    lblMagnification_Comm_J4->layoutOrder(DigitLabelEditor::kOrderThreeDecimals);
}

// ---------------------------------------------------------------------
// Store-only handlers
// ---------------------------------------------------------------------

void CounterSetPane_J4::cboInputMethod_Comm_J4_Click() { fStoreListChoice(cboInputMethod_Comm_J4, nInputMethod_J4); }
void CounterSetPane_J4::cboKP_Comm_J4_Click() { fStoreListChoice(cboKP_Comm_J4, nKPLevel_J4); }
void CounterSetPane_J4::cboMaxFreq_Comm_J4_Click() { fStoreListChoice(cboMaxFreq_Comm_J4, nMaxFreq_J4); }
void CounterSetPane_J4::cboSGWidth_Comm_J4_Click() { fStoreListChoice(cboSGWidth_Comm_J4, nSGWidth_J4); }
void CounterSetPane_J4::cboSampleAvg_freq_J4_Click() { fStoreListChoice(cboSampleAvg_freq_J4, nSampleAvg_freq_J4); }

void CounterSetPane_J4::cboOutputMode_freq_J4_Click()
{
    fStoreListChoice(cboOutputMode_freq_J4, nOutputMode_freq_J4);
    m_diagrams.ShowOutputPicture_J4(8, 0, nOutputMode_freq_J4, 0);
}

// ---------------------------------------------------------------------
// Decimal point
// ---------------------------------------------------------------------

void CounterSetPane_J4::cboDotAdj_Comm_J4_Click()
{
    const int p = cboDotAdj_Comm_J4->listIndex();
    if (p < 0)
        return;
    markIfChanged(p, nDotAdj_J4);
    nDotAdj_J4 = static_cast<std::uint8_t>(p);
    fFollowDotAdj_J4();
}

void CounterSetPane_J4::fFollowDotAdj_J4()
{
    // Only the set values of the current function carry the point; the
    // batch value, the times and the prescale keep their own layouts.
    switch (nFuncMode) {
    case 3:
    case 5: fLayoutDecimalPoint(nDotAdj_J4, *lblCounterSetting_1st_J4); break;
    case 4:
        fLayoutDecimalPoint(nDotAdj_J4, *lblCounterSetting_2nd_1_J4);
        fLayoutDecimalPoint(nDotAdj_J4, *lblCounterSetting_2nd_2_J4);
        break;
    case 6:
    case 7: fLayoutDecimalPoint(nDotAdj_J4, *lblCounterSetting_batch_1_J4); break;
    case 8:
        fLayoutDecimalPoint(nDotAdj_J4, *lblCounterSetting_freq_1_J4);
        fLayoutDecimalPoint(nDotAdj_J4, *lblCounterSetting_freq_2_J4);
        break;
    default: break;
    }
}

// ---------------------------------------------------------------------
// Output modes
// ---------------------------------------------------------------------

void CounterSetPane_J4::cboOutputMode_1st_J4_Click()
{
    const int p = cboOutputMode_1st_J4->listIndex();
    if (p < 0)
        return;
    markIfChanged(p, nOutputMode_1st_J4);
    nOutputMode_1st_J4 = static_cast<std::uint8_t>(p);
    fFollowOutputMode_1st_J4(false);
}

void CounterSetPane_J4::fFollowOutputMode_1st_J4(bool keepDigits)
{
    const int code = nOutputMode_1st_J4;
    if (code >= 2 && code <= 8)
        enableOutputTime(lblHoldCounter_1st_J4, lblOutputTime_J4_1st, true, keepDigits);
    else
        clearOutputTime(lblHoldCounter_1st_J4, lblOutputTime_J4_1st, keepDigits);
    if (code < 8 && !keepDigits)
        resetNegative(lblCounterSetting_1st_J4);
    m_diagrams.ShowOutputPicture_J4(3, nCountInputMode_1st_J4, nOutputMode_1st_J4, 0);
    if (nFuncMode == 5)
        m_diagrams.ShowOutputPicture_J4(5, 0, 0, 1);
}

void CounterSetPane_J4::cboOutputMode_2nd_J4_Click()
{
    const int p = cboOutputMode_2nd_J4->listIndex();
    if (p < 0)
        return;
    markIfChanged(p, nOutputMode_2nd_J4);
    nOutputMode_2nd_J4 = static_cast<std::uint8_t>(p);
    fFollowOutputMode_2nd_J4(false);
}

void CounterSetPane_J4::fFollowOutputMode_2nd_J4(bool keepDigits)
{
    const int code = nOutputMode_2nd_J4;
    if (code >= 2 && code <= 8)
        enableOutputTime(lblHoldCounter_2nd_2_J4, lblOutputTime2_2nd_J4, true, keepDigits);
    else
        clearOutputTime(lblHoldCounter_2nd_2_J4, lblOutputTime2_2nd_J4, keepDigits);
    // Output 1 is in use up to K-2, and may be zero except in K-2.
    if (code <= 8)
        enableOutputTime(lblHoldCounter_2nd_1_J4, lblOutputTime1_2nd_J4, code == 8, keepDigits);
    else
        clearOutputTime(lblHoldCounter_2nd_1_J4, lblOutputTime1_2nd_J4, keepDigits);
    if (code < 8 && !keepDigits) {
        resetNegative(lblCounterSetting_2nd_1_J4);
        resetNegative(lblCounterSetting_2nd_2_J4);
    }
    m_diagrams.ShowOutputPicture_J4(4, nCountInputMode_2nd_J4, nOutputMode_2nd_J4, 0);
}

void CounterSetPane_J4::cboOutputMode_batch_J4_Click()
{
    const int p = cboOutputMode_batch_J4->listIndex();
    if (p < 0)
        return;
    // With SUB the dual counter's list starts at code 8.
    const bool sub = fIsDualSub();
    const int value = sub ? p + kSubOffset : p;
    markIfChanged(value, nOutputMode_batch_J4);
    nOutputMode_batch_J4 = static_cast<std::uint8_t>(value);
    fFollowOutputMode_batch_J4(false);
}

void CounterSetPane_J4::fFollowOutputMode_batch_J4(bool keepDigits)
{
    const bool sub = fIsDualSub();
    const int code = nOutputMode_batch_J4;
    const bool timeInUse = sub ? code == 8 : (code >= 2 && code <= 8);
    if (timeInUse)
        enableOutputTime(lblHoldCounter_batch_J4, lblOutputTime_batch_J4, true, keepDigits);
    else
        clearOutputTime(lblHoldCounter_batch_J4, lblOutputTime_batch_J4, keepDigits);
    if (code < 8 && !keepDigits)
        resetNegative(lblCounterSetting_batch_1_J4);
    if (nFuncMode == 6) {
        m_diagrams.ShowOutputPicture_J4(3, nCountInputMode_batch_J4, nOutputMode_batch_J4, 0);
        m_diagrams.ShowOutputPicture_J4(6, 0, 0, 1);
    } else if (nFuncMode == 7) {
        // The dual counter has one diagram for every input and output.
        m_diagrams.ShowOutputPicture_J4(7, 0, 0, 0);
    }
}

// ---------------------------------------------------------------------
// Input modes
// ---------------------------------------------------------------------

namespace {

// The output list of an Up/Down-capable panel follows a change of its input
// mode from oldInput to newInput.
void followInputMode(platform::ListBox* outputList, std::uint8_t outputByte, int oldInput, int newInput)
{
    if (!isUpDown(oldInput) && isUpDown(newInput)) {
        // Guard against a list that already holds the Up/Down codes.
        const QStringList& upDown = CounterSetPane_J4::fOutputEntries(CounterSetPane_J4::OutputEntries::UpDown);
        if (outputList->listCount() == 8)
            for (int i = 0; i < upDown.size(); ++i)
                fListInsertItem(outputList, 8 + i, upDown.at(i));
    } else if (isUpDown(oldInput) && !isUpDown(newInput)) {
        // Leaving Up/Down: first bring the output down to "7 : A", whose
        // handler runs with the old input, then drop codes 8..11.
        if (outputByte > 7)
            outputList->setListIndex(7);
        for (int i = 11; i >= 8; --i)
            fListRemoveItem(outputList, i);
    }
}

} // namespace

void CounterSetPane_J4::cboCountInputMode_1st_J4_Click()
{
    const int p = cboCountInputMode_1st_J4->listIndex();
    if (p < 0 || p == nCountInputMode_1st_J4)
        return;
    markIfChanged(p, nCountInputMode_1st_J4);
    followInputMode(cboOutputMode_1st_J4, nOutputMode_1st_J4, nCountInputMode_1st_J4, p);
    nCountInputMode_1st_J4 = static_cast<std::uint8_t>(p);
    m_diagrams.ShowOutputPicture_J4(3, nCountInputMode_1st_J4, nOutputMode_1st_J4, 0);
    if (nFuncMode == 5)
        m_diagrams.ShowOutputPicture_J4(5, 0, 0, 1);
}

void CounterSetPane_J4::cboCountInputMode_2nd_J4_Click()
{
    const int p = cboCountInputMode_2nd_J4->listIndex();
    if (p < 0)
        return;
    markIfChanged(p, nCountInputMode_2nd_J4);
    followInputMode(cboOutputMode_2nd_J4, nOutputMode_2nd_J4, nCountInputMode_2nd_J4, p);
    nCountInputMode_2nd_J4 = static_cast<std::uint8_t>(p);
    m_diagrams.ShowOutputPicture_J4(4, nCountInputMode_2nd_J4, nOutputMode_2nd_J4, 0);
}

void CounterSetPane_J4::cboCountInputMode_batch_J4_Click()
{
    const int p = cboCountInputMode_batch_J4->listIndex();
    if (p < 0)
        return;
    const int old = nCountInputMode_batch_J4;
    markIfChanged(p, nCountInputMode_batch_J4);
    if (nFuncMode == 6) {
        followInputMode(cboOutputMode_batch_J4, nOutputMode_batch_J4, old, p);
        nCountInputMode_batch_J4 = static_cast<std::uint8_t>(p);
    } else if (nFuncMode == 7 && ((old == 0 && p == 1) || (old == 1 && p == 0))) {
        // The output handler tells ADD from SUB by the input byte, so it
        // is stored before the output list is refilled.
        const bool sub = p == 1;
        nCountInputMode_batch_J4 = static_cast<std::uint8_t>(p);
        cboOutputMode_batch_J4->fill(fOutputEntries(sub ? OutputEntries::DualSub : OutputEntries::DualAdd));
        cboOutputMode_batch_J4->setListIndex(0);
        for (int i = 0; i < DigitLabelEditor::kElements; ++i)
            lblHoldCounter_batch_J4->setElementEnabled(i, sub);
    }
    if (nFuncMode == 6) {
        m_diagrams.ShowOutputPicture_J4(3, nCountInputMode_batch_J4, nOutputMode_batch_J4, 0);
        m_diagrams.ShowOutputPicture_J4(6, 0, 0, 1);
    } else if (nFuncMode == 7) {
        m_diagrams.ShowOutputPicture_J4(7, 0, 0, 0);
    }
}

} // namespace varn
