// The platform layer: languages, serial-port mapping, list and caption
// controls, the lock of a window's controls, message boxes, opening
// regular files.
#include "platform/controls.h"
#include "platform/files.h"
#include "platform/form.h"
#include "platform/pictures.h"
#include "platform/serial_ports.h"
#include "platform/strings.h"
#include "platform/ui_seam.h"
#include "support/child_process.h"
#include "support/printers.h"
#include "support/program_state.h"
#include "support/window_driver.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDialog>
#include <QFile>
#include <QMainWindow>
#include <QFileInfo>
#include <QMenu>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace platform;

TEST(Strings, LocaleChoosesTheTable)
{
    const struct {
        const char* locale;
        Language lang;
    } cases[] = {
        { "zh_TW", Language::TraditionalChinese }, { "zh_HK.UTF-8", Language::TraditionalChinese },
        { "zh-Hant-TW", Language::TraditionalChinese }, { "zh_CN", Language::SimplifiedChinese },
        { "zh_SG", Language::SimplifiedChinese }, { "en_US", Language::English }, { "de_DE", Language::English },
        { "C", Language::English }, { "", Language::English },
    };
    for (const auto& c : cases)
        EXPECT_EQ(languageFromLocaleName(QString::fromLatin1(c.locale)), c.lang) << c.locale;
}

TEST(Strings, LoadsByNumberInTheChosenLanguage)
{
    EXPECT_EQ(LoadResString(127, Language::English), QStringLiteral("File(&F)"));
    EXPECT_EQ(LoadResString(127, Language::Neutral), QStringLiteral("File(&F)"));
    EXPECT_NE(LoadResString(127, Language::TraditionalChinese), LoadResString(127, Language::English));
    EXPECT_NE(LoadResString(127, Language::SimplifiedChinese), LoadResString(127, Language::TraditionalChinese));
    EXPECT_EQ(LoadResString(100), QString());
    EXPECT_EQ(LoadResString(355), QString());
    setLanguage(Language::SimplifiedChinese);
    EXPECT_EQ(systemLangId(), 2052);
    setLanguage(Language::TraditionalChinese);
    EXPECT_EQ(systemLangId(), 1028);
    setLanguage(Language::English);
    EXPECT_EQ(systemLangId(), 1033);
}

