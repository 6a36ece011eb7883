// The third-series settings window: loading, the seven function
// configurations, the option handlers with their rows and diagrams, the
// panel defaults, the digit rows, the captions in the user's language, and
// the refresh after a transfer.
#include "core/frmMDI.h"
#include "base/shared_state.h"
#include "editor_common/settings_family.h"
#include "editor_third_series/frmModeSetting_J8.h"
#include "editor_third_series/settings_model_j8.h"
#include "platform/strings.h"
#include "platform/twips.h"
#include "support/third_series_test.h"

#include <QAction>
#include "platform/form.h"

#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QToolBar>
#include <gtest/gtest.h>

using namespace varn;
using testsupport::captionsOf;
using testsupport::clickElement;
using testsupport::enabledMap;
using testsupport::entries;
using testsupport::onScreen;
using testsupport::setDigits;
using testsupport::showsPicture;

namespace {

// Fixture over the shared third-series test base, which supplies openJ8, mdi and the settings
// globals. It adds two read-only helpers that report what the window shows without changing it.
class ThirdSeriesWindow : public testsupport::ThirdSeriesTest {
protected:
    // Panels of a column that are shown, by name.
    static QStringList shownPanels(frmModeSetting_J8* w)
    {
        // A panel counts as shown when it is visible relative to Picture4, so the answer does not
        // depend on whether the window itself is on screen. Names come out in the fixed order of
        // the list below, A panels before B panels, and the expected lists in the configuration
        // table rely on that order.
        QStringList out;
        // All nine column panels are listed here; a freshly loaded window reports all nine, as the
        // loading test checks.
        for (const char* name :
            { "picST_A", "picDC_A", "picDT_A", "picDF_A", "picSC_B", "picSF_B", "picDC_B", "picDT_B", "picDF_B" })
            if (testsupport::widgetOf(w, name)->isVisibleTo(testsupport::widgetOf(w, "Picture4")))
                out << QString::fromLatin1(name);
        return out;
    }

    // True only when both the input-mode list and the maximum-frequency label of the pair's first
    // counter are visible inside picDC_A. One shown without the other reads as false.
    static bool pairRowsShown(frmModeSetting_J8* w)
    {
        return testsupport::listOf(w, "cboCountInputMode_C_Dual_0")->isVisibleTo(testsupport::widgetOf(w, "picDC_A"))
            && testsupport::labelOf(w, "lblMaxFreq_C_Dual_0")->isVisibleTo(testsupport::widgetOf(w, "picDC_A"));
    }
};

} // namespace

// Sets every switch and flag to the state an earlier window could leave, then checks that new
// settings for the model code start from a clean state regardless.
TEST_F(ThirdSeriesWindow, NewOpensAMaximizedWindowInConfigurationZeroWithNothingChanged)
{
    // What an earlier window may have left behind.
    nKeyProtect = 1;
    // Each of these values is the opposite of what a new window must produce, so every later
    // expectation proves that the window resets it rather than finding it already reset.
    nPowerSaving_J8 = 1;
    fShowKeyProtectButton(true);
    fShowPowerSavingButton(true);
    frmMDI::bChange = true;
    bHasFileName = true;
    frmMDI::nLoadForm = 0;
    mdi->Toolbar1->setVisible(false);

    // The model code global is set before newSettings is called for the same code, so both agree
    // on the model when the window is built.
    nMacTypeCode = 266;
    fFamilyForModelCode(266)->newSettings();
    // ASSERT rather than EXPECT, so a missing window ends the test before it is dereferenced
    // below.
    frmModeSetting_J8* w = frmModeSetting_J8::instance();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->tag(), QStringLiteral("1"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Unknown01.kvz"));
    QMdiSubWindow* sub = platform::subWindowOf(w);
    ASSERT_NE(sub, nullptr);
    EXPECT_TRUE(sub->isMaximized());
    EXPECT_EQ(mdi->activeChild(), w);

    // Its own menus in the main window's menu bar.
    const QList<QAction*> bar = mdi->menuBar()->actions();
    // The titles are compared as a whole ordered list, so an extra, missing or reordered menu
    // fails the check.
    QStringList titles;
    for (QAction* a : bar)
        titles << a->text();
    EXPECT_EQ(titles,
        (QStringList { "File(&F)", "Function Selection(&A)", "Communication(&C)", "Monitor(&M)", "Option(&O)",
            "Help(&H)" }));
    EXPECT_TRUE(testsupport::itemOf(w, "mQDHelp")->isVisible());
    EXPECT_TRUE(testsupport::itemOf(w, "mQDHelp")->isEnabled());
    EXPECT_FALSE(testsupport::itemOf(w, "mPLC")->isVisible());
    EXPECT_FALSE(testsupport::itemOf(w, "mDefaultValue")->isVisible());
    // The caption is compared character for character, including its inner double space and
    // trailing space.
    EXPECT_EQ(testsupport::itemOf(w, "mDownload_A")->text(), QStringLiteral("Download  A ( Timer ) "));
    EXPECT_EQ(testsupport::itemOf(w, "mDownload_A")->shortcut(), QKeySequence(Qt::Key_F6));
    EXPECT_EQ(testsupport::itemOf(w, "mPowerSaving")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_H));

    // Configuration 0, nothing changed, both switches off.
    EXPECT_EQ(w->configuration(), 0);
    // Exactly one of the seven configuration items may be checked, and for a new window it is item
    // 0.
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(testsupport::configurationItemOf(w, i)->isChecked(), i == 0) << i;
    EXPECT_FALSE(testsupport::itemOf(w, "mPLC")->isChecked());
    EXPECT_FALSE(frmMDI::bChange);
    EXPECT_FALSE(bHasFileName);
    // nLoadForm goes from the 0 set above to 1 once the window has loaded.
    EXPECT_EQ(frmMDI::nLoadForm, 1);
    EXPECT_EQ(nKeyProtect, 0);
    EXPECT_EQ(nPowerSaving_J8, 0);
    EXPECT_FALSE(testsupport::itemOf(w, "mKP")->isChecked());
    EXPECT_FALSE(testsupport::itemOf(w, "mPowerSaving")->isChecked());
    EXPECT_TRUE(testsupport::labelOf(w, "lblPSCaution")->isHidden());
    // The caution text comes from resource 299 in the current language rather than from a literal,
    // so the check holds in any language.
    EXPECT_EQ(testsupport::labelOf(w, "lblPSCaution")->text(), platform::LoadResString(299));

    // The toolbar: the settings window's buttons and power saving, both
    // switches released with their "off" pictures.
    for (int b : { 4, 7, 9, 10, 11, 12 })
        EXPECT_TRUE(mdi->button(b)->isVisible()) << b;
    // Buttons 11 and 12 are the toolbar switches that the later tests tie to key protection and
    // power saving. Both start released and show their OFF pictures.
    EXPECT_FALSE(mdi->button(11)->isChecked());
    EXPECT_FALSE(mdi->button(12)->isChecked());
    EXPECT_TRUE(showsPicture(mdi->button(11), "KP_OFF"));
    EXPECT_TRUE(showsPicture(mdi->button(12), "PS_OFF"));
    EXPECT_TRUE(mdi->Toolbar1->isVisible());
    // The model panel of the status bar is filled while the window is open. The unload below must
    // empty it again.
    EXPECT_EQ(StatusBar1().text(kPanelModel), QStringLiteral("QD - Pro630C  /  830C  /  930C"));
    EXPECT_EQ(testsupport::captionOf(w, "txtCH_A")->caption(), QStringLiteral("TIMER"));
    EXPECT_EQ(testsupport::captionOf(w, "txtCH_B")->caption(), QStringLiteral("1-stage Counter"));

    // Closing gives the buttons back.
    w->unloadSilently();
    testsupport::flushDeletes();
    for (int b : { 4, 7, 9, 10, 11, 12 })
        EXPECT_FALSE(mdi->button(b)->isVisible()) << b;
    EXPECT_TRUE(StatusBar1().text(kPanelModel).isEmpty());
}

