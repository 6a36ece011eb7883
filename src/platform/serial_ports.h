#pragma once
#include <QString>
#include <QStringList>

namespace platform {

// COM1..COM16 on Linux. COM n is the device named by the environment
// variable VARNSET_COM<n> when it is set; otherwise the n-th serial device
// of the system, USB adapters (ttyUSB*, ttyACM*) first and then the
// built-in ports (ttyS*), each group in name order with numbers compared
// as numbers (ttyS2 before ttyS10).
constexpr int kFirstComPort = 1;
constexpr int kLastComPort = 16;

// The serial devices of the system in COM order (paths under /dev).
QStringList systemSerialDevices();

// The device COM `n` maps to, as configured (before symlinks are
// resolved); "" when no device maps to it.
QString comPortDevice(int n);

// The device COM `n` maps to with every symlink resolved; "" when none
// maps to it or the configured path does not exist.
QString resolvedComPortDevice(int n);

// For tests: override the directory scanned for devices (default /dev),
// and the one scanned now.
void setDeviceDirectory(const QString& dir);
QString deviceDirectory();

} // namespace platform
