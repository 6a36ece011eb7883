// The log line, the interval check, the log clock's count and the log
// file writer.
#include "monitor/logging.h"

#include "platform/files.h"

#include <QByteArray>

#include <fcntl.h>
#include <unistd.h>

namespace varn {

std::array<QString, 2> sLogTexts;

int fLogRateSeconds(const QString& text)
{
    if (text.isEmpty())
        return 0;
    int value = 0;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return 0;
        value = value * 10 + (c.unicode() - '0');
        if (value > kLogRateMaxSeconds)
            return 0;
    }
    return value >= kLogRateMinSeconds ? value : 0;
}

QString fLogDelimiter(int delimIdx)
{
    switch (delimIdx) {
    case 1:
        return QStringLiteral(",");
    case 2:
        return QStringLiteral("\t");
    default:
        return QStringLiteral("     ");
    }
}

QString fLogTimeText(const QDateTime& when)
{
    return when.toString(QStringLiteral("M/d/yyyy HH:mm:ss"));
}

QString fLogLine(const QDateTime& when, const QString& delimiter, bool logErrors, bool pollFailed,
    const std::array<QString, 2>& texts)
{
    QString line = fLogTimeText(when) + delimiter;
    if (logErrors && pollFailed) {
        line += kLogErrorText;
    } else {
        line += texts[0];
        if (!texts[1].isEmpty())
            line += delimiter + texts[1];
    }
    return line + QStringLiteral("\r\n");
}

bool LogClock::tick(std::int32_t rateMin, std::int32_t rateSec)
{
    ++nLogSecCount;
    if (nLogSecCount >= 60) {
        ++nLogMinCount;
        nLogSecCount = 0;
    }
    if (nLogSecCount == rateSec && nLogMinCount == rateMin) {
        nLogSecCount = 0;
        nLogMinCount = 0;
        return true;
    }
    return false;
}

int fLogTickDelayMs(const QDateTime& now) { return 1500 - now.time().msec(); }

LogFile::~LogFile() { close(); }

bool LogFile::open(const QString& path)
{
    close();
    // Only a regular file takes the log: a FIFO under the log's name would
    // hold the monitor up until something reads it, and a device would take
    // the lines nowhere. Such a name is refused at once, as a folder is.
    const int fd = platform::openRegularFile(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (fd < 0)
        return false;
    // Unbuffered: a line reaches the file by one write whose outcome is
    // known at once, instead of in a flush long after.
    if (!m_file.open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

bool LogFile::isOpen() const { return m_file.isOpen(); }

LogFile::WriteResult LogFile::writeLine(const QString& line)
{
    if (!m_file.isOpen())
        return WriteResult::Off;
    const QByteArray bytes = line.toUtf8();
    const qint64 before = m_file.size();
    if (m_file.write(bytes) == bytes.size())
        return WriteResult::Written;
    // Part of the line may have reached the file: take it back.
    m_file.resize(before);
    m_file.close();
    return WriteResult::Failed;
}

void LogFile::close()
{
    if (m_file.isOpen())
        m_file.close();
}

} // namespace varn
