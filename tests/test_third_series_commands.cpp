// Commands of the third-series window: Save and Save As with the value
// checks, the save prompt on Close, New and Open, the transfers up to the
// progress window with the station-id check, the monitor, Upload of
// third-series settings, and a new user's round trip through a file.
#include "core/frmAbout.h"
#include "core/frmCommSetup.h"
#include "core/frmMDI.h"
#include "base/shared_state.h"
#include "editor_common/settings_family.h"
#include "editor_third_series/frmModeSetting_J8.h"
#include "editor_third_series/settings_body_j8.h"
#include "platform/folders.h"
#include "platform/help.h"
#include "platform/strings.h"
#include "monitor/frmMonitoring.h"
#include "support/third_series_test.h"

#include <QDir>
#include <QMdiArea>
#include <gtest/gtest.h>

using namespace varn;
using platform::MsgResult;
using testsupport::clickElement;
using testsupport::readAll;
using testsupport::setDigits;

namespace {

// Fixture whose SetUp replaces the progress window's work with a recorder. Transfer commands can
// then be checked up to the point where they would reach the instrument, without any port.
class ThirdSeriesCommands : public testsupport::ThirdSeriesTest {
protected:
    void SetUp() override
    {
        ThirdSeriesTest::SetUp();
        makeSampleFolder();
        // The recorder stands in for the transfer. Each call counts once and captures
        // frmMDI::nUpDownCompare and nDownloadGroup as they were at that moment. It also captures
        // whether the toolbar's Download button was disabled while the call ran.
        fSetProgressWindowRunner([this] {
            ++transfers;
            lastUpDown = frmMDI::nUpDownCompare;
            lastGroup = nDownloadGroup;
            lockedDuring = !mdi->button(fToolIndex(ToolKey::Download))->isEnabled();
        });
    }

    // Lists the files in the sample folder, letting a test prove that a refused or cancelled save
    // wrote nothing.
    QStringList sampleFiles() const { return QDir(sample(QString())).entryList(QDir::Files); }

    int transfers = 0;
    // -1 in lastUpDown and lastGroup marks that no transfer has run yet.
    int lastUpDown = -1;
    int lastGroup = -1;
    bool lockedDuring = false;
};

} // namespace

TEST_F(ThirdSeriesCommands, SaveRefusesValuesOutOfRangeAndSettingsWithoutAConfiguration)
{
    // The 2-stage timer whose Timer_1 comes before Timer_0.
    frmModeSetting_J8* w = openJ8(5);
    // Timer_0 at 500 and Timer_1 at 499 break the rule that Timer_1 must be greater, so the save
    // stops at its check before any file dialog.
    setDigits(testsupport::rowOf(w, "lblTimerSetting_T_Dual_0"), "000500");
    setDigits(testsupport::rowOf(w, "lblTimerSetting_T_Dual_1"), "000499");
    w->mSaveSetting_Click();
    EXPECT_EQ(ui->texts(),
        QStringList { QStringLiteral("The set value of Timer_1 must be more than  the set value of Timer_0.") });
    EXPECT_EQ(StatusBar1().text(kPanelProgress), QStringLiteral("Failed to save the file!"));
    EXPECT_TRUE(ui->fileRequests().isEmpty());
    EXPECT_TRUE(sampleFiles().isEmpty());
    // The settings stay marked as changed because nothing was saved.
    EXPECT_TRUE(frmMDI::bChange);
    // The window is unloaded without the save prompt and the deletions are flushed, so the next
    // openJ8 creates a fresh window.
    w->unloadSilently();
    testsupport::flushDeletes();

    // A window to which no configuration was ever applied holds no
    // settings image.
    ui->clear();
    // Without an argument, openJ8 applies no configuration, so Save As has no settings image to
    // write.
    w = openJ8();
    w->mSaveAs_Click();
    EXPECT_EQ(ui->texts(), QStringList { QStringLiteral("Failed to save the file!") });
    EXPECT_TRUE(ui->fileRequests().isEmpty());
    EXPECT_TRUE(sampleFiles().isEmpty());
}

