// The main window: start values, status bar, toolbar, exit, dispatch,
// help, lock and unlock, the About box and the splash.
#include "core/frmAbout.h"
#include "core/frmCommSetup.h"
#include "core/frmLogin.h"
#include "core/frmMDI.h"
#include "base/type_names.h"
#include "core/frmMacTypeSel.h"
#include "editor_common/settings_family.h"
#include "base/shared_state.h"
#include "platform/clock.h"
#include "platform/folders.h"
#include "platform/help.h"
#include "platform/strings.h"
#include "support/scripted_ui.h"
#include "support/sim_port.h"
#include "transfer/transfer.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <gtest/gtest.h>

using namespace varn;
using testsupport::ScriptedUi;

namespace {

// Declaration order sets construction order: clean is built before ui and destroyed after it. The
// window is made in SetUp once both exist, and deleted in TearDown before either destructor runs.
struct MainWindowTest : ::testing::Test {
    testsupport::CleanState clean;
    ScriptedUi ui;
    frmMDI* mdi = nullptr;

    void SetUp() override
    {
        // StartsFromTheFixedStartValues expects 1 here after construction, so that check fails if
        // a window keeps whatever port number it finds.
        nComPortNo = 9; // disturbed, so that the window's start values show
        mdi = new frmMDI();
        mdi->show();
    }
    void TearDown() override { delete mdi; }
    // Walks buttons 1 to 12 inclusive and keeps the data key of each visible one. The result is in
    // button-index order, not screen order, and hidden separators or keys are left out.
    QStringList visibleToolbarKeys() const
    {
        QStringList keys;
        for (int i = 1; i <= 12; ++i)
            if (mdi->button(i)->isVisible())
                keys << mdi->button(i)->data().toString();
        return keys;
    }
};

} // namespace

TEST_F(MainWindowTest, StartsFromTheFixedStartValues)
{
    EXPECT_EQ(nComPortNo, 1);
    EXPECT_EQ(nBaudRateIdx, 3);
    EXPECT_EQ(nParityIdx, 0);
    EXPECT_EQ(nDataBitsIdx, 1);
    EXPECT_EQ(nStopBitsIdx, 0);
    EXPECT_EQ(nProtocol, 0);
    EXPECT_EQ(nDeviceID, 1);
    EXPECT_EQ(nTimeOutMs, 1000);
    EXPECT_EQ(nCommDelayMs, 0);
    EXPECT_EQ(nIDModeAuto, 0);
    // Status panel 2 in the next test should equal "COM1 , " followed by this text.
    EXPECT_EQ(sCommSettingText, QStringLiteral("9600 , N , 8 , 1"));
    EXPECT_FALSE(bSilentErrors);
    EXPECT_FALSE(bMonitorActive);
    EXPECT_FALSE(bMacTypeSelOK);
    EXPECT_EQ(nLogRateSec, 1);
    EXPECT_EQ(nLogRateMin, 0);
    EXPECT_EQ(nLogDelimIdx, 0);
    EXPECT_FALSE(bLogErrors);
    EXPECT_FALSE(frmMDI::bMonitorUnload);
    EXPECT_EQ(nErrCode, 0);
    EXPECT_EQ(nMacTypeCode, 0);
    EXPECT_FALSE(bHasFileName);
    EXPECT_EQ(frmMDI::nLoadForm, 0);
    EXPECT_FALSE(frmMDI::bChange);
    EXPECT_EQ(frmMDI::sCurrentMacType_Upload, QString());
}

