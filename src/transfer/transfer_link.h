#pragma once
// The exchanges of the transfer routines: every read, write, vendor frame
// and pause of a download, upload or compare goes through these, with the
// station nDeviceID and the framing nProtocol, so that the routines read
// like their sequences and the tally of the transfer stays right.
#include "transfer/transfer.h"

#include <QString>

#include <cstdint>
#include <stdexcept>

namespace varn {

// One register at `address` (any byte address: the instrument's byte
// there comes back as the low byte). The read's code, also in nErrCode.
std::int16_t fReadOne(int address, QString& reply);
// Two registers at `address` in one request.
std::int16_t fReadTwo(int address, QString& reply);
// Register `address` := value.
std::int16_t fWriteOne(int address, int value);
// The vendor function 0xDD; throws TransferFault when it cannot be sent.
void fSendDD();
// A pause of twice `ms` (fDelay), serving window events.
void fPause(int ms);

// A failure inside a routine that is no failed exchange (a reply without
// the characters taken, a frame that cannot be sent): the routine's
// run-time failure.
struct TransferFault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The low and high byte and the four characters of register k of a reply;
// throw TransferFault when the reply does not have them.
int fLowByte(const QString& reply, int k = 0);
int fHighByte(const QString& reply, int k = 0);
QString fRegisterText(const QString& reply, int k = 0);

// The identity check every transfer makes first: registers 0x400 and 0x402
// must carry the device check byte in their low byte. 0; the code of a
// failed read (which has shown its message and closed the port); or 4
// (kErrMemoryAddress) for a wrong byte, whose message the caller shows.
std::int16_t fCheckIdentity();
// The type register 0x404: its four characters. The read's code.
std::int16_t fReadTypeRegister(QString& text);

// What a download or a compare makes sure of before it touches the
// instrument: the identity check, then the type register (its high byte,
// into `instrumentType`) against the type being edited, the high byte of
// nMacTypeCode. A failed read has shown its message; the caller shows the
// message of a wrong identity or another type and ends as it ends.
enum class InstrumentCheck { Ours, ReadFailed, NotOurs, OtherType };
InstrumentCheck fCheckInstrument(int& instrumentType);

// The progress window's services to the running routine; without a
// window they do nothing.
void fProgressStep();       // the bar one further
void fProgressStartTimer(); // the bar starts climbing
void fProgressHide();       // the window out of sight before a message

// Counting for the tally of the transfer.
void fTallyReset();
TransferTally& fTally();

} // namespace varn
