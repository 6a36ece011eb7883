// The timer/counter settings window: loading, activation, the save prompt
// on closing, the nine function configurations, the picture area, the
// captions in the user's language and the digit rows of every panel.
#include "core/frmMDI.h"
#include "core/frmMacTypeSel.h"
#include "base/shared_state.h"
#include "editor_timer_counter/diagram_names.h"
#include "editor_timer_counter/counter_set_pane.h"
#include "editor_timer_counter/frmModeSetting_J4.h"
#include "platform/strings.h"
#include "platform/twips.h"
#include "support/window_test.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include "platform/form.h"

#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>

#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>

using namespace varn;
using testsupport::flushDeletes;
using testsupport::WindowDriver;
using testsupport::entries;
using testsupport::shownDiagram;
using platform::MsgButtons;
using platform::MsgIcon;
using platform::MsgResult;
using Rule = DigitLabelEditor::Rule;

namespace {

// The fixture gets mdi, ui, home and openWindow from testsupport::WindowTest. open turns an
// instrument type into the code openWindow takes, as type * 256 + 10: type 2 gives 522, type 3
// gives 778 and type 4 gives 1034, which is the code the New test below expects after accepting
// the type dialog.
class TimerCounterWindow : public testsupport::WindowTest {
protected:
    // A freshly loaded window for instrument type 2, 3 or 4.
    frmModeSetting_J4* open(int type) { return openWindow(type * 256 + 10); }
};

} // namespace

TEST_F(TimerCounterWindow, NewForTheCombinedInstrumentOpensAMaximizedWindowWithItsOwnMenus)
{
    // The handler answers the next modal dialog by clicking its OK button and returning Accepted,
    // so mNew_Click goes on without waiting for a user. It uses EXPECT_NE because gtest's ASSERT
    // macros need a function that returns void, and this lambda returns the dialog's result.
    ui->onModal([](QDialog& d) {
        auto* dlg = qobject_cast<frmMacTypeSel*>(&d);
        EXPECT_NE(dlg, nullptr);
        dlg->OKButton->click();
        return int(QDialog::Accepted);
    });
    mdi->mNew_Click();

    frmModeSetting_J4* w = frmModeSetting_J4::instance();
    ASSERT_NE(w, nullptr);
    // 1034 equals 4 * 256 + 10, the same code that open(4) passes, so accepting the dialog
    // unchanged selects the combined instrument.
    EXPECT_EQ(nMacTypeCode, 1034);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Unknown01.kvz"));
    EXPECT_EQ(w->tag(), QStringLiteral("2"));
    // subWindowOf finds the QMdiSubWindow that wraps the form, so the test can check that the
    // subwindow itself is maximized.
    QMdiSubWindow* sub = platform::subWindowOf(w);
    ASSERT_NE(sub, nullptr);
    EXPECT_TRUE(sub->isMaximized());
    EXPECT_EQ(mdi->activeChild(), w);

    // The main window shows the window's menus while it is active.
    QList<QAction*> shown = mdi->menuBar()->actions();
    // The menu bar must hold exactly the window's own menus, in the same order. The loop compares
    // menuAction pointers, so it fails on a menu that only has the same text.
    ASSERT_EQ(shown.size(), w->menus().size());
    for (int i = 0; i < shown.size(); ++i)
        EXPECT_EQ(shown[i], w->menus()[i]->menuAction());
    // This guard makes the reads of shown[0] and shown[1] below valid.
    ASSERT_GE(shown.size(), 2);
    EXPECT_EQ(shown[0]->text(), QStringLiteral("File(&F)"));
    EXPECT_EQ(shown[1]->text(), QStringLiteral("Function Selection(&A)"));
    EXPECT_TRUE(w->mQDHelp->isVisible());
    EXPECT_TRUE(w->mQDHelp->isEnabled());

    // The first function is selected and the settings count as unchanged.
    EXPECT_EQ(nFuncMode, 0);
    // Right after New only item 0 is ticked, and all nine function items stay visible for this
    // instrument.
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(w->mFuncModeSelect[i]->isChecked(), i == 0) << i;
        EXPECT_TRUE(w->mFuncModeSelect[i]->isVisible()) << i;
    }
    EXPECT_EQ(w->txtCH_A->caption(), QStringLiteral("TIMER"));
    // bChange and bHasFileName are globals that outlive the window. A fresh New must leave both
    // false, so that closing at once would not prompt.
    EXPECT_FALSE(frmMDI::bChange);
    EXPECT_FALSE(bHasFileName);
    EXPECT_EQ(StatusBar1().text(kPanelModel), QStringLiteral("VARN - 3"));
}

