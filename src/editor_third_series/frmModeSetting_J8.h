#pragma once
// The settings window of the third series (model code 266): two channel
// columns, of which a function configuration shows one panel each out of
// nine, a common strip under them, and a picture area with the output
// diagrams of both channels and the download button under it.
//
// The window owns the third series' settings model (settings_model_j8.h):
// the option bytes follow its lists, and its nineteen digit rows hold the
// numeric settings.
//
// Where the code lives:
//   frmModeSetting_J8.cpp          controls, loading, activation, closing
//   captions_j8.cpp                captions and lists from the string table
//   function_configurations_j8.cpp the seven configurations, tabs, diagrams
//   option_handlers_j8.cpp         the 23 list handlers
//   defaults_j8.cpp                the panel defaults
//   commands_j8.cpp                the window's commands
//   settings_body_j8.cpp           the settings image, writer and loader
//   third_series_family.cpp        the family seam and the refresh
#include "editor_common/DigitLabelEditor.h"
#include "editor_common/ImageControl.h"
#include "editor_common/picture_buttons.h"
#include "editor_common/settings_form.h"
#include "device/configurations_j8.h"
#include "device/diagram_names_j8.h"
#include "editor_third_series/settings_model_j8.h"
#include "platform/controls.h"

#include <QAction>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>

#include <array>
#include <cstdint>

namespace varn {

class frmModeSetting_J8 : public SettingsForm {
    Q_OBJECT
public:
    ~frmModeSetting_J8() override;

    // The loaded window, or nullptr.
    static frmModeSetting_J8* instance();
    // Loads the window when it is not loaded (its Form_Load runs) and shows
    // it as the active child, maximized.
    static frmModeSetting_J8* showWindow();

    // True when the last close request kept the window open. Readable after
    // the window has closed.
    static bool bUnloadCancelled;

    // The configuration in force (0..6), -1 until one has been applied.
    int configuration() const { return m_configuration; }
    // The settings match no configuration any more (a load stopped
    // half-way): Save refuses them until a configuration is applied.
    void fForgetConfiguration_J8() { m_configuration = -1; }

    // The digit row of a model row.
    DigitLabelEditor* row(RowJ8 r) const;

    // The settings as one value: the published bytes and the rows' captions
    // as the window keeps them (every caption change updates its row).
    SettingsJ8 settings() const;

    // The family seam.
    SettingsFamily& family() const override;
    std::int16_t buildSettingImage() override;

    // ================================================================
    // Menus
    // ================================================================
    QMenu* mFile = nullptr;
    QAction* mNew = nullptr;
    QAction* mOpenSetting = nullptr;
    QAction* mClose = nullptr;
    QAction* mSaveSetting = nullptr;
    QAction* mSaveAs = nullptr;
    QAction* mExit = nullptr;
    QMenu* mMode = nullptr;
    QAction* mFuncModeSelect[7] = {};
    QAction* mPLC = nullptr; // hidden and disabled, no command
    QMenu* mTool = nullptr;
    QAction* mUpload = nullptr;
    QMenu* mDownloadMenu = nullptr;
    QAction* mDownload = nullptr;
    QAction* mDownload_A = nullptr;
    QAction* mDownload_B = nullptr;
    QAction* mCompare = nullptr;
    QAction* mToolHiddenSeparator = nullptr;
    QAction* mDefaultValue = nullptr; // hidden and disabled, no command
    QMenu* mMonitor = nullptr;
    QAction* mMonitoring = nullptr;
    QMenu* mSetting = nullptr;
    QAction* mCommSetting = nullptr;
    QAction* mKP = nullptr;          // ticked while key protection is on
    QAction* mPowerSaving = nullptr; // ticked while power saving is on
    QMenu* mHelp = nullptr;
    QAction* mQDHelp = nullptr;
    QAction* mAbout = nullptr;

    // ================================================================
    // Settings block: channel titles, the nine panels, the common strip
    // ================================================================
    QWidget* Picture1 = nullptr; // client area
    QWidget* Picture4 = nullptr; // settings block
    QGroupBox* fraChannelA = nullptr;
    QGroupBox* fraChannelB = nullptr;
    platform::Caption* txtCH_A = nullptr;
    platform::Caption* txtCH_B = nullptr;

