// The refresh of the timer/counter window after a transfer: after the
// unlock has enabled every control it re-derives the enabled states,
// layouts and the channel B tab from the settings, and after an upload it
// leaves the values just read exactly as they came.
#include "core/frmMDI.h"
#include "base/shared_state.h"
#include "editor_common/settings_family.h"
#include "editor_timer_counter/frmModeSetting_J4.h"
#include "support/window_test.h"
#include "transfer/transfer.h"

#include <QAction>
#include <QLabel>
#include <gtest/gtest.h>

using namespace varn;
using testsupport::flushDeletes;
using testsupport::enabledMap;
using testsupport::WindowDriver;

namespace {

class Refresh : public testsupport::WindowTest {
protected:
    void TearDown() override
    {
        fSetProgressWindowRunner(&fShowWriteProcess); // the program's own again
        WindowTest::TearDown();
    }

    frmModeSetting_J4* open(int function) { return openWindow(1034, function); }

    // An upload whose instrument answers with the counter record `record`.
    void upload(const QByteArray& record)
    {
        fSetProgressWindowRunner([record] {
            std::copy(record.begin(), record.end(), nUploadBuf.begin());
            frmMDI::sCurrentMacType_Upload = QStringLiteral("J4");
        });
        mdi->mUpload_Click();
    }
};

QByteArray counterRecord(std::initializer_list<std::pair<int, const char*>> at)
{
    QByteArray b(kSettingImageSize, '0');
    b.replace(0, 8, "0100030A");
    b.replace(13, 6, "001000");
    for (const auto& [pos, text] : at)
        b.replace(pos, static_cast<qsizetype>(qstrlen(text)), text);
    return b;
}

} // namespace

// A download or compare ends with every control enabled; the refresh
// greys again what the settings do not use, per counter function.
TEST_F(Refresh, AfterTheUnlockEachCounterFunctionGetsItsStatesBack)
{
    const struct {
        int function;
        const char* setValue;
        const char* unusedTime; // an output time output "0 : N" leaves unused
        bool channelB;
    } cases[] = {
        { 3, "lblCounterSetting_1st_J4",
            "lblHoldCounter_1st_J4", false },
        { 4, "lblCounterSetting_2nd_2_J4",
            "lblHoldCounter_2nd_2_J4", false },
        { 5, "lblCounterSetting_1st_J4",
            "lblHoldCounter_1st_J4", true },
        { 6, "lblCounterSetting_batch_1_J4",
            "lblHoldCounter_batch_J4", true },
        { 7, "lblCounterSetting_batch_1_J4",
            "lblHoldCounter_batch_J4", false },
        { 8, "lblCounterSetting_freq_2_J4", nullptr, false },
    };
    for (const auto& c : cases) {
        frmModeSetting_J4* w = open(c.function);
        const WindowDriver win(w);
        win.row("lblMagnification_Comm_J4")->setValue(QStringLiteral("012345"));
        frmMDI::bChange = false;

        fLockUI(w);
        fUnlockUI(w);
        fRefreshModeForm(2);

        // Decimal point 0: the set value's greyed "0" in front.
        EXPECT_EQ(enabledMap(win.row(c.setValue)), QStringLiteral("eeeeee-")) << c.function;
        if (c.unusedTime) {
            EXPECT_EQ(enabledMap(win.row(c.unusedTime)), QStringLiteral("-------")) << c.function;
        }
        if (c.function == 4) {
            EXPECT_EQ(enabledMap(win.row("lblHoldCounter_2nd_1_J4")), QStringLiteral("eeeeeee"));
        }
        if (c.function == 6) {
            EXPECT_FALSE(win.row("lblCounterSetting_batch_2_J4")->isElementEnabled(DigitLabelEditor::kSeparator));
        }
        if (c.function == 8) {
            EXPECT_EQ(enabledMap(win.row("lblAuto2ZeroTime_freq_J4")), QStringLiteral("--eeeee"));
            EXPECT_EQ(enabledMap(win.row("lblDelay2StartTime_freq_J4")), QStringLiteral("--eeeee"));
        }
        EXPECT_EQ(w->optPic[1]->isEnabled(), c.channelB) << c.function;
        EXPECT_EQ(w->ImageCH_B->pictureName(), c.channelB ? QStringLiteral("IMAGE_CHB_W") : QStringLiteral("IMAGE_CHB_G"))
            << c.function;
        EXPECT_TRUE(win.row("lblMagnification_Comm_J4")->isElementEnabled(0)) << c.function;
        EXPECT_TRUE(w->mQDHelp->isEnabled()) << c.function;
        EXPECT_FALSE(w->mDefaultValue->isEnabled()) << c.function;
        // Nothing was changed.
        EXPECT_EQ(win.row("lblMagnification_Comm_J4")->value(), QStringLiteral("012345")) << c.function;
        EXPECT_FALSE(frmMDI::bChange) << c.function;

        w->unloadSilently();
        flushDeletes();
    }
}

