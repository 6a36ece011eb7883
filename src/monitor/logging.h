#pragma once
// The text log of the monitor, without its window: the log line, the
// interval the operator types, the log clock's count and the file it
// writes. The monitor window owns logging and wires these together.
#include <QDateTime>
#include <QFile>
#include <QString>

#include <array>
#include <cstdint>

namespace varn {

// The value texts the log writes: element 0 panel A's upper row, element 1
// panel B's upper row or "" when the function shows one value. Rebuilt by
// every successful poll.
extern std::array<QString, 2> sLogTexts;

// The log's own texts, the same in every language.
inline const QString kLogErrorText = QStringLiteral("Error!");
inline const QString kLogRateMessage = QStringLiteral("Please enter an integer between 1 and 3600.");

constexpr int kLogRateMinSeconds = 1;
constexpr int kLogRateMaxSeconds = 3600;

// The interval typed into the logging dialog, in seconds: 1..3600, or 0
// when the text is empty, holds anything but the digits 0..9, or is out of
// that range. Leading zeros are fine ("0060" is 60).
int fLogRateSeconds(const QString& text);

// The delimiter of a choice: 0 five spaces, 1 ",", 2 a tab; any other
// choice the five spaces.
QString fLogDelimiter(int delimIdx);

// The time of a line: month and day without leading zeros, four-digit
// year, 24-hour time: "7/4/2025 09:05:03".
QString fLogTimeText(const QDateTime& when);

// One line of the log, CR LF included: the time, the delimiter, then
// "Error!" when failed polls are logged and the last one failed, else panel
// A's text and, when panel B has one, the delimiter and panel B's text.
QString fLogLine(const QDateTime& when, const QString& delimiter, bool logErrors, bool pollFailed,
    const std::array<QString, 2>& texts);

// The log clock's count, one tick a second. A line is due at the end of
// every interval counted from the start of logging.
struct LogClock {
    std::int32_t nLogSecCount = 0;
    std::int32_t nLogMinCount = 0;

    // One tick; true when an interval of `rateMin` minutes and `rateSec`
    // seconds has just ended (the count then starts again).
    bool tick(std::int32_t rateMin, std::int32_t rateSec);
};

// How long the log clock waits, at `now`, for its next tick: until the
// middle of the wall-clock second nearest to one second later (501 to
// 1500 ms). Lines are stamped to the second; a tick that comes a little
// early or late mid-second still stamps the second it belongs to, where
// one near the turn of a second could stamp two lines alike and skip the
// next second.
int fLogTickDelayMs(const QDateTime& now);

// The log file. Every line is written whole or not at all: a line that
// cannot be written whole is taken back out of the file. The first failed
// line is reported, the file is closed, and later lines are refused
// quietly, so a full disk is reported once and never ends the monitor.
class LogFile {
public:
    enum class WriteResult {
        Written,
        Failed, // this line failed; the file is now closed
        Off,    // no file is open
    };

    LogFile() = default;
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;
    ~LogFile();

    // Creates the file or empties it. False at once, with no file open,
    // when it cannot be opened for writing or is not a regular file.
    bool open(const QString& path);
    bool isOpen() const;
    WriteResult writeLine(const QString& line);
    void close();

private:
    QFile m_file;
};

} // namespace varn