TEST(SerialPorts, ComPortsMapToUsbAdaptersFirstThenBuiltInPorts)
{
    const QString before = deviceDirectory();
    QTemporaryDir dir;
    for (const char* n : { "ttyS10", "ttyS2", "ttyS0", "ttyUSB1", "ttyUSB0", "ttyACM0", "tty1", "null" }) {
        QFile f(dir.filePath(QString::fromLatin1(n)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    setDeviceDirectory(dir.path());
    const QStringList expected = { dir.filePath("ttyACM0"), dir.filePath("ttyUSB0"), dir.filePath("ttyUSB1"),
        dir.filePath("ttyS0"), dir.filePath("ttyS2"), dir.filePath("ttyS10") };
    EXPECT_EQ(systemSerialDevices(), expected);
    EXPECT_EQ(comPortDevice(1), dir.filePath("ttyACM0"));
    EXPECT_EQ(comPortDevice(6), dir.filePath("ttyS10"));
    EXPECT_EQ(comPortDevice(7), QString());
    EXPECT_EQ(comPortDevice(0), QString());
    EXPECT_EQ(comPortDevice(17), QString());

    // An environment variable overrides a port; symlinks are resolved.
    ASSERT_TRUE(QFile::link(dir.filePath("ttyS2"), dir.filePath("mylink")));
    qputenv("VARNSET_COM5", dir.filePath("mylink").toLocal8Bit());
    EXPECT_EQ(comPortDevice(5), dir.filePath("mylink"));
    EXPECT_EQ(resolvedComPortDevice(5), QFileInfo(dir.filePath("ttyS2")).canonicalFilePath());
    qunsetenv("VARNSET_COM5");
    setDeviceDirectory(before);
}

TEST(Controls, ListPositionFromCodeRunsTheHandlerOnlyWhenItChanges)
{
    ListBox list;
    int clicks = 0;
    list.onClick = [&] { ++clicks; };
    list.fill({ QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c") });
    EXPECT_EQ(list.listIndex(), -1);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(list.setListIndex(1));
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(list.setListIndex(1));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(list.setListIndex(3));
    EXPECT_EQ(list.listIndex(), 1);
    list.fill({ QStringLiteral("x") });
    EXPECT_EQ(list.listIndex(), -1);
    EXPECT_EQ(clicks, 1);
    list.addEntry(QStringLiteral("y"));
    EXPECT_EQ(list.listIndex(), -1);
    EXPECT_EQ(clicks, 1);
}

// The operator's pick runs the list's handler exactly once, whether it
// moves the list to another entry or picks the entry already chosen; a
// change that the program made just before does not stand in for it.
TEST(Controls, EveryPickOfTheOperatorRunsTheHandlerOnce)
{
    using By = testsupport::WindowDriver::PickBy;
    QWidget window;
    auto* list = new ListBox(&window);
    list->setObjectName(QStringLiteral("cboTest"));
    list->fill({ QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c") });
    window.show();
    int clicks = 0;
    list->onClick = [&] { ++clicks; };
    ASSERT_TRUE(list->setListIndex(1));
    const testsupport::WindowDriver win(&window);
    const struct {
        const char* what;
        int entry;
        By by;
    } picks[] = {
        { "the entry already chosen, clicked", 1, By::Mouse },
        { "another entry, clicked", 2, By::Mouse },
        { "the entry already chosen, Enter", 2, By::Key },
        { "another entry, Enter", 0, By::Key },
    };
    for (const auto& p : picks) {
        clicks = 0;
        ASSERT_TRUE(win.pickAt(QStringLiteral("cboTest"), p.entry, p.by)) << p.what;
        EXPECT_EQ(list->listIndex(), p.entry) << p.what;
        EXPECT_EQ(clicks, 1) << p.what;
    }
    // The program moves the list, then the operator picks that entry.
    ASSERT_TRUE(list->setListIndex(1));
    clicks = 0;
    ASSERT_TRUE(win.pickAt(QStringLiteral("cboTest"), 1));
    EXPECT_EQ(clicks, 1);
    // Arrow keys on the closed list: a step runs the handler once; at the
    // end of the list there is no step and no run.
    clicks = 0;
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(list->listIndex(), 2);
    EXPECT_EQ(clicks, 1);
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(list->listIndex(), 2);
    EXPECT_EQ(clicks, 1);
    // The program's own setting of the entry already chosen runs nothing.
    clicks = 0;
    ASSERT_TRUE(list->setListIndex(2));
    EXPECT_EQ(clicks, 0);
}

TEST(Controls, CaptionChangeFromCodeRunsItsHandler)
{
    Caption c(QStringLiteral("0"));
    int changes = 0;
    c.onChange = [&] { ++changes; };
    c.setCaption(QStringLiteral("0"));
    EXPECT_EQ(changes, 0);
    c.setCaption(QStringLiteral("1"));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(c.caption(), QStringLiteral("1"));
}

TEST(Controls, LockingAWindowReachesMenusButNotOtherWindows)
{
    Form form;
    QMenu* menu = form.addMenu(QStringLiteral("File"));
    QAction* item = menu->addAction(QStringLiteral("Open"));
    item->setVisible(false);
    auto* list = new ListBox(&form);
    auto* child = new Form(&form);
    auto* inner = new ListBox(child);
    list->setEnabled(false);
    setAllControlsEnabled(&form, false);
    EXPECT_FALSE(item->isEnabled());
    EXPECT_FALSE(list->isEnabled());
    EXPECT_TRUE(inner->isEnabled());
    setAllControlsEnabled(&form, true);
    EXPECT_TRUE(list->isEnabled());
    // A hidden item stays hidden; shown again, it is enabled.
    EXPECT_FALSE(item->isVisible());
    item->setVisible(true);
    EXPECT_TRUE(item->isEnabled());
}

TEST(Pictures, ToolbarPicturesAreOurOwnAndFoundWithoutRegardToCase)
{
    for (const char* key : { "KP_OFF", "New", "Open", "KP_ON", "Save", "Upload", "PS_ON", "PS_OFF", "Download",
             "MonitorStart" }) {
        const QPixmap pm = LoadResPicture(QString::fromLatin1(key));
        ASSERT_FALSE(pm.isNull()) << key;
        EXPECT_EQ(pm.size(), QSize(32, 32)) << key;
    }
    EXPECT_FALSE(LoadResPicture(QStringLiteral("kp_on")).isNull());
    EXPECT_TRUE(LoadResPicture(QStringLiteral("NO_SUCH_PICTURE")).isNull());
}

// A message box shows its whole title, however short its text: as wide as
// the title in the title bar's bold type, with room beside it for the
// window's icon and its minimise, maximise and close buttons.
TEST(MessageBoxes, EveryBoxIsWideEnoughForItsWholeTitle)
{
    QFont titleFont = QApplication::font("QMdiSubWindowTitleBar");
    titleFont.setBold(true);
    constexpr int kDecorations = 4 * 24;
    for (const char* title : { "Error", "Compare", "Save", "Search", "Upload", "Download", "VARN SET" }) {
        int width = 0;
        QString shownTitle;
        QTimer::singleShot(0, [&] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                width = box->width();
                shownTitle = box->windowTitle();
                box->close();
            }
        });
        realUiSeam().message(QStringLiteral("OK"), QString::fromLatin1(title), MsgIcon::Exclamation, MsgButtons::Ok);
        EXPECT_EQ(shownTitle, QString::fromLatin1(title));
        EXPECT_GE(width, QFontMetrics(titleFont).horizontalAdvance(QString::fromLatin1(title)) + kDecorations) << title;
    }
}

// Every box is centred on the main window. The save question that follows
// the exit question comes up while no window is active at all, and a box
// without a parent would be centred on the screen instead. Over a modal
// dialog a box stays that dialog's child, so that it stacks above it, but
// it is still centred on the main window, not on the dialog.
class BoxPlacement : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The main window well away from the middle of the screen.
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        main.setGeometry(screen.left() + 20, screen.top() + 30, screen.width() / 2, screen.height() / 2);
        main.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
        ASSERT_GT((main.geometry().center() - screen.center()).manhattanLength(), 100);
    }

    void TearDown() override { QApplication::setActiveWindow(nullptr); }

    struct Shown {
        QRect geometry;
        QWidget* parent = nullptr;
    };

    // Puts up a box through the real seam and notes where it showed.
    static Shown showBox()
    {
        Shown shown;
        QTimer::singleShot(0, [&] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                shown.geometry = box->geometry();
                shown.parent = box->parentWidget();
                box->close();
            }
        });
        realUiSeam().message(QStringLiteral("The settings have changed, do you want to save them ?"),
                             QStringLiteral("VARN SET"), MsgIcon::Question, MsgButtons::YesNoCancel);
        return shown;
    }

    QMainWindow main;
};

TEST_F(BoxPlacement, EveryBoxIsCentredOnTheMainWindow)
{
    struct Case {
        const char* name;
        bool modalDialogUp;
    };
    for (const Case& c : { Case { "no window active", false }, Case { "over a modal dialog", true } }) {
        SCOPED_TRACE(c.name);
        // A modal dialog of its own size, somewhere else than the middle
        // of the main window.
        QDialog dialog(&main);
        if (c.modalDialogUp) {
            dialog.setWindowModality(Qt::ApplicationModal);
            dialog.setGeometry(main.geometry().right() + 10, main.geometry().bottom() - 50, 200, 150);
            dialog.show();
        }
        QApplication::setActiveWindow(nullptr);

        const Shown shown = showBox();
        ASSERT_TRUE(shown.geometry.isValid());
        EXPECT_LE((shown.geometry.center() - main.geometry().center()).manhattanLength(), 4)
            << "box at " << shown.geometry.center().x() << "," << shown.geometry.center().y() << ", main window at "
            << main.geometry().center().x() << "," << main.geometry().center().y();
        EXPECT_EQ(shown.parent, c.modalDialogUp ? static_cast<QWidget*>(&dialog) : &main);
    }
}

// A file dialog asked for while no window is active still belongs to the
// main window, rather than coming up on its own without a parent.
TEST_F(BoxPlacement, AFileDialogWithNoWindowActiveBelongsToTheMainWindow)
{
    QApplication::setActiveWindow(nullptr);
    QWidget* parent = nullptr;
    bool shown = false;
    QTimer::singleShot(0, [&] {
        if (QWidget* dlg = QApplication::activeModalWidget()) {
            shown = true;
            parent = dlg->parentWidget();
            dlg->close();
        }
    });
    FileDialogRequest request;
    request.title = QStringLiteral("Open");
    request.filter = QStringLiteral("kvz(*.kvz)|*.kvz");
    request.initialDir = QDir::tempPath();
    EXPECT_EQ(realUiSeam().fileDialog(request).outcome, FileDialogResult::Outcome::Cancelled);
    ASSERT_TRUE(shown);
    EXPECT_EQ(parent, &main);
}

// The texts on the buttons of the modal window that `show` puts up, in
// sorted order; the window is closed at once, as by its close button.
static QStringList buttonsShownBy(const std::function<void()>& show)
{
    QStringList texts;
    QTimer::singleShot(0, [&texts] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            for (const QAbstractButton* b : modal->findChildren<QAbstractButton*>())
                if (b->isVisible() && !b->text().isEmpty())
                    texts << b->text();
            modal->close();
        }
    });
    show();
    texts.sort();
    return texts;
}