    QWidget* picST_A = nullptr; // timer
    QWidget* picDC_A = nullptr; // counter A of the counter pair
    QWidget* picDT_A = nullptr; // Timer_0 of the 2-stage timer
    QWidget* picDF_A = nullptr; // set value 1 of the two-set-value tachometer
    QWidget* picSC_B = nullptr; // 1-stage counter
    QWidget* picSF_B = nullptr; // tachometer
    QWidget* picDC_B = nullptr; // counter B of the counter pair
    QWidget* picDT_B = nullptr; // Timer_1 of the 2-stage timer
    QWidget* picDF_B = nullptr; // the rest of the two-set-value tachometer
    QWidget* Picture3 = nullptr; // common strip
    QLabel* Label1 = nullptr;    // "Common"

    // Row captions, by panel.
    QLabel* lblTimeRange_ST_A = nullptr;
    QLabel* lblCountDir_ST_A = nullptr;
    QLabel* lblOutputMode_ST_A = nullptr;
    QLabel* lblSetValue_ST_A = nullptr;
    QLabel* lblOutputTime2_ST_A = nullptr;
    QLabel* lblInputMode_SC_B = nullptr;
    QLabel* lblDotAdj_SC_B = nullptr;
    QLabel* lblCountSpeed_SC_B = nullptr;
    QLabel* lblOutputMode_SC_B = nullptr;
    QLabel* lblPrescale_SC_B = nullptr;
    QLabel* lblOutputTime_SC_B = nullptr;
    QLabel* lblSetValue_SC_B = nullptr;
    QLabel* lblAvg_SF_B = nullptr;
    QLabel* lblDotAdj_SF_B = nullptr;
    QLabel* lblOutputMode_SF_B = nullptr;
    QLabel* lblCountSpeed_SF_B = nullptr;
    QLabel* lblMagnification2_SF_B = nullptr;
    QLabel* lblStartupTime_B_F = nullptr;
    QLabel* lblSetValue_B_F = nullptr;
    QLabel* lblOutputMode_DC_A = nullptr;
    QLabel* lblSetValue_DC_A = nullptr;
    QLabel* lblOutputTime_DC_A = nullptr;
    QLabel* lblCountInputMode_C_Dual_0 = nullptr; // pair row, configuration 4 only
    QLabel* lblMaxFreq_C_Dual_0 = nullptr;        // pair row, configuration 4 only
    QLabel* lblInputMode_DC_B = nullptr;
    QLabel* lblCountSpeed_DC_B = nullptr;
    QLabel* lblOutputMode_DC_B = nullptr;
    QLabel* lblSetValue_DC_B = nullptr;
    QLabel* lblOutputTime_DC_B = nullptr;
    QLabel* lblOutputMode_DT_A = nullptr;
    QLabel* lblSetting_0 = nullptr;
    QLabel* lblOutputMode2_DT_A = nullptr;
    QLabel* lblOutputMode_DT_B = nullptr;
    QLabel* lblSetValue_DT_B = nullptr;
    QLabel* lblOutputTime_DT_B = nullptr;
    QLabel* lblOutput_DF_A = nullptr;
    QLabel* lblSetValue_DF_A = nullptr;
    QLabel* lblAvg_DF_B = nullptr;
    QLabel* lblCouttSpeed_DF_B = nullptr;
    QLabel* lblOutputMode_DF_B = nullptr;
    QLabel* lblSetValue_DF_B = nullptr;
    QLabel* lblStartupTime_DF_B = nullptr;
    QLabel* lblInputWidth_J24 = nullptr;
    QLabel* lblInputMethod_J24 = nullptr;

