// The timer set of the timer/counter window: its panel defaults, the list
// handlers with their bytes and change marks, the time-range layouts with
// the colon clamp, the timer's output mode with its dependent rows and
// diagrams, and the channel tabs and download picture.
#include "core/frmMDI.h"
#include "base/shared_state.h"
#include "editor_timer_counter/frmModeSetting_J4.h"
#include "platform/strings.h"
#include "support/window_test.h"

#include <gtest/gtest.h>

using namespace varn;
using testsupport::shownDiagram;
using testsupport::WindowDriver;
using Order = DigitLabelEditor::Order;

namespace {

// Each test opens its window through open(n), so the panel under test starts on function n; the
// tests later switch functions with mFuncModeSelect_Click on the same window.
class TimerSet : public testsupport::WindowTest {
protected:
    // A window of the combined instrument showing function n.
    frmModeSetting_J4* open(int n) { return openUnchanged(1034, n); }
};

// The mask lists elements by index, not by their place on screen, so a row whose elements 4 and 5
// alone are enabled reads "0000110" whatever order() puts them in.
QString enabledMask(const DigitLabelEditor* row)
{
    QString m;
    for (int i = 0; i < DigitLabelEditor::kElements; ++i)
        m += row->isElementEnabled(i) ? QLatin1Char('1') : QLatin1Char('0');
    return m;
}

// The seven labels stand side by side from Left 0, 285 twips apart.
void expectPacked(const DigitLabelEditor* row, const char* what)
{
    // order() maps a screen place to an element index; with kTwoDecimals, place 4 holds element 6,
    // so element 6 must sit at 4 * 285 = 1140 twips and element 4 at 1425.
    const Order o = row->order();
    for (int place = 0; place < DigitLabelEditor::kElements; ++place)
        EXPECT_EQ(row->leftTwips(o[static_cast<std::size_t>(place)]), place * 285) << what << " place " << place;
}

// Element 6 carries the separator caption: kTwoDecimals puts it between elements 3 and 4, leaving
// two digits after it, while kNoFraction puts it first, where the defaults give it the caption
// "0".
constexpr Order kTwoDecimals { 0, 1, 2, 3, 6, 4, 5 };
constexpr Order kNoFraction { 6, 0, 1, 2, 3, 4, 5 };

} // namespace