static QStringList yesNoCancelBoxButtons()
{
    return buttonsShownBy([] {
        realUiSeam().message(QStringLiteral("?"), QStringLiteral("VARN SET"), MsgIcon::Question,
            MsgButtons::YesNoCancel);
    });
}

// Qt's own texts follow the language of the program's own: the standard
// buttons of a message box and the buttons of the file dialogs.
TEST(QtTexts, MessageBoxesAndFileDialogsSpeakTheProgramsLanguage)
{
    // Each list in sorted order, as the buttons are read.
    const struct {
        Language lang;
        QStringList yesNoCancel, ok, open, save;
    } cases[] = {
        { Language::English, { "&No", "&Yes", "Cancel" }, { "OK" }, { "&Open", "Cancel" }, { "&Save", "Cancel" } },
        { Language::TraditionalChinese, { "取消", "否(&N)", "是(&Y)" }, { "確定" }, { "取消", "開啟(&O)" },
            { "儲存(&S)", "取消" } },
        { Language::SimplifiedChinese, { "取消", "否(&N)", "是(&Y)" }, { "确定" }, { "取消", "打开(&O)" },
            { "保存(&S)", "取消" } },
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const auto& c : cases) {
        setLanguage(c.lang);
        SCOPED_TRACE(int(c.lang));
        EXPECT_EQ(yesNoCancelBoxButtons(), c.yesNoCancel);
        EXPECT_EQ(buttonsShownBy([] {
            realUiSeam().message(QStringLiteral("!"), QStringLiteral("Error"), MsgIcon::Exclamation, MsgButtons::Ok);
        }),
            c.ok);
        for (const FileDialogMode mode : { FileDialogMode::Open, FileDialogMode::Save }) {
            FileDialogRequest request;
            request.mode = mode;
            request.title = QStringLiteral("kvz");
            request.filter = QStringLiteral("kvz(*.kvz)|*.kvz");
            request.initialDir = dir.path();
            const QStringList shown = buttonsShownBy([&] { realUiSeam().fileDialog(request); });
            // The dialog's other buttons are pictures without text.
            EXPECT_EQ(shown, mode == FileDialogMode::Open ? c.open : c.save);
        }
    }
    setLanguage(Language::English);
}