// The refresh re-derives; it writes no value. An output time read as zero
// stays zero (a handler would make it 000.500), a value kept in a row that
// its output mode greys stays, and the decimal point still lays out.
TEST_F(Refresh, ValuesJustReadFromTheInstrumentStayAsTheyCame)
{
    const struct {
        const char* what;
        QByteArray record;
        const char* row;
        const char* value;
        const char* enabled;
    } cases[] = {
        { "1-stage output C with a zero output time", counterRecord({ { 11, "1" }, { 31, "3" }, { 33, "2" } }),
            "lblHoldCounter_1st_J4", "000000", "eeeeeee" },
        { "2-stage output K-2 with a zero output time 1",
            counterRecord({ { 31, "4" }, { 81, "28" }, { 91, "000700" } }),
            "lblHoldCounter_2nd_1_J4", "000000", "eeeeeee" },
        { "dual counter output N with digits in its unused output time",
            counterRecord({ { 31, "7" }, { 135, "000300" } }),
            "lblHoldCounter_batch_J4", "000300", "-------" },
    };
    for (const auto& c : cases) {
        upload(c.record);
        frmModeSetting_J4* w = frmModeSetting_J4::instance();
        ASSERT_NE(w, nullptr) << c.what;
        const WindowDriver win(w);
        EXPECT_TRUE(ui->messages().isEmpty()) << c.what;
        EXPECT_EQ(win.row(c.row)->value(), QString::fromLatin1(c.value)) << c.what;
        EXPECT_EQ(enabledMap(win.row(c.row)), QString::fromLatin1(c.enabled)) << c.what;
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Unknown01.kvz")) << c.what;
        EXPECT_TRUE(frmMDI::bChange) << c.what;

        // A download afterwards refreshes the same way.
        frmMDI::bChange = false;
        fLockUI(w);
        fUnlockUI(w);
        fRefreshModeForm(2);
        EXPECT_EQ(win.row(c.row)->value(), QString::fromLatin1(c.value)) << c.what << ", after a download";
        EXPECT_EQ(enabledMap(win.row(c.row)), QString::fromLatin1(c.enabled)) << c.what << ", after a download";
        EXPECT_FALSE(frmMDI::bChange) << c.what;

        w->unloadSilently();
        flushDeletes();
    }

    // The decimal point of the record lays out the 1-stage set value.
    upload(counterRecord({ { 11, "3" }, { 31, "5" } }));
    ASSERT_NE(frmModeSetting_J4::instance(), nullptr);
    EXPECT_EQ(WindowDriver(frmModeSetting_J4::instance()).row("lblCounterSetting_1st_J4")->order(),
        DigitLabelEditor::kOrderThreeDecimals);
    EXPECT_TRUE(frmModeSetting_J4::instance()->optPic[1]->isEnabled());
    frmModeSetting_J4::instance()->unloadSilently();
    flushDeletes();

    // A record the layout does not allow: the upload's message, no window.
    ui->clear();
    upload(counterRecord({ { 31, "3" }, { 33, "9" } }));
    EXPECT_EQ(frmModeSetting_J4::instance(), nullptr);
    EXPECT_EQ(ui->texts(), QStringList { QStringLiteral("Failed to upload the settings!") });
}

TEST_F(Refresh, TheModeChoosesTheSet)
{
    fRefreshModeForm(2); // no window: nothing to do

    frmModeSetting_J4* w = open(5);
    // Mode 3 follows the current function: the total counter has channel B.
    w->optPic[1]->setEnabled(false);
    fRefreshModeForm(3);
    EXPECT_TRUE(w->optPic[1]->isEnabled());
    EXPECT_EQ(w->ImageCH_B->pictureName(), QStringLiteral("IMAGE_CHB_W"));

    // Modes outside 1..3 (0 is the third series' window) leave it alone.
    for (std::int16_t mode : { 0, 4, -1 }) {
        fRefreshModeForm(mode);
        EXPECT_TRUE(w->optPic[1]->isEnabled()) << mode;
    }

    // A timer function has no channel B, by mode 1 and by mode 3.
    for (std::int16_t mode : { 1, 3 }) {
        w->mFuncModeSelect_Click(0);
        w->optPic[1]->setEnabled(true);
        w->ImageCH_B->setResPicture(QStringLiteral("IMAGE_CHB_W"));
        fRefreshModeForm(mode);
        EXPECT_FALSE(w->optPic[1]->isEnabled()) << mode;
        EXPECT_EQ(w->ImageCH_B->pictureName(), QStringLiteral("IMAGE_CHB_G")) << mode;
        w->mFuncModeSelect_Click(5);
    }
}
