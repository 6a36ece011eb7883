// The timer set's body of the settings image: byte-exact images written by
// fSaveSetting_J2, files opened through the main window and saved again,
// images refused whole, and key protection set by the loader.
#include "core/frmMDI.h"
#include "base/savefile_all.h"
#include "base/shared_state.h"
#include "editor_timer_counter/frmModeSetting_J4.h"
#include "platform/strings.h"
#include "support/window_test.h"

#include <QAction>
#include <gtest/gtest.h>

#include <functional>

using namespace varn;
using testsupport::settingImageBytes;
using testsupport::imageWith;
using testsupport::WindowDriver;
using testsupport::shownDiagram;

namespace {

// Copies the first image.size() bytes of the array into a SettingsImage, one byte at a time; the
// array must hold at least that many bytes, which every imageWith result used here does.
SettingsImage imageOf(const QByteArray& bytes)
{
    SettingsImage image {};
    for (std::size_t i = 0; i < image.size(); ++i)
        image[i] = static_cast<std::uint8_t>(bytes.at(static_cast<qsizetype>(i)));
    return image;
}

// Fixture whose save() runs the timer writer and returns the settings image it left, as bytes.
class TimerSettingsBody : public testsupport::WindowTest {
protected:
    QByteArray save()
    {
        // EXPECT rather than ASSERT, so the bytes are still returned and compared when the writer
        // reports an error.
        EXPECT_EQ(fSaveSetting_J2(), 0);
        return settingImageBytes();
    }
};

} // namespace

TEST_F(TimerSettingsBody, SavedImagesAreByteExactAndReopenToTheSameBytes)
{
    // Each case opens a window for a model code and function, applies edit, and expects the whole
    // image; imageWith starts from the default image for the model text and patches each
    // (position, text) cell.
    const struct {
        const char* what;
        int model;
        int function;
        std::function<void(const WindowDriver&)> edit;
        QByteArray expected;
    } cases[] = {
        { "timer series defaults", 522, 0, [](const WindowDriver&) {}, imageWith("020A", {}) },
        { "combined instrument, timer Z", 1034, 0,
            [](const WindowDriver& win) {
                // Range 9, direction 1 and output mode 9 land as "919" at positions 32..34, the
                // set value follows at 35..40, and the duty ratio goes to 47..52.
                win.pickAt("cboTimerRange_A_J2", 9);
                win.pickAt("cboTimerDirection_A_J2", 1);
                win.pickAt("cboOutputMode_A_J2", 9);
                win.row("lblTimerSetting_A_J2")->setValue(QStringLiteral("123456"));
                win.row("lblDutyRatio_A_J2")->setValue(QStringLiteral("000050"));
            },
            imageWith("040A", { { 32, "919123456" }, { 47, "000050" } }) },
        { "twin timer, OFF 3 and ON 6", 522, 1,
            [](const WindowDriver& win) {
                // Expected cells: 10 key-protect level 2, 12 input method 1, 13 key protection on
                // from mKP, 31 function 1, then 81 OFF range 3, 82 ON range 6, 83 direction, 84
                // output mode, 85..90 OFF value, 91..96 ON value.
                win.pickAt("cboTimerRangeOFF_B_J2", 3);
                win.pickAt("cboTimerRangeON_B_J2", 6);
                win.pickAt("cboTimerDirection_B_J2", 1);
                win.pickAt("cboOutputMode_B_J2", 1);
                win.row("lblSettingValueOFF_B_J2")->setValue(QStringLiteral("001230"));
                win.row("lblSettingValueON_B_J2")->setValue(QStringLiteral("987654"));
                win.pickAt("cboKP_All_J2", 2);
                win.pickAt("cboInputMethod_All_J2", 1);
                win.choose("mKP");
            },
            imageWith("020A", { { 10, "2011" }, { 31, "1" }, { 81, "3611001230987654" } }) },
        { "2-stage timer with the other panels edited", 1034, 2,
            [](const WindowDriver& win) {
                // Setting mode, range and output mode land at 121..123, SV1 at 124..129 and SV2 at
                // 130..135; signal width goes to 11.
                win.pickAt("cboSettingMode_C_J2", 1);
                win.pickAt("cboTimerRange_C_J2", 8);
                win.pickAt("cboOutputMode_C_J2", 1);
                win.row("lblSV1_C_J2")->setValue(QStringLiteral("000001"));
                win.row("lblSV2_C_J2")->setValue(QStringLiteral("999999"));
                win.pickAt("cboSGWidth_All_J2", 1);
                // Panels not shown are saved as they stand.
                win.pickAt("cboOutputMode_A_J2", 5);
                win.row("lblHoldTime_A_J2")->setValue(QStringLiteral("000250"));
                win.pickAt("cboTimerRangeON_B_J2", 7);
            },
            imageWith("040A",
                { { 11, "1" }, { 31, "2" }, { 34, "5" }, { 41, "000250" }, { 82, "7" },
                    { 121, "181000001999999" } }) },
    };
    // Each saved image is written to a file and opened through the main window; the reopened
    // window must restore model code and function, raise no change flag, and save the same bytes
    // again.
    for (const auto& c : cases) {
        c.edit(WindowDriver(openWindow(c.model, c.function)));
        const QByteArray saved = save();
        EXPECT_EQ(saved, c.expected) << c.what;
        // Closing first means the instance checked after Open can only be the one the file
        // created.
        closeWindow();

        const QString path = writeFile(QStringLiteral("t.kvz"), saved);
        ui->clear();
        openFile(path);
        EXPECT_TRUE(ui->messages().isEmpty()) << c.what;
        ASSERT_NE(frmModeSetting_J4::instance(), nullptr) << c.what;
        // The loader sets the model code from the file, since nothing else in this loop assigns it
        // after closeWindow.
        EXPECT_EQ(nMacTypeCode, c.model) << c.what;
        EXPECT_EQ(nFuncMode, c.function) << c.what;
        EXPECT_FALSE(frmMDI::bChange) << c.what;
        EXPECT_EQ(save(), c.expected) << c.what;
        closeWindow();
    }
}

