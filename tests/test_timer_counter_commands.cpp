// Commands of the timer/counter window: Save and Save As, the save prompt
// on Close, New, Open, Upload and Exit, key protection from the menu, the
// toolbar and the loaders, and the dialogs.
#include "core/frmAbout.h"
#include "core/frmCommSetup.h"
#include "core/frmMDI.h"
#include "core/frmMacTypeSel.h"
#include "base/shared_state.h"
#include "editor_timer_counter/frmModeSetting_J4.h"
#include "platform/folders.h"
#include "platform/help.h"
#include "platform/pictures.h"
#include "platform/strings.h"
#include "support/child_process.h"
#include "support/window_test.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QToolBar>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <sys/resource.h>

using namespace varn;
using testsupport::flushDeletes;
using testsupport::readAll;
using testsupport::settingImageBytes;
using testsupport::WindowDriver;
using platform::MsgButtons;
using platform::MsgIcon;
using platform::MsgResult;

namespace {

// The image of a combined instrument's timer with its defaults, changed at
// the given positions.
QByteArray timerImage(std::initializer_list<std::pair<int, char>> changes)
{
    QByteArray b(256, '0');
    b.replace(0, 8, "0100040A");
    for (const auto& [pos, c] : changes)
        b[pos] = c;
    return b;
}

bool showsPicture(const QAction* button, const char* name)
{
    const QImage shown = button->icon().pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage wanted = platform::LoadResPicture(QString::fromLatin1(name))
                              .scaled(32, 32)
                              .toImage()
                              .convertToFormat(QImage::Format_ARGB32);
    return shown == wanted;
}

class TimerCounterCommands : public testsupport::WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        makeSampleFolder();
    }

    // New for the combined instrument, through the machine-type dialog.
    frmModeSetting_J4* newWindow()
    {
        ui->onModal([](QDialog& d) {
            static_cast<frmMacTypeSel&>(d).OKButton->click();
            return int(QDialog::Accepted);
        });
        mdi->mNew_Click();
        // A fresh script for what follows (counts start from nothing).
        ui.reset();
        ui = std::make_unique<testsupport::ScriptedUi>();
        return frmModeSetting_J4::instance();
    }

    // The string ids of the message boxes shown so far, among `ids`; any
    // other text appears as itself.
    QStringList shownIds(std::initializer_list<int> ids = { 251, 252, 253 }) const
    {
        QStringList out;
        for (const auto& m : ui->messages()) {
            QString id = m.text;
            for (int i : ids)
                if (m.text == platform::LoadResString(i))
                    id = QString::number(i);
            out << id;
        }
        return out;
    }
};

} // namespace

// Save As makes the chosen file the window's file: a later close that
// saves writes there without a dialog.
TEST_F(TimerCounterCommands, SaveAsThenTheClosePromptSavesToThatFile)
{
    frmModeSetting_J4* w = newWindow();
    ASSERT_NE(w, nullptr);
    const WindowDriver win(w);
    win.pick("cboTimerDirection_A_J2", "Down");
    win.clickDigit("lblTimerSetting_A_J2", 5, Qt::LeftButton, 3);
    w->mKP_Click();
    ASSERT_TRUE(frmMDI::bChange);

    const QString path = sample(QStringLiteral("first.kvz"));
    ui->answerFile(path);
    StatusBar1().setText(kPanelProgress, QStringLiteral("busy"));
    w->mSaveAs_Click();

    const QByteArray expected = timerImage({ { 13, '1' }, { 33, '1' }, { 40, '3' } });
    EXPECT_EQ(readAll(path), expected);
    EXPECT_EQ(ui->fileRequests().size(), 1);
    ASSERT_EQ(ui->messages().size(), 1);
    EXPECT_EQ(ui->messages()[0].text, QStringLiteral("File is save completed!"));
    EXPECT_EQ(ui->messages()[0].title, QStringLiteral("Save"));
    EXPECT_EQ(ui->messages()[0].icon, MsgIcon::None);
    EXPECT_EQ(ui->messages()[0].buttons, MsgButtons::Ok);
    EXPECT_EQ(StatusBar1().text(kPanelProgress), QStringLiteral("File is save completed!"));
    EXPECT_FALSE(frmMDI::bChange);
    EXPECT_TRUE(bHasFileName);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("first.kvz"));

    // Edit again and close: Yes (the first button) saves to that file.
    ui->clear();
    win.clickDigit("lblTimerSetting_A_J2", 4);
    ASSERT_TRUE(frmMDI::bChange);
    w->mClose_Click();
    flushDeletes();

    EXPECT_EQ(frmModeSetting_J4::instance(), nullptr);
    EXPECT_FALSE(frmModeSetting_J4::bUnloadCancelled);
    EXPECT_TRUE(ui->fileRequests().isEmpty());
    EXPECT_EQ(shownIds(), (QStringList { "251", "252" }));
    EXPECT_EQ(readAll(path), timerImage({ { 13, '1' }, { 33, '1' }, { 39, '1' }, { 40, '3' } }));
}