// openJ8 with no argument loads the window without applying any configuration. Every panel is then
// shown, the pair rows stay hidden, and the configuration reads -1.
TEST_F(ThirdSeriesWindow, LoadingFillsTheListsAndShowsEveryPanelUntilAConfigurationIsApplied)
{
    frmModeSetting_J8* w = openJ8();
    EXPECT_EQ(w->configuration(), -1);
    EXPECT_EQ(shownPanels(w).size(), 9);
    EXPECT_FALSE(pairRowsShown(w));
    EXPECT_EQ(testsupport::captionOf(w, "txtCH_A")->caption(), QStringLiteral("TIMER"));
    // The loaded caption is upper case. Configuration 0 in the next test sets "1-stage Counter" in
    // mixed case, so the two strings differ.
    EXPECT_EQ(testsupport::captionOf(w, "txtCH_B")->caption(), QStringLiteral("1-STAGE COUNTER"));
    EXPECT_TRUE(testsupport::configurationItemOf(w, 0)->isChecked());

    // Each entry's leading number matches its index, from 0 to 7.
    EXPECT_EQ(entries(testsupport::listOf(w, "cboOutputModeA")),
        (QStringList { "0 : Signal ON delay 1", "1 : Signal ON delay 2", "2 : Signal ON delay 3",
            "3 : Repeat cycle 1", "4 : Signal OFF delay", "5 : Signal ON delay 4", "6 : Repeat cycle 2",
            "7 : Signal ON delay 5" }));
    EXPECT_EQ(entries(testsupport::listOf(w, "cboCountInputMode_C_Dual_0")), QStringList { "1 : Individual (Up)" });
    EXPECT_EQ(entries(testsupport::listOf(w, "cboSGWidth_All")), (QStringList { "1 ms", "20 ms" }));
    EXPECT_EQ(entries(testsupport::listOf(w, "cboOutputMode_T_Dual_1")),
        (QStringList { "Self-holding output", "One-shot output" }));
    EXPECT_EQ(entries(testsupport::listOf(w, "cboOutputModeB_F")), (QStringList { "0 : ON", "1 : OFF" }));
    // The counter output list has 14 entries, and the last one at index 13 reads "13 : Q-2", so
    // the index and the code agree in this list.
    EXPECT_EQ(testsupport::listOf(w, "cboOutputModeB")->listCount(), 14);
    EXPECT_EQ(testsupport::listOf(w, "cboOutputModeB")->list(13), QStringLiteral("13 : Q-2"));

    // The rows are those of the model, by the model's names.
    for (int i = 0; i < kRowCountJ8; ++i) {
        // Each index from 0 to kRowCountJ8-1 is a RowJ8 value. Its row's object name and its
        // joined captions must match what the model gives for that row.
        const auto r = static_cast<RowJ8>(i);
        ASSERT_NE(w->row(r), nullptr) << i;
        EXPECT_EQ(w->row(r)->objectName(), fRowName(r));
        // The model's captions are joined with no separator, so they can be compared with the
        // concatenated captions of the row's cells.
        EXPECT_EQ(fRowCaptions(r).join(QString()), captionsOf(w->row(r))) << fRowName(r).toStdString();
    }

    // Laid out from the design's twips: panels of a column in one place,
    // rows 620 twips apart.
    EXPECT_EQ(testsupport::widgetOf(w, "picSF_B")->geometry(), testsupport::widgetOf(w, "picDF_B")->geometry());
    // Positions are converted from design twips by platform::twips. Channel A's panel sits at 120
    // twips and channel B's at 2620.
    EXPECT_EQ(testsupport::widgetOf(w, "picST_A")->x(), platform::twips(120));
    EXPECT_EQ(testsupport::widgetOf(w, "picSC_B")->x(), platform::twips(2620));
    // Consecutive rows of a panel are 620 twips apart, measured here between the input-mode list
    // and the decimal-point list.
    EXPECT_EQ(testsupport::listOf(w, "cboDotAdjB")->y() - testsupport::listOf(w, "cboCountInputModeB")->y(),
        platform::twips(620));
    // The tab's position is in twips, but its size, 199 by 41, is given directly in pixels.
    EXPECT_EQ(testsupport::tabOf(w, 1)->geometry(), QRect(platform::twips(3150), platform::twips(90), 199, 41));
    // The channel-B tab picture lies behind tab B, up and to the left of
    // it, so that its white or grey shows beside the tab.
    using platform::twips;
    // The two pictures are found by name, so a renamed widget fails the lookup rather than the
    // geometry checks.
    const QWidget* imageB = testsupport::widgetOf(w, "ImageCH_B");
    const QWidget* tabB = testsupport::tabOf(w, 1);
    // With tab B at 3150 and 90 twips, the picture starts 240 twips further left and 90 twips
    // higher (3150-2910 and 90-0), which leaves a margin of it showing beside the tab.
    EXPECT_EQ(imageB->geometry(), QRect(twips(2910), twips(0), twips(2745), twips(525)));
    // Among siblings, Qt paints earlier children first, so the lower index keeps the picture drawn
    // beneath the tab.
    EXPECT_LT(imageB->parentWidget()->children().indexOf(imageB), imageB->parentWidget()->children().indexOf(tabB))
        << "behind the tab";
    // A digit row is a strip as wide as the lists, its cells at its top left.
    for (int i = 0; i < kRowCountJ8; ++i) {
        // Every digit row is 2055 by 375 twips and its first cell 285 by 315 twips at the row's
        // top. The 285-twip cell width is the step that the defaults test checks between cells.
        const DigitLabelEditor* row = w->row(static_cast<RowJ8>(i));
        EXPECT_EQ(row->size(), QSize(twips(2055), twips(375))) << i;
        EXPECT_EQ(row->label(0)->size(), QSize(twips(285), twips(315))) << i;
        EXPECT_EQ(row->label(0)->y(), 0) << i;
    }
}

