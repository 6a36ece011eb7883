// The timer set's pane: its layout as tables, its captions and its
// function panels.
#include "editor_timer_counter/timer_set_pane.h"

#include "platform/strings.h"

namespace varn {

namespace {

using P = TimerSetPane_J2;
using Rule = DigitLabelEditor::Rule;

// Entry i is time range code i, the same code layoutTimeRange switches on. For example, entry 3
// shows a colon and code 3 lays the separator out as ":". The list is built once, on the first
// call.
const QStringList& timeRanges()
{
    static const QStringList r = { "0 : - - - - . - -  s", "1 : - - - - - . -  s", "2 : - - - - - -  s",
        "3 : - - - - : - -  ms", "4 : - - - - - . -  m", "5 : - - - - - -  m", "6 : - - - - : - -  hm",
        "7 : - - - - - . -  h", "8 : - - - - - -  h", "9 : - - - . - - -  s" };
    return r;
}

// showFunctionPanel toggles only the three function panels. picCommon_J2 is never touched there,
// so it stays as fBuildPanels leaves it.
const PanePanel<P> kPanels[] = {
    { &P::picTimer_J2_A, "picTimer_J2_A", false },
    { &P::picTimer_J2_B, "picTimer_J2_B", false },
    { &P::picTimer_J2_C, "picTimer_J2_C", false },
    { &P::picCommon_J2, "picCommon_J2", true },
};

// The last number of each entry is a string-table id; cboOutputMode_A_J2_Click sets
// lblSetValue_A_J2 to 159 again when it leaves mode Z. Captions may share an id, as both
// timer-direction captions use 157.
const PaneCaption<P> kCaptions[] = {
    { &P::lblTimerRange_A_J2, "lblTimerRange_A_J2", &P::picTimer_J2_A, 0, 156 },
    { &P::lblTimerDir_A_J2, "lblTimerDir_A_J2", &P::picTimer_J2_A, 1, 157 },
    { &P::lblOutputMode_A_J2, "lblOutputMode_A_J2", &P::picTimer_J2_A, 2, 158 },
    { &P::lblOutputMode2_A_J2, "lblOutputMode2_A_J2", &P::picTimer_J2_A, 3, 160 },
    { &P::lblSetValue_A_J2, "lblSetValue_A_J2", &P::picTimer_J2_A, 4, 159 },
    { &P::lblRatio_A_J2, "lblRatio_A_J2", &P::picTimer_J2_A, 5, 207 },
    { &P::lblTimerRange1_B_J2, "lblTimerRange1_B_J2", &P::picTimer_J2_B, 0, 202 },
    { &P::lblTimerRange2_B_J2, "lblTimerRange2_B_J2", &P::picTimer_J2_B, 1, 204 },
    { &P::lblTimerDir_B_J2, "lblTimerDir_B_J2", &P::picTimer_J2_B, 2, 157 },
    { &P::lblOutputMode_B_J2, "lblOutputMode_B_J2", &P::picTimer_J2_B, 3, 201 },
    { &P::lblSetValue1_B_J2, "lblSetValue1_B_J2", &P::picTimer_J2_B, 4, 203 },
    { &P::lblSetValue2_B_J2, "lblSetValue2_B_J2", &P::picTimer_J2_B, 5, 205 },
    { &P::lblTimerRange_C_J2, "lblTimerRange_C_J2", &P::picTimer_J2_C, 0, 156 },
    { &P::lblSettingMode_C_J2, "lblSettingMode_C_J2", &P::picTimer_J2_C, 1, 209 },
    { &P::lblOutputMode_C_J2, "lblOutputMode_C_J2", &P::picTimer_J2_C, 2, 158 },
    { &P::lblSetValue1_C_J2, "lblSetValue1_C_J2", &P::picTimer_J2_C, 3, 210 },
    { &P::lblSetValue2_C_J2, "lblSetValue2_C_J2", &P::picTimer_J2_C, 4, 211 },
    { &P::lblInputWidth_J2, "lblInputWidth_J2", &P::picCommon_J2, 0, 185 },
    { &P::lblInputMethod_J2, "lblInputMethod_J2", &P::picCommon_J2, 1, 186 },
    { &P::lblKeyProtect_J2, "lblKeyProtect_J2", &P::picCommon_J2, 2, 206 },
};

// The lists of words are filled from the string table, in English until
// the captions are loaded in the user's language.
const PaneList<P> kLists[] = {
    { &P::cboTimerRange_A_J2, "cboTimerRange_A_J2", &P::picTimer_J2_A, 0, fFixedEntries(timeRanges),
        &P::cboTimerRange_A_J2_Click },
    { &P::cboTimerDirection_A_J2, "cboTimerDirection_A_J2", &P::picTimer_J2_A, 1, fTextEntries(161, 2),
        &P::cboTimerDirection_A_J2_Click },
    { &P::cboOutputMode_A_J2, "cboOutputMode_A_J2", &P::picTimer_J2_A, 2, fTextEntries(216, 10),
        &P::cboOutputMode_A_J2_Click },
    { &P::cboTimerRangeOFF_B_J2, "cboTimerRangeOFF_B_J2", &P::picTimer_J2_B, 0, fFixedEntries(timeRanges),
        &P::cboTimerRangeOFF_B_J2_Click },
    { &P::cboTimerRangeON_B_J2, "cboTimerRangeON_B_J2", &P::picTimer_J2_B, 1, fFixedEntries(timeRanges),
        &P::cboTimerRangeON_B_J2_Click },
    { &P::cboTimerDirection_B_J2, "cboTimerDirection_B_J2", &P::picTimer_J2_B, 2, fTextEntries(161, 2),
        &P::cboTimerDirection_B_J2_Click },
    { &P::cboOutputMode_B_J2, "cboOutputMode_B_J2", &P::picTimer_J2_B, 3, fTextEntries(214, 2),
        &P::cboOutputMode_B_J2_Click },
    { &P::cboTimerRange_C_J2, "cboTimerRange_C_J2", &P::picTimer_J2_C, 0, fFixedEntries(timeRanges),
        &P::cboTimerRange_C_J2_Click },
    { &P::cboSettingMode_C_J2, "cboSettingMode_C_J2", &P::picTimer_J2_C, 1, fTextEntries(212, 2),
        &P::cboSettingMode_C_J2_Click },
    { &P::cboOutputMode_C_J2, "cboOutputMode_C_J2", &P::picTimer_J2_C, 2, fTextEntries(302, 2),
        &P::cboOutputMode_C_J2_Click },
    { &P::cboSGWidth_All_J2, "cboSGWidth_All_J2", &P::picCommon_J2, 0, fFixedEntries(fSignalWidthEntries),
        &P::cboSGWidth_All_J2_Click },
    { &P::cboInputMethod_All_J2, "cboInputMethod_All_J2", &P::picCommon_J2, 1, fFixedEntries(fInputMethodEntries),
        &P::cboInputMethod_All_J2_Click },
    { &P::cboKP_All_J2, "cboKP_All_J2", &P::picCommon_J2, 2, fFixedEntries(fKeyProtectEntries),
        &P::cboKP_All_J2_Click },
};

// Each row with its step rule. All mark the settings on a caption change
// except the timer's set value, which marks on a click (set up below).
const PaneDigits<P> kDigits[] = {
    { RowJ2J4::lblHoldTime_A_J2, &P::lblHoldTime_A_J2, &P::picTimer_J2_A, 3, Rule::Plain },
    { RowJ2J4::lblTimerSetting_A_J2, &P::lblTimerSetting_A_J2, &P::picTimer_J2_A, 4, Rule::TimeDigit,
        [] { return int(nTimerRange_A_J2); } },
    { RowJ2J4::lblDutyRatio_A_J2, &P::lblDutyRatio_A_J2, &P::picTimer_J2_A, 5, Rule::DutyRatio },
    { RowJ2J4::lblSettingValueOFF_B_J2, &P::lblSettingValueOFF_B_J2, &P::picTimer_J2_B, 4, Rule::TimeDigit,
        [] { return int(nTimerRangeOFF_B_J2); } },
    { RowJ2J4::lblSettingValueON_B_J2, &P::lblSettingValueON_B_J2, &P::picTimer_J2_B, 5, Rule::TimeDigit,
        [] { return int(nTimerRangeON_B_J2); } },
    { RowJ2J4::lblSV1_C_J2, &P::lblSV1_C_J2, &P::picTimer_J2_C, 3, Rule::TimeDigit,
        [] { return int(nTimerRange_C_J2); } },
    { RowJ2J4::lblSV2_C_J2, &P::lblSV2_C_J2, &P::picTimer_J2_C, 4, Rule::TimeDigit,
        [] { return int(nTimerRange_C_J2); } },
};

} // namespace

// Panels are built before rows because every caption, list and digit row names its panel through a
// member pointer.
TimerSetPane_J2::TimerSetPane_J2(OutputDiagrams& diagrams, QWidget* parent)
    : QWidget(parent)
    , m_diagrams(diagrams)
{
    setObjectName(QStringLiteral("picMode_J2"));
    fBuildPanels<P>(*this, kPanels);
    fBuildRows<P>(*this, kCaptions, kLists, kDigits);

    // This is set after fBuildRows, so it replaces whatever marking the table gave the row.
    lblTimerSetting_A_J2->setMarking(DigitLabelEditor::Marking::OnClick);
    // Each mouse-up on the hold time re-runs holdTimeFlag. In output mode 4, changing 000000 to
    // 000010 turns the diagram's flag from 0 to 1.
    lblHoldTime_A_J2->afterMouseUp = [this](int index, int button) { lblHoldTime_A_J2_MouseUp(index, button); };
    // The ratio is greyed until output mode Z opens it.
    fDesignNoFraction(lblDutyRatio_A_J2);
    for (int i = 0; i < DigitLabelEditor::kElements; ++i)
        lblDutyRatio_A_J2->setElementEnabled(i, false);
}

// Only the seven RowJ2J4 ids listed in kDigits are found through this pane.
DigitLabelEditor* TimerSetPane_J2::digitRow(RowJ2J4 id) const { return fPaneDigitRow<P>(*this, kDigits, id); }

// Reloads every caption and list in kCaptions and kLists from the string table, so a change of
// language reaches the whole pane at once.
void TimerSetPane_J2::LoadCaptions_J2() { fLoadPaneCaptions<P>(*this, kCaptions, kLists); }

// Any n from 0 to 2 shows exactly one panel; any other n hides all three.
void TimerSetPane_J2::showFunctionPanel(int n)
{
    picTimer_J2_A->setVisible(n == 0);
    picTimer_J2_B->setVisible(n == 1);
    picTimer_J2_C->setVisible(n == 2);
}

platform::ListBox* TimerSetPane_J2::firstList(int n) const
{
    // Each function's first time-range list. Any n other than 0 or 1, such as 2 or 7, gives
    // cboTimerRange_C_J2.
    return n == 0 ? cboTimerRange_A_J2 : n == 1 ? cboTimerRangeOFF_B_J2 : cboTimerRange_C_J2;
}

} // namespace varn