// What each way of saving does when it does not go through.
TEST_F(TimerCounterCommands, SaveOutcomes)
{
    const QString unwritable = home.filePath(QStringLiteral("no/such/folder/x.kvz"));
    const QString known = sample(QStringLiteral("known.kvz"));
    enum class Command { Save, SaveAs };
    enum class Answer { None, File, BadName, CancelDialog, CancelOverwrite };
    const struct {
        const char* what;
        Command command;
        bool hasFile;
        QString fileName; // the window's file
        Answer answer;
        bool noFunction;
        QStringList shown;
        int dialogs;
        QString status; // "" for unchanged
        bool changedAfter;
        QString written; // file that then holds the image, "" for none
    } cases[] = {
        { "save to the known file", Command::Save, true, known, Answer::None, false, { "252" }, 0,
            QStringLiteral("File is save completed!"), false, known },
        { "save without a file asks", Command::Save, false, QString(), Answer::File, false, { "252" }, 1,
            QStringLiteral("File is save completed!"), false, sample(QStringLiteral("asked.kvz")) },
        { "save as asks despite a file", Command::SaveAs, true, known, Answer::File, false, { "252" }, 1,
            QStringLiteral("File is save completed!"), false, sample(QStringLiteral("asked.kvz")) },
        { "the write fails", Command::Save, true, unwritable, Answer::None, false, { "253" }, 0,
            QStringLiteral("Failed to save the file!"), true, QString() },
        { "a name the check refuses", Command::SaveAs, false, QString(), Answer::BadName, false, { "253" }, 1,
            QStringLiteral("Failed to save the file!"), true, QString() },
        { "dialog cancelled", Command::Save, false, QString(), Answer::CancelDialog, false, {}, 1, QString(), true,
            QString() },
        { "overwrite cancelled", Command::SaveAs, false, QString(), Answer::CancelOverwrite, false,
            { "The file exists. Do you want to replace it ?" }, 1, QString(), true, QString() },
        // With no function there is no image Open would take back: refused
        // before any dialog or write.
        { "no function chosen", Command::Save, false, QString(), Answer::None, true, { "253" }, 0,
            QStringLiteral("Failed to save the file!"), true, QString() },
        { "no function chosen, save as", Command::SaveAs, true, known, Answer::None, true, { "253" }, 0,
            QStringLiteral("Failed to save the file!"), true, QString() },
    };
    const QByteArray stale(256, 'x');
    for (const auto& c : cases) {
        ui->clear();
        for (const QString& f : { known, sample(QStringLiteral("asked.kvz")) })
            QFile::remove(f);
        nMacTypeCode = 1034;
        frmModeSetting_J4* w = frmModeSetting_J4::showWindow();
        if (!c.noFunction)
            w->mFuncModeSelect_Click(0);
        w->sFileName = c.fileName;
        bHasFileName = c.hasFile;
        frmMDI::bChange = true;
        switch (c.answer) {
        case Answer::None: break;
        case Answer::File: ui->answerFile(sample(QStringLiteral("asked.kvz"))); break;
        case Answer::BadName: ui->answerFile(sample(QStringLiteral("a{b}.kvz"))); break;
        case Answer::CancelDialog: ui->cancelFile(); break;
        case Answer::CancelOverwrite: {
            QFile f(sample(QStringLiteral("asked.kvz")));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(stale);
            f.close();
            ui->answerFile(f.fileName());
            ui->answer(MsgResult::Cancel);
            break;
        }
        }
        StatusBar1().setText(kPanelProgress, QStringLiteral("busy"));

        if (c.command == Command::Save)
            w->mSaveSetting_Click();
        else
            w->mSaveAs_Click();

        EXPECT_EQ(shownIds(), c.shown) << c.what;
        for (const auto& m : ui->messages()) {
            // The refused image is reported like a writer's failure, as an
            // error; everything else in the save's own boxes.
            const bool error = c.noFunction;
            EXPECT_EQ(m.title, error ? QStringLiteral("Error") : QStringLiteral("Save")) << c.what;
        }
        EXPECT_EQ(ui->fileRequests().size(), c.dialogs) << c.what;
        EXPECT_EQ(StatusBar1().text(kPanelProgress), c.status.isEmpty() ? QStringLiteral("busy") : c.status)
            << c.what;
        EXPECT_EQ(frmMDI::bChange, c.changedAfter) << c.what;
        if (!c.written.isEmpty()) {
            EXPECT_EQ(readAll(c.written), settingImageBytes()) << c.what;
            EXPECT_EQ(w->windowTitle(), QFileInfo(c.written).fileName()) << c.what;
        }
        if (c.answer == Answer::CancelOverwrite) {
            EXPECT_EQ(readAll(sample(QStringLiteral("asked.kvz"))), stale) << c.what;
        }
        if (c.noFunction || c.answer == Answer::BadName || c.answer == Answer::CancelDialog) {
            EXPECT_FALSE(QFileInfo::exists(known)) << c.what;
            EXPECT_TRUE(QDir(sample(QString())).entryList(QDir::Files).isEmpty()) << c.what;
        }
        w->unloadSilently();
        flushDeletes();
    }
}

