#pragma once
// Shared state of the program: the communication settings, the flags the
// windows and modules tell each other the program's state with, the
// settings image and the status bar texts. Everything runs on the user
// interface thread, so plain globals serve.
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>

namespace varn {

// Communication settings (the communication settings window is their only
// writer after start-up).
extern std::int16_t nComPortNo;   // 1..16
extern std::int32_t nBaudRateIdx; // 1200, 2400, 4800, 9600, 14400, 19200, 28800, 38400, 57600
extern std::int16_t nParityIdx;   // none, odd, even
extern std::int16_t nDataBitsIdx; // 7, 8
extern std::int16_t nStopBitsIdx; // 1, 2
extern std::int16_t nProtocol;    // 0 ASCII framing
extern std::int32_t nDeviceID;    // station id 1..255
extern std::int32_t nTimeOutMs;   // reply time-out
extern std::int32_t nCommDelayMs; // pause after each read or write
extern std::int16_t nIDModeAuto;  // 0 id chosen by hand, 1 from the search
extern std::int16_t nManualIDIndex;
extern std::int16_t nAutoIDIndex;
extern QStringList sAutoIDList;
extern QString sCommSettingText;

// Link state.
extern bool bSilentErrors; // reads fail without messages and leave the port open
extern std::int32_t nErrCode;
extern std::int64_t nTickDeadline;
extern std::int64_t nTickNow;

// Monitoring and logging settings.
extern bool bMonitorActive;
extern std::int32_t nLogRateSec;
extern std::int32_t nLogRateMin;
extern std::uint8_t nLogDelimIdx;
extern bool bLogErrors;

// Settings being edited.
extern bool bMacTypeSelOK;
extern std::int32_t nMacTypeCode; // instrument type * 256 + 10
extern std::uint8_t nKeyProtect;  // 0 off, 1 on; shared by every family
extern std::int16_t nDownloadGroup;

// Settings files.
constexpr int kSettingImageSize = 256;
using SettingsImage = std::array<std::uint8_t, kSettingImageSize>;
extern SettingsImage nSettingImage;
extern SettingsImage nUploadBuf;
extern bool bHasFileName;
extern bool bSaveCancelled;

// The communication settings text for the stored positions:
// "9600 , N , 8 , 1" for the defaults.
QString fBuildCommSettingText();

// Sets every shared variable to its start value (the main window does this
// when it is created; tests do it between cases).
void fResetSharedState();

// The main window's status bar, four panels numbered 1..4. Kept here so
// that the link and the modules can write it whether or not the window
// exists; the main window mirrors it on screen.
class StatusPanels {
public:
    QString text(int panel) const;
    void setText(int panel, const QString& text);
    void clear();
    std::function<void(int, const QString&)> listener;

private:
    std::array<QString, 5> m_text;
};

StatusPanels& StatusBar1();

// Status panel indexes.
constexpr int kPanelModel = 1;
constexpr int kPanelComm = 2;
constexpr int kPanelDevice = 3;
constexpr int kPanelProgress = 4;

} // namespace varn
