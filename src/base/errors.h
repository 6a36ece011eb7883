#pragma once
#include "platform/ui_seam.h"

#include <QString>
#include <cstdint>

namespace varn {

// Error codes shared by the whole program; 0 is success.
enum ErrCode : int {
    kErrOk = 0,
    kErrCommError = 1,
    kErrPortOpen = 2,
    kErrTimeOut = 3,
    kErrMemoryAddress = 4,
    kErrWriteFailed = 5,
    kErrTimerSetValue = 6,
    kErrOutputTime = 7,
    kErrCounterSetValue = 8,
    kErrPrescale = 9,
    kErrTachoSetValue = 10,
    kErrStartupTime = 11,
    kErrNoResponse = 12,
    kErrTimer1Order = 13,
    kErrDownload = 14,
    kErrSaveFile = 15,
    kErrFileName = 16,
    kErrNoFile = 17,
    kErrOpenFile = 18,
    kErrVersion = 19,
    kErrMachineType = 20,
    kErrUpload = 21,
    kErrDeviceId = 22,
    kErrData = 23,
    kErrCompare = 24,
    kErrCompareSame = 25,
    kErrCommSettings = 26,
    kErrTimeOutSetting = 27,
    kErrIllegalFunction = 28,
    kErrIllegalAddress = 29,
    kErrWriteInhibit = 30,
    kErrDelaySetting = 31,
    kErrScanTime = 32,
};

// How the message of a code looks.
struct ErrMessage {
    QString text;
    QString title;
    platform::MsgIcon icon;
};

// The message of a code in the current language; any code outside 1..32
// gives "UnKnow Error !".
ErrMessage fErrMessage(std::int32_t code);

// Shows the message of a code in a modal box with an OK button.
void fShowErrMsg(std::int32_t code);

// The station check of every transfer and monitoring run, made before the
// port is opened: nDeviceID must be 1..255. Station 0 is the broadcast
// address, which no instrument answers, so a read to it could only time
// out. A refused id puts "Wrong Device ID !" into status panel 4, shows
// message 22 and gives false.
bool fStationIdChecked();

} // namespace varn