// Each configuration from 0 to 6 is applied in order on one window, and the panels, titles, menu
// items, tab B, its picture and the four mode globals are checked after each.
TEST_F(ThirdSeriesWindow, EachConfigurationShowsItsPanelsTitlesItemsAndTabB)
{
    // group, kind, dualFunc and pairType are the expected values of nFuncGroup_J8,
    // nChannelBKind_J8, nDualFunc_J8 and nDualCounterType_J8. For example, configuration 3 expects
    // 1, 1, 1 and 1.
    const struct {
        int n;
        QStringList panels;
        const char* titleA;
        const char* titleB;
        bool downloadsAB;
        bool tabB;
        const char* tabPicture;
        std::uint8_t group, kind, dualFunc, pairType;
    } cases[] = {
        { 0, { "picST_A", "picSC_B" }, "TIMER", "1-stage Counter", true, true, "IMAGE_CHB_W", 0, 0, 0, 0 },
        { 1, { "picST_A", "picSF_B" }, "TIMER", "TACHOMETER", true, true, "IMAGE_CHB_W", 0, 1, 0, 0 },
        { 2, { "picDC_A", "picDC_B" }, "Total counter", "1-stage Counter", false, false, "IMAGE_CHB_G", 1, 1, 1, 0 },
        { 3, { "picDC_A", "picDC_B" }, "Batch counter", "1-stage Counter", false, false, "IMAGE_CHB_G", 1, 1, 1, 1 },
        { 4, { "picDC_A", "picDC_B" }, "1-stage Counter", "1-stage Counter", false, true, "IMAGE_CHB_G", 1, 1, 1, 2 },
        { 5, { "picDT_A", "picDT_B" }, "2-stage Timer", "2-stage Timer", false, false, "IMAGE_CHB_G", 1, 1, 0, 2 },
        { 6, { "picDF_A", "picDF_B" }, "TACHOMETER", "TACHOMETER", false, false, "IMAGE_CHB_G", 1, 1, 2, 2 },
    };
    // Configurations 0 and 1 leave the pair type as it was: as at the
    // program's start, not as a window of an earlier test left it.
    nDualCounterType_J8 = 0;
    // The pair type is reset before the window opens, which is why configurations 0 and 1 can
    // expect 0 there.
    frmModeSetting_J8* w = openJ8();
    for (const auto& c : cases) {
        testsupport::tabOf(w, 1)->setValue(true); // tab B in front before the switch
        w->mFuncModeSelect_Click(c.n);
        EXPECT_EQ(w->configuration(), c.n);
        EXPECT_EQ(shownPanels(w), c.panels) << c.n;
        EXPECT_EQ(testsupport::captionOf(w, "txtCH_A")->caption(), QString::fromLatin1(c.titleA)) << c.n;
        EXPECT_EQ(testsupport::captionOf(w, "txtCH_B")->caption(), QString::fromLatin1(c.titleB)) << c.n;
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(testsupport::configurationItemOf(w, i)->isChecked(), i == c.n) << c.n << " item " << i;
        // Only configurations 0 and 1 enable the separate A and B downloads. Each pair
        // configuration disables both.
        EXPECT_EQ(testsupport::itemOf(w, "mDownload_A")->isEnabled(), c.downloadsAB) << c.n;
        EXPECT_EQ(testsupport::itemOf(w, "mDownload_B")->isEnabled(), c.downloadsAB) << c.n;
        // Tab B stays enabled in configurations 0, 1 and 4 only, and its picture turns grey from
        // configuration 2 onwards.
        EXPECT_EQ(testsupport::tabOf(w, 1)->isEnabled(), c.tabB) << c.n;
        EXPECT_EQ(testsupport::imageOf(w, "ImageCH_B")->pictureName(), QString::fromLatin1(c.tabPicture)) << c.n;
        // Shown by configuration 4 only; configurations 5 and 6 leave them.
        EXPECT_EQ(pairRowsShown(w), c.n >= 4) << c.n;
        // Channel A is in front and its tab chosen.
        EXPECT_TRUE(testsupport::tabOf(w, 0)->value()) << c.n;
        // isOutputInFront(0) and the chosen tab A, with its IMAGE_CHA_B picture, must agree after
        // every switch.
        EXPECT_TRUE(w->isOutputInFront(0)) << c.n;
        EXPECT_EQ(testsupport::tabOf(w, 0)->shownPicture(), QStringLiteral("IMAGE_CHA_B")) << c.n;
        // The mode globals are written by the switch itself, not when the settings are saved.
        EXPECT_EQ(nFuncGroup_J8, c.group) << c.n;
        EXPECT_EQ(nChannelBKind_J8, c.kind) << c.n;
        EXPECT_EQ(nDualFunc_J8, c.dualFunc) << c.n;
        EXPECT_EQ(nDualCounterType_J8, c.pairType) << c.n;
    }

    // The operator's tab B brings channel B to the front; a configuration
    // brings channel A back.
    w->mFuncModeSelect_Click(0);
    // A click on the tab, unlike setValue, takes the operator's path, which puts channel B in
    // front and changes the tab's picture to IMAGE_CHB_B.
    testsupport::tabOf(w, 1)->click();
    EXPECT_TRUE(w->isOutputInFront(1));
    EXPECT_EQ(testsupport::tabOf(w, 1)->shownPicture(), QStringLiteral("IMAGE_CHB_B"));
    // Configuration 1 keeps tab B enabled but still returns channel A to the front.
    w->mFuncModeSelect_Click(1);
    EXPECT_TRUE(w->isOutputInFront(0));
    // Configuration 5 disables tab B, so its picture becomes the grey IMAGE_CHB_G.
    w->mFuncModeSelect_Click(5);
    EXPECT_EQ(testsupport::tabOf(w, 1)->shownPicture(), QStringLiteral("IMAGE_CHB_G"));
}

// Values entered in the single-channel panels survive a round trip through configuration 5. The
// pair's counter B, however, has its speed and output lists rebuilt on every pair switch.
TEST_F(ThirdSeriesWindow, ConfigurationsKeepThePanelsValuesButTheCounterPairResetsItsCounterB)
{
    // openJ8(0) opens the window with configuration 0 already applied.
    frmModeSetting_J8* w = openJ8(0);
    testsupport::listOf(w, "cboCountModeA")->setListIndex(2);
    testsupport::listOf(w, "cboOutputModeB")->setListIndex(9);
    setDigits(testsupport::rowOf(w, "lblTimerSettingA"), "123456");
    setDigits(testsupport::rowOf(w, "lblCounterSettingB"), "000042");
    // Switching away and back must neither reset the lists nor rewrite the digit rows.
    w->mFuncModeSelect_Click(5);
    w->mFuncModeSelect_Click(0);
    EXPECT_EQ(testsupport::listOf(w, "cboCountModeA")->listIndex(), 2);
    EXPECT_EQ(nTimeRangeA_J8, 2);
    EXPECT_EQ(testsupport::listOf(w, "cboOutputModeB")->listIndex(), 9);
    EXPECT_EQ(testsupport::rowOf(w, "lblTimerSettingA")->value(), QStringLiteral("123456"));
    EXPECT_EQ(testsupport::rowOf(w, "lblCounterSettingB")->value(), QStringLiteral("000042"));

    // Counter B of the pair: its speed and output lists follow the sub-type,
    // first entry chosen each time; its input mode and values stay.
    w->mFuncModeSelect_Click(2);
    // These choices are made under configuration 2, and the switch to configuration 3 then shows
    // which of them survive.
    testsupport::listOf(w, "cboCountInputMode_C_Dual_1")->setListIndex(5);
    testsupport::listOf(w, "cboMaxFreq_C_Dual_1")->setListIndex(3);
    testsupport::listOf(w, "cboOutputMode_C_Dual_1")->setListIndex(9);
    setDigits(testsupport::rowOf(w, "lblCounterSetting_C_Dual_1"), "000777");
    // In configuration 3 the output list has four entries and its first entry stores code 4 rather
    // than its index 0. The speed list drops back to entry 0 and stores 0.
    w->mFuncModeSelect_Click(3);
    EXPECT_EQ(entries(testsupport::listOf(w, "cboOutputMode_C_Dual_1")),
        (QStringList { "0 : K-1", "1 : K-2", "2 : Q-1", "3 : Q-2" }));
    EXPECT_EQ(testsupport::listOf(w, "cboOutputMode_C_Dual_1")->listIndex(), 0);
    EXPECT_EQ(nOutputMode_C_Dual_1_J8, 4);
    EXPECT_EQ(testsupport::listOf(w, "cboMaxFreq_C_Dual_1")->listIndex(), 0);
    EXPECT_EQ(nMaxFreq_C_Dual_1_J8, 0);
    // The input mode of 5 chosen under configuration 2 is kept, and so is the set value 000777.
    EXPECT_EQ(nCountInputMode_C_Dual_1_J8, 5);
    EXPECT_EQ(testsupport::rowOf(w, "lblCounterSetting_C_Dual_1")->value(), QStringLiteral("000777"));
    // Chosen again, it takes every step again.
    testsupport::listOf(w, "cboOutputMode_C_Dual_1")->setListIndex(3);
    // Applying configuration 3 while it is already in force rebuilds the list again, so entry 3 is
    // replaced by the first entry and the byte returns to code 4.
    w->mFuncModeSelect_Click(3);
    EXPECT_EQ(nOutputMode_C_Dual_1_J8, 4);
    w->mFuncModeSelect_Click(2);
    // Under configuration 2 the list has 14 entries again, starting with N-1, and its first entry
    // stores 0.
    EXPECT_EQ(testsupport::listOf(w, "cboOutputMode_C_Dual_1")->list(0), QStringLiteral("0 : N-1"));
    EXPECT_EQ(testsupport::listOf(w, "cboOutputMode_C_Dual_1")->listCount(), 14);
    EXPECT_EQ(nOutputMode_C_Dual_1_J8, 0);
    // Configuration 4 leaves a single speed entry, 30 Hz.
    w->mFuncModeSelect_Click(4);
    EXPECT_EQ(entries(testsupport::listOf(w, "cboMaxFreq_C_Dual_1")), QStringList { "30 Hz" });

    // The pair rows stay as configuration 4 left them inside the hidden
    // panel, and go when another pair configuration comes.
    w->mFuncModeSelect_Click(5);
    // Configuration 5 hides picDC_A as a whole but does not hide the pair rows inside it. They are
    // still visible relative to their panel.
    EXPECT_TRUE(testsupport::listOf(w, "cboCountInputMode_C_Dual_0")->isVisibleTo(testsupport::widgetOf(w, "picDC_A")));
    // Configuration 2, another pair configuration, hides the rows again.
    w->mFuncModeSelect_Click(2);
    EXPECT_FALSE(pairRowsShown(w));
}

