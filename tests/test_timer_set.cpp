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
using Order = DigitLabelEditor::Order;

namespace {

class TimerSet : public testsupport::WindowTest {
protected:
    // A window of the combined instrument showing function n.
    frmModeSetting_J4* open(int n) { return openUnchanged(1034, n); }
};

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
    const Order o = row->order();
    for (int place = 0; place < DigitLabelEditor::kElements; ++place)
        EXPECT_EQ(row->leftTwips(o[static_cast<std::size_t>(place)]), place * 285) << what << " place " << place;
}

constexpr Order kTwoDecimals { 0, 1, 2, 3, 6, 4, 5 };
constexpr Order kNoFraction { 6, 0, 1, 2, 3, 4, 5 };

} // namespace

TEST_F(TimerSet, DefaultsResetEveryPanelAndTheCommonColumn)
{
    frmModeSetting_J4* w = open(0);
    // Away from every default.
    w->cboTimerRange_A_J2->setListIndex(5);
    w->cboTimerDirection_A_J2->setListIndex(1);
    w->lblDutyRatio_A_J2->setValue(QStringLiteral("000050"));
    w->cboOutputMode_A_J2->setListIndex(9);
    w->lblTimerSetting_A_J2->setValue(QStringLiteral("123456"));
    w->cboTimerRangeOFF_B_J2->setListIndex(3);
    w->cboTimerRangeON_B_J2->setListIndex(9);
    w->cboTimerDirection_B_J2->setListIndex(1);
    w->cboOutputMode_B_J2->setListIndex(1);
    w->lblSettingValueOFF_B_J2->setValue(QStringLiteral("111111"));
    w->lblSettingValueON_B_J2->setValue(QStringLiteral("222222"));
    w->cboSettingMode_C_J2->setListIndex(1);
    w->cboTimerRange_C_J2->setListIndex(8);
    w->cboOutputMode_C_J2->setListIndex(1);
    w->lblSV1_C_J2->setValue(QStringLiteral("333333"));
    w->lblSV2_C_J2->setValue(QStringLiteral("444444"));
    w->cboSGWidth_All_J2->setListIndex(1);
    w->cboInputMethod_All_J2->setListIndex(1);
    w->cboKP_All_J2->setListIndex(4);
    nKeyProtect = 1;
    frmMDI::bChange = false;

    // Switching to another timer function runs the defaults of the whole set.
    w->mFuncModeSelect_Click(2);

    for (const std::uint8_t* b : { &nSGWidth_J2, &nInputMethod_J2, &nKPLevel_J2, &nTimerRange_A_J2,
             &nTimerDirection_A_J2, &nOutputMode_A_J2, &nTimerRangeOFF_B_J2, &nTimerRangeON_B_J2,
             &nTimerDirection_B_J2, &nOutputMode_B_J2, &nSettingMode_C_J2, &nTimerRange_C_J2, &nOutputMode_C_J2 })
        EXPECT_EQ(*b, 0);
    for (platform::ListBox* l : { w->cboSGWidth_All_J2, w->cboInputMethod_All_J2, w->cboKP_All_J2,
             w->cboTimerRange_A_J2, w->cboTimerDirection_A_J2, w->cboOutputMode_A_J2, w->cboTimerRangeOFF_B_J2,
             w->cboTimerRangeON_B_J2, w->cboTimerDirection_B_J2, w->cboOutputMode_B_J2, w->cboSettingMode_C_J2,
             w->cboTimerRange_C_J2, w->cboOutputMode_C_J2 })
        EXPECT_EQ(l->listIndex(), 0) << l->objectName().toStdString();
    EXPECT_TRUE(frmMDI::bChange);
    EXPECT_EQ(nKeyProtect, 1) << "key protection is no panel default";

    const struct {
        DigitLabelEditor* row;
        const char* separator;
        Order order;
        const char* enabled; // elements 0..6, or "" where the defaults leave it
    } rows[] = {
        { w->lblTimerSetting_A_J2, ".", kTwoDecimals, "1111111" },
        { w->lblHoldTime_A_J2, ".", kTwoDecimals, "1111111" },
        { w->lblDutyRatio_A_J2, "0", kNoFraction, "0000000" },
        { w->lblSettingValueOFF_B_J2, ".", kTwoDecimals, "1111111" },
        { w->lblSettingValueON_B_J2, ".", kTwoDecimals, "1111111" },
        { w->lblSV1_C_J2, ".", kTwoDecimals, "1111111" },
        { w->lblSV2_C_J2, ".", kTwoDecimals, "1111111" },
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
    EXPECT_EQ(w->lblSetValue_A_J2->text(), QStringLiteral("Set Value :"));
    EXPECT_TRUE(w->lblOutputMode2_A_J2->isEnabled());
    EXPECT_FALSE(w->lblRatio_A_J2->isEnabled());

    // A second run finds nothing to change.
    frmMDI::bChange = false;
    w->SetDefaults_J2();
    EXPECT_FALSE(frmMDI::bChange);
}

TEST_F(TimerSet, ListHandlersStoreTheChoiceAndMarkOnlyAChange)
{
    using ListMember = platform::ListBox* frmModeSetting_J4::*;
    using Handler = void (frmModeSetting_J4::*)();
    const struct {
        ListMember list;
        Handler handler;
        std::uint8_t* byte;
        int last;
    } lists[] = {
        { &frmModeSetting_J4::cboSGWidth_All_J2, &frmModeSetting_J4::cboSGWidth_All_J2_Click, &nSGWidth_J2, 1 },
        { &frmModeSetting_J4::cboInputMethod_All_J2, &frmModeSetting_J4::cboInputMethod_All_J2_Click,
            &nInputMethod_J2, 1 },
        { &frmModeSetting_J4::cboKP_All_J2, &frmModeSetting_J4::cboKP_All_J2_Click, &nKPLevel_J2, 4 },
        { &frmModeSetting_J4::cboTimerRange_A_J2, &frmModeSetting_J4::cboTimerRange_A_J2_Click, &nTimerRange_A_J2,
            9 },
        { &frmModeSetting_J4::cboTimerDirection_A_J2, &frmModeSetting_J4::cboTimerDirection_A_J2_Click,
            &nTimerDirection_A_J2, 1 },
        { &frmModeSetting_J4::cboOutputMode_A_J2, &frmModeSetting_J4::cboOutputMode_A_J2_Click, &nOutputMode_A_J2,
            9 },
        { &frmModeSetting_J4::cboTimerRangeOFF_B_J2, &frmModeSetting_J4::cboTimerRangeOFF_B_J2_Click,
            &nTimerRangeOFF_B_J2, 9 },
        { &frmModeSetting_J4::cboTimerRangeON_B_J2, &frmModeSetting_J4::cboTimerRangeON_B_J2_Click,
            &nTimerRangeON_B_J2, 9 },
        { &frmModeSetting_J4::cboTimerDirection_B_J2, &frmModeSetting_J4::cboTimerDirection_B_J2_Click,
            &nTimerDirection_B_J2, 1 },
        { &frmModeSetting_J4::cboOutputMode_B_J2, &frmModeSetting_J4::cboOutputMode_B_J2_Click, &nOutputMode_B_J2,
            1 },
        { &frmModeSetting_J4::cboSettingMode_C_J2, &frmModeSetting_J4::cboSettingMode_C_J2_Click,
            &nSettingMode_C_J2, 1 },
        { &frmModeSetting_J4::cboTimerRange_C_J2, &frmModeSetting_J4::cboTimerRange_C_J2_Click, &nTimerRange_C_J2,
            9 },
        { &frmModeSetting_J4::cboOutputMode_C_J2, &frmModeSetting_J4::cboOutputMode_C_J2_Click, &nOutputMode_C_J2,
            1 },
    };
    frmModeSetting_J4* w = open(0);
    for (const auto& l : lists) {
        platform::ListBox* list = w->*l.list;
        const std::string name = list->objectName().toStdString();
        frmMDI::bChange = false;
        list->setListIndex(l.last);
        EXPECT_EQ(*l.byte, l.last) << name;
        EXPECT_TRUE(frmMDI::bChange) << name;

        // The handler run again on the stored entry (as the refresh after
        // a transfer does) marks nothing.
        frmMDI::bChange = false;
        (w->*l.handler)();
        EXPECT_EQ(*l.byte, l.last) << name;
        EXPECT_FALSE(frmMDI::bChange) << name;
    }
}

TEST_F(TimerSet, TimeRangesLayTheirRowsOutWithoutTouchingTheDigits)
{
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
    const struct {
        platform::ListBox* list;
        std::vector<DigitLabelEditor*> rows;
    } ranges[] = {
        { w->cboTimerRange_A_J2, { w->lblTimerSetting_A_J2 } },
        { w->cboTimerRangeOFF_B_J2, { w->lblSettingValueOFF_B_J2 } },
        { w->cboTimerRangeON_B_J2, { w->lblSettingValueON_B_J2 } },
        { w->cboTimerRange_C_J2, { w->lblSV1_C_J2, w->lblSV2_C_J2 } },
    };
    for (const auto& r : ranges) {
        for (DigitLabelEditor* row : r.rows)
            row->setValue(QStringLiteral("123445"));
        for (const auto& l : layouts) {
            r.list->setListIndex(l.code);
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
    EXPECT_EQ(w->lblHoldTime_A_J2->order(), kTwoDecimals);
    EXPECT_EQ(w->lblDutyRatio_A_J2->order(), kNoFraction);
}

TEST_F(TimerSet, ColonRangesBringTheDigitAfterTheColonIntoZeroToFive)
{
    frmModeSetting_J4* w = open(2);
    w->lblSV1_C_J2->setValue(QStringLiteral("123489"));
    w->lblSV2_C_J2->setValue(QStringLiteral("000020"));
    w->cboTimerRange_C_J2->setListIndex(6);
    EXPECT_EQ(w->lblSV1_C_J2->value(), QStringLiteral("123459"));
    EXPECT_EQ(w->lblSV2_C_J2->value(), QStringLiteral("000020"));
    // A clamped digit is not restored by another range.
    w->cboTimerRange_C_J2->setListIndex(0);
    EXPECT_EQ(w->lblSV1_C_J2->value(), QStringLiteral("123459"));

    // The timer's set value marks on clicks only, so its clamp marks nothing;
    // the twin timer's rows mark every caption change.
    w->mFuncModeSelect_Click(0);
    w->cboTimerRange_A_J2->setListIndex(3);
    w->lblTimerSetting_A_J2->setValue(QStringLiteral("000070"));
    frmMDI::bChange = false;
    w->cboTimerRange_A_J2_Click();
    EXPECT_EQ(w->lblTimerSetting_A_J2->value(), QStringLiteral("000050"));
    EXPECT_FALSE(frmMDI::bChange);

    w->mFuncModeSelect_Click(1);
    w->lblSettingValueON_B_J2->setValue(QStringLiteral("000060"));
    frmMDI::bChange = false;
    w->cboTimerRangeON_B_J2->setListIndex(6);
    EXPECT_EQ(w->lblSettingValueON_B_J2->value(), QStringLiteral("000050"));
    EXPECT_TRUE(frmMDI::bChange);
    // Other ranges leave a large digit alone.
    w->lblSettingValueOFF_B_J2->setValue(QStringLiteral("000090"));
    w->cboTimerRangeOFF_B_J2->setListIndex(4);
    EXPECT_EQ(w->lblSettingValueOFF_B_J2->value(), QStringLiteral("000090"));
}

TEST_F(TimerSet, TheTimersOutputModeGovernsOutputTimeDutyRatioAndCaption)
{
    frmModeSetting_J4* w = open(0);
    DigitLabelEditor* hold = w->lblHoldTime_A_J2;
    DigitLabelEditor* duty = w->lblDutyRatio_A_J2;
    hold->setValue(QStringLiteral("001250"));

    // d: no output time.
    w->cboOutputMode_A_J2->setListIndex(6);
    EXPECT_EQ(hold->value(), QStringLiteral("000000"));
    EXPECT_EQ(hold->caption(6), QStringLiteral("."));
    EXPECT_EQ(enabledMask(hold), QStringLiteral("0000000"));
    EXPECT_FALSE(w->lblOutputMode2_A_J2->isEnabled());
    EXPECT_EQ(enabledMask(duty), QStringLiteral("0000000"));
    // Back to A: editable again, still zero.
    w->cboOutputMode_A_J2->setListIndex(0);
    EXPECT_EQ(hold->value(), QStringLiteral("000000"));
    EXPECT_EQ(enabledMask(hold), QStringLiteral("1111111"));
    EXPECT_TRUE(w->lblOutputMode2_A_J2->isEnabled());

    // Z with ratio 050: the lower two digits open, the hundreds closed.
    duty->setValue(QStringLiteral("000050"));
    w->cboOutputMode_A_J2->setListIndex(9);
    EXPECT_EQ(enabledMask(duty), QStringLiteral("0000110"));
    EXPECT_TRUE(w->lblRatio_A_J2->isEnabled());
    EXPECT_EQ(w->lblSetValue_A_J2->text(), QStringLiteral("Cycle time :"));
    EXPECT_EQ(enabledMask(hold), QStringLiteral("0000000"));
    // Ratio 000: the hundreds digit opens too (the handler runs again, as
    // after a transfer).
    duty->setValue(QStringLiteral("000000"));
    w->cboOutputMode_A_J2_Click();
    EXPECT_EQ(enabledMask(duty), QStringLiteral("0001110"));

    // Leaving Z keeps the ratio's digits but greys them all.
    duty->setValue(QStringLiteral("000100"));
    w->cboOutputMode_A_J2->setListIndex(2);
    EXPECT_EQ(duty->value(), QStringLiteral("000100"));
    EXPECT_EQ(enabledMask(duty), QStringLiteral("0000000"));
    EXPECT_FALSE(w->lblRatio_A_J2->isEnabled());
    EXPECT_EQ(w->lblSetValue_A_J2->text(), QStringLiteral("Set Value :"));

    // A range without a fraction keeps its leading "0" greyed.
    w->cboTimerRange_A_J2->setListIndex(5);
    w->cboOutputMode_A_J2->setListIndex(4);
    EXPECT_FALSE(w->lblTimerSetting_A_J2->isElementEnabled(6));
    w->cboTimerRange_A_J2->setListIndex(1);
    w->cboOutputMode_A_J2->setListIndex(3);
    EXPECT_TRUE(w->lblTimerSetting_A_J2->isElementEnabled(6));

    // The caption follows the user's language.
    platform::setLanguage(platform::Language::TraditionalChinese);
    w->cboOutputMode_A_J2->setListIndex(9);
    EXPECT_EQ(w->lblSetValue_A_J2->text(), platform::LoadResString(208));
    EXPECT_NE(w->lblSetValue_A_J2->text(), QStringLiteral("Cycle time :"));
    platform::setLanguage(platform::Language::English);
}

TEST_F(TimerSet, OutputDiagramsFollowFunctionModeAndOutputTime)
{
    frmModeSetting_J4* w = open(0);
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
        w->lblHoldTime_A_J2->setValue(QString::fromLatin1(c.hold));
        w->cboOutputMode_A_J2->setListIndex(c.mode);
        w->cboOutputMode_A_J2_Click();
        EXPECT_EQ(shownDiagram(w->Image_Output_A), QString::fromLatin1(c.file)) << c.mode << " " << c.hold;
    }

    w->mFuncModeSelect_Click(1);
    w->cboOutputMode_B_J2->setListIndex(1);
    EXPECT_EQ(shownDiagram(w->Image_Output_A), QStringLiteral("610/image_1_1_0_0"));
    w->mFuncModeSelect_Click(2);
    w->cboOutputMode_C_J2->setListIndex(1);
    EXPECT_EQ(shownDiagram(w->Image_Output_A), QStringLiteral("610/image_2_1_0_0"));

    // A name without a diagram is no error: no message, no picture.
    nFuncMode = -1;
    w->cboOutputMode_C_J2->setListIndex(0);
    EXPECT_FALSE(w->Image_Output_A->hasPicture());
    EXPECT_TRUE(ui->messages().isEmpty());
}

TEST_F(TimerSet, ChannelTabsSwitchOnlyWhereThereIsAChannelB)
{
    frmModeSetting_J4* w = open(0);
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