TEST_F(ThirdSeriesCommands, SaveAsWritesTheFileAndSaveThenWritesThereWithoutADialog)
{
    frmModeSetting_J8* w = openJ8(6);
    setDigits(testsupport::rowOf(w, "lblCounterSettingA_Dual_F"), "000300");
    // The file name is queued before the command, which consumes it when it asks for one.
    ui->answerFile(sample(QStringLiteral("tacho.kvz")));
    w->mSaveAs_Click();
    EXPECT_EQ(ui->texts(), QStringList { QStringLiteral("File is save completed!") });
    EXPECT_EQ(w->windowTitle(), QStringLiteral("tacho.kvz"));
    EXPECT_FALSE(frmMDI::bChange);
    const QByteArray first = readAll(sample(QStringLiteral("tacho.kvz")));
    ASSERT_EQ(first.size(), 256);
    // The six digits 000300 are stored in a seven-character field from offset 222, padded to
    // 0000300 with a leading zero.
    EXPECT_EQ(first.mid(222, 7), QByteArray("0000300"));

    ui->clear();
    setDigits(testsupport::rowOf(w, "lblCounterSettingA_Dual_F"), "000301");
    w->mSaveSetting_Click();
    // No file request is made: after Save As the window keeps its file, so Save writes to
    // tacho.kvz directly and the new digits 000301 land at the same offset.
    EXPECT_EQ(ui->fileRequests().size(), 0);
    EXPECT_EQ(readAll(sample(QStringLiteral("tacho.kvz"))).mid(222, 7), QByteArray("0000301"));

    // A cancelled Save As dialog: no message, nothing changed.
    ui->clear();
    setDigits(testsupport::rowOf(w, "lblCounterSettingA_Dual_F"), "000302");
    // Cancelling the dialog leaves 000302 unsaved, so the change flag stays set.
    ui->cancelFile();
    w->mSaveAs_Click();
    EXPECT_TRUE(ui->messages().isEmpty());
    EXPECT_TRUE(frmMDI::bChange);
}

TEST_F(ThirdSeriesCommands, ClosingWithChangesAsksAndCancelKeepsTheWindowAndStopsNewAndOpen)
{
    frmModeSetting_J8* w = openJ8(0);
    // Closing unchanged asks nothing.
    w->mClose_Click();
    testsupport::flushDeletes();
    EXPECT_TRUE(ui->messages().isEmpty());
    EXPECT_EQ(frmModeSetting_J8::instance(), nullptr);

    // Key protection is saved in the file: switching it is a change.
    w = openJ8(0);
    // Toggling key protection marks the settings as changed, so New now meets the save prompt,
    // text 251 with title Save.
    w->mKP_Click();
    ui->answer(MsgResult::Cancel);
    w->mNew_Click();
    ASSERT_EQ(ui->messages().size(), 1);
    EXPECT_EQ(ui->messages()[0].text, platform::LoadResString(251));
    EXPECT_EQ(ui->messages()[0].title, QStringLiteral("Save"));
    // Cancel stops New before its machine-type dialog. The window stays, and bUnloadCancelled
    // records the cancelled unload.
    EXPECT_EQ(ui->modalCount(), 0); // no machine-type dialog
    EXPECT_EQ(frmModeSetting_J8::instance(), w);
    EXPECT_TRUE(frmModeSetting_J8::bUnloadCancelled);

    // No: the window goes unsaved and the Open dialog follows.
    ui->clear();
    // The answers are consumed in order: No answers the save prompt, then the Open file dialog is
    // cancelled. The window still closes unsaved, the flag clears and no file appears.
    ui->answer(MsgResult::No);
    ui->cancelFile();
    w->mOpenSetting_Click();
    testsupport::flushDeletes();
    EXPECT_EQ(frmModeSetting_J8::instance(), nullptr);
    EXPECT_FALSE(frmModeSetting_J8::bUnloadCancelled);
    EXPECT_EQ(ui->fileRequests().size(), 1);
    EXPECT_TRUE(sampleFiles().isEmpty());
}