// For each type the loop first dirties every shared flag and the toolbar. The checks that follow
// then prove that loading and activating the window reset them, and did not just find them already
// clean.
TEST_F(TimerCounterWindow, LoadingPreparesTheWindowForItsInstrumentType)
{
    // One row per instrument type: the expected nLoadForm, the title caption, the model text in
    // the status bar, and whether the timer set and the counter set got their default selections.
    const struct {
        int type;
        std::int16_t loadForm;
        const char* title;
        const char* model;
        bool timerDefaults;
        bool counterDefaults;
    } cases[] = {
        { 2, 2, "TIMER", "QD-Pro610 / 810 / 910", true, false },
        { 3, 3, "1-stage Counter", "QD-Pro620 / 820 / 920", false, true },
        { 4, 4, "1-stage Counter", "VARN - 3", true, true },
    };
    for (const auto& c : cases) {
        // Each of these is set to the opposite of what the load must leave behind: flags on, KP
        // checked, power-saving button shown, toolbar hidden.
        frmMDI::bChange = true;
        bHasFileName = true;
        nKeyProtect = 1;
        frmMDI::nLoadForm = 0;
        mdi->toolButton(ToolKey::KP)->setChecked(true);
        mdi->toolButton(ToolKey::PowerSaving)->setVisible(true);
        mdi->Toolbar1->setVisible(false);

        frmModeSetting_J4* w = open(c.type);

        const WindowDriver win(w);
        // nLoadForm ends up equal to the type number, for example 4 for the combined instrument.
        EXPECT_EQ(frmMDI::nLoadForm, c.loadForm) << c.type;
        // -1 means no function is chosen yet. ShowOutputPicture_J2 is called with that value in
        // the diagram test below.
        EXPECT_EQ(nFuncMode, -1) << c.type;
        EXPECT_EQ(nKeyProtect, 0) << c.type;
        EXPECT_FALSE(frmMDI::bChange) << c.type;
        EXPECT_FALSE(bHasFileName) << c.type;
        EXPECT_EQ(w->txtCH_A->caption(), QString::fromLatin1(c.title)) << c.type;
        // Every button in kSettingsWindowButtons must be shown while a settings window is loaded.
        // The closing test checks that the same list is hidden again.
        for (ToolKey key : kSettingsWindowButtons)
            EXPECT_TRUE(mdi->toolButton(key)->isVisible()) << c.type << " button " << fToolKeyName(key).toStdString();
        EXPECT_FALSE(mdi->toolButton(ToolKey::PowerSaving)->isVisible()) << c.type;
        EXPECT_FALSE(mdi->toolButton(ToolKey::KP)->isChecked()) << c.type;
        // Activation.
        EXPECT_TRUE(mdi->Toolbar1->isVisible()) << c.type;
        EXPECT_EQ(StatusBar1().text(kPanelModel), QString::fromLatin1(c.model)) << c.type;
        // Only the sets of the type get their defaults; the timer lists
        // refilled with words wait for a function without a choice.
        EXPECT_EQ(win.list("cboTimerRange_A_J2")->listIndex(), c.timerDefaults ? 0 : -1) << c.type;
        EXPECT_EQ(win.list("cboDotAdj_Comm_J4")->listIndex(), c.counterDefaults ? 0 : -1) << c.type;
        // For every type this list holds its 10 word entries but has no selection.
        EXPECT_EQ(win.list("cboOutputMode_A_J2")->listIndex(), -1) << c.type;
        EXPECT_EQ(win.list("cboOutputMode_A_J2")->listCount(), 10) << c.type;

        // unloadSilently closes without the save prompt. flushDeletes runs the deferred deletions,
        // so instance() is null before the next case opens a new window.
        w->unloadSilently();
        flushDeletes();
        EXPECT_EQ(frmModeSetting_J4::instance(), nullptr);
    }
}

// Each row says whether a digit was edited, whether the monitor is ending the program, which file
// the window already has, the answers queued for the prompt, and whether Save As is cancelled. It
// then gives the string ids that must appear and whether the window must stay open.
TEST_F(TimerCounterWindow, ClosingAfterAnEditAsksToSave)
{
    // home is the fixture's folder. The second path lies under folders that do not exist, and the
    // table expects message 253 when Yes is answered with it.
    const QString known = home.filePath(QStringLiteral("known.kvz"));
    const QString unwritable = home.filePath(QStringLiteral("no/such/folder/x.kvz"));
    enum class FileState { None, Known, Unwritable };
    const struct {
        const char* what;
        bool edited;
        bool monitorUnload;
        FileState file;
        std::vector<MsgResult> answers;
        bool saveAsCancelled;
        // Every case that prompts lists 251 first, and a successful or failed write adds 252 or
        // 253 after it.
        QStringList messages; // string ids after the prompt
        bool stays;
    } cases[] = {
        { "unchanged", false, false, FileState::None, {}, false, {}, false },
        { "program ends from the monitor", true, true, FileState::None, {}, false, {}, false },
        { "cancel", true, false, FileState::None, { MsgResult::Cancel }, false, { "251" }, true },
        { "no", true, false, FileState::None, { MsgResult::No }, false, { "251" }, false },
        { "yes, known file", true, false, FileState::Known, { MsgResult::Yes }, false, { "251", "252" }, false },
        { "yes, save as cancelled", true, false, FileState::None, { MsgResult::Yes }, true, { "251" }, true },
        { "yes, write fails", true, false, FileState::Unwritable, { MsgResult::Yes }, false, { "251", "253" }, true },
    };
    for (const auto& c : cases) {
        // The recorded messages and queued answers are cleared, so each case sees only its own
        // prompt.
        ui->clear();
        frmModeSetting_J4* w = open(4);
        const WindowDriver win(w);
        // Function 3 is chosen before bChange is reset, so that only the digit click below counts
        // as an edit.
        w->mFuncModeSelect_Click(3);
        frmMDI::bChange = false;
        if (c.edited)
            win.clickDigit("lblCounterSetting_1st_J4", 5);
        // With bMonitorUnload set, closing ends quietly even after an edit, as the second row
        // expects.
        frmMDI::bMonitorUnload = c.monitorUnload;
        if (c.file != FileState::None) {
            // A file name together with bHasFileName lets Yes write straight to that path, with no
            // Save As dialog.
            w->sFileName = c.file == FileState::Known ? known : unwritable;
            bHasFileName = true;
        }
        for (MsgResult a : c.answers)
            ui->answer(a);
        // cancelFile makes the next file dialog come back cancelled. After Yes the window then
        // stays open and no second message appears.
        if (c.saveAsCancelled)
            ui->cancelFile();
        // The progress panel is given text here, so that the closing branch can see it emptied.
        StatusBar1().setText(kPanelProgress, QStringLiteral("busy"));
        // The flag is preset to the opposite of the expected result, so the check after unload
        // shows that unload itself wrote it.
        frmModeSetting_J4::bUnloadCancelled = !c.stays;

        // unload returns true when the window really closed.
        const bool closed = w->unload();
        flushDeletes();

        QStringList shown;
        // Each recorded message text is mapped back to one of ids 251, 252 and 253 by comparing it
        // with LoadResString. Every message, prompt or result, must carry the title "Save".
        for (const auto& m : ui->messages()) {
            for (int id : { 251, 252, 253 })
                if (m.text == platform::LoadResString(id))
                    shown << QString::number(id);
            EXPECT_EQ(m.title, QStringLiteral("Save")) << c.what;
        }
        EXPECT_EQ(shown, c.messages) << c.what;
        // The size check catches any message whose text matches none of the three ids, since the
        // mapping above would skip it silently.
        EXPECT_EQ(ui->messages().size(), c.messages.size()) << c.what;
        // The first message is always the prompt: a question icon with Yes, No and Cancel.
        if (!ui->messages().isEmpty()) {
            EXPECT_EQ(ui->messages()[0].icon, MsgIcon::Question) << c.what;
            EXPECT_EQ(ui->messages()[0].buttons, MsgButtons::YesNoCancel) << c.what;
        }
        EXPECT_EQ(closed, !c.stays) << c.what;
        EXPECT_EQ(frmModeSetting_J4::bUnloadCancelled, c.stays) << c.what;
        EXPECT_EQ(frmModeSetting_J4::instance() != nullptr, c.stays) << c.what;
        if (c.stays) {
            // A window that stayed open is closed without a prompt, so the next case starts from
            // no window.
            frmModeSetting_J4::instance()->unloadSilently();
            flushDeletes();
        } else {
            // Closing empties the model and progress panels and hides the
            // buttons that need a settings window.
            EXPECT_EQ(StatusBar1().text(kPanelModel), QString()) << c.what;
            EXPECT_EQ(StatusBar1().text(kPanelProgress), QString()) << c.what;
            for (ToolKey key : kSettingsWindowButtons)
                EXPECT_FALSE(mdi->toolButton(key)->isVisible())
                    << c.what << " button " << fToolKeyName(key).toStdString();
        }
        // These globals survive the window, so they are reset before the next case.
        frmMDI::bMonitorUnload = false;
        bHasFileName = false;
    }

    // Yes wrote the image of the active set to the known file.
    QFile f(known);
    // Only the "yes, known file" case writes to known. It leaves a 256-byte image that starts with
    // the text "0100040A".
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_EQ(bytes.size(), 256);
    EXPECT_TRUE(bytes.startsWith("0100040A"));
}