// Choosing a list entry stores its byte, sets the enabled cells of the row that depends on it, and
// loads the matching diagram into channel A's or channel B's picture.
TEST_F(ThirdSeriesWindow, OptionHandlersStoreTheirByteEnableTheirRowsAndLoadTheirDiagram)
{
    // A null row skips the enabled-cells check, and a null diagram skips the picture check for
    // that channel. The byte pointer names the global that the choice must write.
    struct Step {
        const char* list;
        int entry;
        std::uint8_t* byte;
        std::uint8_t value;
        const char* row; // nullptr: no row depends on it
        const char* rowEnabled;
        const char* diagramA; // nullptr: not checked
        const char* diagramB;
    };
    // Steps run in order on one window, so later expectations inherit earlier choices. For
    // example, input mode 7 chosen under configuration 3 still appears as "_7_" in configuration
    // 2's diagrams, and configuration 6's first step still finds configuration 4's last picture on
    // channel B.
    const struct {
        int configuration;
        std::vector<Step> steps;
    } cases[] = {
        { 0,
            {
                { "cboOutputModeA", 5, &nOutputModeA_J8, 5, "lblHoldTimeA", "-------",
                    "Output_ST/image_Ind_Timer_Out_5_0", nullptr },
                { "cboOutputModeA", 4, &nOutputModeA_J8, 4, "lblHoldTimeA", "eeeeeee",
                    "Output_ST/image_Ind_Timer_Out_4_0", nullptr },
                { "cboOutputModeA", 0, &nOutputModeA_J8, 0, "lblHoldTimeA", "-------", nullptr, nullptr },
                { "cboOutputModeA", 7, &nOutputModeA_J8, 7, "lblHoldTimeA", "eeeeeee", nullptr, nullptr },
                { "cboCountInputModeB", 6, &nCountInputModeB_J8, 6, nullptr, nullptr, nullptr,
                    "Output_SC/image_Ind_Counter_Out_1_0_0" },
                { "cboOutputModeB", 2, &nOutputModeB_J8, 2, "lblHoldCounterB", "-------", nullptr,
                    "Output_SC/image_Ind_Counter_Out_1_2_0" },
                { "cboOutputModeB", 3, &nOutputModeB_J8, 3, "lblHoldCounterB", "eeeeeee", nullptr, nullptr },
                { "cboOutputModeB", 8, &nOutputModeB_J8, 8, "lblHoldCounterB", "-------", nullptr, nullptr },
                { "cboOutputModeB", 9, &nOutputModeB_J8, 9, "lblHoldCounterB", "eeeeeee", nullptr, nullptr },
                { "cboOutputModeB", 13, &nOutputModeB_J8, 13, "lblHoldCounterB", "eeeeeee",
                    "Output_ST/image_Ind_Timer_Out_7_0", "Output_SC/image_Ind_Counter_Out_1_d_0" },
                { "cboCountDirectionA", 1, &nCountDirectionA_J8, 1, nullptr, nullptr, nullptr, nullptr },
                { "cboMaxFreqB", 3, &nMaxFreqB_J8, 3, nullptr, nullptr, nullptr, nullptr },
                { "cboSGWidth_All", 1, &nSGWidth_J8, 1, nullptr, nullptr, nullptr, nullptr },
                { "cboInputMethod_All", 1, &nInputMethod_J8, 1, nullptr, nullptr, nullptr, nullptr },
            } },
        { 1,
            {
                { "cboOutputModeB_F", 1, &nOutputModeB_F_J8, 1, nullptr, nullptr, nullptr,
                    "Output_SF/image_Ind_Freq_Out_1_0" },
                { "cboSampleAvgB_F", 3, &nSampleAvgB_F_J8, 3, nullptr, nullptr, nullptr, nullptr },
                { "cboMaxFreqB_F", 2, &nMaxFreqB_F_J8, 2, nullptr, nullptr, nullptr, nullptr },
            } },
        { 5,
            {
                { "cboOutputMode_T_Dual_0", 1, &nOutputMode_T_Dual_0_J8, 1, "lblHoldTime_T_Dual_0", "eeeeeee",
                    "Output_DT/image_Dual_Timer_Out_1_0_0", nullptr },
                { "cboOutputMode_T_Dual_1", 1, &nOutputMode_T_Dual_1_J8, 1, "lblHoldTime_T_Dual_1", "eeeeeee",
                    "Output_DT/image_Dual_Timer_Out_1_1_0", nullptr },
                { "cboOutputMode_T_Dual_0", 0, &nOutputMode_T_Dual_0_J8, 0, "lblHoldTime_T_Dual_0", "-------",
                    "Output_DT/image_Dual_Timer_Out_0_1_0", nullptr },
            } },
        { 3, // the batch counter: the byte holds the output code
            {
                { "cboOutputMode_C_Dual_1", 2, &nOutputMode_C_Dual_1_J8, 12, "lblHoldCounter_C_Dual_1", "eeeeeee",
                    "Output_DC/image_Dual_Counter_Out_1_0_0_c_0", nullptr },
                { "cboOutputMode_C_Dual_1", 1, &nOutputMode_C_Dual_1_J8, 10, "lblHoldCounter_C_Dual_1", "eeeeeee",
                    nullptr, nullptr },
                { "cboCountInputMode_C_Dual_1", 7, &nCountInputMode_C_Dual_1_J8, 7, nullptr, nullptr,
                    "Output_DC/image_Dual_Counter_Out_1_0_7_a_0", nullptr },
                { "cboOutputMode_C_Dual_0", 1, &nOutputMode_C_Dual_0_J8, 1, "lblHoldCounter_C_Dual_0", "eeeeeee",
                    "Output_DC/image_Dual_Counter_Out_1_1_7_a_0", nullptr },
                { "cboMaxFreq_C_Dual_1", 2, &nMaxFreq_C_Dual_1_J8, 2, nullptr, nullptr, nullptr, nullptr },
            } },
        { 2,
            {
                { "cboOutputMode_C_Dual_1", 2, &nOutputMode_C_Dual_1_J8, 2, "lblHoldCounter_C_Dual_1", "-------",
                    "Output_DC/image_Dual_Counter_Out_0_1_7_2_0", nullptr },
                { "cboOutputMode_C_Dual_0", 0, &nOutputMode_C_Dual_0_J8, 0, "lblHoldCounter_C_Dual_0", "-------",
                    "Output_DC/image_Dual_Counter_Out_0_0_7_2_0", nullptr },
            } },
        { 4, // two 1-stage counters: each channel its own diagram
            {
                { "cboOutputMode_C_Dual_0", 1, &nOutputMode_C_Dual_0_J8, 1, "lblHoldCounter_C_Dual_0", "eeeeeee",
                    "Output_SC/image_Ind_Counter_Out_1_4_0", "Output_SC/image_Ind_Counter_Out_4_0_0" },
                { "cboCountInputMode_C_Dual_1", 0, &nCountInputMode_C_Dual_1_J8, 0, nullptr, nullptr,
                    "Output_SC/image_Ind_Counter_Out_1_4_0", "Output_SC/image_Ind_Counter_Out_0_0_0" },
                { "cboOutputMode_C_Dual_1", 11, &nOutputMode_C_Dual_1_J8, 11, "lblHoldCounter_C_Dual_1", "eeeeeee",
                    "Output_SC/image_Ind_Counter_Out_1_4_0", "Output_SC/image_Ind_Counter_Out_0_b_0" },
            } },
        { 6, // both outputs in one picture on channel A
            {
                { "cboOutputModeB_Dual_F", 1, &nOutputModeB_Dual_F_J8, 1, nullptr, nullptr,
                    "Output_DF/image_Dual_Freq_Out_0_1_0", "Output_SC/image_Ind_Counter_Out_0_b_0" },
                { "cboOutputModeA_Dual_F", 1, &nOutputModeA_Dual_F_J8, 1, nullptr, nullptr,
                    "Output_DF/image_Dual_Freq_Out_1_1_0", nullptr },
                { "cboSampleAvgB_Dual_F", 2, &nSampleAvgB_Dual_F_J8, 2, nullptr, nullptr, nullptr, nullptr },
                { "cboMaxFreqB_Dual_F", 1, &nMaxFreqB_Dual_F_J8, 1, nullptr, nullptr, nullptr, nullptr },
            } },
    };
    // The window opens with no configuration applied, and each case applies its own before its
    // steps.
    frmModeSetting_J8* w = openJ8();
    for (const auto& c : cases) {
        // The configuration is switched before the first step, because each list belongs to the
        // panel that the configuration shows.
        w->mFuncModeSelect_Click(c.configuration);
        for (const Step& s : c.steps) {
            platform::ListBox* list = testsupport::listOf(w, s.list);
            // Configuration, list name and entry label every failure message, since many steps
            // share the same list.
            const std::string what = std::to_string(c.configuration) + " " + list->objectName().toStdString() + " "
                + std::to_string(s.entry);
            // Setting the index runs the list's handler, and the handler performs the store, the
            // row update and the diagram load checked below.
            list->setListIndex(s.entry);
            EXPECT_EQ(*s.byte, s.value) << what;
            if (s.row) {
                EXPECT_EQ(enabledMap(testsupport::rowOf(w, s.row)), QString::fromLatin1(s.rowEnabled)) << what;
            }
            if (s.diagramA) {
                // The shown picture path always begins with "630/", followed by the step's diagram
                // path.
                EXPECT_EQ(shown(testsupport::imageOf(w, "Image_Output_A")),
                    QStringLiteral("630/") + QLatin1String(s.diagramA)) << what;
            }
            if (s.diagramB) {
                EXPECT_EQ(shown(testsupport::imageOf(w, "Image_Output_B")),
                    QStringLiteral("630/") + QLatin1String(s.diagramB)) << what;
            }
        }
    }
}