// The close prompt's Yes saves what Save saves: with no function chosen
// nothing is written and the window stays.
TEST_F(TimerCounterCommands, ClosePromptRefusesToSaveWithoutAFunction)
{
    nMacTypeCode = 1034;
    frmModeSetting_J4* w = frmModeSetting_J4::showWindow();
    frmMDI::bChange = true;
    ui->answer(MsgResult::Yes);
    w->mClose_Click();
    flushDeletes();
    ASSERT_EQ(frmModeSetting_J4::instance(), w);
    EXPECT_TRUE(frmModeSetting_J4::bUnloadCancelled);
    EXPECT_EQ(shownIds(), (QStringList { QStringLiteral("251"), QStringLiteral("253") }));
    ASSERT_FALSE(ui->messages().isEmpty()) << "no message";
    EXPECT_EQ(ui->messages().last().title, QStringLiteral("Error"));
    EXPECT_TRUE(ui->fileRequests().isEmpty());
    EXPECT_TRUE(QDir(sample(QString())).entryList(QDir::Files).isEmpty());
}

// A write that fails leaves code 15 ("Failed to save the file!") in
// nErrCode whichever way the save came: Save to the window's own file, Save
// As, or Yes to the close question.
TEST_F(TimerCounterCommands, AFailedSaveLeavesTheSameCodeEveryWay)
{
    const QString unwritable = home.filePath(QStringLiteral("no/such/folder/x.kvz"));
    enum class Command { Save, SaveAs, CloseYes };
    const struct {
        const char* what;
        Command command;
    } cases[] = { { "save", Command::Save }, { "save as", Command::SaveAs }, { "close, yes", Command::CloseYes } };
    for (const auto& c : cases) {
        ui->clear();
        frmModeSetting_J4* w = openWindow(1034, 0);
        w->sFileName = unwritable;
        bHasFileName = true;
        frmMDI::bChange = true;
        nErrCode = 0;
        switch (c.command) {
        case Command::Save: w->mSaveSetting_Click(); break;
        case Command::SaveAs:
            ui->answerFile(unwritable);
            w->mSaveAs_Click();
            break;
        case Command::CloseYes:
            ui->answer(MsgResult::Yes);
            w->mClose_Click();
            flushDeletes();
            break;
        }
        EXPECT_EQ(nErrCode, 15) << c.what;
        ASSERT_FALSE(ui->messages().isEmpty()) << c.what;
        EXPECT_EQ(ui->messages().last().text, QStringLiteral("Failed to save the file!")) << c.what;
        ASSERT_EQ(frmModeSetting_J4::instance(), w) << c.what;
        EXPECT_TRUE(frmMDI::bChange) << c.what;
        w->unloadSilently();
        flushDeletes();
    }
}

