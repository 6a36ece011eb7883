/*
 * Wraps each read, write, vendor frame and pause of a transfer so that it goes to station
 * nDeviceID with framing nProtocol, leaves its code in nErrCode and adds to one file-wide tally.
 * The tally is reset by fTallyReset, filled by these wrappers and by the progress window's
 * timings, and read back through fLastTransferTally. Built on the wrappers, fCheckInstrument runs
 * the identity check and then the type register. The progress services look up the running window
 * on every call.
 */
#include "transfer/transfer_link.h"

#include "base/errors.h"
#include "base/identity.h"
#include "base/shared_state.h"
#include "link/link.h"
#include "link/modbus_ascii.h"
#include "platform/clock.h"
#include "transfer/frmWriteProcess1.h"

#include <QTimer>

namespace varn {

namespace {

TransferTally g_tally;

// Every request is ":" + twelve hexadecimal digits + LRC + CR LF.
constexpr int kRequestChars = 17;
// A successful read reply is counted as 11 characters plus 4 per register: one register counts 15,
// two count 19.
constexpr int readReplyChars(int count) { return 11 + 4 * count; }

std::int16_t read(int address, int count, QString& reply)
{
    const std::int16_t code = fReadRegisters(nDeviceID, address, static_cast<std::uint8_t>(count), reply, nProtocol);
    nErrCode = code;
    ++g_tally.exchanges;
    // A failed read counts only its 17-character request, since no reply length is known.
    g_tally.lineChars += kRequestChars + (code == 0 ? readReplyChars(count) : 0);
    return code;
}

} // namespace

std::int16_t fReadOne(int address, QString& reply) { return read(address, 1, reply); }

std::int16_t fReadTwo(int address, QString& reply) { return read(address, 2, reply); }

std::int16_t fWriteOne(int address, int value)
{
    const std::int16_t code = fWriteRegister(nDeviceID, address, value, nProtocol);
    nErrCode = code;
    ++g_tally.exchanges;
    // A successful write adds a reply as long as its request; a failed one counts the request
    // alone.
    g_tally.lineChars += kRequestChars + (code == 0 ? kRequestChars : 0);
    return code;
}

void fSendDD()
{
    if (!fSendCmd_DD(nDeviceID, nProtocol))
        throw TransferFault("the vendor frame could not be sent");
    ++g_tally.exchanges;
    g_tally.lineChars += kRequestChars;
}

void fPause(int ms)
{
    // The tally gets the time measured on the real clock around fDelay, not the requested ms, so
    // it records what the pause actually took.
    const std::int64_t before = platform::realClock().tickMs();
    fDelay(ms);
    g_tally.pauseMs += platform::realClock().tickMs() - before;
}

int fLowByte(const QString& reply, int k)
{
    const int v = fReplyLowByte(reply, k);
    if (v < 0)
        throw TransferFault("reply too short");
    return v;
}

int fHighByte(const QString& reply, int k)
{
    const int v = fReplyHighByte(reply, k);
    if (v < 0)
        throw TransferFault("reply too short");
    return v;
}

QString fRegisterText(const QString& reply, int k)
{
    if (fReplyRegister(reply, k) < 0)
        throw TransferFault("reply too short");
    // Register k's four characters start at 7 + 4k: register 0 at 7..10 and register 1 at 11..14.
    // The fReplyRegister check comes first, so a reply too short throws instead of returning a
    // partial string.
    return reply.mid(7 + 4 * k, 4);
}

std::int16_t fCheckIdentity()
{
    // Reads the two check registers in order. A failed read returns its code before the second
    // register is tried, and a wrong low byte at either one returns kErrMemoryAddress.
    for (int address : { kRegCheck0, kRegCheck1 }) {
        QString reply;
        if (const std::int16_t code = fReadOne(address, reply))
            return code;
        if (fLowByte(reply) != kDeviceCheckByte)
            return kErrMemoryAddress;
    }
    return kErrOk;
}

std::int16_t fReadTypeRegister(QString& text)
{
    QString reply;
    const std::int16_t code = fReadOne(kRegType, reply);
    if (code == 0)
        text = fRegisterText(reply);
    return code;
}

InstrumentCheck fCheckInstrument(int& instrumentType)
{
    const std::int16_t identity = fCheckIdentity();
    if (identity == kErrMemoryAddress)
        return InstrumentCheck::NotOurs;
    if (identity != 0)
        return InstrumentCheck::ReadFailed;
    QString type;
    if (fReadTypeRegister(type) != 0)
        return InstrumentCheck::ReadFailed;
    // The first two characters are read as hexadecimal: type text "0312" gives 3, which matches an
    // nMacTypeCode of 0x0300. Text that does not parse gives 0.
    instrumentType = type.left(2).toInt(nullptr, 16);
    return instrumentType == (nMacTypeCode >> 8) ? InstrumentCheck::Ours : InstrumentCheck::OtherType;
}

// Called outside a transfer, running() is nullptr and nothing happens; the same holds for the two
// services below.
void fProgressStep()
{
    if (frmWriteProcess1* w = frmWriteProcess1::running())
        w->stepBar();
}

void fProgressStartTimer()
{
    if (frmWriteProcess1* w = frmWriteProcess1::running())
        w->Timer1->start();
}

void fProgressHide()
{
    if (frmWriteProcess1* w = frmWriteProcess1::running())
        w->setVisible(false);
}

// Form_Activate calls this at the start of each run, so fLastTransferTally always shows the most
// recent routine.
void fTallyReset() { g_tally = TransferTally{}; }

TransferTally& fTally() { return g_tally; }

const TransferTally& fLastTransferTally() { return g_tally; }

} // namespace varn
