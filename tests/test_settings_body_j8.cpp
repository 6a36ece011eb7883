// The third series' settings image: byte-exact images of the window's
// configurations, the loader giving the same bytes back, the images the
// loader refuses whole, and Open of third-series files.
#include "core/frmMDI.h"
#include "base/shared_state.h"
#include "editor_common/settings_family.h"
#include "editor_third_series/frmModeSetting_J8.h"
#include "editor_third_series/settings_body_j8.h"
#include "support/third_series_test.h"

#include <QMdiArea>
#include <gtest/gtest.h>

#include <functional>

using namespace varn;
using testsupport::imageWith;
using testsupport::setDigits;

namespace {

// Copies `bytes` into a settings image and fills every cell past the end of `bytes` with 0xFF. A
// fixture shorter than the image therefore ends in 0xFF cells, and any input longer than
// kSettingImageSize is cut off at that size.
SettingsImage toImage(const QByteArray& bytes)
{
    SettingsImage image;
    // Filling first means the copy below only has to overwrite the front, so the tail keeps 0xFF
    // wherever `bytes` stops.
    image.fill(0xFF);
    // Both bounds are needed: the first stops at the image's end, the second stops at the end of
    // the source.
    for (int i = 0; i < kSettingImageSize && i < bytes.size(); ++i)
        image[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(bytes[i]);
    return image;
}

// A worked example of configuration 0 with most settings away from their
// defaults, as the first test below enters it in the window and as the
// loader's cases start from it: key protection on, timer range 0 counting
// down with output 3, counter B on increment with decimal point 2, speed 3
// and output 11.
const QByteArray kConfiguration0 = imageWith("010A",
    { { 8, "1" }, { 26, "1" }, { 28, "3" }, { 29, "1234.56" }, { 36, "0001.50" }, { 52, "623B" }, { 57, "01.000" },
        { 63, "0012.34" }, { 70, "0000.05" }, { 251, "1" } });

// A counter pair with a batch counter: counter A one-shot, counter B on
// quadrature down, speed 2, output K-2 (code 10), power saving on, PNP.
const QByteArray kBatchPair = imageWith("010A",
    { { 9, "1" }, { 21, "1" }, { 130, "1" }, { 171, "11" }, { 173, "0000120" }, { 180, "0010.00" }, { 191, "52A" },
        { 195, "0004321" }, { 202, "0002.50" }, { 252, "1" } });

// The 2-stage timer: Timer_0 self-holding at 500 (its output time written
// as it stands), Timer_1 one-shot at 600 with 12.34.
const QByteArray kDualTimer = imageWith("010A",
    { { 21, "1" }, { 130, "0" }, { 131, "0" }, { 132, "0000500" }, { 139, "9999.99" }, { 151, "1" },
        { 152, "0000600" }, { 159, "0012.34" } });

// The tachometer with two set values.
const QByteArray kDualTacho = imageWith("010A",
    { { 21, "1" }, { 130, "2" }, { 221, "1" }, { 222, "0012345" }, { 231, "310" }, { 234, "0000010" },
        { 241, "0001.25" }, { 251, "1" } });

// The timer with the tachometer on channel B, decimal point 3.
const QByteArray kTimerTacho = imageWith("010A",
    { { 25, "2" }, { 28, "5" }, { 29, "0000042" }, { 36, "9999.99" }, { 51, "1" }, { 91, "2311" }, { 95, "12.500" },
        { 101, "000.123" }, { 108, "0000.00" } });

// The fixture starts each test with the sample folder made and the model code set to the third
// series. saved() and reloaded() are the two paths every round-trip test takes through the writer
// and the loader.
class SettingsBodyJ8 : public testsupport::ThirdSeriesTest {
protected:
    void SetUp() override
    {
        // The base fixture's setup runs first, so the sample folder and the model code are layered
        // on top of the state it prepares.
        ThirdSeriesTest::SetUp();
        makeSampleFolder();
        // 266 is the model code the routing tests tie to the "0100010A" envelope and to the "J8"
        // upload family. The Open test expects it still to be 266 once a file is loaded.
        nMacTypeCode = 266;
    }

    // Builds the image of the window as it stands.
    QByteArray saved()
    {
        // A non-zero return means a check stopped the writer (codes 6, 7, 13 and 15 appear below).
        // The bytes are still returned, so a failing comparison shows how far the writer got.
        EXPECT_EQ(fSaveSetting_J8(), 0);
        return testsupport::settingImageBytes();
    }

    // Loads `bytes` into a fresh window and saves it again.
    QByteArray reloaded(const QByteArray& bytes)
    {
        // The old window is closed without a prompt so the loader has to build a new one;
        // otherwise the load would be checked against a window already holding the data.
        if (frmModeSetting_J8* w = frmModeSetting_J8::instance())
            w->unloadSilently();
        // This lets the closed window's pending deletion finish before the load, so instance()
        // afterwards can only name the window the loader made.
        testsupport::flushDeletes();
        // The second argument is the code returned when the image is refused. With 21 the loader
        // test expects 21 back, so 18 here would only appear if this round trip were refused.
        EXPECT_EQ(fLoadSetting_J8(toImage(bytes), 18), 0);
        return saved();
    }
};

} // namespace

// The window is filled in by hand, and its image must equal kConfiguration0 byte for byte. For
// example, digits "001234" with decimal point 2 become "0012.34" at offset 63, and "123456" in the
// timer row becomes "1234.56" at offset 29.
TEST_F(SettingsBodyJ8, ConfigurationZeroGivesTheExpectedBytesAndLoadsBackToThem)
{
    frmModeSetting_J8* w = openJ8(0);
    // Toggling key protection on writes '1' at byte 8 and is read back as nKeyProtect == 1.
    w->mKP_Click();
    testsupport::listOf(w, "cboCountDirectionA")->setListIndex(1);
    testsupport::listOf(w, "cboOutputModeA")->setListIndex(3);
    setDigits(testsupport::rowOf(w, "lblTimerSettingA"), "123456");
    setDigits(testsupport::rowOf(w, "lblHoldTimeA"), "000150");
    // Input mode index 6, point 2, speed 3 and output 11 give "623B" at offsets 52–55; list index
    // 11 is written as the hex digit 'B'.
    testsupport::listOf(w, "cboCountInputModeB")->setListIndex(6);
    testsupport::listOf(w, "cboDotAdjB")->setListIndex(2);
    testsupport::listOf(w, "cboMaxFreqB")->setListIndex(3);
    testsupport::listOf(w, "cboOutputModeB")->setListIndex(11);
    setDigits(testsupport::rowOf(w, "lblCounterSettingB"), "001234");
    setDigits(testsupport::rowOf(w, "lblHoldCounterB"), "000005");
    // Signal width index 1 lands in the common strip as '1' at byte 251.
    testsupport::listOf(w, "cboSGWidth_All")->setListIndex(1);
    EXPECT_EQ(saved(), kConfiguration0);

    // Loading the saved bytes and saving again must give the same bytes, so no field is dropped or
    // reshaped on the way in.
    EXPECT_EQ(reloaded(kConfiguration0), kConfiguration0);
    // reloaded() replaced the window, so `w` has to be fetched again; the old pointer names a
    // window that was closed.
    w = frmModeSetting_J8::instance();
    EXPECT_EQ(w->configuration(), 0);
    EXPECT_EQ(nKeyProtect, 1);
    EXPECT_TRUE(testsupport::itemOf(w, "mKP")->isChecked());
    EXPECT_EQ(testsupport::listOf(w, "cboOutputModeB")->listIndex(), 11);
    EXPECT_EQ(testsupport::onScreen(testsupport::rowOf(w, "lblCounterSettingB")), QStringLiteral("0012.34"));
    // The magnification was never edited, so this checks the default "01.000" from offset 57 as
    // the window shows it.
    EXPECT_EQ(testsupport::onScreen(testsupport::rowOf(w, "lblMagnificationB")), QStringLiteral("[0]01.000"));
}

// Each case opens one configuration, edits it, checks the exact bytes and then checks the round
// trip, as the first test does for configuration 0.
TEST_F(SettingsBodyJ8, EveryOtherConfigurationGivesItsOwnBlockAndLoadsBackToIt)
{
    const struct {
        const char* what;
        int configuration;
        std::function<void(frmModeSetting_J8*)> edit;
        QByteArray bytes;
    } cases[] = {
        { "counter pair with a batch counter", 3,
            [](frmModeSetting_J8* w) {
                // Power saving on writes '1' at byte 9.
                w->mPowerSaving_Click();
                testsupport::listOf(w, "cboOutputMode_C_Dual_0")->setListIndex(1);
                setDigits(testsupport::rowOf(w, "lblCounterSetting_C_Dual_0"), "000120");
                setDigits(testsupport::rowOf(w, "lblHoldCounter_C_Dual_0"), "001000");
                testsupport::listOf(w, "cboCountInputMode_C_Dual_1")->setListIndex(5);
                testsupport::listOf(w, "cboMaxFreq_C_Dual_1")->setListIndex(2);
                // Index 1 is written as 'A' at byte 193, code 10, not as the index; the Open test
                // reads the same code back into nOutputMode_C_Dual_1_J8.
                testsupport::listOf(w, "cboOutputMode_C_Dual_1")->setListIndex(1); // "1 : K-2"
                setDigits(testsupport::rowOf(w, "lblCounterSetting_C_Dual_1"), "004321");
                setDigits(testsupport::rowOf(w, "lblHoldCounter_C_Dual_1"), "000250");
                // Input method index 1 writes '1' at byte 252.
                testsupport::listOf(w, "cboInputMethod_All")->setListIndex(1);
            },
            kBatchPair },
        { "2-stage timer", 5,
            [](frmModeSetting_J8* w) {
                // Timer_0's output time is not edited, yet it is still written as "9999.99" at
                // offset 139.
                setDigits(testsupport::rowOf(w, "lblTimerSetting_T_Dual_0"), "000500");
                testsupport::listOf(w, "cboOutputMode_T_Dual_1")->setListIndex(1);
                setDigits(testsupport::rowOf(w, "lblTimerSetting_T_Dual_1"), "000600");
                setDigits(testsupport::rowOf(w, "lblHoldTime_T_Dual_1"), "001234");
            },
            kDualTimer },
        { "tachometer with two set values", 6,
            [](frmModeSetting_J8* w) {
                // Output index 1 goes to byte 221, and "012345" becomes "0012345" at offset 222.
                testsupport::listOf(w, "cboOutputModeA_Dual_F")->setListIndex(1);
                setDigits(testsupport::rowOf(w, "lblCounterSettingA_Dual_F"), "012345");
                // Averaging 3, speed 1 and the channel digit give "310" at offsets 231–233.
                testsupport::listOf(w, "cboSampleAvgB_Dual_F")->setListIndex(3);
                testsupport::listOf(w, "cboMaxFreqB_Dual_F")->setListIndex(1);
                setDigits(testsupport::rowOf(w, "lblCounterSettingB_Dual_F"), "000010");
                setDigits(testsupport::rowOf(w, "lblHoldCounterB_Dual_F"), "000125");
                testsupport::listOf(w, "cboSGWidth_All")->setListIndex(1);
            },
            kDualTacho },
        { "timer with a tachometer", 1,
            [](frmModeSetting_J8* w) {
                // Count mode 2 and output 5 go to bytes 25 and 28; "000042" is written whole as
                // "0000042".
                testsupport::listOf(w, "cboCountModeA")->setListIndex(2);
                testsupport::listOf(w, "cboOutputModeA")->setListIndex(5);
                setDigits(testsupport::rowOf(w, "lblTimerSettingA"), "000042");
                testsupport::listOf(w, "cboSampleAvgB_F")->setListIndex(2);
                // With point 3, "000123" becomes "000.123" at offset 101 and the hold "000000"
                // becomes "0000.00" at offset 108.
                testsupport::listOf(w, "cboDotAdjB_F")->setListIndex(3);
                testsupport::listOf(w, "cboMaxFreqB_F")->setListIndex(1);
                testsupport::listOf(w, "cboOutputModeB_F")->setListIndex(1);
                // "012500" is written as "12.500" at offset 95, after averaging 2, point 3, speed
                // 1 and output 1 in "2311".
                setDigits(testsupport::rowOf(w, "lblMagnificationB_F"), "012500");
                setDigits(testsupport::rowOf(w, "lblCounterSettingB_F"), "000123");
                setDigits(testsupport::rowOf(w, "lblHoldCounterB_F"), "000000");
            },
            kTimerTacho },
    };
    for (const auto& c : cases) {
        frmModeSetting_J8* w = openJ8(c.configuration);
        c.edit(w);
        EXPECT_EQ(saved(), c.bytes) << c.what;
        EXPECT_EQ(reloaded(c.bytes), c.bytes) << c.what;
        // The configuration has to come back from the image alone, because the window that was
        // edited is gone.
        EXPECT_EQ(frmModeSetting_J8::instance()->configuration(), c.configuration) << c.what;
        // Each case closes its window and flushes deletion so the next openJ8 starts from no
        // window.
        frmModeSetting_J8::instance()->unloadSilently();
        testsupport::flushDeletes();
    }
}

TEST_F(SettingsBodyJ8, AFailedCheckStopsTheWriterWithItsCode)
{
    frmModeSetting_J8* w = openJ8(0);
    // A zero timer set value fails with code 6, and the same code is left in nErrCode. Every byte
    // from offset 10 on stays '0'.
    setDigits(testsupport::rowOf(w, "lblTimerSettingA"), "000000");
    EXPECT_EQ(fSaveSetting_J8(), 6);
    EXPECT_EQ(nErrCode, 6);
    // Byte 21 is written, no block.
    EXPECT_EQ(testsupport::settingImageBytes().mid(10), QByteArray(246, '0'));

    setDigits(testsupport::rowOf(w, "lblTimerSettingA"), "000001");
    // Output mode 12 with a zero hold count fails with code 7, after the timer check passes with
    // "000001".
    testsupport::listOf(w, "cboOutputModeB")->setListIndex(12);
    setDigits(testsupport::rowOf(w, "lblHoldCounterB"), "000000");
    EXPECT_EQ(fSaveSetting_J8(), 7);

    // Switching to configuration 5 lets Timer_1 be set below Timer_0: 499 after 500 fails with
    // code 13.
    w->mFuncModeSelect_Click(5);
    setDigits(testsupport::rowOf(w, "lblTimerSetting_T_Dual_0"), "000500");
    setDigits(testsupport::rowOf(w, "lblTimerSetting_T_Dual_1"), "000499");
    EXPECT_EQ(fSaveSetting_J8(), 13);
    // An empty caption cannot be written.
    setDigits(testsupport::rowOf(w, "lblTimerSetting_T_Dual_1"), "000501");
    testsupport::rowOf(w, "lblHoldTime_T_Dual_1")->setCaption(6, QString());
    EXPECT_EQ(fSaveSetting_J8(), 15);
}

// Each case patches `base` at `pos` and expects fImageLoadable_J8 and fLoadSetting_J8 to agree:
// either both accept, or both refuse and nothing is opened.
TEST_F(SettingsBodyJ8, TheLoaderRefusesWholeWhatItCannotTake)
{
    const struct {
        const char* what;
        QByteArray base;
        int pos;
        const char* text;
        bool loadable;
    } cases[] = {
        { "the example", kConfiguration0, 0, "0100", true },
        { "key protection 2", kConfiguration0, 8, "2", false },
        { "key protection a letter, read as 0", kConfiguration0, 8, "A", true },
        { "power saving 2", kConfiguration0, 9, "2", false },
        { "function group 2", kConfiguration0, 21, "2", false },
        { "function group a blank", kConfiguration0, 21, " ", false },
        { "function group 0xFF", kConfiguration0, 21, "\xFF", false },
        { "channel B kind 2", kConfiguration0, 51, "2", false },
        { "time range 4", kConfiguration0, 25, "4", false },
        { "timer output 8", kConfiguration0, 28, "8", false },
        { "decimal point 4", kConfiguration0, 53, "4", false },
        { "counter output E", kConfiguration0, 55, "E", false },
        { "counter output b, lower case", kConfiguration0, 55, "b", true },
        { "a digit cell holding a letter", kConfiguration0, 30, "x", false },
        { "a digit cell holding a sign", kConfiguration0, 63, "-", false },
        { "the separator of a time", kConfiguration0, 40, "0", false },
        { "a point where the separator is not", kConfiguration0, 37, ".", false },
        { "the prescale's separator", kConfiguration0, 59, ",", false },
        // Decimal point 0: the set value is a whole number behind "0".
        { "set value as a whole number, point 0", QByteArray(kConfiguration0).replace(53, 1, "0").replace(63, 7, "0001234"), 0, "0100", true },
        { "set value with a point, point 0", QByteArray(kConfiguration0).replace(53, 1, "0"), 0, "0100", false },
        { "common strip 0xFF, read as 0", kConfiguration0, 251, "\xFF\xFF", true },
        { "signal width 2", kConfiguration0, 251, "2", false },
        { "the batch pair", kBatchPair, 0, "0100", true },
        { "sub-type 7", kBatchPair, 171, "7", false },
        { "sub-type 3", kBatchPair, 171, "3", false },
        { "batch output 3", kBatchPair, 193, "3", false },
        { "batch output C", kBatchPair, 193, "C", true },
        { "batch output d", kBatchPair, 193, "d", true },
        { "two 1-stage counters at speed 1", QByteArray(kBatchPair).replace(171, 1, "2").replace(193, 1, "0"), 192, "1", false },
        { "two 1-stage counters at speed 0", QByteArray(kBatchPair).replace(171, 1, "2").replace(193, 1, "0"), 192, "0", true },
        { "paired function 3", kDualTimer, 130, "3", false },
        { "Timer_1's separator", kDualTimer, 152, ".", false },
        { "two-set-value tachometer averaging A, read as 0", kDualTacho, 231, "A", true },
        { "two-set-value tachometer averaging 4", kDualTacho, 231, "4", false },
        { "channel-B tachometer averaging A", kTimerTacho, 91, "A", false },
        { "tachometer set value point 3", kTimerTacho, 104, "0", false },
    };
    for (const auto& c : cases) {
        QByteArray bytes = c.base;
        // The length comes from the text, so "\xFF\xFF" overwrites two cells (bytes 251 and 252)
        // and "0100" overwrites four.
        bytes.replace(c.pos, static_cast<qsizetype>(qstrlen(c.text)), c.text);
        EXPECT_EQ(fImageLoadable_J8(toImage(bytes)), c.loadable) << c.what;
        // A refusal returns exactly the code passed in, here 21, while an accepted image returns
        // 0.
        EXPECT_EQ(fLoadSetting_J8(toImage(bytes), 21), c.loadable ? 0 : 21) << c.what;
        // A refused image opens no window.
        EXPECT_EQ(frmModeSetting_J8::instance() != nullptr, c.loadable) << c.what;
        if (frmModeSetting_J8* w = frmModeSetting_J8::instance())
            w->unloadSilently();
        // Flushing before the next case makes instance() reflect only that case's load.
        testsupport::flushDeletes();
    }
}

// A refused load must not touch a window that is already open: its configuration, its bytes and
// the unsaved-change flag all stay as they were.
TEST_F(SettingsBodyJ8, ARefusedImageLeavesAnOpenWindowAsItWas)
{
    frmModeSetting_J8* w = openJ8(5);
    setDigits(testsupport::rowOf(w, "lblTimerSetting_T_Dual_0"), "000321");
    frmMDI::bChange = true;
    const QByteArray before = saved();
    // The load goes through the family found for model code 266, the same route Open uses, instead
    // of calling the J8 loader directly.
    SettingsFamily* family = fFamilyForModelCode(266);
    ASSERT_NE(family, nullptr);
    // Sub-type 7 at byte 171 makes kBatchPair unloadable, so the call returns the 21 passed in.
    EXPECT_EQ(family->loadImage(toImage(QByteArray(kBatchPair).replace(171, 1, "7")), 21), 21);
    EXPECT_EQ(frmModeSetting_J8::instance(), w);
    EXPECT_EQ(w->configuration(), 5);
    EXPECT_EQ(saved(), before);
    EXPECT_TRUE(frmMDI::bChange);
}

// Opening a file routes its envelope to the third-series window and fills in the title, the status
// bar, the globals and the toolbar from it.
TEST_F(SettingsBodyJ8, OpenTakesAThirdSeriesFileIntoItsWindow)
{
    const QString path = writeFile(QStringLiteral("Sample/pair.kvz"), kBatchPair);
    openFile(path);
    frmModeSetting_J8* w = frmModeSetting_J8::instance();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(ui->messages().isEmpty());
    EXPECT_EQ(w->configuration(), 3);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("pair.kvz"));
    EXPECT_EQ(frmMDI::nLoadForm, 1);
    EXPECT_EQ(nMacTypeCode, 266);
    EXPECT_EQ(StatusBar1().text(kPanelModel), QStringLiteral("QD - Pro630C  /  830C  /  930C"));
    EXPECT_EQ(StatusBar1().text(kPanelProgress), QStringLiteral("File is opened completed!"));
    EXPECT_TRUE(bHasFileName);
    // A freshly opened file counts as unchanged.
    EXPECT_FALSE(frmMDI::bChange);
    EXPECT_EQ(nPowerSaving_J8, 1);
    // Power saving '1' at byte 9 makes the caution label visible inside its panel.
    EXPECT_TRUE(testsupport::labelOf(w, "lblPSCaution")->isVisibleTo(testsupport::widgetOf(w, "Picture2")));
    EXPECT_TRUE(mdi->button(12)->isVisible());
    EXPECT_TRUE(mdi->button(12)->isChecked());
    platform::ListBox* pairOutputs = testsupport::listOf(w, "cboOutputMode_C_Dual_1");
    // Code 'A' at byte 193 selects the list entry "1 : K-2", and the global holds 10.
    EXPECT_EQ(pairOutputs->list(pairOutputs->listIndex()), QStringLiteral("1 : K-2"));
    EXPECT_EQ(nOutputMode_C_Dual_1_J8, 10);
}