// Under a file-size limit (ulimit -f) a save that passes it fails like any
// failed write, and the program lives on: Save and the close question's
// Yes say "Failed to save the file!" and the old file keeps every byte. A
// child process saves under the limit, with SIGXFSZ as the program's
// start-up left it.
TEST_F(TimerCounterCommands, ASaveThatPassesTheFileSizeLimitFailsAndLeavesTheOldFileWhole)
{
    const QString known = sample(QStringLiteral("known.kvz"));
    const QByteArray old = timerImage({ { 40, '7' } });
    testsupport::writeBytes(known, old);
    frmModeSetting_J4* w = openWindow(1034, 0);
    w->sFileName = known;
    bHasFileName = true;
    frmMDI::bChange = true;

    const testsupport::ChildOutcome child = testsupport::runInChild([this, w, &known] {
        // Less than a settings file.
        const rlimit limit { 100, 100 };
        setrlimit(RLIMIT_FSIZE, &limit);
        QStringList seen;
        w->mSaveSetting_Click();
        seen << shownIds() << QString::number(nErrCode);
        ui->clear();
        ui->answer(MsgResult::Yes);
        w->mClose_Click();
        seen << shownIds() << QString::number(nErrCode)
             << (frmModeSetting_J4::instance() == w ? QStringLiteral("open") : QStringLiteral("closed"));
        // What the folder holds afterwards.
        seen << QDir(sample(QString())).entryList(QDir::Files | QDir::Hidden)
             << QString::fromLatin1(readAll(known).toHex());
        return seen.join(QLatin1Char(' ')).toUtf8();
    });
    ASSERT_TRUE(child.ranToItsEnd()) << child.describe().toStdString();
    EXPECT_EQ(child.output, "253 15 251 253 15 open known.kvz " + old.toHex());
}

// Save and Save As write the set of the current function only.
TEST_F(TimerCounterCommands, TheWriterFollowsTheFunction)
{
    frmModeSetting_J4* w = newWindow();
    w->mKP_Click();
    const QString path = sample(QStringLiteral("sets.kvz"));
    ui->answerFile(path);
    w->mSaveAs_Click();
    QByteArray saved = readAll(path);
    ASSERT_EQ(saved.size(), 256);
    EXPECT_EQ(saved[31], '0');
    EXPECT_EQ(saved[13], '1'); // key protection in the timer body

    WindowDriver(w).choose("mFuncModeSelect_7");
    w->mSaveSetting_Click();
    saved = readAll(path);
    ASSERT_EQ(saved.size(), 256);
    EXPECT_EQ(saved.left(8), QByteArray("0100040A"));
    EXPECT_EQ(saved[31], '7');
    EXPECT_EQ(saved[21], '1'); // key protection in the counter body
    EXPECT_EQ(saved.mid(13, 6), QByteArray("001000")); // the prescale, where the timer keeps key protection
    EXPECT_EQ(shownIds(), (QStringList { "252", "252" }));
}