TEST_F(ThirdSeriesCommands, ThePromptsYesSavesWhatSaveWouldAndKeepsTheWindowWhenThatFails)
{
    frmModeSetting_J8* w = openJ8(0);
    // Zero is refused by the timer's value check. Yes on the close prompt therefore runs that
    // check, shows its message and keeps the window open.
    setDigits(testsupport::rowOf(w, "lblTimerSettingA"), "000000"); // refused by its check
    ui->answer(MsgResult::Yes);
    w->mClose_Click();
    testsupport::flushDeletes();
    EXPECT_EQ(ui->texts(), (QStringList { platform::LoadResString(251), QStringLiteral("Wrong set value !") }));
    EXPECT_EQ(frmModeSetting_J8::instance(), w);

    ui->clear();
    setDigits(testsupport::rowOf(w, "lblTimerSettingA"), "000100");
    ui->answer(MsgResult::Yes);
    ui->answerFile(sample(QStringLiteral("closing.kvz")));
    w->mClose_Click();
    testsupport::flushDeletes();
    EXPECT_EQ(ui->texts(), (QStringList { platform::LoadResString(251), QStringLiteral("File is save completed!") }));
    EXPECT_EQ(frmModeSetting_J8::instance(), nullptr);
    // Yes saved what Save would. The timer's six digits 000100 appear in the file as 0001.00, a
    // seven-character field from offset 29.
    EXPECT_EQ(readAll(sample(QStringLiteral("closing.kvz"))).mid(29, 7), QByteArray("0001.00"));
}

TEST_F(ThirdSeriesCommands, TransfersRefuseStationZeroAndGoToTheProgressWindowLocked)
{
    frmModeSetting_J8* w = openJ8(0);
    using Command = void (frmModeSetting_J8::*)();
    // Each command is listed with what the recorder must see: the nUpDownCompare value, the
    // download group and the status-bar string id. 1 is a download and 2 a compare; group 0 is the
    // whole window, 1 channel A and 2 channel B.
    const struct {
        const char* what;
        Command command;
        int upDown;
        int group;
        int status;
    } commands[] = {
        { "Download", &frmModeSetting_J8::mDownload_Click, 1, 0, 256 },
        { "Download A", &frmModeSetting_J8::mDownload_A_Click, 1, 1, 256 },
        { "Download B", &frmModeSetting_J8::mDownload_B_Click, 1, 2, 256 },
        { "download button", &frmModeSetting_J8::cmdDownload_All_A_Click, 1, 0, 256 },
        { "Compare", &frmModeSetting_J8::mCompare_Click, 2, 0, 254 },
    };
    for (const auto& c : commands) {
        // 0, 256 and -1 lie outside the stations 1 and 255 accepted below. Each is refused with a
        // message before the recorder runs, and the window's lists stay enabled.
        for (int station : { 0, 256, -1 }) {
            ui->clear();
            nDeviceID = station;
            (w->*c.command)();
            EXPECT_EQ(transfers, 0) << c.what << " " << station;
            EXPECT_EQ(ui->texts(), QStringList { QStringLiteral("Wrong Device ID !") }) << c.what << " " << station;
            EXPECT_EQ(StatusBar1().text(kPanelProgress), QStringLiteral("Wrong Device ID !")) << c.what;
            EXPECT_TRUE(testsupport::listOf(w, "cboCountModeA")->isEnabled()) << c.what;
        }
        for (int station : { 1, 255 }) {
            transfers = 0;
            nDeviceID = station;
            // Reset so lastGroup shows the group each command set itself.
            nDownloadGroup = 0;
            (w->*c.command)();
            EXPECT_EQ(transfers, 1) << c.what << " " << station;
            EXPECT_EQ(lastUpDown, c.upDown) << c.what;
            EXPECT_EQ(lastGroup, c.group) << c.what;
            // The toolbar's Download button was disabled during the transfer and is enabled again
            // afterwards.
            EXPECT_TRUE(lockedDuring) << c.what;
            EXPECT_EQ(StatusBar1().text(kPanelProgress), platform::LoadResString(c.status)) << c.what;
            EXPECT_TRUE(mdi->button(fToolIndex(ToolKey::Download))->isEnabled()) << c.what;
        }
        // Reset so the refused stations of the next command can expect zero transfers.
        transfers = 0;
    }

    // The paired functions have no channel A or B of their own to write.
    for (int n : { 2, 5, 6 }) {
        // Switches w to each paired configuration. Download A and B then return without a message
        // or transfer, while the full Download still runs with group 0.
        w->mFuncModeSelect_Click(n);
        ui->clear();
        w->mDownload_A_Click();
        w->mDownload_B_Click();
        EXPECT_EQ(transfers, 0) << n;
        EXPECT_TRUE(ui->messages().isEmpty()) << n;
        w->mDownload_Click();
        EXPECT_EQ(transfers, 1) << n;
        EXPECT_EQ(lastGroup, 0) << n;
        transfers = 0;
    }
    // The toolbar's Download runs the window's.
    mdi->button(fToolIndex(ToolKey::Download))->trigger();
    EXPECT_EQ(transfers, 1);
}