TEST_F(TimerSettingsBody, TheWriterTakesTheWindowAsItStands)
{
    // No function chosen yet: the function position says so.
    openWindow(522, -1);
    // With no function chosen the writer puts '-' at 31; all other bytes equal the default image.
    EXPECT_EQ(save(), imageWith("020A", { { 31, "-" } }));

    frmModeSetting_J4* w = frmModeSetting_J4::instance();
    const WindowDriver win(w);
    // Function 0 matches the default image, so key protection on is the only difference: '1' at
    // 13.
    w->mFuncModeSelect_Click(0);
    w->fSetKeyProtect(true);
    EXPECT_EQ(save(), imageWith("020A", { { 13, "1" } }));

    // A digit label without a caption cannot be written.
    win.row("lblSV2_C_J2")->setCaption(3, QString());
    // An empty caption on SV2, a row of the 2-stage panel that is not shown, still makes the
    // writer return 15.
    EXPECT_EQ(fSaveSetting_J2(), 15);
}

TEST_F(TimerSettingsBody, TheLoaderAppliesEveryPanelAndShowsTheFunctionsDiagram)
{
    // A twin timer whose start mode is the default, while the timer and the
    // 2-stage timer panels hold output modes of their own.
    nMacTypeCode = 522;
    // Function 1; 32..34 range 6, direction 1, output mode 4; set value 000100 at 35 and hold time
    // 000200 at 41; OFF range 3 and ON range 5 at 81..82; OFF value 000045 at 85; setting mode 1,
    // range 2, output mode 1 at 121..123.
    SettingsImage image = imageOf(imageWith("020A",
        { { 31, "1" }, { 32, "614" }, { 35, "000100000200" }, { 81, "35" }, { 85, "000045" },
            { 121, "121" } }));
    // 18 is the code handed to the loader for a refusal; 0 means the image was taken.
    ASSERT_EQ(fLoadSetting_J2(image, 18), 0);
    frmModeSetting_J4* w = frmModeSetting_J4::instance();
    ASSERT_NE(w, nullptr);
    const WindowDriver win(w);
    EXPECT_EQ(nFuncMode, 1);
    EXPECT_TRUE(win.widget("picTimer_J2_B")->isVisibleTo(w));
    EXPECT_EQ(shownDiagram(w->Image_Output_A), QStringLiteral("610/image_1_0_0_0"));
    EXPECT_EQ(nTimerRange_A_J2, 6);
    EXPECT_EQ(nTimerDirection_A_J2, 1);
    EXPECT_EQ(nOutputMode_A_J2, 4);
    EXPECT_EQ(win.row("lblTimerSetting_A_J2")->value(), QStringLiteral("000100"));
    // The caption at element 6 follows the range: ':' for panel A under range 6, '0' for the ON
    // value under range 5.
    EXPECT_EQ(win.row("lblTimerSetting_A_J2")->caption(6), QStringLiteral(":"));
    EXPECT_EQ(win.row("lblHoldTime_A_J2")->value(), QStringLiteral("000200"));
    EXPECT_EQ(nTimerRangeOFF_B_J2, 3);
    EXPECT_EQ(nTimerRangeON_B_J2, 5);
    EXPECT_EQ(win.row("lblSettingValueOFF_B_J2")->value(), QStringLiteral("000045"));
    EXPECT_EQ(win.row("lblSettingValueON_B_J2")->caption(6), QStringLiteral("0"));
    EXPECT_EQ(nSettingMode_C_J2, 1);
    EXPECT_EQ(nTimerRange_C_J2, 2);
    EXPECT_EQ(nOutputMode_C_J2, 1);
    // The list index and the global match, so the loader sets both.
    EXPECT_EQ(win.list("cboOutputMode_C_J2")->listIndex(), 1);
    closeWindow();

    // The timer in repeat cycle with an output time: the diagram's variant
    // for a non-zero output time, though the handler ran before the digits.
    image = imageOf(imageWith("020A", { { 34, "4" }, { 41, "000001" } }));
    ASSERT_EQ(fLoadSetting_J2(image, 18), 0);
    w = frmModeSetting_J4::instance();
    EXPECT_EQ(shownDiagram(w->Image_Output_A), QStringLiteral("610/image_0_4_1_0"));
    closeWindow();

    // Z with ratio 050: the hundreds digit of the ratio stays closed.
    image = imageOf(imageWith("040A", { { 34, "9" }, { 47, "000050" } }));
    // The combined instrument's model code is set before loading its "040A" image; 21 is the
    // refusal code passed this time.
    nMacTypeCode = 1034;
    ASSERT_EQ(fLoadSetting_J2(image, 21), 0);
    w = frmModeSetting_J4::instance();
    const WindowDriver z(w);
    EXPECT_EQ(shownDiagram(w->Image_Output_A), QStringLiteral("610/image_0_9_0_0"));
    // Ratio 050: element 3 is disabled while element 5 stays enabled.
    EXPECT_FALSE(z.row("lblDutyRatio_A_J2")->isElementEnabled(3));
    EXPECT_TRUE(z.row("lblDutyRatio_A_J2")->isElementEnabled(5));
    EXPECT_EQ(z.label("lblSetValue_A_J2")->text(), QStringLiteral("Cycle time :"));
}

