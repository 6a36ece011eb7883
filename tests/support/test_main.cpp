// Test entry point: a real QApplication on the offscreen platform, and every
// test started from the program's state at start-up, whatever ran before
// it in the same process.
#include "app/registration.h"
#include "support/child_process.h"
#include "support/program_state.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {

class ResetBeforeEachTest : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override
    {
        testsupport::resetProgramState();
        testsupport::startCountingChildRuns();
    }
};

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    varn::fRegisterProgramParts();
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetBeforeEachTest);
    return RUN_ALL_TESTS();
}