// The settings are marked changed only when a choice writes a byte that differs from the stored
// one. A repeated choice still reapplies its effects.
TEST_F(ThirdSeriesWindow, AChoiceMarksTheSettingsChangedOnlyWhenItDiffersFromTheStoredByte)
{
    // Opens in configuration 3, where the chosen entry of this list stores an output code rather
    // than its index.
    frmModeSetting_J8* w = openJ8(3);
    // The driver picks entries the way the operator would, by index or by text. The ASSERTs end
    // the test if an entry cannot be picked.
    const testsupport::WindowDriver win(w);
    const QString list = QStringLiteral("cboOutputMode_C_Dual_1");
    // The operator picks the current entry again: nothing marked, effects
    // applied again (the output time's row, the counter pair's diagram).
    testsupport::rowOf(w, "lblHoldCounter_C_Dual_1")->setElementEnabled(2, false);
    // A cell is disabled and the picture cleared beforehand, so the checks after the repeated pick
    // prove that the effects ran again.
    testsupport::imageOf(w, "Image_Output_A")->clearPicture();
    ASSERT_TRUE(win.pickAt(list, testsupport::listOf(w, "cboOutputMode_C_Dual_1")->listIndex()));
    EXPECT_FALSE(frmMDI::bChange);
    EXPECT_EQ(enabledMap(testsupport::rowOf(w, "lblHoldCounter_C_Dual_1")), QStringLiteral("eeeeeee"));
    EXPECT_TRUE(testsupport::imageOf(w, "Image_Output_A")->hasPicture());
    // "2 : Q-1" stores code 12, which differs from the stored byte, so the settings are marked
    // changed.
    ASSERT_TRUE(win.pick(list, QStringLiteral("2 : Q-1"))); // code 12
    EXPECT_EQ(nOutputMode_C_Dual_1_J8, 12);
    EXPECT_TRUE(frmMDI::bChange);
    // The mark is cleared by hand so that the repeated pick below can be shown to leave it alone.
    frmMDI::bChange = false;
    testsupport::imageOf(w, "Image_Output_A")->clearPicture();
    // The same entry again stores the same code 12. Nothing is marked, yet the diagram is loaded
    // again.
    ASSERT_TRUE(win.pick(list, QStringLiteral("2 : Q-1")));
    EXPECT_FALSE(frmMDI::bChange);
    EXPECT_EQ(nOutputMode_C_Dual_1_J8, 12);
    EXPECT_TRUE(testsupport::imageOf(w, "Image_Output_A")->hasPicture());
    // Back to the first entry does not clear the mark.
    ASSERT_TRUE(win.pickAt(list, 0));
    // Going 0, 2, 0 never clears the mark. A choice only ever sets it.
    ASSERT_TRUE(win.pickAt(list, 2));
    ASSERT_TRUE(win.pickAt(list, 0));
    EXPECT_TRUE(frmMDI::bChange);
}

// Time-range entry 0 shows the timer's value with a bold point after four digits, and entries 1 to
// 3 show it without a point. The decimal-point list moves the counter's point.
TEST_F(ThirdSeriesWindow, TheTimersTimeRangeAndTheCountersDecimalPointLayOutTheirSetValues)
{
    frmModeSetting_J8* w = openJ8(0);
    // Under range 0, the value "123456" reads "1234.56" on screen.
    setDigits(testsupport::rowOf(w, "lblTimerSettingA"), "123456");
    EXPECT_EQ(onScreen(testsupport::rowOf(w, "lblTimerSettingA")), QStringLiteral("1234.56"));
    EXPECT_TRUE(testsupport::rowOf(w, "lblTimerSettingA")->fontBold(DigitLabelEditor::kSeparator));
    // Each of ranges 1, 2 and 3 gives the same reading, and the separator loses its bold font.
    for (int range : { 1, 2, 3 }) {
        testsupport::listOf(w, "cboCountModeA")->setListIndex(range);
        EXPECT_EQ(onScreen(testsupport::rowOf(w, "lblTimerSettingA")), QStringLiteral("[0]123456")) << range;
        EXPECT_FALSE(testsupport::rowOf(w, "lblTimerSettingA")->fontBold(DigitLabelEditor::kSeparator)) << range;
    }
    testsupport::listOf(w, "cboCountModeA")->setListIndex(0);
    EXPECT_EQ(onScreen(testsupport::rowOf(w, "lblTimerSettingA")), QStringLiteral("1234.56"));

    setDigits(testsupport::rowOf(w, "lblCounterSettingB"), "001234");
    setDigits(testsupport::rowOf(w, "lblCounterSettingB_F"), "001234");
    // The reading is indexed by decimal-point entry. Entry 0 has no point, and each step moves the
    // point one place left, so entry 2 gives "0012.34".
    const char* layouts[4] = { "[0]001234", "00123.4", "0012.34", "001.234" };
    // The loop runs from 3 down to 0, so every step changes the choice from the one before. It
    // starts at entry 3, away from the default entry 0.
    for (int p = 3; p >= 0; --p) {
        testsupport::listOf(w, "cboDotAdjB")->setListIndex(p);
        EXPECT_EQ(onScreen(testsupport::rowOf(w, "lblCounterSettingB")), QString::fromLatin1(layouts[p])) << p;
        testsupport::listOf(w, "cboDotAdjB_F")->setListIndex(p);
        EXPECT_EQ(onScreen(testsupport::rowOf(w, "lblCounterSettingB_F")), QString::fromLatin1(layouts[p])) << p;
    }
}