    // Option lists.
    platform::ListBox* cboSGWidth_All = nullptr;
    platform::ListBox* cboInputMethod_All = nullptr;
    platform::ListBox* cboCountModeA = nullptr;
    platform::ListBox* cboCountDirectionA = nullptr;
    platform::ListBox* cboOutputModeA = nullptr;
    platform::ListBox* cboCountInputModeB = nullptr;
    platform::ListBox* cboDotAdjB = nullptr;
    platform::ListBox* cboMaxFreqB = nullptr;
    platform::ListBox* cboOutputModeB = nullptr;
    platform::ListBox* cboSampleAvgB_F = nullptr;
    platform::ListBox* cboDotAdjB_F = nullptr;
    platform::ListBox* cboMaxFreqB_F = nullptr;
    platform::ListBox* cboOutputModeB_F = nullptr;
    platform::ListBox* cboOutputMode_T_Dual_0 = nullptr;
    platform::ListBox* cboOutputMode_T_Dual_1 = nullptr;
    platform::ListBox* cboOutputMode_C_Dual_0 = nullptr;
    platform::ListBox* cboCountInputMode_C_Dual_0 = nullptr; // one fixed entry, no byte
    platform::ListBox* cboMaxFreq_C_Dual_0 = nullptr;        // one fixed entry, no byte
    platform::ListBox* cboCountInputMode_C_Dual_1 = nullptr;
    platform::ListBox* cboMaxFreq_C_Dual_1 = nullptr;
    platform::ListBox* cboOutputMode_C_Dual_1 = nullptr;
    platform::ListBox* cboOutputModeA_Dual_F = nullptr;
    platform::ListBox* cboSampleAvgB_Dual_F = nullptr;
    platform::ListBox* cboMaxFreqB_Dual_F = nullptr;
    platform::ListBox* cboOutputModeB_Dual_F = nullptr;

    // Digit rows.
    DigitLabelEditor* lblTimerSettingA = nullptr;
    DigitLabelEditor* lblHoldTimeA = nullptr;
    DigitLabelEditor* lblMagnificationB = nullptr;
    DigitLabelEditor* lblHoldCounterB = nullptr;
    DigitLabelEditor* lblCounterSettingB = nullptr;
    DigitLabelEditor* lblMagnificationB_F = nullptr;
    DigitLabelEditor* lblHoldCounterB_F = nullptr;
    DigitLabelEditor* lblCounterSettingB_F = nullptr;
    DigitLabelEditor* lblCounterSetting_C_Dual_0 = nullptr;
    DigitLabelEditor* lblHoldCounter_C_Dual_0 = nullptr;
    DigitLabelEditor* lblCounterSetting_C_Dual_1 = nullptr;
    DigitLabelEditor* lblHoldCounter_C_Dual_1 = nullptr;
    DigitLabelEditor* lblTimerSetting_T_Dual_0 = nullptr;
    DigitLabelEditor* lblHoldTime_T_Dual_0 = nullptr;
    DigitLabelEditor* lblTimerSetting_T_Dual_1 = nullptr;
    DigitLabelEditor* lblHoldTime_T_Dual_1 = nullptr;
    DigitLabelEditor* lblCounterSettingA_Dual_F = nullptr;
    DigitLabelEditor* lblCounterSettingB_Dual_F = nullptr;
    DigitLabelEditor* lblHoldCounterB_Dual_F = nullptr;

    // ================================================================
    // Picture area
    // ================================================================
    QWidget* Picture2 = nullptr;
    PictureOptionButton* optPic[2] = {}; // channel tabs A and B
    ImageControl* ImageCH_B = nullptr;   // behind tab B: "IMAGE_CHB_W" or "IMAGE_CHB_G"
    ImageControl* Image_Output_A = nullptr;
    ImageControl* Image_Output_B = nullptr;
    QLabel* lblPSCaution = nullptr; // shown exactly while power saving is on
    PictureButton* cmdDownload_All_A = nullptr;

    // ================================================================
    // Window events and captions
    // ================================================================
    void Form_Load();
    void Form_Activate();
    void Form_QueryUnload(bool& Cancel);
    void Form_Unload();
    void LoadCaptions_J8();

    // ================================================================
    // Function configurations, tabs and diagrams
    // ================================================================
    void mFuncModeSelect_0_Click();
    void mFuncModeSelect_1_Click();
    void mFuncModeSelect_2_Click();
    void mFuncModeSelect_3_Click();
    void mFuncModeSelect_4_Click();
    void mFuncModeSelect_5_Click();
    void mFuncModeSelect_6_Click();
    // The handler of configuration `index` (0..6); any other does nothing.
    void mFuncModeSelect_Click(int index);
    // Brings channel 0 (A) or any other (B) to the front.
    void optPic_Click(int Index);
    // Whether channel 0 (A) or 1 (B) is the diagram in front.
    bool isOutputInFront(int channel) const;
    // The counter pair's sub-type 0..2 with the lists of its counter B.
    void SetDualCounterType_J8(int t);
    // Loads a diagram by its name into its image; a missing picture clears
    // the image.
    void ShowDiagram_J8(DiagramJ8 diagram);

