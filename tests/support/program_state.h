#pragma once
// The one reset of the tests: the program's shared state as at start-up
// and the platform as the tests run it (English texts, offscreen, no help
// browser, the real clock, COM ports that name simulators only). Every
// test starts from it, and the fixtures run it again when they go.
#include "app/registration.h"
#include "platform/clock.h"
#include "platform/folders.h"
#include "platform/help.h"
#include "platform/serial_ports.h"
#include "platform/strings.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace testsupport {

// A COM port that no test pointed at a simulator finds no device, rather
// than the machine's own serial devices.
inline const QString kNoDevices = QStringLiteral("/nonexistent-varnset-devices");

inline void resetProgramState()
{
    varn::fResetProgramState();
    platform::setClock(nullptr);
    platform::setLanguage(platform::Language::English);
    platform::setProgramFolder(QString());
    platform::setHelpLaunchEnabled(false);
    platform::clearLastHelpRequest();
    platform::setDeviceDirectory(kNoDevices);
    for (int n = platform::kFirstComPort; n <= platform::kLastComPort; ++n)
        qunsetenv(QByteArray("VARNSET_COM") + QByteArray::number(n));
}

} // namespace testsupport