// Leaves an earlier window with lists, digits, power saving and the counter pair's output all
// changed, then checks that a new window reads every row at its default.
TEST_F(ThirdSeriesWindow, DefaultsReadBackFromEveryRowWhateverAnEarlierWindowLeft)
{
    // An earlier window with everything changed.
    frmModeSetting_J8* w = openJ8(3);
    // Index 3 of the batch counter's output list is chosen while configuration 3 is in force.
    // Switching to configuration 0 then gives the single-channel lists their turn.
    testsupport::listOf(w, "cboOutputMode_C_Dual_1")->setListIndex(3);
    w->mFuncModeSelect_Click(0);
    for (const char* name :
        { "cboOutputModeA", "cboCountInputModeB", "cboDotAdjB", "cboOutputModeB", "cboSGWidth_All", "cboCountModeA" })
        testsupport::listOf(w, name)->setListIndex(1);
    setDigits(testsupport::rowOf(w, "lblMagnificationB"), "012345");
    // Power saving is switched on before the unload, so the new window must turn it off by itself.
    w->mPowerSaving_Click();
    // The window closes without asking to save, and pending deletions are processed before the new
    // one opens.
    w->unloadSilently();
    testsupport::flushDeletes();

    // The reopened window has no configuration applied, so every panel and row is loaded and can
    // be read.
    w = openJ8();
    const struct {
        DigitLabelEditor* row;
        const char* reads;
    } rows[] = {
        { testsupport::rowOf(w, "lblTimerSettingA"), "9999.99" },
        { testsupport::rowOf(w, "lblHoldTimeA"), "[9][9][9][9][.][9][9]" }, // output mode 0 has no output time
        { testsupport::rowOf(w, "lblCounterSettingB"), "[0]999999" },
        { testsupport::rowOf(w, "lblHoldCounterB"), "[9][9][9][9][.][9][9]" },
        { testsupport::rowOf(w, "lblMagnificationB"), "[0]01.000" },
        { testsupport::rowOf(w, "lblCounterSettingB_F"), "[0]999999" },
        { testsupport::rowOf(w, "lblHoldCounterB_F"), "0000.00" },
        { testsupport::rowOf(w, "lblMagnificationB_F"), "[0]01.000" },
        { testsupport::rowOf(w, "lblTimerSetting_T_Dual_0"), "[0]999999" },
        { testsupport::rowOf(w, "lblHoldTime_T_Dual_0"), "[9][9][9][9][.][9][9]" },
        { testsupport::rowOf(w, "lblTimerSetting_T_Dual_1"), "[0]999999" },
        { testsupport::rowOf(w, "lblHoldTime_T_Dual_1"), "[9][9][9][9][.][9][9]" },
        { testsupport::rowOf(w, "lblCounterSetting_C_Dual_0"), "[0]999999" },
        { testsupport::rowOf(w, "lblHoldCounter_C_Dual_0"), "[9][9][9][9][.][9][9]" },
        { testsupport::rowOf(w, "lblCounterSetting_C_Dual_1"), "[0]999999" },
        { testsupport::rowOf(w, "lblHoldCounter_C_Dual_1"), "[9][9][9][9][.][9][9]" },
        { testsupport::rowOf(w, "lblCounterSettingA_Dual_F"), "[0]999999" },
        { testsupport::rowOf(w, "lblCounterSettingB_Dual_F"), "[0]999999" },
        { testsupport::rowOf(w, "lblHoldCounterB_Dual_F"), "0000.00" },
    };
    // Each row's on-screen reading is compared with its default, using the row's name in the
    // failure message.
    for (const auto& r : rows) {
        EXPECT_EQ(onScreen(r.row), QString::fromLatin1(r.reads)) << r.row->objectName().toStdString();
        // Side by side from Left 0, no gap, no overlap.
        const DigitLabelEditor::Order order = r.row->order();
        // The element in display position k must start at k times 285 twips, so position 3 sits at
        // 855 twips.
        for (int k = 0; k < DigitLabelEditor::kElements; ++k)
            EXPECT_EQ(r.row->leftTwips(order[static_cast<std::size_t>(k)]), k * 285)
                << r.row->objectName().toStdString();
    }

    // Every list on its first entry and every byte 0, power saving off.
    for (platform::ListBox* l : w->findChildren<platform::ListBox*>())
        EXPECT_EQ(l->listIndex(), 0) << l->objectName().toStdString();
    // The settings are built from the window's current state, and every option byte must be 0.
    const SettingsJ8 s = fCurrentSettings_J8(false);
// The macro takes a byte name and its list. Only the byte is checked, and #byte prints its name on
// failure.
#define VARN_EXPECT_ZERO(byte, list) EXPECT_EQ(s.byte, 0) << #byte;
    // VARN_J8_OPTION_BYTES expands the check once for each option byte, so adding a byte to that
    // list adds its check here. The macro is removed afterwards so that the name does not leak.
    VARN_J8_OPTION_BYTES(VARN_EXPECT_ZERO)
#undef VARN_EXPECT_ZERO
    EXPECT_EQ(nDualFunc_J8, 0);
    EXPECT_EQ(nChannelBKind_J8, 0);
    // Power saving reads 0 even though the earlier window left it on.
    EXPECT_EQ(nPowerSaving_J8, 0);
    EXPECT_FALSE(testsupport::itemOf(w, "mPowerSaving")->isChecked());
    EXPECT_TRUE(showsPicture(mdi->button(12), "PS_OFF"));
    EXPECT_TRUE(testsupport::labelOf(w, "lblPSCaution")->isHidden());
    // Loading the defaults does not mark the settings changed.
    EXPECT_FALSE(frmMDI::bChange);
}

// A left click raises one digit and a right click lowers it, each wrapping between 9 and 0 without
// touching its neighbours. Every real change sets the mark.
TEST_F(ThirdSeriesWindow, DigitRowsStepOneDigitWithWrapAndNoCarryAndMarkEveryChange)
{
    frmModeSetting_J8* w = openJ8(0);
    DigitLabelEditor* row = testsupport::rowOf(w, "lblCounterSettingB");
    // Set values are entered first, and the mark is then cleared so that only the clicks can set
    // it.
    setDigits(row, "099990");
    frmMDI::bChange = false;

    // Cell 4 goes from 9 to 0, and cell 3 keeps its 9, because no carry passes to the next cell.
    clickElement(row, 4, Qt::LeftButton); // 9 -> 0, its neighbour stays
    EXPECT_EQ(row->value(), QStringLiteral("099900"));
    EXPECT_TRUE(frmMDI::bChange);
    // Cell 0 goes from 0 to 9 with no borrow, giving "999900".
    clickElement(row, 0, Qt::RightButton); // 0 -> 9, no borrow
    EXPECT_EQ(row->value(), QStringLiteral("999900"));
    // Cell 5 also wraps from 0 to 9.
    clickElement(row, 5, Qt::RightButton);
    EXPECT_EQ(row->value(), QStringLiteral("999909"));
    // Cell 1 wraps from 9 to 0, giving "909909".
    clickElement(row, 1, Qt::LeftButton);
    EXPECT_EQ(row->value(), QStringLiteral("909909"));

    // The middle button, the separator cell and a disabled element change
    // nothing.
    frmMDI::bChange = false;
    // The middle button leaves cell 2 as it was.
    clickElement(row, 2, Qt::MiddleButton);
    // MouseUp is called directly on cell 6, the separator, with the row's own left-button code.
    row->MouseUp(6, DigitLabelEditor::kLeftButton);
    // Cell 0 of the magnification row does not react, and its caption stays "0".
    clickElement(testsupport::rowOf(w, "lblMagnificationB"), 0, Qt::LeftButton);
    // In output mode N-1 the hold row's cells are disabled, so its 9 stays.
    clickElement(testsupport::rowOf(w, "lblHoldCounterB"), 0, Qt::LeftButton); // output N-1: no output time
    // Cell 6 of the timer row, four digits and then two, is the enabled point. A click leaves it
    // as ".".
    clickElement(testsupport::rowOf(w, "lblTimerSettingA"), 4 + 2, Qt::LeftButton); // the enabled "." of dddd.dd
    EXPECT_EQ(row->value(), QStringLiteral("909909"));
    EXPECT_EQ(testsupport::rowOf(w, "lblMagnificationB")->caption(0), QStringLiteral("0"));
    EXPECT_EQ(testsupport::rowOf(w, "lblHoldCounterB")->caption(0), QStringLiteral("9"));
    EXPECT_EQ(testsupport::rowOf(w, "lblTimerSettingA")->caption(6), QStringLiteral("."));
    EXPECT_FALSE(frmMDI::bChange);

    // Every digit may become 0: the checks judge the value on Save.
    for (int i = 0; i < 6; ++i)
        while (row->caption(i) != QLatin1String("0"))
            clickElement(row, i, Qt::LeftButton);
    // At most nine left clicks per cell reach 0, since each click steps one digit and 9 wraps to
    // 0. The row accepts the all-zero value.
    EXPECT_EQ(row->value(), QStringLiteral("000000"));
}