TEST_F(TimerSettingsBody, ImagesOutsideTheLayoutAreRefusedWhole)
{
    const struct {
        const char* what;
        const char* model;
        std::vector<std::pair<int, const char*>> cells;
    } cases[] = {
        { "a counter function in a timer-series file", "020A", { { 31, "3" } } },
        { "no function", "020A", { { 31, "-" } } },
        { "no function, combined instrument", "040A", { { 31, "-" } } },
        { "key protection 2", "020A", { { 13, "2" } } },
        { "key protection not a digit", "020A", { { 13, " " } } },
        { "time range A", "020A", { { 32, "A" } } },
        { "key-protect level beyond KP-5", "020A", { { 10, "5" } } },
        { "direction beyond Down", "040A", { { 83, "2" } } },
        { "2-stage output beyond F-1", "020A", { { 123, "2" } } },
        { "a letter in the set value", "020A", { { 38, "A" } } },
        { "a point in the ON set value", "020A", { { 96, "." } } },
        { "a sign in SV1", "040A", { { 124, "-" } } },
        { "seconds 60 under minutes:seconds", "020A", { { 32, "3" }, { 39, "6" } } },
        { "minutes 70 under hours:minutes, twin ON", "020A", { { 82, "6" }, { 95, "7" } } },
        { "SV2 under the 2-stage range 3", "040A", { { 122, "3" }, { 134, "9" } } },
        { "duty ratio 101", "020A", { { 50, "101" } } },
        { "duty ratio with a fourth digit", "020A", { { 49, "1" } } },
    };
    // Each case patches the default image, opens it as a file, and expects one message, no window
    // and no file name; the same bytes handed to the loader then return its refusal code 21.
    for (const auto& c : cases) {
        QByteArray bytes = imageWith(c.model, {});
        for (const auto& [pos, text] : c.cells)
            bytes.replace(pos, static_cast<qsizetype>(qstrlen(text)), text);
        const QString path = writeFile(QStringLiteral("bad.kvz"), bytes);
        ui->clear();
        openFile(path);
        ASSERT_EQ(ui->messages().size(), 1) << c.what;
        EXPECT_EQ(ui->messages()[0].text, QStringLiteral("Falied to open the file.")) << c.what;
        EXPECT_EQ(frmModeSetting_J4::instance(), nullptr) << c.what;
        EXPECT_FALSE(bHasFileName) << c.what;

        // An upload record with the same fault gets the upload's code and no
        // window either.
        EXPECT_EQ(fLoadSetting_J2(imageOf(bytes), 21), 21) << c.what;
        EXPECT_EQ(frmModeSetting_J4::instance(), nullptr) << c.what;
    }

    // What a short file leaves (0xFF behind its end) is no timer body.
    QByteArray shortFile = imageWith("020A", {}).left(40);
    const QString path = writeFile(QStringLiteral("short.kvz"), shortFile);
    ui->clear();
    openFile(path);
    ASSERT_EQ(ui->messages().size(), 1);
    EXPECT_EQ(ui->messages()[0].text, QStringLiteral("Falied to open the file."));
    EXPECT_EQ(frmModeSetting_J4::instance(), nullptr);

    // The edges that the layout allows are taken.
    const QByteArray edges = imageWith(
        "020A", { { 10, "411" }, { 32, "319" }, { 35, "999959" }, { 50, "100" }, { 81, "6" }, { 89, "5" } });
    openFile(writeFile(QStringLiteral("edges.kvz"), edges));
    ASSERT_NE(frmModeSetting_J4::instance(), nullptr);
    // The edges are accepted and saved back byte-exact.
    EXPECT_EQ(save(), edges);
}