// For each of the nine functions this test checks the title, which pane and panel are shown, the
// batch row, the channel tabs, the diagram names per channel, and where focus lands.
TEST_F(TimerCounterWindow, EachFunctionShowsItsTitlePanelsTabsAndDiagrams)
{
    const struct {
        int n;
        const char* title;
        bool timerPane;
        const char* panel;
        int batchRow; // 1 shown, 0 hidden, -1 not decided by the function
        bool channelB;
        const char* diagramA;
        const char* diagramB;
        const char* focus;
    } cases[] = {
        { 0, "TIMER", true, "picTimer_J2_A", -1, false, "610/image_0_0_0_0", "", "cboTimerRange_A_J2" },
        { 1, "TWIN TIMER", true, "picTimer_J2_B", -1, false, "610/image_1_0_0_0", "", "cboTimerRangeOFF_B_J2" },
        { 2, "2-STAGE TIMER", true, "picTimer_J2_C", -1, false, "610/image_2_0_0_0", "", "cboTimerRange_C_J2" },
        { 3, "1-STAGE COUNTER", false, "picTimer_J4_1st_total", -1, false, "620/image_0_0_0_1", "",
            "cboCountInputMode_1st_J4" },
        { 4, "2-STAGE COUNTER", false, "picTimer_J4_2nd", -1, false, "620/image_0_0_0_1", "",
            "cboCountInputMode_2nd_J4" },
        { 5, "TOTAL COUNTER", false, "picTimer_J4_1st_total", -1, true, "620/image_0_0_0_1", "620/image_1_0_0_1",
            "cboCountInputMode_1st_J4" },
        { 6, "BATCH COUNTER", false, "picTimer_J4_batch_dual", 1, true, "620/image_0_0_0_1", "620/image_2_0_0_1",
            "cboCountInputMode_batch_J4" },
        { 7, "DUAL COUNTER", false, "picTimer_J4_batch_dual", 0, false, "620/image_3_0_0_1", "",
            "cboCountInputMode_batch_J4" },
        { 8, "TACHOMETER", false, "picTimer_J4_freq", -1, false, "620/image_4_0_0_1", "", "cboOutputMode_freq_J4" },
    };
    // A new window per function keeps a panel left visible by an earlier function from hiding a
    // failure.
    for (const auto& c : cases) {
        frmModeSetting_J4* w = open(4);
        const WindowDriver win(w);
        w->mFuncModeSelect_Click(c.n);

        EXPECT_EQ(nFuncMode, c.n);
        EXPECT_EQ(w->txtCH_A->caption(), QString::fromLatin1(c.title)) << c.n;
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(w->mFuncModeSelect[i]->isChecked(), i == c.n) << c.n << " item " << i;

        // isVisibleTo(w) judges visibility relative to the window, so the check holds even when
        // the window is not on screen.
        EXPECT_EQ(w->picMode_J2->isVisibleTo(w), c.timerPane) << c.n;
        EXPECT_EQ(w->picMode_J4->isVisibleTo(w), !c.timerPane) << c.n;
        QWidget* pane = win.widget(c.timerPane ? "picMode_J2" : "picMode_J4");
        for (QWidget* p : { win.widget("picTimer_J2_A"), win.widget("picTimer_J2_B"), win.widget("picTimer_J2_C"),
                 win.widget("picTimer_J4_1st_total"), win.widget("picTimer_J4_2nd"),
                 win.widget("picTimer_J4_batch_dual"), win.widget("picTimer_J4_freq") }) {
            // Only panels whose parent is the chosen pane are checked; panels of the other pane
            // are hidden together with their pane.
            if (p->parentWidget() == pane) {
                EXPECT_EQ(p->isVisibleTo(pane), p->objectName() == QLatin1String(c.panel))
                    << c.n << " " << p->objectName().toStdString();
            }
        }
        EXPECT_TRUE((c.timerPane ? win.widget("picCommon_J2") : win.widget("picCommon_J4"))->isVisibleTo(w)) << c.n;
        // Functions 6 and 7 share the batch_dual panel. Function 6 shows the batch label and
        // picture, and function 7 hides them.
        if (c.batchRow >= 0) {
            EXPECT_EQ(win.label("lblBatch")->isVisibleTo(win.widget("picTimer_J4_batch_dual")), c.batchRow == 1) << c.n;
            EXPECT_EQ(win.widget("picBatch")->isVisibleTo(win.widget("picTimer_J4_batch_dual")), c.batchRow == 1)
                << c.n;
        }

        // Channel A is in front with its tab highlighted; channel B only
        // where the function has one.
        EXPECT_TRUE(w->optPic[0]->value()) << c.n;
        // In this table only functions 5 and 6 enable the channel B tab.
        EXPECT_EQ(w->optPic[1]->isEnabled(), c.channelB) << c.n;
        EXPECT_EQ(w->ImageCH_A->pictureName(), QStringLiteral("IMAGE_CHA_B")) << c.n;
        // The B tab's picture name depends only on whether the function has a channel B.
        EXPECT_EQ(w->ImageCH_B->pictureName(), c.channelB ? QStringLiteral("IMAGE_CHB_W") : QStringLiteral("IMAGE_CHB_G"))
            << c.n;
        EXPECT_TRUE(w->isOutputInFront(0)) << c.n;
        // For example, function 5 shows 620/image_0_0_0_1 on A and 620/image_1_0_0_1 on B. A
        // function without channel B leaves B with no diagram, which shownDiagram reads as an
        // empty string.
        EXPECT_EQ(shownDiagram(w->Image_Output_A), QString::fromLatin1(c.diagramA)) << c.n;
        EXPECT_EQ(shownDiagram(w->Image_Output_B), QString::fromLatin1(c.diagramB)) << c.n;

        // Focus goes to the first list of the function's panel; for the tachometer that is its
        // output mode list.
        ASSERT_NE(w->focusWidget(), nullptr) << c.n;
        EXPECT_EQ(w->focusWidget()->objectName(), QString::fromLatin1(c.focus)) << c.n;

        w->unloadSilently();
        flushDeletes();
    }
}

