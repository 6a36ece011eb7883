#pragma once
#include "platform/controls.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QPushButton;

namespace varn {

// The communication settings window: serial port, line settings, reply
// time-out, pause after each exchange, framing, and the station id, chosen
// by hand or from the instruments found by a station search.
class frmCommSetup : public QDialog {
    Q_OBJECT
public:
    explicit frmCommSetup(QWidget* parent = nullptr);
    ~frmCommSetup() override;

    // 0 when every check passed and the settings are stored; 1 when a check
    // failed (its message has been shown) and nothing was stored.
    std::int16_t ApplySettings();
    void LoadCaptions();
    void EnableControls();
    void DisableControls();

    bool bSearching = false;
    int nProtocolChoice = 0;

    QGroupBox* framePCCommSetting = nullptr;
    QGroupBox* frameComPort = nullptr;
    QGroupBox* frameCommSetting = nullptr;
    QGroupBox* frameTimeOut = nullptr;
    QGroupBox* FrameDelay = nullptr;
    QGroupBox* frameProtocol = nullptr;
    QGroupBox* frameDeviceIDSetting = nullptr;
    QGroupBox* frameModeSelect = nullptr;
    QGroupBox* frameManual = nullptr;
    QWidget* frameMenu = nullptr;
    QGroupBox* framuAuto = nullptr;
    QWidget* frameAuto = nullptr;
    QLabel* lblBaudRate = nullptr;
    QLabel* lblDataBit = nullptr;
    QLabel* lblParity = nullptr;
    QLabel* lblStopBit = nullptr;
    QLabel* lblDeviceID_menu = nullptr;
    QLabel* lblDeviceID_Auto = nullptr;

    platform::ListBox* cboComPort = nullptr;
    platform::ListBox* cboBaudRate = nullptr;
    platform::ListBox* cboDataBits = nullptr;
    platform::ListBox* cboParity = nullptr;
    platform::ListBox* cboStopBits = nullptr;
    platform::TextBox* txtTimeOut = nullptr;
    platform::TextBox* txtCommDelayTime = nullptr;
    platform::OptionButton* optProtocal[2] = {};
    platform::OptionButton* OptModeSelect[2] = {};
    platform::ListBox* cboDeviceID_Menu = nullptr;
    platform::TextBox* txtDeviceID_Auto = nullptr;
    platform::ListBox* cboAddress_Auto = nullptr;
    QPushButton* cmdSearch = nullptr;
    QPushButton* cmdStop = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdApply = nullptr;
    QPushButton* cmdCancel = nullptr;

public slots:
    void cmdSearch_Click();
    void cmdStop_Click();
    void cmdApply_Click();
    void cmdOK_Click();
    void cmdCancel_Click();
    void OptModeSelect_Click(int index);
    void cboAddress_Auto_Click();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    void build();
    void FormLoad();
    void enableApply();
    void stopSearchThenClose();

    bool m_closeAfterSearch = false;
};

// The status text of a serial line event (1001..1011); "" for events that
// show nothing.
QString fLineEventText(int event);
// Shows a line event in status panel 4.
void MSComm1_OnComm(int event);

} // namespace varn