TEST_F(TimerSettingsBody, KeyProtectionFromAnImageIsNoChangeButTheUsersToggleIs)
{
    nMacTypeCode = 522;
    // Key protection '1' at 13 checks both the menu item and the main window's tool button without
    // raising the change flag.
    ASSERT_EQ(fLoadSetting_J2(imageOf(imageWith("020A", { { 13, "1" } })), 18), 0);
    frmModeSetting_J4* w = frmModeSetting_J4::instance();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(nKeyProtect, 1);
    EXPECT_TRUE(w->mKP->isChecked());
    EXPECT_TRUE(mdi->toolButton(ToolKey::KP)->isChecked());
    EXPECT_FALSE(frmMDI::bChange);

    // The operator's toggle changes what the file holds.
    w->mKP_Click();
    EXPECT_EQ(nKeyProtect, 0);
    EXPECT_FALSE(w->mKP->isChecked());
    EXPECT_TRUE(frmMDI::bChange);
    // After the toggle, the saved image is the default one, which has key protection off.
    EXPECT_EQ(save(), imageWith("020A", {}));
    closeWindow();

    // An image with key protection off, loaded after a window had it on.
    nKeyProtect = 1;
    ASSERT_EQ(fLoadSetting_J2(imageOf(imageWith("020A", {})), 18), 0);
    EXPECT_EQ(nKeyProtect, 0);
    EXPECT_FALSE(frmModeSetting_J4::instance()->mKP->isChecked());
    EXPECT_FALSE(mdi->toolButton(ToolKey::KP)->isChecked());
    EXPECT_FALSE(frmMDI::bChange);
}