// The tachometer (function 8) uses a second entry of "10K Hz" and hides the signal-width row.
// Counters 3 to 7 use "5K Hz" and show that row.
TEST_F(TimerCounterWindow, CountingSpeedAndSignalWidthFollowTheTachometer)
{
    frmModeSetting_J4* w = open(4);
    const WindowDriver win(w);
    const QStringList fiveK = { QStringLiteral("30 Hz"), QStringLiteral("5K Hz") };
    const QStringList tenK = { QStringLiteral("30 Hz"), QStringLiteral("10K Hz") };
    // Both helpers need the label and the list to agree, so a row that is only half shown fails
    // both of them.
    const auto rowShown = [&win] {
        return win.label("lblSGWidth_Comm_J4")->isVisibleTo(win.widget("picCommon_J4"))
            && win.list("cboSGWidth_Comm_J4")->isVisibleTo(win.widget("picCommon_J4"));
    };
    const auto rowHidden = [&win] {
        return !win.label("lblSGWidth_Comm_J4")->isVisibleTo(win.widget("picCommon_J4"))
            && !win.list("cboSGWidth_Comm_J4")->isVisibleTo(win.widget("picCommon_J4"));
    };

    w->mFuncModeSelect_Click(8);
    EXPECT_EQ(win.entries("cboMaxFreq_Comm_J4"), tenK);
    EXPECT_TRUE(rowHidden());
    w->mFuncModeSelect_Click(3);
    EXPECT_EQ(win.entries("cboMaxFreq_Comm_J4"), fiveK);
    EXPECT_TRUE(rowShown());

    // Between two counters of 3..7 the list is left alone.
    win.list("cboMaxFreq_Comm_J4")->setItemText(1, QStringLiteral("marker"));
    w->mFuncModeSelect_Click(4);
    EXPECT_EQ(win.list("cboMaxFreq_Comm_J4")->list(1), QStringLiteral("marker"));

    // Coming back from a timer function restores the counters' entry.
    w->mFuncModeSelect_Click(8);
    w->mFuncModeSelect_Click(0);
    EXPECT_EQ(win.entries("cboMaxFreq_Comm_J4"), tenK);
    w->mFuncModeSelect_Click(5);
    EXPECT_EQ(win.entries("cboMaxFreq_Comm_J4"), fiveK);
    EXPECT_TRUE(rowShown());
}

// Functions 6 and 7 share two lists. Batch uses 5 input and 8 output entries; dual uses 2 input
// entries and 12 outputs, which are batchOut's 8 plus 4 more.
TEST_F(TimerCounterWindow, BatchAndDualCountersRefillTheirLists)
{
    const QStringList batchIn = { "0:Up", "1:Down", "2:Up / Down  A", "3:Up / Down  B", "4:Up / Down  C" };
    const QStringList batchOut = { "0 : N", "1 : F", "2 : C", "3 : R", "4 : K-1", "5 : P", "6 : Q", "7 : A" };
    const QStringList dualIn = { "0:ADD", "1:SUB" };
    const QStringList dualOut = batchOut + QStringList { "8 : K-2", "9 : D", "10 : L", "11 : H " };

    frmModeSetting_J4* w = open(4);

    const WindowDriver win(w);
    w->mFuncModeSelect_Click(7);
    EXPECT_EQ(win.entries("cboCountInputMode_batch_J4"), dualIn);
    EXPECT_EQ(win.entries("cboOutputMode_batch_J4"), dualOut);
    w->mFuncModeSelect_Click(6);
    EXPECT_EQ(win.entries("cboCountInputMode_batch_J4"), batchIn);
    EXPECT_EQ(win.entries("cboOutputMode_batch_J4"), batchOut);
    w->mFuncModeSelect_Click(7);
    EXPECT_EQ(win.entries("cboCountInputMode_batch_J4"), dualIn);
    EXPECT_EQ(win.entries("cboOutputMode_batch_J4"), dualOut);
    // After a refill both lists select their first entry.
    for (platform::ListBox* l : { win.list("cboCountInputMode_batch_J4"), win.list("cboOutputMode_batch_J4") })
        EXPECT_EQ(l->listIndex(), 0);

    // Entering 6 again refills both lists, whatever happened in between.
    w->mFuncModeSelect_Click(6);
    // The extra entry is added while on 6. Leaving for 3 and coming back to 6 must rebuild the
    // list without it.
    win.list("cboOutputMode_batch_J4")->addEntry(QStringLiteral("extra"));
    w->mFuncModeSelect_Click(3);
    w->mFuncModeSelect_Click(6);
    EXPECT_EQ(win.entries("cboOutputMode_batch_J4"), batchOut);
}