// Without Qt's catalogue of the language, Qt's texts stay English and the
// rest goes on: the program's texts are its own.
TEST(QtTexts, WithoutTheCatalogueQtsTextsStayEnglish)
{
    EXPECT_EQ(qtCatalogueName(Language::English), QString());
    EXPECT_EQ(qtCatalogueName(Language::TraditionalChinese), QStringLiteral("qtbase_zh_TW"));
    EXPECT_EQ(qtCatalogueName(Language::SimplifiedChinese), QStringLiteral("qtbase_zh_CN"));
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    setLanguage(Language::TraditionalChinese);
    ASSERT_EQ(yesNoCancelBoxButtons(), (QStringList { "取消", "否(&N)", "是(&Y)" }));
    EXPECT_FALSE(installQtTexts(empty.path()));
    EXPECT_EQ(yesNoCancelBoxButtons(), (QStringList { "&No", "&Yes", "Cancel" }));
    EXPECT_EQ(language(), Language::TraditionalChinese);
    EXPECT_EQ(LoadResString(127), LoadResString(127, Language::TraditionalChinese));
    setLanguage(Language::English);
}

// A regular file opens for reading and for writing, and what comes back is
// an ordinary descriptor: blocking, so that a file system which honours
// O_NONBLOCK cannot answer a read or a write with EAGAIN, and closed on exec.
TEST(RegularFiles, ARegularFileOpensWithADescriptorThatBlocks)
{
    QTemporaryDir dir;
    const QString old = dir.filePath(QStringLiteral("old.kvz"));
    QFile f(old);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("old bytes");
    f.close();

    const struct {
        const char* name;
        int flags;
        qint64 sizeAfter; // -1: not created
    } cases[] = {
        { "old.kvz", O_RDONLY, 9 },
        { "old.kvz", O_WRONLY, 9 },
        { "old.kvz", O_WRONLY | O_CREAT | O_TRUNC, 0 },
        { "new.txt", O_WRONLY | O_CREAT | O_TRUNC, 0 },
        { "none.kvz", O_RDONLY, -1 },
    };
    for (const auto& c : cases) {
        const QString path = dir.filePath(QString::fromLatin1(c.name));
        const int fd = openRegularFile(path, c.flags);
        EXPECT_EQ(fd >= 0, c.sizeAfter >= 0) << c.name << ' ' << c.flags;
        if (fd >= 0) {
            EXPECT_EQ(::fcntl(fd, F_GETFL) & O_NONBLOCK, 0) << c.name << ' ' << c.flags;
            EXPECT_NE(::fcntl(fd, F_GETFD) & FD_CLOEXEC, 0) << c.name << ' ' << c.flags;
            EXPECT_EQ(::fcntl(fd, F_GETFL) & O_ACCMODE, c.flags & O_ACCMODE) << c.name << ' ' << c.flags;
            ::close(fd);
        }
        EXPECT_EQ(QFileInfo(path).exists() ? QFileInfo(path).size() : -1, c.sizeAfter) << c.name << ' ' << c.flags;
    }
}