// New, Open and Upload close the window first; the save prompt decides
// whether they go on.
TEST_F(TimerCounterCommands, CommandsThatCloseTheWindowFirst)
{
    enum class Command { New, Open, Upload, Close };
    const struct {
        const char* what;
        Command command;
        bool edited;
        std::vector<MsgResult> answers;
        bool knownFile; // the settings have a file, so Yes saves without a dialog
        bool cancelSaveAs;
        bool goesOn;
    } cases[] = {
        { "new, unchanged", Command::New, false, {}, false, false, true },
        { "new, cancel", Command::New, true, { MsgResult::Cancel }, false, false, false },
        { "new, no", Command::New, true, { MsgResult::No }, false, false, true },
        { "new, yes, saved", Command::New, true, { MsgResult::Yes }, true, false, true },
        { "new, yes but save as cancelled", Command::New, true, { MsgResult::Yes }, false, true, false },
        { "open, cancel", Command::Open, true, { MsgResult::Cancel }, false, false, false },
        { "open, no", Command::Open, true, { MsgResult::No }, false, false, true },
        { "upload, unchanged", Command::Upload, false, {}, false, false, true },
        { "upload, cancel", Command::Upload, true, { MsgResult::Cancel }, false, false, false },
        { "upload, no", Command::Upload, true, { MsgResult::No }, false, false, true },
        { "close, cancel", Command::Close, true, { MsgResult::Cancel }, false, false, false },
        { "close, no", Command::Close, true, { MsgResult::No }, false, false, true },
    };
    const QString known = sample(QStringLiteral("known.kvz"));
    for (const auto& c : cases) {
        frmModeSetting_J4* w = newWindow();
        ASSERT_NE(w, nullptr) << c.what;
        if (c.knownFile) {
            w->sFileName = known;
            bHasFileName = true;
        }
        if (c.edited)
            WindowDriver(w).clickDigit("lblTimerSetting_A_J2", 5);
        for (MsgResult a : c.answers)
            ui->answer(a);
        if (c.cancelSaveAs)
            ui->cancelFile();
        // What each command goes on with, and whether the window was gone
        // by then. Upload is stopped at its station-id check.
        bool windowGoneFirst = false;
        ui->onModal([&](QDialog&) {
            windowGoneFirst = frmModeSetting_J4::instance() == nullptr;
            return int(QDialog::Rejected);
        });
        nDeviceID = 300;

        switch (c.command) {
        case Command::New: mdi->Toolbar1_ButtonClick(ToolKey::New); break;
        case Command::Open: mdi->Toolbar1_ButtonClick(ToolKey::Open); break;
        case Command::Upload: mdi->Toolbar1_ButtonClick(ToolKey::Upload); break;
        case Command::Close: WindowDriver(w).choose("mClose"); break;
        }
        flushDeletes();

        const bool stays = !c.goesOn;
        EXPECT_EQ(frmModeSetting_J4::bUnloadCancelled, stays) << c.what;
        EXPECT_EQ(frmModeSetting_J4::instance() == w, stays) << c.what;
        QStringList expected;
        if (c.edited)
            expected << "251";
        if (c.knownFile)
            expected << "252";
        if (c.goesOn && c.command == Command::Upload)
            expected << "Wrong Device ID !";
        EXPECT_EQ(shownIds(), expected) << c.what;
        switch (c.command) {
        case Command::New:
            EXPECT_EQ(ui->modalCount(), c.goesOn ? 1 : 0) << c.what;
            if (c.goesOn) {
                EXPECT_TRUE(windowGoneFirst) << c.what;
            }
            break;
        case Command::Open: {
            int opens = 0;
            for (const auto& r : ui->fileRequests())
                opens += r.title == QLatin1String("Open");
            EXPECT_EQ(opens, c.goesOn ? 1 : 0) << c.what;
            break;
        }
        case Command::Upload:
        case Command::Close: EXPECT_EQ(ui->modalCount(), 0) << c.what; break;
        }
        if (c.knownFile) {
            EXPECT_EQ(readAll(known).mid(39, 2), QByteArray("01")) << c.what;
        }
        if (frmModeSetting_J4* left = frmModeSetting_J4::instance())
            left->unloadSilently();
        flushDeletes();
        // Drop what a case left unanswered.
        ui.reset();
        ui = std::make_unique<testsupport::ScriptedUi>();
        nDeviceID = 1;
    }
}

TEST_F(TimerCounterCommands, ExitAsksFirstAndTheSavePromptCanKeepTheProgram)
{
    frmModeSetting_J4* w = newWindow();
    WindowDriver(w).clickDigit("lblTimerSetting_A_J2", 5);
    ui->answer(MsgResult::Yes);    // "Are you sure to exit  ?"
    ui->answer(MsgResult::Cancel); // the save prompt
    WindowDriver(w).choose("mExit");
    flushDeletes();

    EXPECT_EQ(shownIds({ 246, 251 }), (QStringList { "246", "251" }));
    EXPECT_EQ(frmModeSetting_J4::instance(), w);
    EXPECT_TRUE(mdi->isVisible());
}

