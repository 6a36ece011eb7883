#pragma once
// Why the serial port could not be opened, in the words status panel 4
// keeps for the user until the next action: the device's path and the
// plain reason, with the hint about the dialout group only where joining
// it is the cure.
#include <QString>
#include <QStringList>

namespace varn {

struct PortOpenFailure {
    int comPort = 0;          // COM n
    QString device;           // the device COM n maps to; "" when none does
    int qtError = 0;          // QSerialPort::SerialPortError of the failed open
    QString qtErrorText;      // Qt's text for it
    bool exists = true;       // the device file exists
    bool accessible = false;  // this process may read and write it
    QString deviceGroup;      // the group that owns the device file
    QStringList userGroups;   // the groups this process runs with
};

// The status text of a failed open.
QString fPortOpenFailureText(const PortOpenFailure& failure);

// The failure of an open of `device` for COM `comPort` that QSerialPort
// reported with `qtError` and `qtErrorText`, with what the system says about
// the device file and this process's groups.
PortOpenFailure fDescribePortOpenFailure(int comPort, const QString& device, int qtError, const QString& qtErrorText);

} // namespace varn
