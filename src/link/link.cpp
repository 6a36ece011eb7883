#include "link/link.h"

#include "base/errors.h"
#include "base/shared_state.h"
#include "link/modbus_ascii.h"
#include "platform/clock.h"
#include "platform/serial_ports.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QSerialPort>
#include <QTimer>

#include <algorithm>

namespace varn {
namespace {

const QString kRead = QStringLiteral("Read...");
const QString kWrite = QStringLiteral("Write...");
const QString kReadError = QStringLiteral("Read Error");
const QString kWriteError = QStringLiteral("Write Error");

std::function<void(int)> g_lineEventHandler;
bool g_busy = false;

QSerialPort& port()
{
    static QSerialPort* p = [] {
        auto* sp = new QSerialPort();
        QObject::connect(sp, &QSerialPort::errorOccurred, sp, [](QSerialPort::SerialPortError e) {
            const int event = fLineEventFromQtError(static_cast<int>(e));
            if (event && g_lineEventHandler)
                g_lineEventHandler(event);
        });
        return sp;
    }();
    return *p;
}

// Marks an exchange as under way for as long as it lives.
struct BusyGuard {
    BusyGuard() { g_busy = true; }
    ~BusyGuard() { g_busy = false; }
    BusyGuard(const BusyGuard&) = delete;
    BusyGuard& operator=(const BusyGuard&) = delete;
};

void setProgress(const QString& text) { StatusBar1().setText(kPanelProgress, text); }

bool sendFrame(const QByteArray& frame)
{
    QSerialPort& p = port();
    if (!p.isOpen())
        return false;
    if (p.write(frame) != frame.size())
        return false;
    // Hand the frame to the device now rather than when the event loop
    // next runs; the time-out covers the time it takes to go out.
    p.flush();
    return true;
}

// Waits for the reply to the request just sent: takes bytes as they come,
// line by line, until a line answers the request, the port closes or the
// time-out passes. The deadline is not renewed by arriving bytes.
int fRecvAscii(QString& reply, const ReplyExpectation& expect)
{
    QSerialPort& p = port();
    platform::Clock& clk = platform::clock();
    reply.clear();
    QByteArray line;
    // One event loop for the whole wait: it sleeps until a byte arrives,
    // the port closes or the deadline passes, serving window events.
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(&p, &QSerialPort::readyRead, &loop, &QEventLoop::quit);
    QObject::connect(&p, &QSerialPort::aboutToClose, &loop, &QEventLoop::quit);
    nTickDeadline = clk.tickMs() + nTimeOutMs;
    while (true) {
        nTickNow = clk.tickMs();
        if (nTickNow > nTickDeadline)
            return kErrTimeOut;
        if (!p.isOpen()) {
            // Closed under the wait (the monitor's Stop): what arrived so
            // far cannot be a whole reply.
            reply = QString::fromLatin1(line);
            return kErrNoResponse;
        }
        char c = 0;
        bool gotLine = false;
        while (p.bytesAvailable() > 0 && p.getChar(&c)) {
            line.append(c);
            if (c == '\n') {
                gotLine = true;
                break;
            }
            if (line.size() > kMaxReplyChars) {
                reply = QString::fromLatin1(line);
                return kErrNoResponse;
            }
        }
        if (gotLine) {
            QByteArray frame;
            const int verdict = fJudgeReply(line, expect, &frame);
            if (verdict != kReplyDrop) {
                reply = QString::fromLatin1(verdict == kErrNoResponse ? line : frame);
                return verdict;
            }
            line.clear();
            continue;
        }
        const std::int64_t left = nTickDeadline - clk.tickMs() + 1;
        if (left <= 0)
            continue;
        timer.start(static_cast<int>(std::min<std::int64_t>(left, 1 << 30)));
        if (p.bytesAvailable() == 0 && p.isOpen())
            loop.exec();
        timer.stop();
    }
}

void closeIfOpen()
{
    if (port().isOpen())
        port().close();
}

} // namespace

bool fPortOpen() { return port().isOpen(); }

void fCommClose() { closeIfOpen(); }

bool fExchangeBusy() { return g_busy; }

void fSetLineEventHandler(std::function<void(int)> handler) { g_lineEventHandler = std::move(handler); }

int fLineEventFromQtError(int e)
{
    switch (static_cast<QSerialPort::SerialPortError>(e)) {
    case QSerialPort::ReadError: return 1001;     // "Receive Error"
    case QSerialPort::TimeoutError: return 1002;  // "Timeout"
    case QSerialPort::WriteError: return 1010;    // "Transmit buffer full"
    case QSerialPort::ResourceError: return 1011; // "Receive Error!": the device went away
    default: return 0;
    }
}

QString fPortSettingsText()
{
    static const char* const bauds[] = { "1200", "2400", "4800", "9600", "14400", "19200", "28800", "38400", "57600" };
    QString s = (nBaudRateIdx >= 0 && nBaudRateIdx < 9) ? QString::fromLatin1(bauds[nBaudRateIdx]) : QString();
    s += nParityIdx == 1 ? QStringLiteral(",o") : nParityIdx == 2 ? QStringLiteral(",e") : QStringLiteral(",n");
    s += nDataBitsIdx == 0 ? QStringLiteral(",7") : QStringLiteral(",8");
    s += nStopBitsIdx == 0 ? QStringLiteral(",1") : QStringLiteral(",2");
    return s;
}

std::int16_t fCommOpen()
{
    if (nComPortNo < 1) {
        fShowErrMsg(kErrCommError);
        return kErrCommError;
    }
    QSerialPort& p = port();
    if (p.isOpen()) {
        fShowErrMsg(kErrPortOpen);
        return kErrPortOpen;
    }
    static const int bauds[] = { 1200, 2400, 4800, 9600, 14400, 19200, 28800, 38400, 57600 };
    const QString device = platform::resolvedComPortDevice(nComPortNo);
    bool ok = !device.isEmpty() && nBaudRateIdx >= 0 && nBaudRateIdx < 9;
    if (ok) {
        p.setPortName(device);
        ok = p.open(QIODevice::ReadWrite);
        if (!ok && p.error() == QSerialPort::PermissionError) {
            const QFileInfo info(device);
            const QString text = (!info.isReadable() || !info.isWritable())
                ? QStringLiteral("Permission denied: %1 (the user needs the dialout group)").arg(device)
                : QStringLiteral("Permission denied: %1 is in use by another program").arg(device);
            setProgress(text);
        }
    }
    if (ok) {
        ok = p.setBaudRate(bauds[nBaudRateIdx])
            && p.setParity(nParityIdx == 1 ? QSerialPort::OddParity
                    : nParityIdx == 2      ? QSerialPort::EvenParity
                                           : QSerialPort::NoParity)
            && p.setDataBits(nDataBitsIdx == 0 ? QSerialPort::Data7 : QSerialPort::Data8)
            && p.setStopBits(nStopBitsIdx == 0 ? QSerialPort::OneStop : QSerialPort::TwoStop)
            && p.setFlowControl(QSerialPort::NoFlowControl);
        if (ok) {
            // Some adapters and pseudo-terminals have no modem lines; that
            // is no reason to refuse the port.
            p.setDataTerminalReady(true);
            p.setRequestToSend(true);
        }
    }
    if (!ok) {
        closeIfOpen();
        fShowErrMsg(kErrCommError);
        return kErrCommError;
    }
    return kErrOk;
}

std::int16_t fReadRegisters(std::int32_t station, std::int32_t address, std::uint8_t count, QString& reply,
    std::int16_t /*framing*/)
{
    // An exchange asked for while another waits for its reply (a timer
    // firing during the wait) would clear that exchange's input; it is
    // refused before it touches anything.
    if (g_busy)
        return kErrTimeOut;
    setProgress(kRead);
    QSerialPort& p = port();
    int code = kErrOk;
    {
        BusyGuard busy;
        const QByteArray request = fReadRequestFrame(station, address, count);
        if (!p.isOpen() || !p.clear(QSerialPort::AllDirections) || !sendFrame(request)) {
            // A failure outside the wait: code 3, no pause.
            if (!bSilentErrors) {
                fShowErrMsg(kErrTimeOut);
                setProgress(kReadError);
                closeIfOpen();
            }
            return kErrTimeOut;
        }
        ReplyExpectation expect;
        expect.station = station;
        expect.function = kFuncRead;
        expect.count = count;
        code = fRecvAscii(reply, expect);
    }
    nErrCode = code;
    if (code != kErrOk && !bSilentErrors) {
        fShowErrMsg(code);
        setProgress(kReadError);
        closeIfOpen();
    }
    platform::clock().sleepMs(nCommDelayMs);
    return static_cast<std::int16_t>(code);
}

std::int16_t fWriteRegister(std::int32_t station, std::int32_t address, std::int32_t value, std::int16_t /*framing*/)
{
    if (g_busy)
        return kErrWriteFailed;
    // Nothing is ever written while the silent mode of the polls and the
    // station search is on.
    if (bSilentErrors)
        return kErrWriteFailed;
    setProgress(kWrite);
    QSerialPort& p = port();
    int code = kErrOk;
    {
        BusyGuard busy;
        const QByteArray request = fWriteRequestFrame(station, address, value & 0xFFFF);
        if (value < 0 || value > 0xFFFF || !p.isOpen() || !p.clear(QSerialPort::AllDirections)
            || !sendFrame(request)) {
            fShowErrMsg(kErrWriteFailed);
            closeIfOpen();
            return kErrWriteFailed;
        }
        ReplyExpectation expect;
        expect.station = station;
        expect.function = kFuncWrite;
        expect.request = request;
        QString reply;
        code = fRecvAscii(reply, expect);
    }
    nErrCode = code;
    if (code != kErrOk) {
        setProgress(kWriteError);
        fShowErrMsg(code);
        closeIfOpen();
    }
    platform::clock().sleepMs(nCommDelayMs);
    return static_cast<std::int16_t>(code);
}

bool fSendCmd_DD(std::int32_t station, std::int16_t /*framing*/)
{
    if (g_busy)
        return false;
    return sendFrame(fVendorFrame(station));
}

void fDelay(std::int32_t ms)
{
    platform::clock().serveEventsFor(2 * static_cast<std::int64_t>(ms));
}

} // namespace varn
