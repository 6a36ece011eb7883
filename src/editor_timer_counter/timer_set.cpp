// Timer set of the timer/counter window: panel defaults, option-list
// handlers and time ranges.
#include "editor_timer_counter/timer_set_pane.h"

#include "editor_common/list_helpers.h"
#include "platform/strings.h"

namespace varn {

namespace {

const QString kZero = QStringLiteral("0");

// Lays a set-value row out for a time range: where the separator stands,
// what it shows and how it is drawn. The six digits keep their labels, so
// a change of range changes the scale of the value, never its digits.
void layoutTimeRange(DigitLabelEditor* row, std::uint8_t code)
{
    QString separator = QStringLiteral(".");
    DigitLabelEditor::Order order = DigitLabelEditor::kOrderTwoDecimals;
    bool drawn = true; // enabled and bold
    switch (code) {
    case 1:
    case 4:
    case 7: order = DigitLabelEditor::kOrderOneDecimal; break;
    case 2:
    case 5:
    case 8:
        separator = kZero;
        order = DigitLabelEditor::kOrderNoFraction;
        drawn = false;
        break;
    case 3:
    case 6: separator = QStringLiteral(":"); break;
    case 9: order = DigitLabelEditor::kOrderThreeDecimals; break;
    default: break;
    }
    row->setCaption(DigitLabelEditor::kSeparator, separator);
    row->layoutOrder(order);
    row->setElementEnabled(DigitLabelEditor::kSeparator, drawn);
    row->setFontBold(DigitLabelEditor::kSeparator, drawn);
}

// Under minutes:seconds and hours:minutes the tens digit behind the colon
// runs 0..5; a larger one is brought into that span when the range is
// chosen (it is not restored when another range is chosen later).
void clampAfterColon(DigitLabelEditor* row, std::uint8_t code)
{
    if (code != 3 && code != 6)
        return;
    if (row->digit(4) > 5)
        row->setCaption(4, QStringLiteral("5"));
}

// Digits 0..5 to "0" and element 6 to `separator`, then the layout.
void resetRow(DigitLabelEditor* row, const QString& separator, const DigitLabelEditor::Order& order)
{
    for (int i = 0; i < DigitLabelEditor::kSeparator; ++i)
        row->setCaption(i, kZero);
    row->setCaption(DigitLabelEditor::kSeparator, separator);
    row->layoutOrder(order);
}

} // namespace

// ---------------------------------------------------------------------
// Panel defaults
// ---------------------------------------------------------------------

void TimerSetPane_J2::SetDefaults_J2()
{
    SetDefaults_A_J2();
    SetDefaults_B_J2();
    SetDefaults_C_J2();
    SetDefaults_Common_J2();
}

void TimerSetPane_J2::SetDefaults_A_J2()
{
    cboTimerRange_A_J2->setListIndex(0);
    cboTimerDirection_A_J2->setListIndex(0);
    cboOutputMode_A_J2->setListIndex(0);
    nTimerRange_A_J2 = 0;
    nTimerDirection_A_J2 = 0;
    nOutputMode_A_J2 = 0;

    for (int i = 0; i < DigitLabelEditor::kSeparator; ++i) {
        lblTimerSetting_A_J2->setCaption(i, kZero);
        lblHoldTime_A_J2->setCaption(i, kZero);
        lblHoldTime_A_J2->setElementEnabled(i, true);
        lblDutyRatio_A_J2->setCaption(i, kZero);
        lblDutyRatio_A_J2->setElementEnabled(i, false);
    }
    const int sep = DigitLabelEditor::kSeparator;
    lblTimerSetting_A_J2->setCaption(sep, QStringLiteral("."));
    lblHoldTime_A_J2->setCaption(sep, QStringLiteral("."));
    lblHoldTime_A_J2->setElementEnabled(sep, true);
    lblDutyRatio_A_J2->setCaption(sep, kZero);
    lblDutyRatio_A_J2->setElementEnabled(sep, false);

    lblTimerSetting_A_J2->layoutOrder(DigitLabelEditor::kOrderTwoDecimals);
    lblHoldTime_A_J2->layoutOrder(DigitLabelEditor::kOrderTwoDecimals);
    lblDutyRatio_A_J2->layoutOrder(DigitLabelEditor::kOrderNoFraction);
}

void TimerSetPane_J2::SetDefaults_B_J2()
{
    cboTimerRangeOFF_B_J2->setListIndex(0);
    cboTimerRangeON_B_J2->setListIndex(0);
    cboTimerDirection_B_J2->setListIndex(0);
    cboOutputMode_B_J2->setListIndex(0);
    nTimerRangeOFF_B_J2 = 0;
    nTimerRangeON_B_J2 = 0;
    nTimerDirection_B_J2 = 0;
    nOutputMode_B_J2 = 0;

    resetRow(lblSettingValueOFF_B_J2, QStringLiteral("."), DigitLabelEditor::kOrderTwoDecimals);
    resetRow(lblSettingValueON_B_J2, QStringLiteral("."), DigitLabelEditor::kOrderTwoDecimals);
}

void TimerSetPane_J2::SetDefaults_C_J2()
{
    cboSettingMode_C_J2->setListIndex(0);
    cboTimerRange_C_J2->setListIndex(0);
    cboOutputMode_C_J2->setListIndex(0);
    nSettingMode_C_J2 = 0;
    nTimerRange_C_J2 = 0;
    nOutputMode_C_J2 = 0;

    resetRow(lblSV1_C_J2, QStringLiteral("."), DigitLabelEditor::kOrderTwoDecimals);
    resetRow(lblSV2_C_J2, QStringLiteral("."), DigitLabelEditor::kOrderTwoDecimals);
}

void TimerSetPane_J2::SetDefaults_Common_J2()
{
    cboSGWidth_All_J2->setListIndex(0);
    cboInputMethod_All_J2->setListIndex(0);
    cboKP_All_J2->setListIndex(0);
    nSGWidth_J2 = 0;
    nInputMethod_J2 = 0;
    nKPLevel_J2 = 0;
}

// ---------------------------------------------------------------------
// Lists that only store their choice.
// ---------------------------------------------------------------------

void TimerSetPane_J2::cboSGWidth_All_J2_Click() { fStoreListChoice(cboSGWidth_All_J2, nSGWidth_J2); }
void TimerSetPane_J2::cboInputMethod_All_J2_Click() { fStoreListChoice(cboInputMethod_All_J2, nInputMethod_J2); }
void TimerSetPane_J2::cboKP_All_J2_Click() { fStoreListChoice(cboKP_All_J2, nKPLevel_J2); }
void TimerSetPane_J2::cboTimerDirection_A_J2_Click() { fStoreListChoice(cboTimerDirection_A_J2, nTimerDirection_A_J2); }
void TimerSetPane_J2::cboTimerDirection_B_J2_Click() { fStoreListChoice(cboTimerDirection_B_J2, nTimerDirection_B_J2); }
void TimerSetPane_J2::cboSettingMode_C_J2_Click() { fStoreListChoice(cboSettingMode_C_J2, nSettingMode_C_J2); }

// ---------------------------------------------------------------------
// Time ranges. No early return for the range already stored: a repeated
// choice, a load or the refresh lays the rows out again all the same.
// ---------------------------------------------------------------------

void TimerSetPane_J2::cboTimerRange_A_J2_Click()
{
    fStoreListChoice(cboTimerRange_A_J2, nTimerRange_A_J2);
    layoutTimeRange(lblTimerSetting_A_J2, nTimerRange_A_J2);
    clampAfterColon(lblTimerSetting_A_J2, nTimerRange_A_J2);
}

void TimerSetPane_J2::cboTimerRangeOFF_B_J2_Click()
{
    fStoreListChoice(cboTimerRangeOFF_B_J2, nTimerRangeOFF_B_J2);
    layoutTimeRange(lblSettingValueOFF_B_J2, nTimerRangeOFF_B_J2);
    clampAfterColon(lblSettingValueOFF_B_J2, nTimerRangeOFF_B_J2);
}

void TimerSetPane_J2::cboTimerRangeON_B_J2_Click()
{
    fStoreListChoice(cboTimerRangeON_B_J2, nTimerRangeON_B_J2);
    layoutTimeRange(lblSettingValueON_B_J2, nTimerRangeON_B_J2);
    clampAfterColon(lblSettingValueON_B_J2, nTimerRangeON_B_J2);
}

void TimerSetPane_J2::cboTimerRange_C_J2_Click()
{
    // One range governs both set values of the 2-stage timer.
    fStoreListChoice(cboTimerRange_C_J2, nTimerRange_C_J2);
    layoutTimeRange(lblSV1_C_J2, nTimerRange_C_J2);
    layoutTimeRange(lblSV2_C_J2, nTimerRange_C_J2);
    clampAfterColon(lblSV1_C_J2, nTimerRange_C_J2);
    clampAfterColon(lblSV2_C_J2, nTimerRange_C_J2);
}

// ---------------------------------------------------------------------
// Output modes.
// ---------------------------------------------------------------------

void TimerSetPane_J2::cboOutputMode_A_J2_Click()
{
    fStoreListChoice(cboOutputMode_A_J2, nOutputMode_A_J2);
    const std::uint8_t mode = nOutputMode_A_J2;
    const int sep = DigitLabelEditor::kSeparator;

    // d, E, F and Z have no output time: it is zeroed and greyed.
    if (mode >= 6) {
        for (int i = 0; i < sep; ++i)
            lblHoldTime_A_J2->setCaption(i, kZero);
        for (int i = 0; i < DigitLabelEditor::kElements; ++i)
            lblHoldTime_A_J2->setElementEnabled(i, false);
        lblOutputMode2_A_J2->setEnabled(false);
    } else {
        for (int i = 0; i < DigitLabelEditor::kElements; ++i)
            lblHoldTime_A_J2->setElementEnabled(i, true);
        lblOutputMode2_A_J2->setEnabled(true);
    }

    // Z: the set value is the cycle time and the duty ratio takes part;
    // the ratio cannot pass 100, so its hundreds digit is open only while
    // the two lower digits are 00.
    if (mode == 9) {
        lblRatio_A_J2->setEnabled(true);
        lblSetValue_A_J2->setText(platform::LoadResString(208));
        lblDutyRatio_A_J2->setElementEnabled(4, true);
        lblDutyRatio_A_J2->setElementEnabled(5, true);
        lblDutyRatio_A_J2->setElementEnabled(
            3, lblDutyRatio_A_J2->caption(4) == kZero && lblDutyRatio_A_J2->caption(5) == kZero);
        for (int i : { 0, 1, 2, sep })
            lblDutyRatio_A_J2->setElementEnabled(i, false);
    } else {
        lblRatio_A_J2->setEnabled(false);
        lblSetValue_A_J2->setText(platform::LoadResString(159));
        for (int i = 0; i < DigitLabelEditor::kElements; ++i)
            lblDutyRatio_A_J2->setElementEnabled(i, false);
    }

    // Ranges without a fraction show a greyed "0" in front.
    if (nTimerRange_A_J2 == 2 || nTimerRange_A_J2 == 5 || nTimerRange_A_J2 == 8)
        lblTimerSetting_A_J2->setElementEnabled(sep, false);

    m_diagrams.ShowOutputPicture_J2(nFuncMode, mode, holdTimeFlag());
}

int TimerSetPane_J2::holdTimeFlag() const
{
    if (nOutputMode_A_J2 != 4 && nOutputMode_A_J2 != 5)
        return 0;
    for (int i = 0; i < DigitLabelEditor::kSeparator; ++i)
        if (lblHoldTime_A_J2->caption(i) != kZero)
            return 1;
    return 0;
}

void TimerSetPane_J2::lblHoldTime_A_J2_MouseUp(int, int)
{
    // Keep the diagram's variant in step with the digits.
    m_diagrams.ShowOutputPicture_J2(nFuncMode, nOutputMode_A_J2, holdTimeFlag());
}

void TimerSetPane_J2::cboOutputMode_B_J2_Click()
{
    fStoreListChoice(cboOutputMode_B_J2, nOutputMode_B_J2);
    m_diagrams.ShowOutputPicture_J2(nFuncMode, nOutputMode_B_J2, 0);
}

void TimerSetPane_J2::cboOutputMode_C_J2_Click()
{
    fStoreListChoice(cboOutputMode_C_J2, nOutputMode_C_J2);
    m_diagrams.ShowOutputPicture_J2(nFuncMode, nOutputMode_C_J2, 0);
}

} // namespace varn