// Every list and digit row is first moved off its default, so each expectation below can only pass
// if switching functions really reset it.
TEST_F(TimerSet, DefaultsResetEveryPanelAndTheCommonColumn)
{
    frmModeSetting_J4* w = open(0);
    const WindowDriver win(w);
    // Away from every default.
    win.pickAt("cboTimerRange_A_J2", 5);
    win.pickAt("cboTimerDirection_A_J2", 1);
    win.row("lblDutyRatio_A_J2")->setValue(QStringLiteral("000050"));
    win.pickAt("cboOutputMode_A_J2", 9);
    win.row("lblTimerSetting_A_J2")->setValue(QStringLiteral("123456"));
    win.pickAt("cboTimerRangeOFF_B_J2", 3);
    win.pickAt("cboTimerRangeON_B_J2", 9);
    win.pickAt("cboTimerDirection_B_J2", 1);
    win.pickAt("cboOutputMode_B_J2", 1);
    win.row("lblSettingValueOFF_B_J2")->setValue(QStringLiteral("111111"));
    win.row("lblSettingValueON_B_J2")->setValue(QStringLiteral("222222"));
    win.pickAt("cboSettingMode_C_J2", 1);
    win.pickAt("cboTimerRange_C_J2", 8);
    win.pickAt("cboOutputMode_C_J2", 1);
    win.row("lblSV1_C_J2")->setValue(QStringLiteral("333333"));
    win.row("lblSV2_C_J2")->setValue(QStringLiteral("444444"));
    win.pickAt("cboSGWidth_All_J2", 1);
    win.pickAt("cboInputMethod_All_J2", 1);
    win.pickAt("cboKP_All_J2", 4);
    nKeyProtect = 1;
    frmMDI::bChange = false;

    // Switching to another timer function runs the defaults of the whole set.
    w->mFuncModeSelect_Click(2);

    // Each stored byte must be back at 0, matching the list indexes checked next.
    for (const std::uint8_t* b : { &nSGWidth_J2, &nInputMethod_J2, &nKPLevel_J2, &nTimerRange_A_J2,
             &nTimerDirection_A_J2, &nOutputMode_A_J2, &nTimerRangeOFF_B_J2, &nTimerRangeON_B_J2,
             &nTimerDirection_B_J2, &nOutputMode_B_J2, &nSettingMode_C_J2, &nTimerRange_C_J2, &nOutputMode_C_J2 })
        EXPECT_EQ(*b, 0);
    for (platform::ListBox* l : { win.list("cboSGWidth_All_J2"), win.list("cboInputMethod_All_J2"),
             win.list("cboKP_All_J2"), win.list("cboTimerRange_A_J2"), win.list("cboTimerDirection_A_J2"),
             win.list("cboOutputMode_A_J2"), win.list("cboTimerRangeOFF_B_J2"), win.list("cboTimerRangeON_B_J2"),
             win.list("cboTimerDirection_B_J2"), win.list("cboOutputMode_B_J2"), win.list("cboSettingMode_C_J2"),
             win.list("cboTimerRange_C_J2"), win.list("cboOutputMode_C_J2") })
        EXPECT_EQ(l->listIndex(), 0) << l->objectName().toStdString();
    EXPECT_TRUE(frmMDI::bChange);
    EXPECT_EQ(nKeyProtect, 1) << "key protection is no panel default";

    // Each row lists the caption of element 6, the expected order and the mask of enabled
    // elements; the duty ratio is the one row left fully greyed, in the no-fraction layout.
    const struct {
        DigitLabelEditor* row;
        const char* separator;
        Order order;
        const char* enabled; // elements 0..6, or "" where the defaults leave it
    } rows[] = {
        { win.row("lblTimerSetting_A_J2"), ".", kTwoDecimals, "1111111" },
        { win.row("lblHoldTime_A_J2"), ".", kTwoDecimals, "1111111" },
        { win.row("lblDutyRatio_A_J2"), "0", kNoFraction, "0000000" },
        { win.row("lblSettingValueOFF_B_J2"), ".", kTwoDecimals, "1111111" },
        { win.row("lblSettingValueON_B_J2"), ".", kTwoDecimals, "1111111" },
        { win.row("lblSV1_C_J2"), ".", kTwoDecimals, "1111111" },
        { win.row("lblSV2_C_J2"), ".", kTwoDecimals, "1111111" },
    };
    for (const auto& r : rows) {
        const std::string name = r.row->objectName().toStdString();
        EXPECT_EQ(r.row->value(), QStringLiteral("000000")) << name;
        EXPECT_EQ(r.row->caption(6), QString::fromLatin1(r.separator)) << name;
        EXPECT_EQ(r.row->order(), r.order) << name;
        EXPECT_EQ(enabledMask(r.row), QString::fromLatin1(r.enabled)) << name;
        expectPacked(r.row, name.c_str());
    }
    // The timer's rows follow output mode A again.
    EXPECT_EQ(win.label("lblSetValue_A_J2")->text(), QStringLiteral("Set Value :"));
    EXPECT_TRUE(win.label("lblOutputMode2_A_J2")->isEnabled());
    EXPECT_FALSE(win.label("lblRatio_A_J2")->isEnabled());

    // A second run finds nothing to change.
    frmMDI::bChange = false;
    // Calling SetDefaults_J2 directly on an already reset panel must leave bChange false, so the
    // reset marks only when some value actually changes.
    w->picMode_J2->SetDefaults_J2();
    EXPECT_FALSE(frmMDI::bChange);
}

