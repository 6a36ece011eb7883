#pragma once
// The Modbus ASCII master on the serial port: the only way the program
// reaches an instrument. Every operation runs on the user-interface thread
// and returns when it is done; while it waits for a reply it serves window
// events, so timers and clicks run meanwhile. Two exchanges never overlap:
// an exchange asked for while another waits is refused.
//
// A Modbus ASCII reply does not say which request it answers. After an
// exchange that failed (time-out, a garbled reply, a wait cancelled by
// closing the port) the next exchange with the same station first waits
// out one time-out from the failure, discarding what arrives, or until the
// late reply itself has landed, and then clears the line. Exchanges with
// other stations (the station search) need no such wait: a late reply
// carries its station and is dropped.
//
// On a line that sends every request back (many RS-485 adapters) the reads
// see their request return before the reply; the link remembers that, and
// there a write, whose reply is its request again, needs two copies: the
// echo and the instrument's.
//
// No reply can be complete before the request and the shortest reply have
// crossed the line at its baud rate. On a line seen to keep that pace the
// reply wait sleeps on a timer until then, serving window events, while the
// characters that arrive meanwhile wait in the kernel; once the header of
// the reply has told its length it sleeps again until the whole of it can
// have crossed, and only then waits on the port (for the last characters,
// when they are due within 2 ms, without serving events). A pseudo-terminal
// may deliver far faster than its baud rate: the replies show that, and
// there the wait goes to the port at once.
#include <QString>

#include <cstdint>
#include <functional>

namespace varn {

// Opens the port with the current communication settings. 0, or 1
// ("Communication error!") or 2 ("COM port has been opened."), whose
// message it shows itself. When the port cannot be opened, status panel 4
// names the device and the reason (fPortOpenFailure) before the message.
std::int16_t fCommOpen();

// The status text of the last fCommOpen that could not open the port; ""
// after one that opened it, and after fForgetPortOpenFailure(). An
// operation that fails because of it leaves that text in status panel 4
// rather than its own failure text.
QString fPortOpenFailure();
void fForgetPortOpenFailure();

// Reads `count` holding registers from `address` (function 03). On 0,
// `reply` holds the reply frame.
std::int16_t fReadRegisters(std::int32_t station, std::int32_t address, std::uint8_t count, QString& reply,
    std::int16_t framing);

// While held, reads leave status panel 4 as it stands instead of writing
// "Read..." into it: a monitor run whose instrument does not answer keeps
// saying so while it asks again. Released by default and by fResetLink().
void fHoldReadStatus(bool hold);

// Writes one holding register (function 06).
std::int16_t fWriteRegister(std::int32_t station, std::int32_t address, std::int32_t value, std::int16_t framing);

// Sends the vendor function 0xDD and returns at once; no reply is awaited.
// False when the frame could not be handed to the port (the port is closed
// or an exchange is under way): the caller's own step has failed.
bool fSendCmd_DD(std::int32_t station, std::int16_t framing);

// A pause of twice `ms` milliseconds that serves window events.
void fDelay(std::int32_t ms);

// Whether the port is open, and closing it (the callers that opened it
// close it when their operation ends).
bool fPortOpen();
void fCommClose();

// A port whose device went away (a USB adapter pulled out, a
// pseudo-terminal closed) is hung up: every exchange on it fails at once
// and its descriptor would keep waking the program. The link closes such a
// port as soon as it notices, and reports it as lost until the port is
// opened or closed again.
bool fPortLost();
// Opens a lost port again with the current settings, without a message or
// a status text: true when it is open (also when it was never lost and is
// open). The device must have come back under its name.
bool fCommReopen();

// Whether an exchange is waiting for its reply right now.
bool fExchangeBusy();

// Ends the exchange under way at once by closing the port: its wait returns
// 12 without the pause after it. Without an exchange it only closes the
// port.
void fCancelExchange();

// Closes the port and forgets what the link learnt about the line (its
// echo, a late reply still owed): the start of a test, like a fresh start
// of the program.
void fResetLink();

// The settings text the port is opened with: "9600,n,8,1" for the defaults.
QString fPortSettingsText();

// Hands every frame the link puts on the line, in order, to `recorder`
// (the benchmarks replay them with a minimal client); none, the default,
// records nothing.
void fSetFrameRecorder(std::function<void(const QByteArray& frame)> recorder);

// Serial line events, numbered as the program shows them (1001..1011).
// The communication settings window installs the handler that turns them
// into status texts.
void fSetLineEventHandler(std::function<void(int)> handler);

// Maps a Qt serial port error to a line event number; 0 for errors that
// are not line events.
int fLineEventFromQtError(int qtSerialPortError);

} // namespace varn
