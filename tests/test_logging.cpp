// The monitor's text log without its window: the lines, the interval the
// operator types, the log clock's count and the file writer's failures.
#include "monitor/logging.h"
#include "support/file_size_limit.h"
#include "support/printers.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <QTime>
#include <gtest/gtest.h>

using namespace varn;

namespace {

const QDateTime kJuly4(QDate(2025, 7, 4), QTime(9, 5, 3));

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

} // namespace

TEST(LogLine, HoldsTheTimeTheDelimiterAndThePanelsTexts)
{
    struct Case {
        int delimiter;
        bool logErrors, pollFailed;
        std::array<QString, 2> texts;
        const char* line;
    };
    const Case cases[] = {
        { 1, false, false, { "-123.45", "" }, "7/4/2025 09:05:03,-123.45\r\n" },
        { 1, true, true, { "-123.45", "" }, "7/4/2025 09:05:03,Error!\r\n" },
        // Without error lines a failed poll logs the last texts again.
        { 1, false, true, { "-123.45", "" }, "7/4/2025 09:05:03,-123.45\r\n" },
        { 1, true, false, { " 0012.50", " 000300" }, "7/4/2025 09:05:03, 0012.50, 000300\r\n" },
        { 0, false, false, { " 0012.50", " 000300" }, "7/4/2025 09:05:03      0012.50      000300\r\n" },
        { 2, false, false, { " 1234.45", "" }, "7/4/2025 09:05:03\t 1234.45\r\n" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(fLogLine(kJuly4, fLogDelimiter(c.delimiter), c.logErrors, c.pollFailed, c.texts),
            QLatin1String(c.line));
    EXPECT_EQ(fLogTimeText(QDateTime(QDate(2025, 12, 31), QTime(23, 59, 0))), QLatin1String("12/31/2025 23:59:00"));
    EXPECT_EQ(fLogDelimiter(7), QLatin1String("     "));
}

TEST(LogRate, AcceptsWholeNumbersFrom1To3600)
{
    const std::pair<const char*, int> cases[] = {
        { "0060", 60 }, { "1", 1 }, { "3600", 3600 }, { "0001", 1 }, // accepted
        { "0", 0 }, { "3601", 0 }, { "", 0 }, { "0000", 0 }, { "9999", 0 }, { "12a", 0 }, { " 5", 0 }, { "-5", 0 },
        { "1.5", 0 }, { "99999999999999999999", 0 },
    };
    for (const auto& [text, seconds] : cases)
        EXPECT_EQ(fLogRateSeconds(QString::fromLatin1(text)), seconds) << '"' << text << '"';
    EXPECT_EQ(kLogRateMessage, QLatin1String("Please enter an integer between 1 and 3600."));
}

TEST(LogClock, ALineIsDueAtTheEndOfEveryInterval)
{
    for (const int seconds : { 1, 59, 60, 61, 3600 }) {
        LogClock clock;
        std::vector<int> due;
        for (int tick = 1; tick <= 2 * seconds + 1; ++tick)
            if (clock.tick(seconds / 60, seconds % 60))
                due.push_back(tick);
        std::vector<int> expected;
        for (int t = seconds; t <= 2 * seconds + 1; t += seconds)
            expected.push_back(t);
        EXPECT_EQ(due, expected) << seconds << " s";
    }
}

// The log clock waits for the middle of the second nearest to a second
// from now: from OK, 0.5 to 1.5 s; from a tick a little early or late,
// about a second, brought back to mid-second.
TEST(LogClock, TheNextTickComesMidSecond)
{
    const std::pair<int, int> cases[] = {
        { 998, 502 }, { 0, 1500 }, { 1, 1499 }, { 499, 1001 }, { 500, 1000 }, { 503, 997 }, { 497, 1003 }, { 999, 501 },
    };
    for (const auto& [msec, delay] : cases)
        EXPECT_EQ(fLogTickDelayMs(QDateTime(QDate(2026, 12, 14), QTime(14, 18, 28, msec))), delay) << msec << " ms";
}

TEST(LogFile, WritesWholeLinesIntoAFileItEmptiesFirst)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("logfile.txt"));
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("an earlier log\r\n");
    old.close();

    LogFile log;
    ASSERT_TRUE(log.open(path));
    EXPECT_EQ(log.writeLine(QStringLiteral("7/4/2025 09:05:03,-123.45\r\n")), LogFile::WriteResult::Written);
    // Each line is in the file as soon as it is written.
    EXPECT_EQ(fileBytes(path), QByteArray("7/4/2025 09:05:03,-123.45\r\n"));
    EXPECT_EQ(log.writeLine(QStringLiteral("7/4/2025 09:05:04,Error!\r\n")), LogFile::WriteResult::Written);
    log.close();
    EXPECT_EQ(log.writeLine(QStringLiteral("late\r\n")), LogFile::WriteResult::Off);
    EXPECT_EQ(fileBytes(path), QByteArray("7/4/2025 09:05:03,-123.45\r\n7/4/2025 09:05:04,Error!\r\n"));

    EXPECT_FALSE(log.open(dir.filePath(QStringLiteral("no such folder/logfile.txt"))));
    EXPECT_FALSE(log.open(dir.path())) << "a folder";
    EXPECT_FALSE(log.isOpen());
}

// A log takes only a regular file, so a file that may not grow at all
// stands in for a full disk.
TEST(LogFile, AFullDiskIsReportedOnceAndEndsTheFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("logfile.txt"));
    LogFile log;
    ASSERT_TRUE(log.open(path));
    LogFile::WriteResult first, second;
    {
        const testsupport::FileSizeLimit full(0);
        ASSERT_TRUE(full.held());
        first = log.writeLine(QStringLiteral("7/4/2025 09:05:03,-123.45\r\n"));
        second = log.writeLine(QStringLiteral("7/4/2025 09:05:04,-123.45\r\n"));
    }
    EXPECT_EQ(first, LogFile::WriteResult::Failed);
    EXPECT_FALSE(log.isOpen());
    EXPECT_EQ(second, LogFile::WriteResult::Off);
    EXPECT_EQ(fileBytes(path), QByteArray());
}

TEST(LogFile, ALineThatDoesNotFitIsTakenBackWhole)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("logfile.txt"));
    const QString line = QStringLiteral("7/4/2025 09:05:03,-123.45\r\n"); // 27 bytes
    LogFile log;
    ASSERT_TRUE(log.open(path));

    // Let the file grow to 40 bytes only: the second line would be cut.
    LogFile::WriteResult first, second, third;
    {
        const testsupport::FileSizeLimit small(40);
        ASSERT_TRUE(small.held());
        first = log.writeLine(line);
        second = log.writeLine(line);
        third = log.writeLine(line);
    }

    EXPECT_EQ(first, LogFile::WriteResult::Written);
    EXPECT_EQ(second, LogFile::WriteResult::Failed);
    EXPECT_EQ(third, LogFile::WriteResult::Off);
    EXPECT_EQ(fileBytes(path), line.toUtf8());
}