TEST_F(TimerSet, ListHandlersStoreTheChoiceAndMarkOnlyAChange)
{
    using Handler = void (TimerSetPane_J2::*)();
    // Each entry pairs a list with its click handler and stored byte; last is the highest index
    // the test picks, e.g. 4 for the KP list and 9 for the ten-entry range and mode lists.
    const struct {
        const char* list;
        Handler handler;
        std::uint8_t* byte;
        int last;
    } lists[] = {
        { "cboSGWidth_All_J2", &TimerSetPane_J2::cboSGWidth_All_J2_Click, &nSGWidth_J2, 1 },
        { "cboInputMethod_All_J2", &TimerSetPane_J2::cboInputMethod_All_J2_Click, &nInputMethod_J2, 1 },
        { "cboKP_All_J2", &TimerSetPane_J2::cboKP_All_J2_Click, &nKPLevel_J2, 4 },
        { "cboTimerRange_A_J2", &TimerSetPane_J2::cboTimerRange_A_J2_Click, &nTimerRange_A_J2, 9 },
        { "cboTimerDirection_A_J2", &TimerSetPane_J2::cboTimerDirection_A_J2_Click, &nTimerDirection_A_J2, 1 },
        { "cboOutputMode_A_J2", &TimerSetPane_J2::cboOutputMode_A_J2_Click, &nOutputMode_A_J2, 9 },
        { "cboTimerRangeOFF_B_J2", &TimerSetPane_J2::cboTimerRangeOFF_B_J2_Click, &nTimerRangeOFF_B_J2, 9 },
        { "cboTimerRangeON_B_J2", &TimerSetPane_J2::cboTimerRangeON_B_J2_Click, &nTimerRangeON_B_J2, 9 },
        { "cboTimerDirection_B_J2", &TimerSetPane_J2::cboTimerDirection_B_J2_Click, &nTimerDirection_B_J2, 1 },
        { "cboOutputMode_B_J2", &TimerSetPane_J2::cboOutputMode_B_J2_Click, &nOutputMode_B_J2, 1 },
        { "cboSettingMode_C_J2", &TimerSetPane_J2::cboSettingMode_C_J2_Click, &nSettingMode_C_J2, 1 },
        { "cboTimerRange_C_J2", &TimerSetPane_J2::cboTimerRange_C_J2_Click, &nTimerRange_C_J2, 9 },
        { "cboOutputMode_C_J2", &TimerSetPane_J2::cboOutputMode_C_J2_Click, &nOutputMode_C_J2, 1 },
    };
    frmModeSetting_J4* w = open(0);
    const WindowDriver win(w);
    TimerSetPane_J2* set = w->picMode_J2;
    for (const auto& l : lists) {
        frmMDI::bChange = false;
        // Picking the last entry must store that index in the byte and set the change mark.
        win.pickAt(l.list, l.last);
        EXPECT_EQ(*l.byte, l.last) << l.list;
        EXPECT_TRUE(frmMDI::bChange) << l.list;

        // The handler run again on the stored entry (as the refresh after
        // a transfer does) marks nothing.
        frmMDI::bChange = false;
        (set->*l.handler)();
        EXPECT_EQ(*l.byte, l.last) << l.list;
        EXPECT_FALSE(frmMDI::bChange) << l.list;
    }
}