// Choosing the function that is already active must keep the digit row, the list pick, the focus
// and the unchanged flag. This is checked for timer 0 and for counter 3.
TEST_F(TimerCounterWindow, SelectingTheFunctionInForceKeepsTheEdits)
{
    frmModeSetting_J4* w = open(4);
    const WindowDriver win(w);
    for (int n : { 0, 3 }) {
        w->mFuncModeSelect_Click(n);
        DigitLabelEditor* row = win.row(n == 0 ? "lblHoldTime_A_J2" : "lblCounterSetting_1st_J4");
        const QString list = n == 0 ? "cboKP_All_J2" : "cboKP_Comm_J4";
        row->setValue(QStringLiteral("123456"));
        // pick selects by text; "KP-4" is at index 3, which the check below reads back.
        win.pick(list, QStringLiteral("KP-4"));
        // Focus is moved to an unrelated list. Choosing the same function again must not move
        // focus to the function's first list.
        win.list("cboSampleAvg_freq_J4")->setFocus();
        frmMDI::bChange = false;

        w->mFuncModeSelect_Click(n);
        EXPECT_EQ(row->value(), QStringLiteral("123456")) << n;
        EXPECT_EQ(win.list(list)->listIndex(), 3) << n;
        EXPECT_EQ(w->focusWidget(), win.list("cboSampleAvg_freq_J4")) << n;
        EXPECT_FALSE(frmMDI::bChange) << n;
    }
    // A counter function leaves the timer set behind its pane untouched.
    w->mFuncModeSelect_Click(0);
    // A value placed in timer set C must survive a switch to tachometer 8, which only changes the
    // counter pane.
    win.row("lblSV1_C_J2")->setValue(QStringLiteral("000042"));
    w->mFuncModeSelect_Click(8);
    EXPECT_EQ(win.row("lblSV1_C_J2")->value(), QStringLiteral("000042"));
}

// choose triggers the menu action as the operator does, unlike the direct calls to
// mFuncModeSelect_Click. Choosing the ticked item leaves bChange false and keeps its tick;
// choosing another item sets bChange and moves the single tick.
TEST_F(TimerCounterWindow, TheOperatorsSwitchMarksTheSettingsAndKeepsOneTick)
{
    frmModeSetting_J4* w = open(4);
    const WindowDriver win(w);
    w->mFuncModeSelect_Click(0);
    frmMDI::bChange = false;

    win.choose("mFuncModeSelect_0");
    EXPECT_FALSE(frmMDI::bChange);
    EXPECT_TRUE(w->mFuncModeSelect[0]->isChecked());

    win.choose("mFuncModeSelect_4");
    EXPECT_EQ(nFuncMode, 4);
    EXPECT_TRUE(frmMDI::bChange);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(w->mFuncModeSelect[i]->isChecked(), i == 4) << i;
}

TEST_F(TimerCounterWindow, ANameWithoutADiagramLeavesNoPictureBehind)
{
    frmModeSetting_J4* w = open(4);
    const WindowDriver win(w);

    w->mFuncModeSelect_Click(0);
    EXPECT_TRUE(w->Image_Output_A->hasPicture());
    // Function -1 builds the name 610/image_-1_0_0_0, as checked in the naming test, and since no
    // diagram has that name the output picture is emptied.
    w->ShowOutputPicture_J2(-1, 0, 0); // asked while no function is chosen
    EXPECT_FALSE(w->Image_Output_A->hasPicture());
    EXPECT_EQ(shownDiagram(w->Image_Output_A), QString());

    w->mFuncModeSelect_Click(5);
    EXPECT_TRUE(w->Image_Output_B->hasPicture());
    // The arguments 5, 4, 11 build 620/image_1_2_B_1, as in the naming table. Channel 1 sends it
    // to Image_Output_B, which is emptied because that diagram is not there, with no message
    // shown.
    w->ShowOutputPicture_J4(5, 4, 11, 1); // no setting leads to it
    EXPECT_FALSE(w->Image_Output_B->hasPicture());
    EXPECT_TRUE(w->Image_Output_A->hasPicture()) << "the other channel keeps its diagram";
    EXPECT_TRUE(ui->messages().isEmpty());
}

