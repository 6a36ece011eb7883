#pragma once
// What the monitor window, the family starts and the polls share during a
// monitoring run: the run's flags, the device mirror bytes of the
// instrument being watched, the read every start and poll makes, and the
// pieces of the information texts.
#include "base/device_mirrors.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace varn {

// The instrument type of the run: the high byte of register 0x404
// (1 third series, 2 timer series, 3 counter series, 4 combined instrument).
extern std::int32_t nDeviceSeries;
// The last poll that finished failed (read by the log clock). It keeps
// its value while the next poll waits.
extern bool bPollFailed;
// The delimiter of the log's lines, set each time logging starts.
extern QString sLogDelimiter;

// Device mirror bytes of the watched instrument (device_mirror.h holds the
// ones the compare writes too). A start writes the bytes of the
// instrument's configuration; the others keep what an earlier run left.
// Timer series: time range code (0x440, 0x482); third series: timer mode
// code (0x45A).
extern std::uint8_t nTimeRange_Dev;
// Timer series: output mode (0x444) or the twin timer's start mode (0x466);
// third series: timer output mode (0x498).
extern std::uint8_t nTimerOutputMode_Dev;
extern std::uint8_t nTimerDir_Dev_J2;      // 0x442 or 0x464: 0 up, 1 down
extern std::uint8_t nRangeOFF_Dev_J2;      // 0x460
extern std::uint8_t nRangeON_Dev_J2;       // 0x462
extern std::uint8_t nSettingMethod_Dev_J2; // 0x480: 0 forecast value, 1 absolute value
extern std::uint8_t nDeviceStatus;         // low byte of 0x4D2 after every timer/counter poll
extern std::uint8_t nDotAdj_Dev_J4;        // 0x6A6: decimal places of the counter series
extern std::uint8_t nCountInputModeB_Dev_J8;     // 0x55E
extern std::uint8_t nOutputModeB_Dev_J8;         // 0x560
extern std::uint8_t nDotAdjB_Dev_J8;             // 0x554, counter
extern std::uint8_t nSampleAvg_Dev_J8;           // 0x614
extern std::uint8_t nDotAdjF_Dev_J8;             // 0x554, tachometer
extern std::uint8_t nMaxFreq_Dev_J8;             // 0x54C, tachometer
extern std::uint8_t nOutputModeF_Dev_J8;         // 0x612
extern std::uint8_t nOutputMode_T_Dual_0_Dev_J8; // 0x63A
extern std::uint8_t nOutputMode_T_Dual_1_Dev_J8; // 0x63C
extern std::uint8_t nDualCounterType_Dev_J8;     // 0x670
extern std::uint8_t nOutputMode_C_Dual_0_Dev_J8; // 0x67A
extern std::uint8_t nOutputModeA_Dual_F_Dev_J8;  // 0x694

// The run's flags, the mirror bytes above, the LCD records, the log texts,
// the blinking icons and the wire count as at start-up.
void fResetMonitorState();

// What a start writes into the window's two information boxes; a box left
// empty keeps its text.
struct MonitorInfo {
    std::optional<QString> txtInformation_A;
    std::optional<QString> txtInformation_B;
};

// Registers of one read, in the order of their addresses.
using Registers = std::vector<std::uint16_t>;

// One read of `count` registers from `address` at `station`: the link's
// code (0 on success), also left in nErrCode. On success `regs` holds the
// registers. While bSilentErrors is clear a failure shows its message and
// closes the port (the link does that).
std::int16_t fMonitorRead(std::int32_t station, std::int32_t address, int count, Registers& regs);

// The characters the monitor's reads have put on the line so far, requests
// and replies together, and the number of reads: what a poll costs on the
// wire, for the benchmark.
struct MonitorWireCount {
    std::int64_t exchanges = 0;
    std::int64_t chars = 0;
};
MonitorWireCount& fMonitorWireCount();

// When the instrument last answered one of the monitor's reads (a tick of
// platform::clock()); 0 before the first answer.
std::int64_t fMonitorLastAnswerMs();

// The code of the monitor's last read (0 when it was answered): why a poll
// that failed failed.
std::int16_t fMonitorLastReadCode();

constexpr std::uint8_t fLowByte(std::uint16_t reg) { return static_cast<std::uint8_t>(reg & 0xFF); }
constexpr std::uint8_t fHighByte(std::uint16_t reg) { return static_cast<std::uint8_t>(reg >> 8); }
constexpr bool fBit(std::uint16_t reg, int n) { return (reg >> n) & 1; }

// A register as the reply writes it: four upper-case hexadecimal characters.
QString fRegisterText(std::uint16_t reg);
// A byte's two hexadecimal characters read as a decimal number, as the
// instrument's levels and phases are read ("04" is 4); -1 when either
// character is a letter.
int fByteAsDecimal(std::uint8_t b);

// Lines of the information texts: the label from the string table, " : ",
// the value and CR LF; the type line names the instrument type of the run.
inline const QString kCrLf = QStringLiteral("\r\n");
QString fInfoLine(int labelId, const QString& value);
QString fInfoTypeLine();

// A start that meets a value it cannot take (a function of another family,
// a code without a text): the code's message, the port closed, result 1.
std::int16_t fFailStart(int code);

// A start's result when the run was stopped, or a read failed.
constexpr std::int16_t kStartFailed = 1;

} // namespace varn
