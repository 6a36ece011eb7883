// Test entry point: a real QApplication on the offscreen platform, English
// texts, and the program's shared state at its start values.
#include "app/registration.h"
#include "base/shared_state.h"
#include "platform/help.h"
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
    return RUN_ALL_TESTS();
}
