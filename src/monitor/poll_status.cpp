/*
 * Builds the texts of status panel 4 from fixed triples of English, Traditional Chinese and
 * Simplified Chinese strings, chosen by the given language or the user's. A no-answer text is the
 * base phrase followed by the reason text of each kReasons row whose code matches the read's code.
 * fPollStatusTexts puts every text these functions can produce for one language into a list.
 */
#include "monitor/poll_status.h"

#include "base/errors.h"

namespace varn {

namespace {

struct Text {
    const char* en;
    const char* zhTW;
    const char* zhCN;

    // Any language other than the two Chinese ones gets the English text.
    QString in(platform::Language lang) const
    {
        switch (lang) {
        case platform::Language::TraditionalChinese: return QString::fromUtf8(zhTW);
        case platform::Language::SimplifiedChinese: return QString::fromUtf8(zhCN);
        default: return QString::fromUtf8(en);
        }
    }
};

// Each short enough to show whole in the status bar's last panel while
// the main window has its opening size.
constexpr Text kNoAnswer { "No answer", "儀表沒有回應", "仪表没有应答" };
constexpr Text kNotThisInstrument { "Another instrument answers", "回應的不是監視中的儀表", "应答的不是监视中的仪表" };

struct Reason {
    int code;
    Text text;
};

// A new reason is a row.
constexpr Reason kReasons[] = {
    { kErrTimeOut, { " (time-out)", "（逾時）", "（超时）" } },
    { kErrNoResponse, { " (checksum error)", "（檢查碼錯誤）", "（校验码错误）" } },
    { kErrIllegalFunction, { " (exception 01)", "（例外碼 01）", "（异常码 01）" } },
    { kErrIllegalAddress, { " (exception 02)", "（例外碼 02）", "（异常码 02）" } },
    { kErrData, { " (exception)", "（例外回應）", "（异常应答）" } },
    { kErrCommError, { " (the port is gone)", "（連接埠已中斷）", "（端口已断开）" } },
};

} // namespace

QString fNoAnswerText(int code, platform::Language lang)
{
    QString text = kNoAnswer.in(lang);
    // The loop does not stop at a match, so each row with that code adds its text; a code with no
    // row adds nothing.
    for (const Reason& r : kReasons)
        if (r.code == code)
            text += r.text.in(lang);
    return text;
}

QString fNoAnswerText(int code) { return fNoAnswerText(code, platform::language()); }

QString fNotThisInstrumentText(platform::Language lang) { return kNotThisInstrument.in(lang); }

QString fNotThisInstrumentText() { return fNotThisInstrumentText(platform::language()); }

QStringList fPollStatusTexts(platform::Language lang)
{
    // The list has two texts plus one per reason row: with the six rows shown, eight texts.
    QStringList texts { fNotThisInstrumentText(lang), fNoAnswerText(0, lang) };
    for (const Reason& r : kReasons)
        texts << fNoAnswerText(r.code, lang);
    return texts;
}

} // namespace varn