TEST_F(TimerSet, TimeRangesLayTheirRowsOutWithoutTouchingTheDigits)
{
    // Codes 3 and 6 give a ":" separator and codes 2, 5 and 8 a leading "0" that is neither
    // enabled nor bold. Code 9 places the separator after three digits, codes 1, 4 and 7 after
    // five, and codes 0, 3 and 6 after four. The final entry returns to code 0 to show the layout
    // is rebuilt, not carried over.
    const struct {
        int code;
        const char* separator;
        Order order;
        bool drawn; // enabled and bold
    } layouts[] = {
        { 0, ".", { 0, 1, 2, 3, 6, 4, 5 }, true },
        { 1, ".", { 0, 1, 2, 3, 4, 6, 5 }, true },
        { 2, "0", { 6, 0, 1, 2, 3, 4, 5 }, false },
        { 3, ":", { 0, 1, 2, 3, 6, 4, 5 }, true },
        { 4, ".", { 0, 1, 2, 3, 4, 6, 5 }, true },
        { 5, "0", { 6, 0, 1, 2, 3, 4, 5 }, false },
        { 6, ":", { 0, 1, 2, 3, 6, 4, 5 }, true },
        { 7, ".", { 0, 1, 2, 3, 4, 6, 5 }, true },
        { 8, "0", { 6, 0, 1, 2, 3, 4, 5 }, false },
        { 9, ".", { 0, 1, 2, 6, 3, 4, 5 }, true },
        { 0, ".", { 0, 1, 2, 3, 6, 4, 5 }, true }, // and back
    };
    frmModeSetting_J4* w = open(0);
    const WindowDriver win(w);
    const struct {
        const char* list;
        // Range C drives two rows, so one pick must lay out both SV1 and SV2.
        std::vector<DigitLabelEditor*> rows;
    } ranges[] = {
        { "cboTimerRange_A_J2", { win.row("lblTimerSetting_A_J2") } },
        { "cboTimerRangeOFF_B_J2", { win.row("lblSettingValueOFF_B_J2") } },
        { "cboTimerRangeON_B_J2", { win.row("lblSettingValueON_B_J2") } },
        { "cboTimerRange_C_J2", { win.row("lblSV1_C_J2"), win.row("lblSV2_C_J2") } },
    };
    for (const auto& r : ranges) {
        // In 123445 the digit at index 4, the one after the colon in codes 3 and 6, is 4, already
        // within zero to five, so the colon clamp leaves the value unchanged across every code.
        for (DigitLabelEditor* row : r.rows)
            row->setValue(QStringLiteral("123445"));
        for (const auto& l : layouts) {
            win.pickAt(r.list, l.code);
            for (DigitLabelEditor* row : r.rows) {
                const std::string what = row->objectName().toStdString() + " code " + std::to_string(l.code);
                EXPECT_EQ(row->value(), QStringLiteral("123445")) << what;
                EXPECT_EQ(row->caption(6), QString::fromLatin1(l.separator)) << what;
                EXPECT_EQ(row->order(), l.order) << what;
                EXPECT_EQ(row->isElementEnabled(6), l.drawn) << what;
                EXPECT_EQ(row->fontBold(6), l.drawn) << what;
                expectPacked(row, what.c_str());
            }
        }
    }
    // The other rows of the timer follow no range.
    EXPECT_EQ(win.row("lblHoldTime_A_J2")->order(), kTwoDecimals);
    EXPECT_EQ(win.row("lblDutyRatio_A_J2")->order(), kNoFraction);
}

TEST_F(TimerSet, ColonRangesBringTheDigitAfterTheColonIntoZeroToFive)
{
    frmModeSetting_J4* w = open(2);
    const WindowDriver win(w);
    // SV1's digit at index 4 is 8, so code 6 (a colon range) clamps it to 5: 123489 becomes
    // 123459. SV2's digit there is 2 and stays as it is.
    win.row("lblSV1_C_J2")->setValue(QStringLiteral("123489"));
    win.row("lblSV2_C_J2")->setValue(QStringLiteral("000020"));
    win.pickAt("cboTimerRange_C_J2", 6);
    EXPECT_EQ(win.row("lblSV1_C_J2")->value(), QStringLiteral("123459"));
    EXPECT_EQ(win.row("lblSV2_C_J2")->value(), QStringLiteral("000020"));
    // A clamped digit is not restored by another range.
    win.pickAt("cboTimerRange_C_J2", 0);
    EXPECT_EQ(win.row("lblSV1_C_J2")->value(), QStringLiteral("123459"));

    // The timer's set value marks on clicks only, so its clamp marks nothing;
    // the twin timer's rows mark every caption change.
    w->mFuncModeSelect_Click(0);
    win.pickAt("cboTimerRange_A_J2", 3);
    win.row("lblTimerSetting_A_J2")->setValue(QStringLiteral("000070"));
    frmMDI::bChange = false;
    w->picMode_J2->cboTimerRange_A_J2_Click();
    EXPECT_EQ(win.row("lblTimerSetting_A_J2")->value(), QStringLiteral("000050"));
    EXPECT_FALSE(frmMDI::bChange);

    // On the twin timer, 000060 clamps to 000050 when range 6 is picked, and here the change mark
    // is set.
    w->mFuncModeSelect_Click(1);
    win.row("lblSettingValueON_B_J2")->setValue(QStringLiteral("000060"));
    frmMDI::bChange = false;
    win.pickAt("cboTimerRangeON_B_J2", 6);
    EXPECT_EQ(win.row("lblSettingValueON_B_J2")->value(), QStringLiteral("000050"));
    EXPECT_TRUE(frmMDI::bChange);
    // Other ranges leave a large digit alone.
    win.row("lblSettingValueOFF_B_J2")->setValue(QStringLiteral("000090"));
    // Code 4 uses a "." separator, so the 9 at index 4 survives.
    win.pickAt("cboTimerRangeOFF_B_J2", 4);
    EXPECT_EQ(win.row("lblSettingValueOFF_B_J2")->value(), QStringLiteral("000090"));
}