TEST_F(ThirdSeriesCommands, TheMonitorHidesTheWindowOnlyWhenThereIsAMonitorToShowItAgain)
{
    frmModeSetting_J8* w = openJ8(0);
    // Without a monitor runner, the command keeps the window visible instead of hiding it with
    // nothing to bring it back.
    fSetMonitorWindowRunner(nullptr); // as if no monitor were installed
    w->mMonitoring_Click();
    EXPECT_TRUE(w->isVisible());
    SettingsForm* from = nullptr;
    fSetMonitorWindowRunner([&from](SettingsForm* f) { from = f; });
    // The toolbar's Monitor Start reaches the same command. The runner receives w, w is hidden and
    // nLoadForm becomes 1.
    mdi->button(fToolIndex(ToolKey::MonitorStart))->trigger();
    EXPECT_EQ(from, w);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(frmMDI::nLoadForm, 1);
    // Registers the monitor window again after the test installed its own runners.
    fRegisterMonitorWindow();
}

TEST_F(ThirdSeriesCommands, UploadOfThirdSeriesSettingsLoadsThemAsUnsaved)
{
    // A 256-byte record whose bytes 21 = '1' and 130 = '0' select configuration 5, the 2-stage
    // timer. Timer_1's field at offset 152 holds 0000060.
    QByteArray record = testsupport::imageWith("010A", { { 21, "1" }, { 130, "0" }, { 132, "0000050" }, { 139, "0000.00" },
                                                           { 152, "0000060" }, { 159, "0000.00" } });
    bool good = true;
    // The runner plays the instrument: it reports type J8 and copies the record into nUploadBuf
    // byte by byte, corrupting it when good is false.
    fSetProgressWindowRunner([&] {
        frmMDI::sCurrentMacType_Upload = QStringLiteral("J8");
        for (int i = 0; i < 256; ++i)
            nUploadBuf[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(record[i]);
        if (!good)
            nUploadBuf[152] = '.';
    });
    mdi->mUpload_Click();
    frmModeSetting_J8* w = frmModeSetting_J8::instance();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->configuration(), 5);
    // Timer_1's stored characters 0000060 show as the six digits 000060.
    EXPECT_EQ(testsupport::rowOf(w, "lblTimerSetting_T_Dual_1")->value(), QStringLiteral("000060"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Unknown01.kvz"));
    // Uploaded settings count as unsaved, under a placeholder title and with no file name.
    EXPECT_TRUE(frmMDI::bChange);
    EXPECT_FALSE(bHasFileName);
    EXPECT_EQ(nMacTypeCode, 266);
    // The refresh followed: Timer_0's separator cell greyed again.
    EXPECT_FALSE(testsupport::rowOf(w, "lblTimerSetting_T_Dual_0")->isElementEnabled(DigitLabelEditor::kSeparator));
    w->unloadSilently();
    testsupport::flushDeletes();

    // A record the loader refuses leaves no window.
    good = false;
    // The refused record gives one failure message and leaves no MDI child behind.
    mdi->mUpload_Click();
    testsupport::flushDeletes();
    EXPECT_EQ(ui->texts(), QStringList { QStringLiteral("Failed to upload the settings!") });
    EXPECT_EQ(frmModeSetting_J8::instance(), nullptr);
    EXPECT_TRUE(mdi->mdiArea()->subWindowList().isEmpty());
}

// As a new user would: open a file from the main window, switch the
// configuration, edit digits, save under a new name, close, open it again.
TEST_F(ThirdSeriesCommands, ANewUsersRoundTripThroughAFileGivesTheSameValuesAndBytes)
{
    // A record that opens in configuration 0, with values in its group 0 block and byte 251 set in
    // the common strip.
    const QByteArray original = testsupport::imageWith("010A",
        { { 26, "1" }, { 28, "3" }, { 29, "1234.56" }, { 36, "0001.50" }, { 52, "623B" }, { 57, "01.000" },
            { 63, "0012.34" }, { 70, "0000.05" }, { 251, "1" } });
    openFile(writeFile(QStringLiteral("Sample/start.kvz"), original));
    frmModeSetting_J8* w = frmModeSetting_J8::instance();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->configuration(), 0);
    EXPECT_EQ(StatusBar1().text(kPanelModel), QStringLiteral("QD - Pro630C  /  830C  /  930C"));

    // The two-set-value tachometer, edited with the mouse.
    testsupport::configurationItemOf(w, 6)->trigger();
    EXPECT_TRUE(frmMDI::bChange);
    testsupport::listOf(w, "cboOutputModeB_Dual_F")->setListIndex(1);
    DigitLabelEditor* set1 = testsupport::rowOf(w, "lblCounterSettingA_Dual_F");
    clickElement(set1, 5, Qt::LeftButton);  // 999999 -> 999990
    clickElement(set1, 0, Qt::RightButton); // -> 899990
    clickElement(testsupport::rowOf(w, "lblHoldCounterB_Dual_F"), 3, Qt::LeftButton); // 0000.00 -> 0001.00
    // Left click on digit 5 lowered 9 to 0 and right click on digit 0 lowered 9 to 8, giving
    // 899990.
    EXPECT_EQ(set1->value(), QStringLiteral("899990"));
    ui->answerFile(sample(QStringLiteral("edited.kvz")));
    w->mSaveAs_Click();
    EXPECT_FALSE(frmMDI::bChange);
    const QByteArray saved = readAll(sample(QStringLiteral("edited.kvz")));
    ASSERT_EQ(saved.size(), 256);
    // The header keeps the 010A code of the file it came from.
    EXPECT_EQ(saved.mid(0, 8), QByteArray("0100010A"));
    EXPECT_EQ(saved[21], '1');
    // Byte 21 = '1' with byte 130 = '2' selects configuration 6, where the upload test's byte 130
    // = '0' gave configuration 5.
    EXPECT_EQ(saved[130], '2');
    // Output A ON, set value 1, averaging and speed 0, output B OFF, set
    // value 2 at its default, the startup time.
    EXPECT_EQ(saved.mid(221, 27), QByteArray("0" "0899990" "00" "001" "0999999" "0001.00"));
    EXPECT_EQ(saved[251], '1'); // the common strip came with the file
    // Everything outside the configuration in force is written as zeros, so the opened file's
    // group 0 values are dropped.
    EXPECT_EQ(saved.mid(10, 11), QByteArray(11, '0'));
    EXPECT_EQ(saved.mid(22, 108), QByteArray(108, '0')); // no block of group 0

    ui->clear();
    w->mClose_Click();
    testsupport::flushDeletes();
    // Closing right after Save As asks nothing, since the change flag is clear.
    EXPECT_TRUE(ui->messages().isEmpty());
    ASSERT_EQ(frmModeSetting_J8::instance(), nullptr);

    openFile(sample(QStringLiteral("edited.kvz")));
    w = frmModeSetting_J8::instance();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->configuration(), 6);
    EXPECT_EQ(testsupport::rowOf(w, "lblCounterSettingA_Dual_F")->value(), QStringLiteral("899990"));
    EXPECT_EQ(testsupport::listOf(w, "cboOutputModeB_Dual_F")->listIndex(), 1);
    EXPECT_EQ(testsupport::onScreen(testsupport::rowOf(w, "lblHoldCounterB_Dual_F")), QStringLiteral("0001.00"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("edited.kvz"));
    w->mSaveSetting_Click();
    // Saving the reopened file unchanged reproduces the same 256 bytes, so loading and saving lose
    // nothing.
    EXPECT_EQ(readAll(sample(QStringLiteral("edited.kvz"))), saved);
}

TEST_F(ThirdSeriesCommands, DialogsHelpAndExitGoToTheMainWindow)
{
    frmModeSetting_J8* w = openJ8(0);
    // The stale text proves that the communication panel is rewritten even though the dialog is
    // cancelled.
    StatusBar1().setText(kPanelComm, QStringLiteral("stale"));
    bool commShown = false;
    // Handles the next modal dialog: it records whether the dialog is the communication setup,
    // cancels it and returns its result.
    ui->onModal([&](QDialog& d) {
        commShown = qobject_cast<frmCommSetup*>(&d) != nullptr;
        static_cast<frmCommSetup&>(d).cmdCancel_Click();
        return d.result();
    });
    testsupport::itemOf(w, "mCommSetting")->trigger();
    EXPECT_TRUE(commShown);
    EXPECT_EQ(StatusBar1().text(kPanelComm), QStringLiteral("COM1 , 9600 , N , 8 , 1"));

    bool aboutShown = false;
    ui->onModal([&](QDialog& d) {
        aboutShown = qobject_cast<frmAbout*>(&d) != nullptr;
        return int(QDialog::Accepted);
    });
    testsupport::itemOf(w, "mAbout")->trigger();
    EXPECT_TRUE(aboutShown);

    // Help is offered in this window.
    const QString page = platform::joinPath(platform::programFolder(), QStringLiteral("Help_E.html"));
    // The page is written first, so the help command finds it in the program folder and requests
    // exactly that path.
    testsupport::writeBytes(page, "<html></html>");
    testsupport::itemOf(w, "mQDHelp")->trigger();
    EXPECT_EQ(platform::lastHelpRequest(), page);
    // Opening dialogs and help changes no settings.
    EXPECT_FALSE(frmMDI::bChange);

    // Exit asks first; the save prompt's Cancel keeps the program.
    w->mPowerSaving_Click();
    // Yes answers Exit's own question, string 246. Cancel then answers the save prompt, string
    // 251, which keeps both the window and the main window.
    ui->answer(MsgResult::Yes);
    ui->answer(MsgResult::Cancel);
    testsupport::itemOf(w, "mExit")->trigger();
    testsupport::flushDeletes();
    EXPECT_EQ(ui->texts(), (QStringList { platform::LoadResString(246), platform::LoadResString(251) }));
    EXPECT_EQ(frmModeSetting_J8::instance(), w);
    EXPECT_TRUE(mdi->isVisible());
}