TEST_F(MainWindowTest, ShowsItsStatusBarToolbarAndMenus)
{
    EXPECT_EQ(mdi->windowTitle(), QStringLiteral("VARN SET"));
    EXPECT_EQ(mdi->statusPanel(1)->text(), QString());
    // Made from port 1 and the setting text checked in the previous test.
    EXPECT_EQ(mdi->statusPanel(2)->text(), QStringLiteral("COM1 , 9600 , N , 8 , 1"));
    // Device ID 1 is shown as two hex digits, "01".
    EXPECT_EQ(mdi->statusPanel(3)->text(), QStringLiteral("Device ID(Hex) : 01"));
    EXPECT_EQ(mdi->statusPanel(4)->text(), QString());
    // Only five of the twelve buttons stay visible. The helper walks 1 to 12, so this list is in
    // index order.
    EXPECT_EQ(visibleToolbarKeys(),
        (QStringList { QStringLiteral("New"), QStringLiteral("Open"), QStringLiteral("split09"),
            QStringLiteral("Upload"), QStringLiteral("split01") }));
    EXPECT_EQ(mdi->button(QStringLiteral("Upload"))->toolTip(), QStringLiteral("Upload ( Device --> PC )"));
    // KP is hidden, but it is still set up as a toggle button.
    EXPECT_TRUE(mdi->button(QStringLiteral("KP"))->isCheckable());
    EXPECT_FALSE(mdi->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(mdi->windowFlags() & Qt::WindowMinimizeButtonHint);

    // Only visible menu-bar actions are collected. The hidden mMonitor menu (see the unlock test)
    // therefore leaves no entry here.
    QStringList menus;
    for (QAction* a : mdi->menuBar()->actions())
        if (a->isVisible())
            menus << a->text();
    EXPECT_EQ(menus,
        (QStringList { QStringLiteral("File(&F)"), QStringLiteral("Communication(&C)"), QStringLiteral("Option(&O)"),
            QStringLiteral("Help(&H)") }));
    EXPECT_EQ(mdi->mNew->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
    EXPECT_EQ(mdi->mUpload->shortcut(), QKeySequence(Qt::Key_F11));
    EXPECT_TRUE(mdi->mQDHelp->isVisible());
    EXPECT_TRUE(mdi->mQDHelp->isEnabled());
    EXPECT_EQ(mdi->mQDHelp->shortcut(), QKeySequence(Qt::Key_F1));
    EXPECT_EQ(mdi->mAbout->text(), QStringLiteral("About me"));
}

TEST_F(MainWindowTest, MenusComeFromTheChosenLanguage)
{
    // The language is set before zh is constructed and restored right after. The window reads its
    // menu texts when built, and the title keeps its fixed text whatever the language.
    platform::setLanguage(platform::Language::TraditionalChinese);
    frmMDI zh;
    platform::setLanguage(platform::Language::English);
    // The File menu title must equal resource string 127 in that language, and it must differ from
    // the English text.
    EXPECT_EQ(zh.mFile->title(), platform::LoadResString(127, platform::Language::TraditionalChinese));
    EXPECT_NE(zh.mFile->title(), QStringLiteral("File(&F)"));
    EXPECT_EQ(zh.windowTitle(), QStringLiteral("VARN SET"));
}

TEST_F(MainWindowTest, ExitAsksAndNoKeepsTheProgramRunning)
{
    // Set true beforehand to show that mExit_Click clears the flag before asking.
    frmMDI::bMonitorUnload = true;
    // The answer is scripted before the call, because the question box is modal.
    ui.answer(platform::MsgResult::No);
    mdi->mExit_Click();
    EXPECT_TRUE(mdi->isVisible());
    ASSERT_EQ(ui.messages().size(), 1);
    // The expected text has two spaces before the question mark, and the match is exact.
    EXPECT_EQ(ui.messages()[0].text, QStringLiteral("Are you sure to exit  ?"));
    EXPECT_EQ(ui.messages()[0].icon, platform::MsgIcon::Question);
    EXPECT_EQ(ui.messages()[0].buttons, platform::MsgButtons::YesNo);
    EXPECT_EQ(ui.messages()[0].title, QStringLiteral("VARN SET"));
    EXPECT_FALSE(frmMDI::bMonitorUnload); // Exit itself clears it first

    frmMDI::bMonitorUnload = true;
    ui.answer(platform::MsgResult::No);
    // The close box with a No answer leaves bMonitorUnload true, unlike mExit_Click, which clears
    // it first.
    mdi->close(); // the close box keeps it
    EXPECT_TRUE(frmMDI::bMonitorUnload);

    ui.answer(platform::MsgResult::Yes);
    mdi->mExit_Click();
    // After a Yes the window is hidden; TearDown still deletes it.
    EXPECT_FALSE(mdi->isVisible());
}

TEST_F(MainWindowTest, ToolbarKeysWithoutAChildRunOnlyNewOpenAndUpload)
{
    // Without a child window, none of these keys opens a dialog, asks for a file or shows a
    // message.
    for (ToolKey key : { ToolKey::Save, ToolKey::Download, ToolKey::MonitorStart, ToolKey::KP, ToolKey::PowerSaving,
             ToolKey::Split02 })
        mdi->Toolbar1_ButtonClick(key);
    EXPECT_EQ(ui.modalCount(), 0);
    EXPECT_TRUE(ui.fileRequests().isEmpty());
    EXPECT_TRUE(ui.messages().isEmpty());

    mdi->Toolbar1_ButtonClick(ToolKey::New); // the machine-type dialog, closed unanswered
    EXPECT_EQ(ui.modalCount(), 1);
    mdi->Toolbar1_ButtonClick(ToolKey::Open); // the file dialog, cancelled
    EXPECT_EQ(ui.fileRequests().size(), 1);
    // A cancelled file dialog leaves this text in the progress panel.
    EXPECT_EQ(StatusBar1().text(kPanelProgress), QStringLiteral("Failed to open the file!"));
    // Upload runs the transfer in the progress window, as the program has
    // it (an earlier test may have put another runner in); COM1 names a
    // device that is not there.
    fSetProgressWindowRunner(&fShowWriteProcess);
    // VARNSET_COM1 points port 1 at a path that does not exist. It is cleared straight after the
    // click so that later tests never see it.
    qputenv("VARNSET_COM1", "/nonexistent/varnset-tty");
    mdi->Toolbar1_ButtonClick(ToolKey::Upload);
    qunsetenv("VARNSET_COM1");
    // Exactly one message box appears, and the progress panel carries the device's own error text.
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_EQ(ui.messages().back().text, QStringLiteral("Communication error!"));
    EXPECT_EQ(StatusBar1().text(kPanelProgress), QStringLiteral("No such device: /nonexistent/varnset-tty"));
}

TEST_F(MainWindowTest, UnlockEnablesEveryControlAndMenuItemAgain)
{
    // Disabled before the lock, to show that unlock enables it again whatever its earlier state.
    mdi->button(4)->setEnabled(false);
    fLockUI(mdi);
    for (int i = 1; i <= 12; ++i)
        EXPECT_FALSE(mdi->button(i)->isEnabled()) << i;
    EXPECT_FALSE(mdi->mNew->isEnabled());
    EXPECT_FALSE(mdi->statusBar()->isEnabled());
    fUnlockUI(mdi);
    for (int i = 1; i <= 12; ++i)
        EXPECT_TRUE(mdi->button(i)->isEnabled() || !mdi->button(i)->isVisible()) << i;
    EXPECT_TRUE(mdi->mNew->isEnabled());
    EXPECT_TRUE(mdi->mMonitor->isEnabled());
    // Unlock enables mMonitor but does not make its menu visible.
    EXPECT_FALSE(mdi->mMonitor->menuAction()->isVisible());
    EXPECT_TRUE(mdi->mQDHelp->isEnabled());
}

TEST_F(MainWindowTest, CommunicationSettingsCancelledStillRefreshThePanels)
{
    // The panel is made stale first, so the check below proves that a cancelled dialog still
    // rewrites it.
    StatusBar1().setText(kPanelComm, QStringLiteral("stale"));
    // Runs when the modal opens: it presses Cancel on the dialog and returns the dialog's own
    // result.
    ui.onModal([](QDialog& d) {
        static_cast<frmCommSetup&>(d).cmdCancel_Click();
        return d.result();
    });
    mdi->mCommSetting_Click();
    EXPECT_EQ(StatusBar1().text(kPanelComm), QStringLiteral("COM1 , 9600 , N , 8 , 1"));
}

TEST_F(MainWindowTest, AboutBoxShowsNameAndVersion)
{
    // versionText joins the three numbers with " . " after "Version : ".
    EXPECT_EQ(frmAbout::versionText(1, 0, 5), QStringLiteral("Version : 1 . 0 . 5"));
    QString title, version;
    ui.onModal([&](QDialog& d) {
        auto& about = static_cast<frmAbout&>(d);
        title = about.windowTitle();
        version = about.lblVersion->text();
        about.cmdOK_Click();
        return d.result();
    });
    mdi->mAbout_Click();
    EXPECT_EQ(title, QStringLiteral("About me"));
    // Only the prefix is checked, so the test does not depend on which numbers the window passes.
    EXPECT_TRUE(version.startsWith(QStringLiteral("Version : ")));
}

// This test has no fixture, so it makes its own CleanState.
TEST(MachineTypeDialog, OffersOnlyTheCombinedInstrument)
{
    testsupport::CleanState clean;
    frmMacTypeSel dlg;
    // isVisibleTo checks visibility relative to the dialog, which is never shown here.
    EXPECT_FALSE(dlg.grpType[0]->isVisibleTo(&dlg));
    EXPECT_FALSE(dlg.grpType[1]->isVisibleTo(&dlg));
    EXPECT_FALSE(dlg.grpType[2]->isVisibleTo(&dlg));
    EXPECT_TRUE(dlg.grpType[3]->isVisibleTo(&dlg));
    EXPECT_TRUE(dlg.grpType[3]->value());
    EXPECT_EQ(dlg.grpType[3]->text(), QStringLiteral("VARN - 3"));
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Select a machine type "));
    // OK with the preselected fourth choice sets the flag and type code 1034.
    dlg.OKButton_Click();
    EXPECT_TRUE(bMacTypeSelOK);
    EXPECT_EQ(nMacTypeCode, 1034);

    frmMacTypeSel again;
    // A newly built dialog clears bMacTypeSelOK, which OK set just above.
    EXPECT_FALSE(bMacTypeSelOK);
    again.CancelButton_Click();
    EXPECT_FALSE(bMacTypeSelOK);

    EXPECT_EQ(fMacTypeName(1), QStringLiteral("QD - Pro630C  /  830C  /  930C"));
    EXPECT_EQ(fMacTypeName(2), QStringLiteral("QD-Pro610 / 810 / 910"));
    EXPECT_EQ(fMacTypeName(3), QStringLiteral("QD-Pro620 / 820 / 920"));
    EXPECT_EQ(fMacTypeName(4), QStringLiteral("VARN - 3"));
    // The names are numbered from 1, and 5 is past the last one, giving an empty string.
    EXPECT_EQ(fMacTypeName(5), QString());
}

TEST(Splash, HandsOverAfterItsWait)
{
    testsupport::CleanState clean;
    // FastClock serves the splash's pause without real waiting, and servedPauseMs reports how much
    // was asked for.
    platform::FastClock fast;
    platform::setClock(&fast);
    frmLogin splash;
    splash.show();
    frmMDI* mdi = splash.Form_Activate();
    // Reset before any assertion. A failing ASSERT returns early, and fast is a local, so leaving
    // it installed would leave a pointer to a destroyed clock.
    platform::setClock(nullptr);
    EXPECT_GE(fast.servedPauseMs(), 2000);
    EXPECT_FALSE(splash.isVisible());
    ASSERT_NE(mdi, nullptr);
    EXPECT_TRUE(mdi->isVisible());
    EXPECT_EQ(frmMDI::instance(), mdi);
    // Form_Activate hands back a window that the test must delete.
    delete mdi;
}
