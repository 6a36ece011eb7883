// The run's shared state, the monitor's read and the information lines.
#include "monitor/monitor_state.h"

#include "base/errors.h"
#include "base/shared_state.h"
#include "base/type_names.h"
#include "link/link.h"
#include "link/modbus_ascii.h"
#include "monitor/lcd_record.h"
#include "monitor/logging.h"
#include "monitor/monitor_j2.h"
#include "platform/clock.h"
#include "platform/strings.h"

namespace varn {

// Holds the high byte of the type register as read by fMonitorStart. fInfoTypeLine names the
// instrument from it.
std::int32_t nDeviceSeries = 0;
bool bPollFailed = false;
QString sLogDelimiter;

std::uint8_t nTimeRange_Dev = 0;
std::uint8_t nTimerOutputMode_Dev = 0;
std::uint8_t nTimerDir_Dev_J2 = 0;
std::uint8_t nRangeOFF_Dev_J2 = 0;
std::uint8_t nRangeON_Dev_J2 = 0;
std::uint8_t nSettingMethod_Dev_J2 = 0;
std::uint8_t nDeviceStatus = 0;
std::uint8_t nDotAdj_Dev_J4 = 0;
std::uint8_t nCountInputModeB_Dev_J8 = 0;
std::uint8_t nOutputModeB_Dev_J8 = 0;
std::uint8_t nDotAdjB_Dev_J8 = 0;
std::uint8_t nSampleAvg_Dev_J8 = 0;
std::uint8_t nDotAdjF_Dev_J8 = 0;
std::uint8_t nMaxFreq_Dev_J8 = 0;
std::uint8_t nOutputModeF_Dev_J8 = 0;
std::uint8_t nOutputMode_T_Dual_0_Dev_J8 = 0;
std::uint8_t nOutputMode_T_Dual_1_Dev_J8 = 0;
std::uint8_t nDualCounterType_Dev_J8 = 0;
std::uint8_t nOutputMode_C_Dual_0_Dev_J8 = 0;
std::uint8_t nOutputModeA_Dual_F_Dev_J8 = 0;

namespace {

// A read request is ":", twelve hexadecimal digits, the LRC and CR LF; its
// reply ":", station, function, byte count, four digits a register, the
// LRC and CR LF.
constexpr int kRequestChars = 17;
// For example, two registers give 11 + 4 * 2 = 19 reply characters.
constexpr int replyChars(int count) { return 11 + 4 * count; }

// Tick of the last read whose reply fully parsed. fResetMonitorState does not clear it, unlike
// g_lastReadCode.
std::int64_t g_lastAnswerMs = 0;
std::int16_t g_lastReadCode = 0;

} // namespace

void fResetMonitorState()
{
    nDeviceSeries = 0;
    bPollFailed = false;
    sLogDelimiter.clear();
    nTimeRange_Dev = 0;
    nTimerOutputMode_Dev = 0;
    nTimerDir_Dev_J2 = 0;
    nRangeOFF_Dev_J2 = 0;
    nRangeON_Dev_J2 = 0;
    nSettingMethod_Dev_J2 = 0;
    nDeviceStatus = 0;
    nDotAdj_Dev_J4 = 0;
    nCountInputModeB_Dev_J8 = 0;
    nOutputModeB_Dev_J8 = 0;
    nDotAdjB_Dev_J8 = 0;
    nSampleAvg_Dev_J8 = 0;
    nDotAdjF_Dev_J8 = 0;
    nMaxFreq_Dev_J8 = 0;
    nOutputModeF_Dev_J8 = 0;
    nOutputMode_T_Dual_0_Dev_J8 = 0;
    nOutputMode_T_Dual_1_Dev_J8 = 0;
    nDualCounterType_Dev_J8 = 0;
    nOutputMode_C_Dual_0_Dev_J8 = 0;
    nOutputModeA_Dual_F_Dev_J8 = 0;
    LcdWorkA = LcdWorkB = LcdShownA = LcdShownB = LcdRecord {};
    sLogTexts = {};
    nTimerModeIconA = nTimerModeIconB = 0;
    bBlinkPhase = false;
    fMonitorWireCount() = MonitorWireCount {};
    g_lastReadCode = 0;
}

MonitorWireCount& fMonitorWireCount()
{
    // A function-local static, created on the first call and reset by assignment in
    // fResetMonitorState.
    static MonitorWireCount count;
    return count;
}

std::int64_t fMonitorLastAnswerMs() { return g_lastAnswerMs; }

std::int16_t fMonitorLastReadCode() { return g_lastReadCode; }

std::int16_t fMonitorRead(std::int32_t station, std::int32_t address, int count, Registers& regs)
{
    QString reply;
    std::int16_t code = fReadRegisters(station, address, static_cast<std::uint8_t>(count), reply, nProtocol);
    MonitorWireCount& wire = fMonitorWireCount();
    ++wire.exchanges;
    // The request is counted on every exchange and the reply only when the link reports success.
    // Reading two registers costs 17 + 19 = 36 characters; a failed read costs 17.
    wire.chars += kRequestChars + (code == kErrOk ? replyChars(count) : 0);
    // Cleared first so that any failure returns an empty vector, never a partial one.
    regs.clear();
    if (code == kErrOk) {
        for (int k = 0; k < count; ++k) {
            const int v = fReplyRegister(reply, k);
            if (v < 0) {
                // A reply that passed its checks is whole; one that is not
                // is treated as no answer rather than read as zeros.
                regs.clear();
                code = kErrNoResponse;
                break;
            }
            regs.push_back(static_cast<std::uint16_t>(v));
        }
    }
    // The answer time and the stored codes follow the final outcome, so a reply that failed to
    // parse counts as no answer here too.
    if (code == kErrOk)
        g_lastAnswerMs = platform::clock().tickMs();
    g_lastReadCode = code;
    nErrCode = code;
    return code;
}

QString fRegisterText(std::uint16_t reg)
{
    // Four uppercase hexadecimal digits, zero padded: 0x1a gives "001A".
    return QStringLiteral("%1").arg(reg, 4, 16, QLatin1Char('0')).toUpper();
}

int fByteAsDecimal(std::uint8_t b)
{
    // Each nibble is read as one decimal digit: 0x42 gives 42, and any nibble above 9, as in 0x4A,
    // gives -1.
    const int hi = b >> 4;
    const int lo = b & 0xF;
    return (hi > 9 || lo > 9) ? -1 : hi * 10 + lo;
}

QString fInfoLine(int labelId, const QString& value)
{
    return platform::LoadResString(labelId) + QStringLiteral(" : ") + value + kCrLf;
}

QString fInfoTypeLine() { return fInfoLine(294, fMacTypeName(nDeviceSeries)); }

// Returns kStartFailed so a start can end with return fFailStart(code) in one step, after the
// message is shown and the port is closed.
std::int16_t fFailStart(int code)
{
    nErrCode = code;
    fShowErrMsg(code);
    fCommClose();
    return kStartFailed;
}

} // namespace varn