TEST_F(TimerSet, TheTimersOutputModeGovernsOutputTimeDutyRatioAndCaption)
{
    frmModeSetting_J4* w = open(0);
    const WindowDriver win(w);
    DigitLabelEditor* hold = win.row("lblHoldTime_A_J2");
    DigitLabelEditor* duty = win.row("lblDutyRatio_A_J2");
    // A non-zero hold time is set first so that mode 6 can be seen clearing it to 000000.
    hold->setValue(QStringLiteral("001250"));

    // d: no output time.
    win.pickAt("cboOutputMode_A_J2", 6);
    EXPECT_EQ(hold->value(), QStringLiteral("000000"));
    EXPECT_EQ(hold->caption(6), QStringLiteral("."));
    EXPECT_EQ(enabledMask(hold), QStringLiteral("0000000"));
    EXPECT_FALSE(win.label("lblOutputMode2_A_J2")->isEnabled());
    EXPECT_EQ(enabledMask(duty), QStringLiteral("0000000"));
    // Back to A: editable again, still zero.
    win.pickAt("cboOutputMode_A_J2", 0);
    EXPECT_EQ(hold->value(), QStringLiteral("000000"));
    EXPECT_EQ(enabledMask(hold), QStringLiteral("1111111"));
    EXPECT_TRUE(win.label("lblOutputMode2_A_J2")->isEnabled());

    // Z with ratio 050: the lower two digits open, the hundreds closed.
    duty->setValue(QStringLiteral("000050"));
    // Mode 9 opens only the duty digits the ratio allows: with 050, elements 4 and 5 are enabled.
    // The set-value caption changes to "Cycle time :" and the hold row is greyed.
    win.pickAt("cboOutputMode_A_J2", 9);
    EXPECT_EQ(enabledMask(duty), QStringLiteral("0000110"));
    EXPECT_TRUE(win.label("lblRatio_A_J2")->isEnabled());
    EXPECT_EQ(win.label("lblSetValue_A_J2")->text(), QStringLiteral("Cycle time :"));
    EXPECT_EQ(enabledMask(hold), QStringLiteral("0000000"));
    // Ratio 000: the hundreds digit opens too (the handler runs again, as
    // after a transfer).
    duty->setValue(QStringLiteral("000000"));
    // The ratio is changed without a pick, so the handler is called directly; with 000 the
    // hundreds element 3 opens as well, giving "0001110".
    w->picMode_J2->cboOutputMode_A_J2_Click();
    EXPECT_EQ(enabledMask(duty), QStringLiteral("0001110"));

    // Leaving Z keeps the ratio's digits but greys them all.
    duty->setValue(QStringLiteral("000100"));
    win.pickAt("cboOutputMode_A_J2", 2);
    EXPECT_EQ(duty->value(), QStringLiteral("000100"));
    EXPECT_EQ(enabledMask(duty), QStringLiteral("0000000"));
    EXPECT_FALSE(win.label("lblRatio_A_J2")->isEnabled());
    EXPECT_EQ(win.label("lblSetValue_A_J2")->text(), QStringLiteral("Set Value :"));

    // A range without a fraction keeps its leading "0" greyed.
    win.pickAt("cboTimerRange_A_J2", 5);
    win.pickAt("cboOutputMode_A_J2", 4);
    EXPECT_FALSE(win.row("lblTimerSetting_A_J2")->isElementEnabled(6));
    win.pickAt("cboTimerRange_A_J2", 1);
    win.pickAt("cboOutputMode_A_J2", 3);
    EXPECT_TRUE(win.row("lblTimerSetting_A_J2")->isElementEnabled(6));

    // The caption follows the user's language.
    platform::setLanguage(platform::Language::TraditionalChinese);
    win.pickAt("cboOutputMode_A_J2", 9);
    EXPECT_EQ(win.label("lblSetValue_A_J2")->text(), platform::LoadResString(208));
    EXPECT_NE(win.label("lblSetValue_A_J2")->text(), QStringLiteral("Cycle time :"));
    platform::setLanguage(platform::Language::English);
}