// Each operator switch marks the settings changed. Reapplying the configuration already in force,
// and the refresh after a transfer, leave the mark clear.
TEST_F(ThirdSeriesWindow, TheOperatorsSwitchesMarkTheSettingsChangedLoadingAndRefreshDoNot)
{
    frmModeSetting_J8* w = openJ8(0);
    // The configuration in force again: no saved byte changes.
    testsupport::configurationItemOf(w, 0)->trigger();
    // Triggering the checked configuration again changes no saved byte, so nothing is marked and
    // item 0 stays checked.
    EXPECT_FALSE(frmMDI::bChange);
    EXPECT_TRUE(testsupport::configurationItemOf(w, 0)->isChecked());

    // Each entry runs one switch after the mark is cleared. The text in each entry only labels the
    // failure message.
    const struct {
        const char* what;
        std::function<void()> act;
    } switches[] = {
        { "configuration 1 (byte 51)", [w] { testsupport::configurationItemOf(w, 1)->trigger(); } },
        { "configuration 5 (bytes 21, 130)", [w] { testsupport::configurationItemOf(w, 5)->trigger(); } },
        { "configuration 2 (byte 130)", [w] { testsupport::configurationItemOf(w, 2)->trigger(); } },
        { "configuration 4 (byte 171)", [w] { testsupport::configurationItemOf(w, 4)->trigger(); } },
        { "key protection from the menu (byte 8)", [w] { testsupport::itemOf(w, "mKP")->trigger(); } },
        { "key protection from the toolbar", [this] { mdi->button(11)->trigger(); } },
        { "power saving from the menu (byte 9)", [w] { testsupport::itemOf(w, "mPowerSaving")->trigger(); } },
        { "power saving from the toolbar", [this] { mdi->button(12)->trigger(); } },
    };
    // The switches run in table order, so configuration 4 is the last one applied, and both key
    // protection and power saving are switched twice, first from the menu and then from the
    // toolbar.
    for (const auto& s : switches) {
        frmMDI::bChange = false;
        s.act();
        EXPECT_TRUE(frmMDI::bChange) << s.what;
    }
    // After the switches, only item 4 is checked and item 2 has been unchecked.
    EXPECT_EQ(w->configuration(), 4);
    EXPECT_TRUE(testsupport::configurationItemOf(w, 4)->isChecked());
    EXPECT_FALSE(testsupport::configurationItemOf(w, 2)->isChecked());
    // Two toggles, one from the menu and one from the toolbar, bring key protection back to 0 and
    // leave its item unchecked.
    EXPECT_EQ(nKeyProtect, 0); // twice switched
    EXPECT_FALSE(testsupport::itemOf(w, "mKP")->isChecked());

    // The refresh after a transfer changes nothing that is saved.
    frmMDI::bChange = false;
    // mDownload_Click also performs the window's refresh after the transfer, and that refresh
    // marks nothing.
    w->mDownload_Click();
    EXPECT_FALSE(frmMDI::bChange);
}

// Each switch updates its global, its menu check, the matching toolbar button and that button's
// picture together. Power saving also shows or hides the caution label.
TEST_F(ThirdSeriesWindow, KeyProtectionAndPowerSavingShowTheirStateEverywhere)
{
    frmModeSetting_J8* w = openJ8(0);
    // Key protection goes to 1, and item and button 11 turn checked with KP_ON.
    w->mKP_Click();
    EXPECT_EQ(nKeyProtect, 1);
    EXPECT_TRUE(testsupport::itemOf(w, "mKP")->isChecked());
    EXPECT_TRUE(mdi->button(11)->isChecked());
    EXPECT_TRUE(showsPicture(mdi->button(11), "KP_ON"));
    // Power saving goes to 1, button 12 shows PS_ON, and the caution becomes visible within
    // Picture2.
    w->mPowerSaving_Click();
    EXPECT_EQ(nPowerSaving_J8, 1);
    EXPECT_TRUE(testsupport::itemOf(w, "mPowerSaving")->isChecked());
    EXPECT_TRUE(mdi->button(12)->isChecked());
    EXPECT_TRUE(showsPicture(mdi->button(12), "PS_ON"));
    EXPECT_TRUE(testsupport::labelOf(w, "lblPSCaution")->isVisibleTo(testsupport::widgetOf(w, "Picture2")));
    // A second click reverses all of it, including the caution.
    w->mPowerSaving_Click();
    EXPECT_TRUE(showsPicture(mdi->button(12), "PS_OFF"));
    EXPECT_FALSE(mdi->button(12)->isChecked());
    EXPECT_FALSE(testsupport::labelOf(w, "lblPSCaution")->isVisibleTo(testsupport::widgetOf(w, "Picture2")));
}

