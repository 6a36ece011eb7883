// New and Open of the main window: what reaches a settings window and what
// is refused before any window opens.
#include "core/frmMDI.h"
#include "core/frmMacTypeSel.h"
#include "base/shared_state.h"
#include "editor_timer_counter/frmModeSetting_J4.h"
#include "platform/form.h"
#include "platform/ui_seam.h"
#include "support/child_process.h"
#include "support/window_test.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace varn;
using testsupport::writeBytes;

namespace {

class OpenTest : public testsupport::WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        makeSampleFolder();
    }
    QString file(const QString& name, const QByteArray& bytes) { return writeBytes(sample(name), bytes); }
};

QByteArray image(const char* head)
{
    QByteArray b(256, '0');
    b.replace(0, static_cast<int>(qstrlen(head)), head);
    return b;
}

} // namespace

TEST_F(OpenTest, RefusedFilesShowTheirMessageAndOpenNothing)
{
    const struct {
        const char* what;
        QByteArray bytes; // empty: no file at all
        const char* message;
    } cases[] = {
        { "missing file", QByteArray(), "The file doesn't exist!" },
        { "version 0200", image("0200020A"), "Wrong version !" },
        { "short file", image("0100020A").left(100), "Falied to open the file." },
        { "version not hexadecimal", image("01X0020A"), "Falied to open the file." },
        { "unknown model code", image("0100070A"), "Falied to open the file." },
        { "combined instrument, function 9", image("0100040A").replace(31, 1, "9"), "Falied to open the file." },
        // A third-series file opens in its own window (see the third
        // series' tests), but not one whose timer set value lacks the point
        // that its time range 0 puts in it: "0" where "." belongs.
        { "third series, damaged", image("0100010A"), "Falied to open the file." },
    };
    for (const auto& c : cases) {
        ui->clear();
        const QString path = c.bytes.isEmpty() ? home.filePath(QStringLiteral("Sample/none.kvz"))
                                               : file(QStringLiteral("t.kvz"), c.bytes);
        ui->answerFile(path);
        mdi->mOpen_Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(ui->texts(), QStringList { QString::fromUtf8(c.message) }) << c.what;
        EXPECT_EQ(StatusBar1().text(kPanelProgress), QStringLiteral("Failed to open the file!")) << c.what;
        EXPECT_EQ(frmModeSetting_J4::instance(), nullptr) << c.what;
        EXPECT_TRUE(mdi->mdiArea()->subWindowList().isEmpty()) << c.what;
        EXPECT_FALSE(bHasFileName) << c.what;
    }
    // The Open dialog starts in the Sample folder.
    ASSERT_FALSE(ui->fileRequests().isEmpty()) << "no file dialog";
    EXPECT_EQ(QDir(ui->fileRequests().constFirst().initialDir), QDir(home.filePath(QStringLiteral("Sample"))));
    EXPECT_EQ(ui->fileRequests().constFirst().title, QStringLiteral("Open"));
}