    // ================================================================
    // Option handlers
    // ================================================================
    void cboSGWidth_All_Click();
    void cboInputMethod_All_Click();
    void cboCountModeA_Click();
    void cboCountDirectionA_Click();
    void cboOutputModeA_Click();
    void cboCountInputModeB_Click();
    void cboDotAdjB_Click();
    void cboMaxFreqB_Click();
    void cboOutputModeB_Click();
    void cboSampleAvgB_F_Click();
    void cboDotAdjB_F_Click();
    void cboMaxFreqB_F_Click();
    void cboOutputModeB_F_Click();
    void cboOutputMode_T_Dual_0_Click();
    void cboOutputMode_T_Dual_1_Click();
    void cboOutputMode_C_Dual_0_Click();
    void cboCountInputMode_C_Dual_1_Click();
    void cboMaxFreq_C_Dual_1_Click();
    void cboOutputMode_C_Dual_1_Click();
    void cboOutputModeA_Dual_F_Click();
    void cboSampleAvgB_Dual_F_Click();
    void cboMaxFreqB_Dual_F_Click();
    void cboOutputModeB_Dual_F_Click();

    // ================================================================
    // Panel defaults
    // ================================================================
    void SetDefaults_Common_J8();
    void SetDefaults_DualCounter_J8();
    void SetDefaults_DualTacho_J8();
    void SetDefaults_DualTimer_J8();
    void SetDefaults_TimerA_J8();
    void SetDefaults_ChannelB_J8();

    // ================================================================
    // Commands. Public: the main window's toolbar calls them by name.
    // ================================================================
    void mNew_Click() override;
    void mOpenSetting_Click() override;
    void mClose_Click();
    void mExit_Click();
    void mSaveSetting_Click() override;
    void mSaveAs_Click();
    void mUpload_Click() override;
    void mDownload_Click() override;
    void mDownload_A_Click();
    void mDownload_B_Click();
    void mCompare_Click();
    void mMonitoring_Click() override;
    void mCommSetting_Click();
    void mQDHelp_Click();
    void mAbout_Click();
    void cmdDownload_All_A_Click();
    // The operator's switches of key protection and power saving: each
    // flips its byte with the menu tick and the toolbar button, and marks
    // the settings changed (both bytes are saved).
    void mKP_Click() override;
    void mPowerSaving_Click() override;
    bool hasPowerSaving() const override { return true; }
    // The same states set to a value, without marking a change: the
    // window's loading and the loader.
    void fSetKeyProtect_J8(bool on);
    void fSetPowerSaving_J8(bool on);

    // The refresh after a transfer: the states that follow from the
    // settings in force, re-derived without writing a value or marking a
    // change.
    void fRefreshModeForm_J8();

protected:
    bool queryUnload() override;
    void formUnload() override;
    void formActivate() override;

private:
    explicit frmModeSetting_J8(QWidget* parent = nullptr);
    void buildMenus();
    void buildSettingsBlock();
    void buildPanels();
    void buildPictureArea();
    void wireHandlers();
    void applyConfiguration(int n);
    // The widget of a configuration row's panel.
    QWidget* panel(PanelJ8 p) const;
    // The download, download A/B and compare commands from the station-id
    // check to the refresh.
    void runTransfer(std::int16_t upDownCompare, std::int16_t group, int statusText);
    // The states that depend on the configuration only: the A/B download
    // items, tab B and its picture.
    void showConfigurationStates();
    // The diagrams of the configuration in force, from the bytes.
    void showConfigurationDiagrams();
    // Each row keeps its captions in m_rows from now on.
    void keepRowsCurrent();

    int m_configuration = -1;
    std::array<QStringList, kRowCountJ8> m_rows;
};

// Entries of the lists that the counter pair refills by its sub-type: the
// fourteen counter outputs, the batch counter's four, the four speeds.
const QStringList& fCounterOutputs_J8();
const QStringList& fBatchOutputs_J8();
const QStringList& fSpeeds_J8();

} // namespace varn