TEST_F(TimerSet, OutputDiagramsFollowFunctionModeAndOutputTime)
{
    frmModeSetting_J4* w = open(0);

    const WindowDriver win(w);
    // Names follow "610/image_<function>_<mode>_<n>_0". In these cases n is 1 only for modes 4 and
    // 5 with a non-zero hold time (000100 and 100000); mode 0 gives 0 even with hold 000100.
    const struct {
        int mode;
        const char* hold;
        const char* file;
    } timer[] = {
        { 4, "000000", "610/image_0_4_0_0" },
        { 4, "000100", "610/image_0_4_1_0" },
        { 5, "100000", "610/image_0_5_1_0" },
        { 0, "000100", "610/image_0_0_0_0" },
    };
    for (const auto& c : timer) {
        win.row("lblHoldTime_A_J2")->setValue(QString::fromLatin1(c.hold));
        win.pickAt("cboOutputMode_A_J2", c.mode);
        // The handler is also called after the hold time and pick, so each case's diagram reflects
        // the hold just set, including the second case, which repeats mode 4.
        w->picMode_J2->cboOutputMode_A_J2_Click();
        EXPECT_EQ(shownDiagram(w->Image_Output_A), QString::fromLatin1(c.file)) << c.mode << " " << c.hold;
    }

    // Functions 1 and 2 draw the diagrams of their own output lists into the same Image_Output_A,
    // with the function number first in the name.
    w->mFuncModeSelect_Click(1);
    win.pickAt("cboOutputMode_B_J2", 1);
    EXPECT_EQ(shownDiagram(w->Image_Output_A), QStringLiteral("610/image_1_1_0_0"));
    w->mFuncModeSelect_Click(2);
    win.pickAt("cboOutputMode_C_J2", 1);
    EXPECT_EQ(shownDiagram(w->Image_Output_A), QStringLiteral("610/image_2_1_0_0"));

    // A name without a diagram is no error: no message, no picture.
    nFuncMode = -1;
    win.pickAt("cboOutputMode_C_J2", 0);
    EXPECT_FALSE(w->Image_Output_A->hasPicture());
    EXPECT_TRUE(ui->messages().isEmpty());
}

TEST_F(TimerSet, ChannelTabsSwitchOnlyWhereThereIsAChannelB)
{
    frmModeSetting_J4* w = open(0);
    const WindowDriver win(w);
    // Function 0 has no channel B: the B tab shows its "G" picture, A keeps "B" and output 0 stays
    // in front with optPic[0] set.
    w->ImageCH_B_Click();
    EXPECT_EQ(w->ImageCH_B->pictureName(), QStringLiteral("IMAGE_CHB_G"));
    EXPECT_EQ(w->ImageCH_A->pictureName(), QStringLiteral("IMAGE_CHA_B"));
    EXPECT_TRUE(w->isOutputInFront(0));
    EXPECT_TRUE(w->optPic[0]->value());

    // The total counter has a channel B.
    w->mFuncModeSelect_Click(5);
    w->ImageCH_B_Click();
    EXPECT_TRUE(w->isOutputInFront(1));
    EXPECT_TRUE(w->optPic[1]->value());
    EXPECT_EQ(w->ImageCH_B->pictureName(), QStringLiteral("IMAGE_CHB_B"));
    EXPECT_EQ(w->ImageCH_A->pictureName(), QStringLiteral("IMAGE_CHA_W"));
    w->ImageCH_A_Click();
    EXPECT_TRUE(w->isOutputInFront(0));
    EXPECT_TRUE(w->optPic[0]->value());
    EXPECT_EQ(w->ImageCH_A->pictureName(), QStringLiteral("IMAGE_CHA_B"));
    EXPECT_EQ(w->ImageCH_B->pictureName(), QStringLiteral("IMAGE_CHB_W"));

    // The download picture is back at rest after its click, enabled or not.
    for (bool enabled : { true, false }) {
        w->cmdDownload_All_A->setEnabled(enabled);
        w->ImageDownload_Click();
        EXPECT_EQ(w->ImageDownload->pictureName(), QStringLiteral("IMAGE_DOWNLOAD_E")) << enabled;
        EXPECT_FALSE(w->ImageDownload->hasBorder()) << enabled;
    }
}
