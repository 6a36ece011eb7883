// Every error code's message, icon and title.
#include "base/errors.h"
#include "platform/strings.h"
#include "support/scripted_ui.h"

#include <gtest/gtest.h>

using namespace varn;
using platform::MsgIcon;

// Codes 0..32 each have their own text. Codes 6, 8 and 10 share one text. Code 25 alone is titled
// "Compare". Codes 25..32 show no icon. Code 33 and -1 fall back to the unknown-error text with
// the exclamation icon.
TEST(ErrorMessages, EveryCodeByTextIconAndTitle)
{
    // Each case gives the text, icon and title one code must show.
    const struct {
        int code;
        const char* text;
        MsgIcon icon;
        const char* title;
    } cases[] = {
        { 0, "UnKnow Error !", MsgIcon::Exclamation, "Error" },
        { 1, "Communication error!", MsgIcon::Exclamation, "Error" },
        { 2, "COM port has been opened.", MsgIcon::Exclamation, "Error" },
        { 3, "Time out !", MsgIcon::Exclamation, "Error" },
        { 4, "Memory address error ! ", MsgIcon::Exclamation, "Error" },
        { 5, "Failed to write !", MsgIcon::Exclamation, "Error" },
        { 6, "Wrong set value !", MsgIcon::Exclamation, "Error" },
        { 7, "Output time error !", MsgIcon::Exclamation, "Error" },
        { 8, "Wrong set value !", MsgIcon::Exclamation, "Error" },
        { 9, "Wrong prescale value !", MsgIcon::Exclamation, "Error" },
        { 10, "Wrong set value !", MsgIcon::Exclamation, "Error" },
        { 11, "Wrong startup time !", MsgIcon::Exclamation, "Error" },
        { 12, "Failed to response !", MsgIcon::Exclamation, "Error" },
        { 13, "The set value of Timer_1 must be more than  the set value of Timer_0.", MsgIcon::Exclamation, "Error" },
        { 14, "Failed to download the settings!", MsgIcon::Exclamation, "Error" },
        { 15, "Failed to save the file!", MsgIcon::Exclamation, "Error" },
        { 16, "Invaild file name!", MsgIcon::Exclamation, "Error" },
        { 17, "The file doesn't exist!", MsgIcon::Exclamation, "Error" },
        { 18, "Falied to open the file.", MsgIcon::Exclamation, "Error" },
        { 19, "Wrong version !", MsgIcon::Exclamation, "Error" },
        { 20, "Wrong machine type !", MsgIcon::Exclamation, "Error" },
        { 21, "Failed to upload the settings!", MsgIcon::Exclamation, "Error" },
        { 22, "Wrong Device ID !", MsgIcon::Exclamation, "Error" },
        { 23, "Data error !", MsgIcon::Exclamation, "Error" },
        { 24, "Failed to compare!", MsgIcon::Exclamation, "Error" },
        { 25, "Compare completed ! The programs are the same.", MsgIcon::None, "Compare" },
        { 26, "Communication settings error!", MsgIcon::None, "Error" },
        { 27, "Time out setting error!", MsgIcon::None, "Error" },
        { 28, "ILLEGAL FUNCTION!", MsgIcon::None, "Error" },
        { 29, "ILLEGAL DATA ADDRESS!", MsgIcon::None, "Error" },
        { 30, "Communication writing inhibit !", MsgIcon::None, "Error" },
        { 31, "Communication Delay time error !", MsgIcon::None, "Error" },
        { 32, "Scan time error !", MsgIcon::None, "Error" },
        { 33, "UnKnow Error !", MsgIcon::Exclamation, "Error" },
        { -1, "UnKnow Error !", MsgIcon::Exclamation, "Error" },
    };
    // ScriptedUi records each message box as data rather than showing it.
    testsupport::ScriptedUi ui;
    for (const auto& c : cases) {
        // The record is cleared before each code, so exactly one message must come from each call.
        // Every call uses the OK button alone.
        ui.clear();
        fShowErrMsg(c.code);
        ASSERT_EQ(ui.messages().size(), 1);
        const auto& m = ui.messages()[0];
        EXPECT_EQ(m.text, QString::fromUtf8(c.text)) << c.code;
        EXPECT_EQ(m.icon, c.icon) << c.code;
        EXPECT_EQ(m.title, QString::fromLatin1(c.title)) << c.code;
        EXPECT_EQ(m.buttons, platform::MsgButtons::Ok);
    }
}

// The language is switched to Traditional Chinese only for the three lookups and restored before
// any check, so no later test runs in Chinese.
TEST(ErrorMessages, ChineseTextsKeepTheFixedTitlesAndUnknownText)
{
    platform::setLanguage(platform::Language::TraditionalChinese);
    const ErrMessage m = fErrMessage(3);
    const ErrMessage unknown = fErrMessage(99);
    const ErrMessage same = fErrMessage(25);
    platform::setLanguage(platform::Language::English);
    // Code 3 takes resource string 268 in the language asked for. Only the text is translated: the
    // title stays "Error".
    EXPECT_EQ(m.text, platform::LoadResString(268, platform::Language::TraditionalChinese));
    EXPECT_NE(m.text, QStringLiteral("Time out !"));
    EXPECT_EQ(m.title, QStringLiteral("Error"));
    // An unknown code keeps the English unknown-error text in Chinese too, and code 25 keeps its
    // "Compare" title.
    EXPECT_EQ(unknown.text, QStringLiteral("UnKnow Error !"));
    EXPECT_EQ(same.title, QStringLiteral("Compare"));
}
