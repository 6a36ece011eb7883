/*
 * Defines the shared globals, their start values and the status-panel store. The static g_init
 * object calls fResetSharedState while the program's static objects are built. It is defined after
 * every global of this file, so the QString and QStringList variables are constructed before the
 * reset writes them. StatusPanels keeps one text per panel 1..4 and passes each change on to its
 * listener.
 */
#include "base/shared_state.h"

#include "base/line_settings.h"

namespace varn {

std::int16_t nComPortNo;
std::int32_t nBaudRateIdx;
std::int16_t nParityIdx;
std::int16_t nDataBitsIdx;
std::int16_t nStopBitsIdx;
std::int16_t nProtocol;
std::int32_t nDeviceID;
std::int32_t nTimeOutMs;
std::int32_t nCommDelayMs;
std::int16_t nIDModeAuto;
std::int16_t nManualIDIndex;
std::int16_t nAutoIDIndex;
QStringList sAutoIDList;
QString sCommSettingText;

bool bSilentErrors;
std::int32_t nErrCode;
std::int64_t nTickDeadline;
std::int64_t nTickNow;

bool bMonitorActive;
std::int32_t nLogRateSec;
std::int32_t nLogRateMin;
std::uint8_t nLogDelimIdx;
bool bLogErrors;

bool bMacTypeSelOK;
std::int32_t nMacTypeCode;
std::uint8_t nKeyProtect;
std::int16_t nDownloadGroup;

SettingsImage nSettingImage;
SettingsImage nUploadBuf;
bool bHasFileName;
bool bSaveCancelled;

namespace {
const char* const kParityLetters[] = { "N", "O", "E" };

struct Init {
    Init() { fResetSharedState(); }
} g_init;
} // namespace

QString fBuildCommSettingText()
{
    const auto pick = [](const char* const* table, int size, int idx) {
        return (idx >= 0 && idx < size) ? QString::fromLatin1(table[idx]) : QString();
    };
    const QString sep = QStringLiteral(" , ");
    // With the defaults, index 3 gives "9600", parity 0 gives "N", data bits 1 gives "8" and stop
    // bits 0 gives "1". Any nonzero data-bits index gives 8 and any nonzero stop-bits index gives
    // 2; a parity index outside 0..2 gives an empty field.
    return fBaudRateText(nBaudRateIdx) + sep + pick(kParityLetters, 3, nParityIdx) + sep
        + (nDataBitsIdx == 0 ? QStringLiteral("7") : QStringLiteral("8")) + sep
        + (nStopBitsIdx == 0 ? QStringLiteral("1") : QStringLiteral("2"));
}

void fResetSharedState()
{
    nComPortNo = 1;
    nBaudRateIdx = 3;
    nParityIdx = 0;
    nDataBitsIdx = 1;
    nStopBitsIdx = 0;
    nProtocol = 0;
    nDeviceID = 1;
    nTimeOutMs = 1000;
    nCommDelayMs = 0;
    nIDModeAuto = 0;
    nManualIDIndex = 0;
    nAutoIDIndex = 0;
    sAutoIDList.clear();
    // Built after the indexes above are set, so the text matches them.
    sCommSettingText = fBuildCommSettingText();

    bSilentErrors = false;
    nErrCode = 0;
    nTickDeadline = 0;
    nTickNow = 0;

    bMonitorActive = false;
    nLogRateSec = 1;
    nLogRateMin = 0;
    nLogDelimIdx = 0;
    bLogErrors = false;

    bMacTypeSelOK = false;
    nMacTypeCode = 0;
    nKeyProtect = 0;
    nDownloadGroup = 0;

    nSettingImage.fill(0);
    nUploadBuf.fill(0);
    bHasFileName = false;
    bSaveCancelled = false;
}

QString StatusPanels::text(int panel) const
{
    // Slot 0 of m_text is never used, so panel numbers index it directly.
    return (panel >= 1 && panel <= 4) ? m_text[panel] : QString();
}

void StatusPanels::setText(int panel, const QString& t)
{
    if (panel < 1 || panel > 4)
        return;
    m_text[panel] = t;
    if (listener)
        listener(panel, t);
}

void StatusPanels::clear()
{
    for (int p = 1; p <= 4; ++p)
        setText(p, QString());
}

StatusPanels& StatusBar1()
{
    static StatusPanels panels;
    return panels;
}

} // namespace varn