// The toolbar reaches the active window's commands by key; key protection
// is a saved setting, so the operator's switch marks a change.
TEST_F(TimerCounterCommands, ToolbarSaveAndKeyProtection)
{
    frmModeSetting_J4* w = newWindow();
    QAction* kp = mdi->button(QStringLiteral("KP"));
    ASSERT_NE(kp, nullptr);
    EXPECT_TRUE(kp->isVisible());
    EXPECT_FALSE(mdi->button(QStringLiteral("PowerSaving"))->isVisible());
    EXPECT_FALSE(frmMDI::bChange);

    // A click on the check button toggles it before the command runs.
    kp->trigger();
    EXPECT_EQ(nKeyProtect, 1);
    EXPECT_TRUE(w->mKP->isChecked());
    EXPECT_TRUE(kp->isChecked());
    EXPECT_TRUE(showsPicture(kp, "KP_ON"));
    EXPECT_TRUE(frmMDI::bChange);

    const QString path = sample(QStringLiteral("kp.kvz"));
    ui->answerFile(path);
    mdi->Toolbar1_ButtonClick(ToolKey::Save);
    ASSERT_GE(readAll(path).size(), 14) << "nothing saved";
    EXPECT_EQ(readAll(path).at(13), '1');
    EXPECT_FALSE(frmMDI::bChange);

    // The menu item and Ctrl+K do the same.
    WindowDriver(w).choose("mKP");
    EXPECT_EQ(nKeyProtect, 0);
    EXPECT_FALSE(w->mKP->isChecked());
    EXPECT_FALSE(kp->isChecked());
    EXPECT_TRUE(showsPicture(kp, "KP_OFF"));
    EXPECT_TRUE(frmMDI::bChange);

    mdi->Toolbar1_ButtonClick(ToolKey::Save); // the known file, no dialog
    EXPECT_EQ(ui->fileRequests().size(), 1);
    ASSERT_GE(readAll(path).size(), 14) << "nothing saved";
    EXPECT_EQ(readAll(path).at(13), '0');
    EXPECT_EQ(shownIds(), (QStringList { "252", "252" }));

    // A window without power saving ignores its key; the command waiting
    // for the monitor window neither asks nor locks anything.
    ui->clear();
    for (ToolKey key : { ToolKey::PowerSaving, ToolKey::MonitorStart })
        mdi->Toolbar1_ButtonClick(key);
    EXPECT_TRUE(ui->messages().isEmpty());
    EXPECT_EQ(ui->modalCount(), 0);
    EXPECT_TRUE(w->isEnabled());
    EXPECT_TRUE(w->mSaveSetting->isEnabled());
    EXPECT_TRUE(mdi->button(QStringLiteral("Save"))->isEnabled());
    EXPECT_FALSE(frmMDI::bChange);
}

// Loaders restore key protection without marking a change; the picture
// and the ticks follow either way.
TEST_F(TimerCounterCommands, LoadersSetKeyProtectionWithoutMarkingAChange)
{
    frmModeSetting_J4* w = newWindow();
    QAction* kp = mdi->toolButton(ToolKey::KP);
    for (bool on : { true, true, false }) {
        w->fSetKeyProtect(on);
        EXPECT_EQ(nKeyProtect, on ? 1 : 0);
        EXPECT_EQ(w->mKP->isChecked(), on);
        EXPECT_EQ(kp->isChecked(), on);
        EXPECT_TRUE(showsPicture(kp, on ? "KP_ON" : "KP_OFF"));
        EXPECT_FALSE(frmMDI::bChange);
    }
    // Only a real change by the operator marks.
    w->fSetKeyProtect(false, true);
    EXPECT_FALSE(frmMDI::bChange);
    w->fSetKeyProtect(true, true);
    EXPECT_TRUE(frmMDI::bChange);
}

TEST_F(TimerCounterCommands, DialogsAndHelp)
{
    frmModeSetting_J4* w = newWindow();

    StatusBar1().setText(kPanelComm, QStringLiteral("stale"));
    bool commShown = false;
    ui->onModal([&](QDialog& d) {
        commShown = qobject_cast<frmCommSetup*>(&d) != nullptr;
        static_cast<frmCommSetup&>(d).cmdCancel_Click();
        return d.result();
    });
    WindowDriver(w).choose("mCommSetting");
    EXPECT_TRUE(commShown);
    EXPECT_EQ(StatusBar1().text(kPanelComm), QStringLiteral("COM1 , 9600 , N , 8 , 1"));

    QString aboutTitle;
    ui->onModal([&](QDialog& d) {
        auto* about = qobject_cast<frmAbout*>(&d);
        if (about)
            aboutTitle = about->windowTitle();
        return int(QDialog::Accepted);
    });
    WindowDriver(w).choose("mAbout");
    EXPECT_EQ(aboutTitle, QStringLiteral("About me"));

    w->mQDHelp_Click();
    EXPECT_EQ(platform::lastHelpRequest(), platform::joinPath(platform::programFolder(), QStringLiteral("Help_E.html")));
    EXPECT_FALSE(frmMDI::bChange);
}