// A FIFO, a folder or a device is refused at once, for reading and for
// writing, whether or not the FIFO has a reader; nothing is emptied or
// created on the way. A child process tries them, so an open that blocks
// fails the test instead of hanging the run.
TEST(RegularFiles, WhatIsNotARegularFileIsRefusedAtOnce)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("fifo.txt"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString folder = dir.filePath(QStringLiteral("folder.txt"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString device = dir.filePath(QStringLiteral("device.txt"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), device));

    const testsupport::ChildOutcome child = testsupport::runInChild([&] {
        QStringList seen;
        const auto tryOpen = [&](const char* what, const QString& path, int flags) {
            const int fd = openRegularFile(path, flags);
            seen << QString::fromLatin1(what) + (fd < 0 ? QStringLiteral(": refused") : QStringLiteral(": opened"));
            if (fd >= 0)
                ::close(fd);
        };
        const int write = O_WRONLY | O_CREAT | O_TRUNC;
        tryOpen("fifo read", fifo, O_RDONLY);
        tryOpen("fifo write", fifo, write);
        const int reader = ::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK);
        tryOpen("fifo write with a reader", fifo, write);
        ::close(reader);
        tryOpen("folder read", folder, O_RDONLY);
        tryOpen("folder write", folder, write);
        tryOpen("device read", device, O_RDONLY);
        tryOpen("device write", device, write);
        // Nothing was replaced or added.
        struct stat st {};
        seen << (::stat(QFile::encodeName(fifo).constData(), &st) == 0 && S_ISFIFO(st.st_mode)
                ? QStringLiteral("still a FIFO")
                : QStringLiteral("no FIFO"));
        seen << (QFileInfo(folder).isDir() ? QStringLiteral("still a folder") : QStringLiteral("no folder"));
        seen << QDir(dir.path())
                    .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System)
                    .join(QLatin1Char(' '));
        return seen.join(QLatin1Char('\n')).toUtf8();
    }, 5000);
    ASSERT_TRUE(child.ranToItsEnd()) << child.describe().toStdString();
    EXPECT_EQ(QString::fromUtf8(child.output),
        QStringLiteral("fifo read: refused\nfifo write: refused\nfifo write with a reader: refused\n"
                       "folder read: refused\nfolder write: refused\ndevice read: refused\ndevice write: refused\n"
                       "still a FIFO\nstill a folder\ndevice.txt fifo.txt folder.txt"));
}
