// Settings files: the name check, Save As with its overwrite question, the
// atomic write, reading, the log-file choice, and where an image is routed.
#include "base/errors.h"
#include "base/savefile_all.h"
#include "platform/form.h"
#include "editor_common/settings_routing.h"
#include "editor_timer_counter/timer_counter_family.h"
#include "base/shared_state.h"
#include "platform/folders.h"
#include "support/child_process.h"
#include "support/scripted_ui.h"
#include "support/sim_port.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace varn;

namespace {

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

SettingsImage imageOf(const QByteArray& head)
{
    SettingsImage img;
    img.fill('0');
    for (int i = 0; i < head.size() && i < kSettingImageSize; ++i)
        img[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(head.at(i));
    return img;
}

QByteArray bytesOf(const SettingsImage& img)
{
    return QByteArray(reinterpret_cast<const char*>(img.data()), kSettingImageSize);
}

struct FilesTest : ::testing::Test {
    testsupport::CleanState clean;
    testsupport::ScriptedUi ui;
    QTemporaryDir home;
    platform::Form window; // the window whose file the settings become

    void SetUp() override { platform::setProgramFolder(home.path()); }
    void TearDown() override { platform::setProgramFolder(QString()); }
    QString sample(const QString& name) const { return home.filePath(QStringLiteral("Sample/") + name); }
};

} // namespace

TEST(FileNames, NameCheck)
{
    const struct {
        const char* name;
        bool ok;
    } cases[] = {
        { "abc", true }, { "my.file", true }, { "a b", true }, { " abc ", true }, { "設定", true }, { "", false },
        { "   ", false }, { ".abc", false }, { "abc.", false }, { "a{b}", false }, { "a/b", false }, { "a\\b", false },
        { "a:b", false }, { "a*b", false }, { "a?b", false }, { "a<b", false }, { "a|b", false }, { "a;b", false },
        { "a[b", false }, { "a~b", false }, { "a!b", false }, { "a@b", false }, { "a#b", false }, { "a%b", false },
        { "a^b", false }, { "a(b", false }, { "a=b", false }, { "a+b", false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(fIsValidFileName(QString::fromUtf8(c.name)), c.ok) << c.name;
}

TEST_F(FilesTest, SaveAsChecksTheNameAndAddsTheExtension)
{
    const SettingsImage img = imageOf("0100040A");
    const struct {
        const char* typed;
        int code;
        const char* written; // file expected afterwards, "" for none
    } cases[] = {
        { "abc.kvz", 0, "abc.kvz" },
        { "settings", 0, "settings.kvz" },
        { "abc", 0, "abc.kvz" },
        { "my.file.kvz", 0, "my.file.kvz" },
        { "a{b}.kvz", 16, "" },
        { ".kvz", 16, "" },
        { "abcd.KVZ", 0, "abcd.KVZ" },
    };
    for (const auto& c : cases) {
        ui.answerFile(sample(QString::fromUtf8(c.typed)));
        nErrCode = -1;
        EXPECT_EQ(fSaveFileAs(img, &window), c.code) << c.typed;
        EXPECT_EQ(nErrCode, c.code) << c.typed;
        if (*c.written) {
            EXPECT_EQ(readAll(sample(QString::fromUtf8(c.written))), bytesOf(img)) << c.typed;
            EXPECT_EQ(window.windowTitle(), QString::fromUtf8(c.written));
            EXPECT_EQ(window.sFileName, sample(QString::fromUtf8(c.written)));
            EXPECT_FALSE(bSaveCancelled);
        }
    }
    // The dialog opened on the Sample folder with the settings filter.
    ASSERT_FALSE(ui.fileRequests().isEmpty());
    EXPECT_EQ(ui.fileRequests()[0].title, QStringLiteral("Save As"));
    EXPECT_EQ(ui.fileRequests()[0].filter, QStringLiteral("kvz(*.kvz)|*.kvz"));
    EXPECT_EQ(QDir(ui.fileRequests()[0].initialDir), QDir(home.filePath(QStringLiteral("Sample"))));
}

TEST_F(FilesTest, TheOverwriteQuestionDecides)
{
    QDir().mkpath(home.filePath(QStringLiteral("Sample")));
    const QByteArray old(300, 'x');
    writeBytes(sample(QStringLiteral("old.kvz")), old);
    const SettingsImage img = imageOf("0100020A");

    ui.answerFile(sample(QStringLiteral("old.kvz")));
    ui.answer(platform::MsgResult::Cancel);
    EXPECT_EQ(fSaveFileAs(img, &window), 0);
    EXPECT_TRUE(bSaveCancelled);
    EXPECT_EQ(readAll(sample(QStringLiteral("old.kvz"))), old);
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_EQ(ui.messages()[0].text, QStringLiteral("The file exists. Do you want to replace it ?"));
    EXPECT_EQ(ui.messages()[0].title, QStringLiteral("Save"));
    EXPECT_EQ(ui.messages()[0].buttons, platform::MsgButtons::OkCancel);
    EXPECT_EQ(window.sFileName, QString());

    ui.answerFile(sample(QStringLiteral("old.kvz")));
    ui.answer(platform::MsgResult::Ok);
    EXPECT_EQ(fSaveFileAs(img, &window), 0);
    EXPECT_FALSE(bSaveCancelled);
    EXPECT_EQ(readAll(sample(QStringLiteral("old.kvz"))), bytesOf(img)); // a longer file is replaced whole

    ui.cancelFile();
    EXPECT_EQ(fSaveFileAs(img, &window), 0);
    EXPECT_TRUE(bSaveCancelled);
}

TEST_F(FilesTest, AFailedSaveLeavesTheOldFileWhole)
{
    QDir().mkpath(home.filePath(QStringLiteral("Sample")));
    const QByteArray old = bytesOf(imageOf("0100030A1234"));
    const QString path = sample(QStringLiteral("keep.kvz"));
    writeBytes(path, old);
    window.sFileName = path;

    // A write that dies half-way.
    fSetFileWriteFn([](QIODevice& f, const char* data, qint64 size) -> qint64 { return f.write(data, size / 2); });
    EXPECT_EQ(fWriteFile(path, imageOf("0100020A"), &window), 15);
    fSetFileWriteFn(nullptr);
    EXPECT_EQ(readAll(path), old);
    EXPECT_FALSE(bHasFileName);

    // A folder nobody can write in (not even root).
    ui.answerFile(QStringLiteral("/proc/varnset-test.kvz"));
    EXPECT_EQ(fSaveFileAs(imageOf("0100020A"), &window), 15);
    EXPECT_EQ(nErrCode, 15);
    EXPECT_EQ(window.sFileName, path);
}

// A Sample folder that cannot be made (a file has its name) fails Save As
// before the dialog, with the code a failed write leaves.
TEST_F(FilesTest, SaveAsWithoutASampleFolderFailsWith15)
{
    writeBytes(home.filePath(QStringLiteral("Sample")), "not a folder");
    nErrCode = 0;
    EXPECT_EQ(fSaveFileAs(imageOf("0100020A"), &window), 15);
    EXPECT_EQ(nErrCode, 15);
    EXPECT_TRUE(ui.fileRequests().isEmpty());
    EXPECT_EQ(window.sFileName, QString());
}

// Save writes a new file and renames it over the old name, never opening
// what has that name: a FIFO there is replaced by the settings file rather
// than waited on, and a folder there fails the save. A child process saves,
// so a save that blocks fails the test instead of hanging the run.
TEST_F(FilesTest, SavingOverWhatIsNotARegularFileNeverBlocks)
{
    QDir().mkpath(home.filePath(QStringLiteral("Sample")));
    const QString fifos[2] = { sample(QStringLiteral("save.kvz")), sample(QStringLiteral("saveas.kvz")) };
    for (const QString& fifo : fifos)
        ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString taken = sample(QStringLiteral("taken.kvz"));
    ASSERT_TRUE(QDir().mkpath(taken));
    const SettingsImage img = imageOf("0100020A");

    const testsupport::ChildOutcome child = testsupport::runInChild([&] {
        // Save, then Save As (its overwrite question answered OK), each
        // with the code it returns and the one it leaves in nErrCode.
        QList<int> codes;
        codes << fWriteFile(fifos[0], img, &window) << nErrCode;
        ui.answerFile(fifos[1]);
        codes << fSaveFileAs(img, &window) << nErrCode;
        codes << fWriteFile(taken, img, &window) << nErrCode;
        ui.answerFile(taken);
        codes << fSaveFileAs(img, &window) << nErrCode;
        QByteArray out;
        for (int code : codes)
            out += QByteArray::number(code) + ' ';
        // What each name holds afterwards.
        for (const QString& fifo : fifos)
            out += '\n' + QFile::encodeName(QFileInfo(fifo).fileName())
                + (QFileInfo(fifo).isFile() ? ": a file of " + readAll(fifo).toHex() : QByteArray(": no file"));
        return out + (QFileInfo(taken).isDir() ? "\ntaken.kvz: a folder" : "\ntaken.kvz: no folder");
    }, 5000);
    ASSERT_TRUE(child.ranToItsEnd()) << child.describe().toStdString();
    const QByteArray saved = bytesOf(img).toHex();
    EXPECT_EQ(child.output,
        "0 0 0 0 15 15 15 15 \nsave.kvz: a file of " + saved + "\nsaveas.kvz: a file of " + saved
            + "\ntaken.kvz: a folder");
}

// A full disk takes the bytes into the page cache or a buffer and refuses
// them only when they are pushed out. A child process whose files may not
// grow past 100 bytes (and which is not killed for trying) saves over an
// existing file and to a new name: both saves fail, the old file keeps every
// byte and nothing else is left in the folder.
TEST_F(FilesTest, ASaveTheDiskCannotHoldFailsAndLeavesTheOldFileWhole)
{
    const QDir folder(home.filePath(QStringLiteral("Sample")));
    QDir().mkpath(folder.path());
    const QByteArray old = bytesOf(imageOf("0100030A1234"));
    const QString path = sample(QStringLiteral("keep.kvz"));
    writeBytes(path, old);
    window.sFileName = path;
    ui.answerFile(sample(QStringLiteral("new.kvz")));

    const testsupport::ChildOutcome child = testsupport::runInChild([&] {
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit { 100, 100 };
        setrlimit(RLIMIT_FSIZE, &limit);
        // Save, then Save As to a new name; then what the folder holds.
        const int save = fWriteFile(path, imageOf("0100020A"), &window);
        const int saveAs = fSaveFileAs(imageOf("0100020A"), &window);
        return QByteArray::number(save) + ' ' + QByteArray::number(saveAs) + '\n'
            + folder.entryList(QDir::Files | QDir::Hidden).join(QLatin1Char(' ')).toUtf8() + '\n'
            + readAll(path).toHex();
    });
    ASSERT_TRUE(child.ranToItsEnd()) << child.describe().toStdString();
    EXPECT_EQ(child.output, "15 15\nkeep.kvz\n" + old.toHex());

    // With room the same save goes through.
    EXPECT_EQ(fWriteFile(path, imageOf("0100020A"), &window), 0);
    EXPECT_EQ(readAll(path), bytesOf(imageOf("0100020A")));
}

TEST_F(FilesTest, ReadingTakesAWholeImage)
{
    QDir().mkpath(home.filePath(QStringLiteral("Sample")));
    EXPECT_EQ(fReadFile(sample(QStringLiteral("missing.kvz"))), 17);

    const QByteArray full = bytesOf(imageOf("0100040A"));
    writeBytes(sample(QStringLiteral("long.kvz")), full + QByteArray(44, 'z'));
    EXPECT_EQ(fReadFile(sample(QStringLiteral("long.kvz"))), 0);
    EXPECT_EQ(bytesOf(nSettingImage), full);

    for (int size : { 0, 3, 100, 255 }) {
        writeBytes(sample(QStringLiteral("short.kvz")), full.left(size));
        EXPECT_EQ(fReadFile(sample(QStringLiteral("short.kvz"))), 18) << size;
    }
    EXPECT_EQ(fReadFile(home.path()), 18); // a folder
}

TEST_F(FilesTest, LogFileChoice)
{
    QString path;
    ui.answerFile(home.filePath(QStringLiteral("Log/logfile")));
    EXPECT_EQ(fSelectLogFile(path), 0);
    EXPECT_EQ(path, home.filePath(QStringLiteral("Log/logfile.txt")));
    EXPECT_FALSE(bSaveCancelled);
    EXPECT_TRUE(QDir(home.filePath(QStringLiteral("Log"))).exists());
    ASSERT_FALSE(ui.fileRequests().isEmpty());
    EXPECT_EQ(ui.fileRequests()[0].fileName, QStringLiteral("logfile"));
    EXPECT_EQ(ui.fileRequests()[0].filter, QStringLiteral("log file(*.txt)|*.txt"));
    EXPECT_FALSE(QFile::exists(path)); // nothing is written here

    ui.answerFile(home.filePath(QStringLiteral("Log/bad;name.txt")));
    EXPECT_EQ(fSelectLogFile(path), 16);
    ui.cancelFile();
    EXPECT_EQ(fSelectLogFile(path), 0);
    EXPECT_TRUE(bSaveCancelled);
}

// The envelope picks the family; the timer/counter family picks the set of
// its window by the model code and, for "VARN - 3", by the function digit.
TEST(ImageRouting, OpenedFilesGoToTheirFamilysLoader)
{
    enum class Loader { None, ThirdSeries, TimerSet, CounterSet };
    const struct {
        const char* head;
        char digit;
        int code;
        Loader loader;
        int model;
    } cases[] = {
        { "0100010A", '0', 0, Loader::ThirdSeries, 266 },
        { "0100020A", '0', 0, Loader::TimerSet, 522 },
        { "0100030A", '5', 0, Loader::CounterSet, 778 },
        { "0100040A", '2', 0, Loader::TimerSet, 1034 },
        { "0100040A", '3', 0, Loader::CounterSet, 1034 },
        { "0100040A", 'x', 0, Loader::TimerSet, 1034 }, // no digit counts as 0
        { "01000200", '0', 0, Loader::TimerSet, 522 },  // bytes 6..7 not examined
        { "0100040A", '9', 18, Loader::None, 1034 },
        { "0200020A", '0', 19, Loader::None, 0 },
        { "0G00020A", '0', 18, Loader::None, 0 },
        { "0100050A", '0', 18, Loader::None, 0 },
        { "0100000A", '0', 18, Loader::None, 0 },
        { "\xff\xff\xff\xff", '0', 18, Loader::None, 0 },
    };
    for (const auto& c : cases) {
        SettingsImage img = imageOf(c.head);
        img[31] = static_cast<std::uint8_t>(c.digit);
        const ImageEnvelope env = fCheckImageEnvelope(img);
        EXPECT_EQ(env.macTypeCode, c.model) << c.head;
        Loader loader = Loader::None;
        int code = env.code;
        if (code == 0 && env.macTypeCode == 266) {
            loader = Loader::ThirdSeries;
        } else if (code == 0) {
            ASSERT_EQ(fFamilyForModelCode(env.macTypeCode), &fTimerCounterFamily()) << c.head;
            const TimerCounterSet set = fImageSet(img, env.macTypeCode);
            loader = set == TimerCounterSet::Timer ? Loader::TimerSet
                : set == TimerCounterSet::Counter  ? Loader::CounterSet
                                                   : Loader::None;
            if (loader == Loader::None)
                code = kErrOpenFile;
        }
        EXPECT_EQ(code, c.code) << c.head << c.digit;
        EXPECT_EQ(loader, c.loader) << c.head << c.digit;
    }
}

TEST(ImageRouting, UploadedRecordsGoByTheReportedFamily)
{
    SettingsImage rec = imageOf("01000400");
    rec[31] = '5';
    EXPECT_EQ(fImageSet(rec, fModelCodeOfUploadFamily(QStringLiteral("J6"))), TimerCounterSet::Counter);
    rec[31] = '1';
    EXPECT_EQ(fImageSet(rec, fModelCodeOfUploadFamily(QStringLiteral("J6"))), TimerCounterSet::Timer);
    EXPECT_EQ(fModelCodeOfUploadFamily(QStringLiteral("J8")), 266);
    EXPECT_EQ(fModelCodeOfUploadFamily(QStringLiteral("J2")), 522);
    EXPECT_EQ(fModelCodeOfUploadFamily(QStringLiteral("J4")), 778);
    EXPECT_EQ(fModelCodeOfUploadFamily(QString()), 0);
    EXPECT_EQ(fModelCodeOfUploadFamily(QStringLiteral("j4")), 0);
    EXPECT_EQ(fFamilyForModelCode(0), nullptr);
}

TEST(ImageRouting, WritersPutTheEnvelopeInFront)
{
    for (const auto& [model, text] : { std::pair { 266, "0100010A" }, { 522, "0100020A" }, { 778, "0100030A" },
             { 1034, "0100040A" } }) {
        SettingsImage img;
        img.fill('0');
        fWriteImageEnvelope(img, model);
        EXPECT_EQ(bytesOf(img).left(8), QByteArray(text));
        EXPECT_EQ(fCheckImageEnvelope(img).macTypeCode, model);
    }
}