// The table traces the naming: function 3 or 4 gives group 0, 5 gives 1, 6 gives 2, 7 gives 3 and
// 8 gives 4. Input 0 gives class 0, input 1 gives 1, and inputs 3 and 4 give 2. Output 10 is
// written A, 11 is written B, and lower outputs keep their digit, followed by a final _1.
TEST_F(TimerCounterWindow, CounterDiagramsAreNamedByGroupInputClassAndOutputCode)
{
    const struct {
        std::uint8_t function, input, output;
        const char* name;
    } cases[] = {
        { 3, 3, 10, "620/image_0_2_A_1" },
        { 4, 1, 5, "620/image_0_1_5_1" },
        { 8, 0, 3, "620/image_4_0_3_1" },
        { 6, 0, 0, "620/image_2_0_0_1" },
        { 5, 4, 11, "620/image_1_2_B_1" },
        { 7, 1, 9, "620/image_3_1_9_1" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(fDiagramName_J4(c.function, c.input, c.output), QString::fromLatin1(c.name));
    EXPECT_EQ(fDiagramName_J2(0, 4, 1), QStringLiteral("610/image_0_4_1_0"));
    // The timer form keeps its three arguments as given and ends in _0, including a -1 function.
    EXPECT_EQ(fDiagramName_J2(-1, 0, 0), QStringLiteral("610/image_-1_0_0_0"));

    // Each channel's diagram goes to its own picture.
    frmModeSetting_J4* w = open(3);
    // Channel 0 draws on Image_Output_A, while channels 1 and 2 both draw on Image_Output_B. Both
    // pictures are cleared first, so a stray draw on the other one shows up.
    for (std::uint8_t channel : { 0, 1, 2 }) {
        w->Image_Output_A->clearPicture();
        w->Image_Output_B->clearPicture();
        w->ShowOutputPicture_J4(3, 3, 10, channel);
        const ImageControl* target = channel == 0 ? w->Image_Output_A : w->Image_Output_B;
        const ImageControl* other = channel == 0 ? w->Image_Output_B : w->Image_Output_A;
        EXPECT_EQ(shownDiagram(target), QStringLiteral("620/image_0_2_A_1")) << int(channel);
        EXPECT_FALSE(other->hasPicture()) << int(channel);
    }
}

TEST_F(TimerCounterWindow, PictureAreaLayoutAndChannelSwitch)
{
    using platform::twips;
    frmModeSetting_J4* w = open(4);
    const WindowDriver win(w);
    // twips converts each layout measure to pixels. The B tab starts at 3142, which is 100 + 3042,
    // right after the A tab; both output pictures share one rectangle and are stacked.
    EXPECT_EQ(w->ImageCH_A->geometry(), QRect(twips(100), twips(100), twips(3042), twips(615)));
    EXPECT_EQ(w->ImageCH_B->geometry(), QRect(twips(3142), twips(100), twips(3042), twips(615)));
    EXPECT_EQ(w->Image_Output_A->geometry(), QRect(twips(100), twips(815), twips(6085), twips(4650)));
    EXPECT_EQ(w->Image_Output_B->geometry(), w->Image_Output_A->geometry());
    EXPECT_EQ(w->ImageDownload->geometry(), QRect(twips(5430), twips(5865), twips(6285), twips(840)));
    EXPECT_EQ(w->ImageDownload->pictureName(), QStringLiteral("IMAGE_DOWNLOAD_E"));
    EXPECT_EQ(w->ImageCH_A->pictureName(), QStringLiteral("IMAGE_CHA_B"));
    EXPECT_EQ(w->ImageCH_B->pictureName(), QStringLiteral("IMAGE_CHB_G"));
    EXPECT_TRUE(w->ImageCH_A->hasPicture());

    // A's picture is changed by hand. Clicking tab B must set only B's own picture and leave A as
    // the test set it.
    w->ImageCH_A->setResPicture(QStringLiteral("IMAGE_CHA_W"));
    w->optPic_Click(1);
    EXPECT_TRUE(w->isOutputInFront(1));
    EXPECT_EQ(w->ImageCH_B->pictureName(), QStringLiteral("IMAGE_CHB_B"));
    EXPECT_EQ(w->ImageCH_A->pictureName(), QStringLiteral("IMAGE_CHA_W")) << "the other tab is the caller's";
    // Going back to tab 0 restores A's picture and leaves B with the name set by the previous
    // click.
    w->optPic_Click(0);
    EXPECT_TRUE(w->isOutputInFront(0));
    EXPECT_EQ(w->ImageCH_A->pictureName(), QStringLiteral("IMAGE_CHA_B"));
    EXPECT_EQ(w->ImageCH_B->pictureName(), QStringLiteral("IMAGE_CHB_B"));
}

// Under output mode 4, a left release on the last digit of "000000" turns the third field of the
// name to 1. A right release turns it back to 0, and a middle release changes nothing. Under mode
// 0 the field stays 0 even with a non-zero time.
TEST_F(TimerCounterWindow, TheTimersOutputTimeReloadsItsDiagram)
{
    frmModeSetting_J4* w = open(4);
    const WindowDriver win(w);
    w->mFuncModeSelect_Click(0);
    DigitLabelEditor* t = win.row("lblHoldTime_A_J2");
    t->setValue(QStringLiteral("000000"));

    nOutputMode_A_J2 = 4;
    win.clickDigit("lblHoldTime_A_J2", 5, Qt::LeftButton);
    EXPECT_EQ(shownDiagram(w->Image_Output_A), QStringLiteral("610/image_0_4_1_0"));
    win.clickDigit("lblHoldTime_A_J2", 5, Qt::RightButton);
    EXPECT_EQ(shownDiagram(w->Image_Output_A), QStringLiteral("610/image_0_4_0_0"));
    win.clickDigit("lblHoldTime_A_J2", 6, Qt::MiddleButton);
    EXPECT_EQ(shownDiagram(w->Image_Output_A), QStringLiteral("610/image_0_4_0_0"));

    nOutputMode_A_J2 = 0;
    t->setValue(QStringLiteral("000100"));
    win.clickDigit("lblHoldTime_A_J2", 5, Qt::LeftButton);
    EXPECT_EQ(shownDiagram(w->Image_Output_A), QStringLiteral("610/image_0_0_0_0"));
}

// Every digit row of the window, probed by three releases that tell the
// rules apart, and by a caption written by code.
TEST_F(TimerCounterWindow, EveryDigitRowHasItsRuleAndMarking)
{
    frmModeSetting_J4* w = open(4);
    const WindowDriver win(w);
    // Fixed ranges and output modes make the rules that depend on them give the same result in
    // every run.
    nTimerRange_A_J2 = nTimerRangeOFF_B_J2 = nTimerRangeON_B_J2 = nTimerRange_C_J2 = 3;
    nOutputMode_1st_J4 = nOutputMode_2nd_J4 = nOutputMode_batch_J4 = 8;

    // Element 5 of "000009", element 4 of "000050", element 0 of "900000",
    // each by a left release.
    const QString plain = QStringLiteral("060"), timeDigit = QStringLiteral("000"), sign = QStringLiteral("06-"),
                  neverZero = QStringLiteral("969"), duty = QStringLiteral("069");
    const struct {
        DigitLabelEditor* row;
        QString probes;
        bool marksOnChange;
    } rows[] = {
        { win.row("lblTimerSetting_A_J2"), timeDigit, false },
        { win.row("lblHoldTime_A_J2"), plain, true },
        { win.row("lblDutyRatio_A_J2"), duty, true },
        { win.row("lblSettingValueOFF_B_J2"), timeDigit, true },
        { win.row("lblSettingValueON_B_J2"), timeDigit, true },
        { win.row("lblSV1_C_J2"), timeDigit, true },
        { win.row("lblSV2_C_J2"), timeDigit, true },
        { win.row("lblCounterSetting_1st_J4"), sign, true },
        { win.row("lblHoldCounter_1st_J4"), neverZero, true },
        { win.row("lblCounterSetting_2nd_1_J4"), sign, true },
        { win.row("lblCounterSetting_2nd_2_J4"), sign, true },
        { win.row("lblHoldCounter_2nd_1_J4"), neverZero, true },
        { win.row("lblHoldCounter_2nd_2_J4"), neverZero, true },
        { win.row("lblCounterSetting_batch_1_J4"), sign, true },
        { win.row("lblCounterSetting_batch_2_J4"), plain, true },
        { win.row("lblHoldCounter_batch_J4"), neverZero, true },
        { win.row("lblCounterSetting_freq_1_J4"), plain, true },
        { win.row("lblCounterSetting_freq_2_J4"), plain, true },
        { win.row("lblAuto2ZeroTime_freq_J4"), neverZero, true },
        { win.row("lblDelay2StartTime_freq_J4"), plain, true },
        { win.row("lblMagnification_Comm_J4"), neverZero, true },
    };
    // The count guard makes the table cover all 21 rows of the window.
    ASSERT_EQ(std::size(rows), 21u);
    const struct {
        const char* start;
        int element;
    } probes[] = { { "000009", 5 }, { "000050", 4 }, { "900000", 0 } };
    for (const auto& r : rows) {
        const std::string name = r.row->objectName().toStdString();
        QString got;
        for (const auto& p : probes) {
            // Each probe first writes a full value, so the outcome depends only on that probe's
            // start value and digit.
            r.row->setValue(QString::fromLatin1(p.start));
            r.row->MouseUp(p.element, DigitLabelEditor::kLeftButton);
            got += r.row->caption(p.element);
        }
        EXPECT_EQ(got, r.probes) << name;

        frmMDI::bChange = false;
        // A caption different from the current one is always written, so the row sees a real
        // change. Every row marks bChange, except the timer setting of set A.
        r.row->setCaption(2, r.row->caption(2) == QLatin1String("3") ? QStringLiteral("4") : QStringLiteral("3"));
        EXPECT_EQ(frmMDI::bChange, r.marksOnChange) << name;
    }

    // Output 1 of the 2-stage counter may become zero outside output mode 8.
    nOutputMode_2nd_J4 = 7;
    win.row("lblHoldCounter_2nd_1_J4")->setValue(QStringLiteral("000001"));
    win.row("lblHoldCounter_2nd_1_J4")->MouseUp(5, DigitLabelEditor::kRightButton);
    EXPECT_EQ(win.row("lblHoldCounter_2nd_1_J4")->value(), QStringLiteral("000000"));
}

// The rows by id, as code above the window reads them: every id names a row
// of its own, and its captions come from the loaded window.
TEST_F(TimerCounterWindow, EveryRowIdReadsTheCaptionsOfItsRow)
{
    // While no window is loaded, fRowCaptions returns an empty string.
    EXPECT_EQ(fRowCaptions(RowJ2J4::lblHoldTime_A_J2), QString()) << "no window";

    frmModeSetting_J4* w = open(4);
    const WindowDriver win(w);
    // Row id i gets 100000 + i; id 3, for example, reads "100003", so any two ids that map to the
    // same row or swap rows give a mismatch.
    const auto digitsOf = [](int i) { return QString::number(100000 + i); };
    for (int i = 0; i < kRowsJ2J4; ++i)
        win.row(fRowName(static_cast<RowJ2J4>(i)))->setValue(digitsOf(i));
    for (int i = 0; i < kRowsJ2J4; ++i) {
        const auto id = static_cast<RowJ2J4>(i);
        EXPECT_EQ(fRowCaptions(id), digitsOf(i)) << fRowName(id).toStdString();
        // The lookup by id through digitRow and the lookup by fRowName must find the same widget.
        EXPECT_EQ(w->digitRow(id), win.row(fRowName(id))) << fRowName(id).toStdString();
    }

    // A negative set value reads with its sign.
    win.row("lblCounterSetting_batch_1_J4")->setValue(QStringLiteral("-00125"));
    // The sign is kept when the captions are read through the id.
    EXPECT_EQ(fRowCaptions(RowJ2J4::lblCounterSetting_batch_1_J4), QStringLiteral("-00125"));
}

TEST_F(TimerCounterWindow, MenusCaptionsAndWordListsComeFromTheUsersLanguage)
{
    using platform::Language;
    // For each language, setLanguage comes before the window is opened, so its menus, labels and
    // word lists are filled from string ids in that language. S loads an id in the language under
    // test.
    for (Language lang : { Language::TraditionalChinese, Language::English }) {
        platform::setLanguage(lang);
        const auto S = [lang](int id) { return platform::LoadResString(id, lang); };
        frmModeSetting_J4* w = open(4);
        const WindowDriver win(w);

        EXPECT_EQ(w->mFile->title(), S(127));
        EXPECT_EQ(w->mSaveAs->text(), S(137));
        EXPECT_EQ(w->mMode->title(), S(128));
        EXPECT_EQ(w->mCompare->text(), S(148));
        EXPECT_EQ(w->mKP->text(), S(151));
        EXPECT_EQ(w->mAbout->text(), S(101));
        EXPECT_EQ(w->mFuncModeSelect[2]->text(), S(197));
        EXPECT_EQ(w->mFuncModeSelect[8]->text(), S(231));
        EXPECT_EQ(w->txtCH_A->caption(), S(226));
        EXPECT_EQ(win.label("lblRatio_A_J2")->text(), S(207));
        EXPECT_EQ(win.label("lblSetValue2_C_J2")->text(), S(211));
        EXPECT_EQ(win.label("lblBatch")->text(), S(241));
        EXPECT_EQ(win.label("lblSGWidth_Comm_J4")->text(), S(185));
        EXPECT_EQ(win.entries("cboOutputMode_C_J2"), (QStringList { S(302), S(303) }));
        EXPECT_EQ(win.entries("cboTimerDirection_B_J2"), (QStringList { S(161), S(162) }));
        EXPECT_EQ(win.list("cboOutputMode_A_J2")->list(9), S(225));
        // Lists of codes read the same in every language.
        EXPECT_EQ(win.list("cboCountInputMode_1st_J4")->list(0), QStringLiteral("0 : Up"));
        EXPECT_EQ(win.list("cboTimerRange_A_J2")->list(3), QStringLiteral("3 : - - - - : - -  ms"));

        w->mFuncModeSelect_Click(0);
        // Choosing function 0 replaces the combined title with the timer title, S(198).
        EXPECT_EQ(w->txtCH_A->caption(), S(198));
        w->unloadSilently();
        flushDeletes();
    }

    // The timer series loads only the timer set's captions.
    platform::setLanguage(Language::TraditionalChinese);
    // With the timer type loaded in Chinese, only the timer captions are translated. Function item
    // 3 and the counter speed label keep the English text, as the checks below show.
    frmModeSetting_J4* w = open(2);
    const WindowDriver win(w);
    EXPECT_EQ(w->mFuncModeSelect[0]->text(), platform::LoadResString(195, Language::TraditionalChinese));
    EXPECT_EQ(w->mFuncModeSelect[3]->text(), platform::LoadResString(226, Language::English));
    EXPECT_EQ(win.label("lblCountSpeed_J4")->text(), platform::LoadResString(174, Language::English));
}

// The window as the operator sees it, rendered on the offscreen platform:
// its background, the title of the function in white in the title strip,
// the grey picture area with the tabs, and the diagram of the function.
// (The pictures in docs/ come from tools/screenshots.)
TEST_F(TimerCounterWindow, TheRenderedWindowShowsItsTitlePictureAreaAndDiagram)
{
    // The main window is given a size before grabbing. processEvents lets the layout and painting
    // finish so that the grabs show the window.
    mdi->resize(800, 600);
    frmModeSetting_J4* w = open(4);
    w->mFuncModeSelect_Click(0);
    frmMDI::bChange = false;
    QCoreApplication::processEvents();
    const QPixmap shot = mdi->grab();
    ASSERT_FALSE(shot.isNull());
    EXPECT_GE(shot.width(), w->minimumWidth());

    const QImage seen = w->grab().toImage();
    ASSERT_FALSE(seen.isNull());
    // colourAt maps a point of a child widget into window coordinates and reads that pixel from
    // the grabbed image.
    const auto colourAt = [w, &seen](const QWidget* part, QPoint at) { return seen.pixelColor(part->mapTo(w, at)); };
    // near accepts a difference under 24 in each channel, which allows for smoothing and scaling
    // of the pictures.
    const auto near = [](QColor a, QColor b) {
        return std::abs(a.red() - b.red()) < 24 && std::abs(a.green() - b.green()) < 24
            && std::abs(a.blue() - b.blue()) < 24;
    };
    EXPECT_EQ(seen.pixelColor(2, 2), QColor(0, 40, 85)) << "the window's background";
    EXPECT_EQ(colourAt(w->Picture2, QPoint(2, 2)), QColor(224, 224, 224)) << "the picture area";

    // The title is drawn: white pixels inside the title's box, none of
    // them once the title is empty.
    const auto whiteInTitle = [w] {
        // Only the title's rectangle is grabbed, and a pixel with lightness above 200 counts as
        // white.
        const QImage title = w->grab(QRect(w->txtCH_A->mapTo(w, QPoint(0, 0)), w->txtCH_A->size())).toImage();
        int white = 0;
        for (int y = 0; y < title.height(); ++y)
            for (int x = 0; x < title.width(); ++x)
                white += title.pixelColor(x, y).lightness() > 200;
        return white;
    };
    // More than 20 white pixels show that "TIMER" is drawn; zero after emptying the caption shows
    // they come from the text and not from the strip itself.
    EXPECT_GT(whiteInTitle(), 20) << "the title \"TIMER\"";
    w->txtCH_A->setCaption(QString());
    EXPECT_EQ(whiteInTitle(), 0);

    // The diagram fills the output picture: black traces on white.
    ASSERT_TRUE(w->Image_Output_A->hasPicture());
    const QRect diagram = w->Image_Output_A->rect();
    int dark = 0;
    // Every second pixel in each direction is sampled, and a lightness below 80 counts as part of
    // a trace.
    for (int y = diagram.top(); y <= diagram.bottom(); y += 2)
        for (int x = diagram.left(); x <= diagram.right(); x += 2)
            dark += colourAt(w->Image_Output_A, QPoint(x, y)).lightness() < 80;
    // A point 3 pixels in from the bottom-left corner must be the diagram's white background.
    EXPECT_TRUE(near(colourAt(w->Image_Output_A, QPoint(3, diagram.height() - 3)), QColor(Qt::white)));
    EXPECT_GT(dark, 100) << "the traces of the diagram";
}

// A handler or the loader that let queued events run would let a click run
// inside it, between a list's byte and the rows that follow it.
TEST_F(TimerCounterWindow, NoOtherCommandRunsInTheMiddleOfASwitchAPickOrALoad)
{
    // Switching to 6 on type 3, then building the settings image, gives the load case a valid
    // image to read back.
    frmModeSetting_J4* w = open(3);
    const WindowDriver win(w);
    w->mFuncModeSelect_Click(6);
    // buildSettingImage must return 0. It fills nSettingImage, which is copied here before the
    // switches below change it.
    ASSERT_EQ(w->buildSettingImage(), 0);
    const SettingsImage saved = nSettingImage;
    const struct {
        const char* what;
        std::function<void()> act;
    } cases[] = {
        { "function switch", [&] { w->mFuncModeSelect_Click(4); } },
        { "output of the 1st counter", [&] { win.pickAt("cboOutputMode_1st_J4", 5); } },
        { "input of the batch counter", [&] { w->mFuncModeSelect_Click(7); win.pickAt("cboCountInputMode_batch_J4", 1); } },
        { "output of the batch counter", [&] { win.pickAt("cboOutputMode_batch_J4", 2); } },
        { "load", [&] { EXPECT_EQ(fLoadSetting_J4(saved, 1), 0); } },
    };
    for (const auto& c : cases) {
        bool ran = false;
        // The zero-delay timer is queued before each action. If the action ran queued events, the
        // timer would fire inside it and ran would already be true; processEvents then shows that
        // the timer does fire once events are allowed.
        QTimer::singleShot(0, w, [&ran] { ran = true; });
        c.act();
        EXPECT_FALSE(ran) << c.what;
        QCoreApplication::processEvents();
        EXPECT_TRUE(ran) << c.what;
    }
}
