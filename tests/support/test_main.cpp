// Test entry point: a real QApplication on the offscreen platform, English
// texts, and the program's shared state at its start values.
#include "app/registration.h"
#include "base/shared_state.h"
#include "platform/help.h"
#include "platform/serial_ports.h"
#include "platform/strings.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    varn::fRegisterProgramParts();
    platform::setLanguage(platform::Language::English);
    platform::setHelpLaunchEnabled(false);
    varn::fResetSharedState();
    // COM ports name simulators only: a test that opens a port it did not
    // point at one (a Download with no instrument) finds none, rather than
    // the machine's own serial devices.
    platform::setDeviceDirectory(QStringLiteral("/nonexistent-varnset-devices"));
    return RUN_ALL_TESTS();
}