// A file the loader refuses shows its one message and leaves no subwindow, no file name and no
// visible button 12.
TEST_F(SettingsBodyJ8, RefusedThirdSeriesFilesShowTheirMessageOpenNothingAndAskNothing)
{
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        { "decimal point 4", QByteArray(kConfiguration0).replace(53, 1, "4") },
        { "function group 2", QByteArray(kConfiguration0).replace(21, 1, "2") },
        { "counter pair of sub-type 7", QByteArray(kBatchPair).replace(171, 1, "7") },
    };
    for (const auto& c : cases) {
        // Messages are cleared first, so the comparison sees only what this case produced.
        ui->clear();
        openFile(writeFile(QStringLiteral("Sample/bad.kvz"), c.bytes));
        EXPECT_EQ(ui->texts(), QStringList { QStringLiteral("Falied to open the file.") }) << c.what;
        EXPECT_EQ(StatusBar1().text(kPanelProgress), QStringLiteral("Failed to open the file!")) << c.what;
        EXPECT_EQ(frmModeSetting_J8::instance(), nullptr) << c.what;
        EXPECT_TRUE(mdi->mdiArea()->subWindowList().isEmpty()) << c.what;
        EXPECT_FALSE(bHasFileName) << c.what;
        EXPECT_FALSE(mdi->button(12)->isVisible()) << c.what;
    }
}