// Only a regular file is a settings file. A FIFO named *.kvz would hold
// Open up for ever, waiting for a writer; it, a folder and a device are
// refused at once with the message of a file that cannot be opened. The
// Opens run in a child process that is killed when it hangs.
TEST_F(OpenTest, AFileThatIsNotARegularFileIsRefusedAtOnce)
{
    const QString fifo = sample(QStringLiteral("fifo.kvz"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString folder = sample(QStringLiteral("folder.kvz"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString device = sample(QStringLiteral("device.kvz"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), device));

    const testsupport::ChildOutcome child = testsupport::runInChild([&] {
        QStringList seen;
        for (const QString& path : { fifo, folder, device }) {
            ui->clear();
            ui->answerFile(path);
            mdi->mOpen_Click();
            seen << QFileInfo(path).fileName() + QStringLiteral(": ") + ui->texts().join(QLatin1Char('|'))
                    + QStringLiteral(", ") + StatusBar1().text(kPanelProgress)
                    + (frmModeSetting_J4::instance() ? QStringLiteral(", a window") : QString());
        }
        return seen.join(QLatin1Char('\n')).toUtf8();
    }, 5000);
    ASSERT_TRUE(child.ranToItsEnd()) << child.describe().toStdString();
    EXPECT_EQ(QString::fromUtf8(child.output),
        QStringLiteral("fifo.kvz: Falied to open the file., Failed to open the file!\n"
                       "folder.kvz: Falied to open the file., Failed to open the file!\n"
                       "device.kvz: Falied to open the file., Failed to open the file!"));
}

TEST_F(OpenTest, GoodFilesOpenInTheTimerCounterWindowWithTheirFamilysFunctions)
{
    const struct {
        const char* head;
        char function;
        int loadForm;
        const char* model;
        bool timerItems, counterItems;
    } cases[] = {
        { "0100020A", '1', 2, "QD-Pro610 / 810 / 910", true, false },
        { "0100030A", '3', 3, "QD-Pro620 / 820 / 920", false, true },
        { "0100040A", '0', 4, "VARN - 3", true, true },
        { "01000400", '8', 4, "VARN - 3", true, true },
    };
    for (const auto& c : cases) {
        ui->clear();
        QByteArray bytes = image(c.head);
        bytes[31] = c.function;
        ui->answerFile(file(QStringLiteral("good.kvz"), bytes));
        mdi->mOpen_Click();
        frmModeSetting_J4* w = frmModeSetting_J4::instance();
        ASSERT_NE(w, nullptr) << c.head << ui->texts().join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(ui->messages().isEmpty()) << c.head;
        EXPECT_EQ(nFuncMode, c.function - '0') << c.head;
        EXPECT_EQ(frmMDI::nLoadForm, c.loadForm) << c.head;
        EXPECT_EQ(w->windowTitle(), QStringLiteral("good.kvz")) << c.head;
        EXPECT_EQ(StatusBar1().text(kPanelModel), QString::fromLatin1(c.model)) << c.head;
        EXPECT_EQ(StatusBar1().text(kPanelProgress), QStringLiteral("File is opened completed!")) << c.head;
        EXPECT_TRUE(bHasFileName);
        EXPECT_FALSE(frmMDI::bChange);
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(w->mFuncModeSelect[i]->isVisible(), i < 3 ? c.timerItems : c.counterItems) << c.head << i;
        for (ToolKey key : { ToolKey::Save, ToolKey::Download, ToolKey::MonitorStart, ToolKey::KP })
            EXPECT_TRUE(mdi->toolButton(key)->isVisible()) << fToolKeyName(key).toStdString();
        EXPECT_FALSE(mdi->toolButton(ToolKey::PowerSaving)->isVisible());
        w->unloadSilently();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(OpenTest, NewOpensTheCombinedInstrumentWithTheTimer)
{
    ui->onModal([](QDialog& d) {
        static_cast<frmMacTypeSel&>(d).OKButton_Click();
        return d.result();
    });
    mdi->mNew_Click();
    frmModeSetting_J4* w = frmModeSetting_J4::instance();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(nMacTypeCode, 1034);
    EXPECT_EQ(nFuncMode, 0);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Unknown01.kvz"));
    EXPECT_FALSE(frmMDI::bChange);
    EXPECT_FALSE(bHasFileName);
    EXPECT_EQ(StatusBar1().text(kPanelProgress), QStringLiteral("File is opened completed!"));
    for (int i = 0; i < 9; ++i)
        EXPECT_TRUE(w->mFuncModeSelect[i]->isVisible()) << i;

    // Cancelled, New changes nothing.
    w->unloadSilently();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ui->onModal([](QDialog& d) {
        static_cast<frmMacTypeSel&>(d).CancelButton_Click();
        return d.result();
    });
    mdi->mNew_Click();
    EXPECT_EQ(frmModeSetting_J4::instance(), nullptr);
}

// The main window names the program once and, while a settings window fills
// it, that window's caption: after New, after Open (also over an open
// window) and after Save As.
TEST_F(OpenTest, TheMainWindowsTitleFollowsTheSettingsWindowsCaption)
{
    EXPECT_EQ(mdi->windowTitle(), QStringLiteral("VARN SET"));
    ui->onModal([](QDialog& d) {
        static_cast<frmMacTypeSel&>(d).OKButton_Click();
        return d.result();
    });
    mdi->mNew_Click();
    EXPECT_EQ(mdi->windowTitle(), QStringLiteral("VARN SET - [Unknown01.kvz]"));

    QByteArray timer = image("0100020A");
    ui->answerFile(file(QStringLiteral("first.kvz"), timer));
    frmModeSetting_J4::instance()->mOpenSetting_Click(); // closes the window, then opens the file
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(mdi->windowTitle(), QStringLiteral("VARN SET - [first.kvz]"));

    ui->answerFile(file(QStringLiteral("second.kvz"), timer));
    mdi->mOpen_Click(); // over the open window
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(mdi->windowTitle(), QStringLiteral("VARN SET - [second.kvz]"));

    ui->clear();
    ui->answerFile(sample(QStringLiteral("third.kvz")));
    frmModeSetting_J4::instance()->mSaveAs_Click();
    EXPECT_EQ(mdi->windowTitle(), QStringLiteral("VARN SET - [third.kvz]"));
    // The file dialogs show the file type once.
    ASSERT_FALSE(ui->fileRequests().isEmpty()) << "no file dialog";
    EXPECT_EQ(platform::qtFilterFrom(ui->fileRequests().constFirst().filter), QStringLiteral("kvz(*.kvz)"));

    closeWindow();
    EXPECT_EQ(mdi->windowTitle(), QStringLiteral("VARN SET"));
}

// A main window smaller than a settings window's layout scrolls it, so the
// lower rows and the download picture can still be reached.
TEST_F(OpenTest, ASmallMainWindowScrollsTheSettingsWindow)
{
    frmModeSetting_J4* w = openWindow(1034, 0);
    mdi->resize(500, 400);
    QCoreApplication::processEvents();
    auto* frame = qobject_cast<platform::FormScrollFrame*>(platform::subWindowOf(w)->widget());
    ASSERT_NE(frame, nullptr);
    EXPECT_GE(w->height(), w->minimumHeight());
    EXPECT_TRUE(frame->verticalScrollBar()->isVisible());
    EXPECT_TRUE(frame->horizontalScrollBar()->isVisible());
    frame->ensureWidgetVisible(w->ImageDownload);
    EXPECT_TRUE(w->ImageDownload->visibleRegion().isEmpty() == false);
}

// A status text wider than its panel can still be read whole.
TEST_F(OpenTest, ALongStatusTextCanBeReadWhole)
{
    const QString hint = QStringLiteral("COM1 cannot be opened: the user needs the dialout group to use it");
    StatusBar1().setText(kPanelProgress, hint);
    EXPECT_EQ(mdi->statusPanel(kPanelProgress)->toolTip(), hint);
}