// During a transfer the lists, the save item and the download button are locked. Afterwards the
// settings in force decide which rows, items, tabs and pictures are enabled.
TEST_F(ThirdSeriesWindow, AfterATransferTheSettingsInForceDecideWhatIsEnabledAndShown)
{
    frmModeSetting_J8* w = openJ8();
    bool lockedDuringTransfer = false;
    fSetProgressWindowRunner([&] {
        lockedDuringTransfer = !testsupport::listOf(w, "cboSGWidth_All")->isEnabled()
            && !testsupport::itemOf(w, "mSaveSetting")->isEnabled()
            && !mdi->button(fToolIndex(ToolKey::Download))->isEnabled();
    });

    // Configuration 5: Timer_0 self-holding, Timer_1 one-shot.
    w->mFuncModeSelect_Click(5);
    // Timer_1 is given the one-shot entry, while Timer_0 keeps entry 0, self-holding.
    testsupport::listOf(w, "cboOutputMode_T_Dual_1")->setListIndex(1);
    w->mDownload_Click();
    EXPECT_TRUE(lockedDuringTransfer);
    // The self-holding timer's output-time row is fully disabled, and the one-shot timer's row is
    // fully enabled.
    EXPECT_EQ(enabledMap(testsupport::rowOf(w, "lblHoldTime_T_Dual_0")), QStringLiteral("-------"));
    EXPECT_EQ(enabledMap(testsupport::rowOf(w, "lblHoldTime_T_Dual_1")), QStringLiteral("eeeeeee"));
    // The set-value row keeps all of its cells enabled except the last.
    EXPECT_EQ(enabledMap(testsupport::rowOf(w, "lblTimerSetting_T_Dual_0")), QStringLiteral("eeeeee-"));
    // After the transfer, configuration 5 still rules out the A and B downloads and tab B. The
    // download button is enabled again.
    EXPECT_FALSE(testsupport::itemOf(w, "mDownload_A")->isEnabled());
    EXPECT_FALSE(testsupport::itemOf(w, "mDownload_B")->isEnabled());
    EXPECT_FALSE(testsupport::tabOf(w, 1)->isEnabled());
    EXPECT_EQ(testsupport::imageOf(w, "ImageCH_B")->pictureName(), QStringLiteral("IMAGE_CHB_G"));
    EXPECT_FALSE(testsupport::itemOf(w, "mPLC")->isEnabled());
    EXPECT_FALSE(testsupport::itemOf(w, "mDefaultValue")->isEnabled());
    EXPECT_TRUE(testsupport::itemOf(w, "mQDHelp")->isEnabled());
    EXPECT_TRUE(mdi->button(fToolIndex(ToolKey::Download))->isEnabled());
    // The hidden panels too: timer A's output mode 0 has no output time.
    w->mFuncModeSelect_Click(0);
    // Switching back to configuration 0 finds timer A's output-time row disabled, because its
    // output mode is still 0.
    EXPECT_EQ(enabledMap(testsupport::rowOf(w, "lblHoldTimeA")), QStringLiteral("-------"));
    EXPECT_EQ(enabledMap(testsupport::rowOf(w, "lblCounterSettingB")), QStringLiteral("eeeeee-"));

    // Configuration 4: tab B, no A/B downloads.
    w->mFuncModeSelect_Click(4);
    // mCompare_Click is another refresh, and configuration 4 keeps tab B enabled and the A
    // download disabled.
    w->mCompare_Click();
    EXPECT_TRUE(testsupport::tabOf(w, 1)->isEnabled());
    EXPECT_FALSE(testsupport::itemOf(w, "mDownload_A")->isEnabled());

    // Configuration 1: the tachometer's diagram on channel B, the prescale's
    // hundreds digit greyed again, the A/B downloads back.
    w->mFuncModeSelect_Click(1);
    // Output entry 1 of the tachometer is chosen before the transfer, so the refresh must show its
    // diagram on channel B.
    testsupport::listOf(w, "cboOutputModeB_F")->setListIndex(1);
    w->mDownload_Click();
    EXPECT_EQ(shown(testsupport::imageOf(w, "Image_Output_B")), QStringLiteral("630/Output_SF/image_Ind_Freq_Out_1_0"));
    // The first cell of the magnification row, the prescale's hundreds digit, is disabled again.
    EXPECT_FALSE(testsupport::rowOf(w, "lblMagnificationB_F")->isElementEnabled(0));
    EXPECT_EQ(enabledMap(testsupport::rowOf(w, "lblCounterSettingB_F")), QStringLiteral("eeeeee-"));
    EXPECT_TRUE(testsupport::itemOf(w, "mDownload_A")->isEnabled());
    EXPECT_TRUE(testsupport::itemOf(w, "mDownload_B")->isEnabled());
    EXPECT_TRUE(testsupport::tabOf(w, 1)->isEnabled());
    EXPECT_EQ(testsupport::imageOf(w, "ImageCH_B")->pictureName(), QStringLiteral("IMAGE_CHB_W"));
}

// A byte with no diagram clears the picture instead of keeping the previous one.
TEST_F(ThirdSeriesWindow, MissingDiagramsLeaveAnEmptyPictureRatherThanAStaleOne)
{
    frmModeSetting_J8* w = openJ8(0);
    // Entry 3 loads a real diagram first, so a stale picture would be left if the clearing failed.
    testsupport::listOf(w, "cboOutputModeA")->setListIndex(3);
    EXPECT_EQ(shown(testsupport::imageOf(w, "Image_Output_A")),
        QStringLiteral("630/Output_ST/image_Ind_Timer_Out_3_0"));
    EXPECT_TRUE(testsupport::imageOf(w, "Image_Output_A")->hasPicture());
    // A byte no list entry stores names no picture.
    nOutputModeA_J8 = 9;
    // Byte 9 lies beyond the eight entries of the list, 0 to 7, so it names no picture. The path
    // and the picture both end up empty.
    w->ShowDiagram_J8(DiagramJ8::TimerA);
    EXPECT_FALSE(testsupport::imageOf(w, "Image_Output_A")->hasPicture());
    EXPECT_TRUE(shown(testsupport::imageOf(w, "Image_Output_A")).isEmpty());
}

// While a switch is in progress, a zero-delay call queued on the window must not run until events
// are processed.
TEST_F(ThirdSeriesWindow, ASwitchLetsNoOtherCommandRunInTheMiddle)
{
    frmModeSetting_J8* w = openJ8(0);
    bool ran = false;
    // The queued call records that it ran and then applies configuration 5.
    QTimer::singleShot(0, w, [&] {
        ran = true;
        w->mFuncModeSelect_Click(5);
    });
    // None of the three switches lets the queued call run, and each leaves its own configuration
    // in force.
    for (int n : { 2, 3, 4 }) {
        w->mFuncModeSelect_Click(n);
        EXPECT_FALSE(ran) << n;
        EXPECT_EQ(w->configuration(), n);
        // The pair type follows n-2: configurations 2, 3 and 4 give 0, 1 and 2.
        EXPECT_EQ(nDualCounterType_J8, n - 2);
    }
    // Only now does the queued call run, which leaves configuration 5 in force.
    QCoreApplication::processEvents();
    EXPECT_TRUE(ran);
    EXPECT_EQ(w->configuration(), 5);
}

// Menus, captions, labels and worded list entries follow the chosen language, while code lists and
// fixed captions read the same in every language.
TEST_F(ThirdSeriesWindow, CaptionsAndWordListsComeInTheUsersLanguage)
{
    using platform::Language;
    // The language is set before the window opens, so every caption is built in it.
    platform::setLanguage(Language::SimplifiedChinese);
    frmModeSetting_J8* w = openJ8(1);
    // The expected strings are loaded from the resources in the same language, by id, rather than
    // written out.
    const auto zh = [](int id) { return platform::LoadResString(id, Language::SimplifiedChinese); };
    EXPECT_EQ(testsupport::menuOf(w, "mFile")->title(), zh(127));
    EXPECT_EQ(testsupport::configurationItemOf(w, 6)->text(), zh(145));
    EXPECT_EQ(testsupport::itemOf(w, "mDownload_B")->text(), zh(298));
    EXPECT_EQ(testsupport::itemOf(w, "mPowerSaving")->text(), zh(152));
    EXPECT_EQ(testsupport::captionOf(w, "txtCH_B")->caption(), zh(187));
    EXPECT_EQ(testsupport::labelOf(w, "lblStartupTime_B_F")->text(), zh(192));
    EXPECT_EQ(testsupport::labelOf(w, "lblPSCaution")->text(), zh(299));
    EXPECT_EQ(testsupport::listOf(w, "cboOutputModeA")->list(7), zh(170));
    EXPECT_EQ(testsupport::listOf(w, "cboOutputMode_T_Dual_0")->list(1), zh(301));
    // Lists of codes and the fixed captions read the same in every language.
    EXPECT_EQ(testsupport::listOf(w, "cboOutputModeB")->list(10), QStringLiteral("10 : K-2"));
    EXPECT_EQ(testsupport::listOf(w, "cboCountModeA")->list(0), QStringLiteral("0.01 ~ 9999.99 Sec"));
    EXPECT_EQ(testsupport::controlOf<QGroupBox>(w, "fraChannelA")->title(), QStringLiteral(" Channel _ A"));
    EXPECT_EQ(testsupport::labelOf(w, "Label1")->text(), QStringLiteral("Common"));
}
