#pragma once
// The settings window of the timer series (functions 0..2), the counter
// series (functions 3..8) and the combined instrument "VARN - 3" (all
// nine). It owns the settings model of these instruments: one option byte
// per option list (globals below), the function configuration nFuncMode,
// the key-protection byte nKeyProtect, and the numeric settings, which live
// only in the captions of its 21 digit rows.
//
// Where the code lives:
//   frmModeSetting_J4.cpp       controls, loading, activation, closing
//   function_configurations.cpp the nine function configurations
//   picture_area.cpp            channel tabs, output diagrams
//   captions.cpp                captions and language-dependent lists
//   timer_set.cpp               timer-set defaults and list handlers
//   counter_set.cpp             counter-set defaults and list handlers
//   settings_body_j2.cpp        timer-set settings image
//   settings_body_j4.cpp        counter-set settings image
//   commands.cpp                the window's commands
#include "editor_common/settings_form.h"
#include "base/shared_state.h"
#include "editor_common/DigitLabelEditor.h"
#include "editor_common/ImageControl.h"
#include "editor_common/list_helpers.h"
#include "platform/controls.h"

#include <QAction>
#include <QFrame>
#include <QMenu>
#include <QPushButton>

#include <cstdint>

namespace varn {

class frmModeSetting_J4 : public SettingsForm {
    Q_OBJECT
public:
    ~frmModeSetting_J4() override;

    // The loaded window, or nullptr.
    static frmModeSetting_J4* instance();
    // Loads the window when it is not loaded (its Form_Load runs with the
    // current nMacTypeCode) and shows it as the active child, maximized.
    static frmModeSetting_J4* showWindow();

    // True when the last close request kept the window open. Readable
    // after the window has closed.
    static bool bUnloadCancelled;

    // The instrument type being edited: the high byte of nMacTypeCode.
    static int instrumentType();

    // The family seam.
    SettingsFamily& family() const override;
    bool runToolCommand(ToolKey key) override;
    bool offersToolCommand(ToolKey key) const override;
    std::int16_t buildSettingImage() override { return BuildSettingImage(); }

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
    QAction* mFuncModeSelect[9] = {};
    QMenu* mTool = nullptr;
    QAction* mUpload = nullptr;
    QAction* mDownload = nullptr;
    QAction* mCompare = nullptr;
    QAction* mToolHiddenSeparator = nullptr;
    QAction* mDefaultValue = nullptr; // hidden and disabled, no command
    QMenu* mMonitor = nullptr;
    QAction* mMonitoring = nullptr;
    QMenu* mSetting = nullptr;
    QAction* mCommSetting = nullptr;
    QAction* mKP = nullptr; // checked while key protection is on
    QMenu* mHelp = nullptr;
    QAction* mQDHelp = nullptr; // F1: the help page of the system language
    QAction* mAbout = nullptr;

    // ================================================================
    // Left column: frame, title strip, the two set panes
    // ================================================================
    QFrame* Shape1[3] = {}; // [1] frame of the settings column, [2] frame of the picture area
    QFrame* picTitle = nullptr;
    platform::Caption* txtCH_A = nullptr; // title of the function
    QFrame* Line1 = nullptr;

    QWidget* picMode_J2 = nullptr; // timer set
    QWidget* picCommon_J2 = nullptr;
    QWidget* picTimer_J2_A = nullptr; // function 0 timer
    QWidget* picTimer_J2_B = nullptr; // function 1 twin timer
    QWidget* picTimer_J2_C = nullptr; // function 2 2-stage timer

    QWidget* picMode_J4 = nullptr; // counter set
    QWidget* picCommon_J4 = nullptr;
    QWidget* picTimer_J4_1st_total = nullptr;  // functions 3 and 5
    QWidget* picTimer_J4_2nd = nullptr;        // function 4
    QWidget* picTimer_J4_batch_dual = nullptr; // functions 6 and 7
    QWidget* picTimer_J4_freq = nullptr;       // function 8
    QWidget* picBatch = nullptr;               // the batch value's row (function 6 only)

    // Caption labels of the timer set.
    QLabel* lblTimerRange_A_J2 = nullptr;
    QLabel* lblTimerDir_A_J2 = nullptr;
    QLabel* lblOutputMode_A_J2 = nullptr;
    QLabel* lblOutputMode2_A_J2 = nullptr; // "Output Time :"
    QLabel* lblSetValue_A_J2 = nullptr;    // "Set Value :" or "Cycle time :"
    QLabel* lblRatio_A_J2 = nullptr;       // "ON Duty Ratio :"
    QLabel* lblTimerRange1_B_J2 = nullptr;
    QLabel* lblTimerRange2_B_J2 = nullptr;
    QLabel* lblTimerDir_B_J2 = nullptr;
    QLabel* lblOutputMode_B_J2 = nullptr;
    QLabel* lblSetValue1_B_J2 = nullptr;
    QLabel* lblSetValue2_B_J2 = nullptr;
    QLabel* lblTimerRange_C_J2 = nullptr;
    QLabel* lblSettingMode_C_J2 = nullptr;
    QLabel* lblOutputMode_C_J2 = nullptr;
    QLabel* lblSetValue1_C_J2 = nullptr;
    QLabel* lblSetValue2_C_J2 = nullptr;
    QLabel* lblInputWidth_J2 = nullptr;
    QLabel* lblInputMethod_J2 = nullptr;
    QLabel* lblKeyProtect_J2 = nullptr;

    // Caption labels of the counter set.
    QLabel* lblInputMode_J4_1st = nullptr;
    QLabel* lblOutputMode_J4_1st = nullptr;
    QLabel* lblOutputTime_J4_1st = nullptr;
    QLabel* lblSetValue_J4_1st = nullptr;
    QLabel* lblInputMode_2nd_J4 = nullptr;
    QLabel* lblOutputMode_2nd_J4 = nullptr;
    QLabel* lblOutputTime1_2nd_J4 = nullptr;
    QLabel* lblOutputTime2_2nd_J4 = nullptr;
    QLabel* lblSetValue1_2nd_J4 = nullptr;
    QLabel* lblSetValue2_2nd_J4 = nullptr;
    QLabel* lblInputMode_batch_J4 = nullptr;
    QLabel* lblOutputMode_batch_J4 = nullptr;
    QLabel* lblOutputTime_batch_J4 = nullptr;
    QLabel* lblSetValue1_batch_J4 = nullptr;
    QLabel* lblBatch = nullptr; // "Set Value ( Batch ) :"
    QLabel* lblOutputMode_J4_freq = nullptr;
    QLabel* lblAvg_J4_freq = nullptr;
    QLabel* lblAutoZero_J4_freq = nullptr;
    QLabel* lblStartupTime_J4_freq = nullptr;
    QLabel* lblSetValue1_J4_freq = nullptr;
    QLabel* lblSetValue2_J4_freq = nullptr;
    QLabel* lblCountSpeed_J4 = nullptr;
    QLabel* lblDotAdj_J4 = nullptr;
    QLabel* lblPreScale_J4 = nullptr;
    QLabel* lblInputMethod_J4 = nullptr;
    QLabel* lblKPLevel_J4 = nullptr;
    QLabel* lblSGWidth_Comm_J4 = nullptr;

    // Option lists of the timer set.
    platform::ListBox* cboSGWidth_All_J2 = nullptr;
    platform::ListBox* cboInputMethod_All_J2 = nullptr;
    platform::ListBox* cboKP_All_J2 = nullptr;
    platform::ListBox* cboTimerRange_A_J2 = nullptr;
    platform::ListBox* cboTimerDirection_A_J2 = nullptr;
    platform::ListBox* cboOutputMode_A_J2 = nullptr;
    platform::ListBox* cboTimerRangeOFF_B_J2 = nullptr;
    platform::ListBox* cboTimerRangeON_B_J2 = nullptr;
    platform::ListBox* cboTimerDirection_B_J2 = nullptr;
    platform::ListBox* cboOutputMode_B_J2 = nullptr;
    platform::ListBox* cboSettingMode_C_J2 = nullptr;
    platform::ListBox* cboTimerRange_C_J2 = nullptr;
    platform::ListBox* cboOutputMode_C_J2 = nullptr;

    // Option lists of the counter set.
    platform::ListBox* cboMaxFreq_Comm_J4 = nullptr;
    platform::ListBox* cboDotAdj_Comm_J4 = nullptr;
    platform::ListBox* cboInputMethod_Comm_J4 = nullptr;
    platform::ListBox* cboKP_Comm_J4 = nullptr;
    platform::ListBox* cboSGWidth_Comm_J4 = nullptr;
    platform::ListBox* cboCountInputMode_1st_J4 = nullptr;
    platform::ListBox* cboOutputMode_1st_J4 = nullptr;
    platform::ListBox* cboCountInputMode_2nd_J4 = nullptr;
    platform::ListBox* cboOutputMode_2nd_J4 = nullptr;
    platform::ListBox* cboCountInputMode_batch_J4 = nullptr;
    platform::ListBox* cboOutputMode_batch_J4 = nullptr;
    platform::ListBox* cboOutputMode_freq_J4 = nullptr;
    platform::ListBox* cboSampleAvg_freq_J4 = nullptr;

    // Digit rows of the timer set.
    DigitLabelEditor* lblTimerSetting_A_J2 = nullptr; // set value (cycle time in output mode Z)
    DigitLabelEditor* lblHoldTime_A_J2 = nullptr;     // output time
    DigitLabelEditor* lblDutyRatio_A_J2 = nullptr;    // ON duty ratio in elements 3..5
    DigitLabelEditor* lblSettingValueOFF_B_J2 = nullptr;
    DigitLabelEditor* lblSettingValueON_B_J2 = nullptr;
    DigitLabelEditor* lblSV1_C_J2 = nullptr;
    DigitLabelEditor* lblSV2_C_J2 = nullptr;

    // Digit rows of the counter set.
    DigitLabelEditor* lblMagnification_Comm_J4 = nullptr; // prescale
    DigitLabelEditor* lblCounterSetting_1st_J4 = nullptr;
    DigitLabelEditor* lblHoldCounter_1st_J4 = nullptr;
    DigitLabelEditor* lblCounterSetting_2nd_1_J4 = nullptr;
    DigitLabelEditor* lblCounterSetting_2nd_2_J4 = nullptr;
    DigitLabelEditor* lblHoldCounter_2nd_1_J4 = nullptr;
    DigitLabelEditor* lblHoldCounter_2nd_2_J4 = nullptr;
    DigitLabelEditor* lblCounterSetting_batch_1_J4 = nullptr;
    DigitLabelEditor* lblCounterSetting_batch_2_J4 = nullptr; // batch value, inside picBatch
    DigitLabelEditor* lblHoldCounter_batch_J4 = nullptr;
    DigitLabelEditor* lblCounterSetting_freq_1_J4 = nullptr;
    DigitLabelEditor* lblCounterSetting_freq_2_J4 = nullptr;
    DigitLabelEditor* lblAuto2ZeroTime_freq_J4 = nullptr;
    DigitLabelEditor* lblDelay2StartTime_freq_J4 = nullptr;

    // ================================================================
    // Picture area
    // ================================================================
    QWidget* Picture2 = nullptr;
    ImageControl* ImageCH_A = nullptr;
    ImageControl* ImageCH_B = nullptr;
    platform::OptionButton* optPic[2] = {}; // hidden: the channel shown; [1] enabled only with a channel B
    ImageControl* Image_Output_A = nullptr;
    ImageControl* Image_Output_B = nullptr;
    ImageControl* ImageDownload = nullptr;
    QPushButton* cmdDownload_All_A = nullptr; // never shown; the download picture tests its enabled state

    // ================================================================
    // Window events
    // ================================================================
    void Form_Load();
    void Form_Activate();
    void Form_QueryUnload(bool& Cancel);
    void Form_Unload();

    // ================================================================
    // Picture area
    // ================================================================
    void ArrangePictureArea();
    // Brings channel 0 (A) or any other (B) to the front and marks its tab.
    void optPic_Click(int Index);
    // Shows a counter-set diagram (fDiagramName_J4) in channel 0 (A) or
    // any other channel (B).
    void ShowOutputPicture_J4(std::uint8_t function, std::uint8_t input, std::uint8_t output, std::uint8_t channel);
    // Shows a timer-set diagram (fDiagramName_J2) in channel A.
    void ShowOutputPicture_J2(int function, int code, int flag);
    // Whether channel 0 (A) or 1 (B) is the diagram in front.
    bool isOutputInFront(int channel) const;

    // ================================================================
    // Captions from the string table
    // ================================================================
    void LoadCaptions_J2();
    void LoadCaptions_J4();

    // ================================================================
    // Helpers for every part of the window
    // ================================================================
    // Builds the settings image of the active set into nSettingImage, as
    // Save does: the counter set's writer for functions 3..8, else the
    // timer set's. Its result code.
    std::int16_t BuildSettingImage();

public slots:
    // ================================================================
    // Function configurations
    // ================================================================
    void mFuncModeSelect_0_Click();
    void mFuncModeSelect_1_Click();
    void mFuncModeSelect_2_Click();
    void mFuncModeSelect_3_Click();
    void mFuncModeSelect_4_Click();
    void mFuncModeSelect_5_Click();
    void mFuncModeSelect_6_Click();
    void mFuncModeSelect_7_Click();
    void mFuncModeSelect_8_Click();
    // The handler of item `index` (0..8).
    void mFuncModeSelect_Click(int index);

    // ================================================================
    // PLUG-IN: window commands (commands.cpp). Public: the main window's
    // toolbar calls them by name.
    // ================================================================
    void mNew_Click();
    void mOpenSetting_Click();
    void mClose_Click();
    void mExit_Click();
    void mSaveSetting_Click();
    void mSaveAs_Click();
    void mUpload_Click();
    void mDownload_Click();
    void mCompare_Click();
    // The user's toggle of key protection (menu, Ctrl+K, toolbar "KP"):
    // flips nKeyProtect, the tick of mKP and toolbar button "KP", and marks
    // the settings changed (the byte is saved in the file).
    void mKP_Click();
    void mMonitoring_Click();
    void mCommSetting_Click();
    void mAbout_Click();
    void mQDHelp_Click();
    void cmdDownload_All_A_Click();
    // Sets key protection to `on` (nKeyProtect 1 or 0) with the tick of mKP
    // and toolbar button "KP" ("KP_ON" pressed / "KP_OFF" released). Marks
    // the settings changed only when `userChange` is true and the value
    // really changes. Loaders call fSetKeyProtect(value) - NOT mKP_Click,
    // which would mark the settings changed.
    void fSetKeyProtect(bool on, bool userChange = false);

public:
    // ================================================================
    // PLUG-IN: timer set (timer_set.cpp)
    // ================================================================
    void SetDefaults_J2();
    void SetDefaults_A_J2();
    void SetDefaults_B_J2();
    void SetDefaults_C_J2();
    void SetDefaults_Common_J2();

    void cboSGWidth_All_J2_Click();
    void cboInputMethod_All_J2_Click();
    void cboKP_All_J2_Click();
    void cboTimerRange_A_J2_Click();
    void cboTimerDirection_A_J2_Click();
    void cboOutputMode_A_J2_Click();
    void cboTimerRangeOFF_B_J2_Click();
    void cboTimerRangeON_B_J2_Click();
    void cboTimerDirection_B_J2_Click();
    void cboOutputMode_B_J2_Click();
    void cboSettingMode_C_J2_Click();
    void cboTimerRange_C_J2_Click();
    void cboOutputMode_C_J2_Click();

    void ImageCH_A_Click();
    void ImageCH_B_Click();
    void ImageDownload_Click();

    // ================================================================
    // PLUG-IN: counter set (counter_set.cpp)
    // ================================================================
    void SetDefaults_J4();
    void SetDefaults_1st_J4();
    void SetDefaults_2nd_J4();
    void SetDefaults_batch_J4();
    void SetDefaults_freq_J4();
    void SetDefaults_Common_J4();

    void cboDotAdj_Comm_J4_Click();
    void cboInputMethod_Comm_J4_Click();
    void cboKP_Comm_J4_Click();
    void cboMaxFreq_Comm_J4_Click();
    void cboSGWidth_Comm_J4_Click();
    void cboCountInputMode_1st_J4_Click();
    void cboOutputMode_1st_J4_Click();
    void cboCountInputMode_2nd_J4_Click();
    void cboOutputMode_2nd_J4_Click();
    void cboCountInputMode_batch_J4_Click();
    void cboOutputMode_batch_J4_Click();
    void cboOutputMode_freq_J4_Click();
    void cboSampleAvg_freq_J4_Click();

    // The controls that follow the decimal point or an output mode (set-value
    // layouts, output-time rows, negative set values, diagrams), brought in
    // line with the stored byte. The handlers call them after storing; the
    // refresh after a transfer calls them with keepDigits, so that it
    // re-derives enabled states, layouts and diagrams without rewriting a
    // value that was just loaded or read from the instrument.
    void fFollowDotAdj_J4();
    void fFollowOutputMode_1st_J4(bool keepDigits);
    void fFollowOutputMode_2nd_J4(bool keepDigits);
    void fFollowOutputMode_batch_J4(bool keepDigits);

protected:
    bool queryUnload() override;
    void formUnload() override;
    void formActivate() override;

private:
    explicit frmModeSetting_J4(QWidget* parent = nullptr);
    void buildMenus();
    void buildSettingsColumn();
    void buildTimerPanes();
    void buildCounterPanes();
    void buildPictureArea();
    void wireHandlers();
    // The output-time row of the timer reloads its diagram after a click.
    void lblHoldTime_A_J2_MouseUp(int Index, int Button);
    void selectTimerFunction(int n);
    void selectCounterFunction(int n);
};

// The window's function configuration: -1 none, 0..8.
extern std::int16_t nFuncMode;

// ====================================================================
// Option bytes: the 0-based position of the chosen list entry.
// ====================================================================
// Timer set (functions 0..2).
extern std::uint8_t nSGWidth_J2;          // cboSGWidth_All_J2
extern std::uint8_t nInputMethod_J2;      // cboInputMethod_All_J2
extern std::uint8_t nKPLevel_J2;          // cboKP_All_J2
extern std::uint8_t nTimerRange_A_J2;     // cboTimerRange_A_J2, time range 0..9
extern std::uint8_t nTimerDirection_A_J2; // cboTimerDirection_A_J2
extern std::uint8_t nOutputMode_A_J2;     // cboOutputMode_A_J2, 0..9
extern std::uint8_t nTimerRangeOFF_B_J2;  // cboTimerRangeOFF_B_J2
extern std::uint8_t nTimerRangeON_B_J2;   // cboTimerRangeON_B_J2
extern std::uint8_t nTimerDirection_B_J2; // cboTimerDirection_B_J2
extern std::uint8_t nOutputMode_B_J2;     // cboOutputMode_B_J2
extern std::uint8_t nSettingMode_C_J2;    // cboSettingMode_C_J2
extern std::uint8_t nTimerRange_C_J2;     // cboTimerRange_C_J2
extern std::uint8_t nOutputMode_C_J2;     // cboOutputMode_C_J2

// Counter set (functions 3..8).
extern std::uint8_t nDotAdj_J4;               // cboDotAdj_Comm_J4, 0..3
extern std::uint8_t nInputMethod_J4;          // cboInputMethod_Comm_J4
extern std::uint8_t nKPLevel_J4;              // cboKP_Comm_J4
extern std::uint8_t nMaxFreq_J4;              // cboMaxFreq_Comm_J4
extern std::uint8_t nSGWidth_J4;              // cboSGWidth_Comm_J4
extern std::uint8_t nCountInputMode_1st_J4;   // cboCountInputMode_1st_J4
extern std::uint8_t nOutputMode_1st_J4;       // cboOutputMode_1st_J4, output code 0..11
extern std::uint8_t nCountInputMode_2nd_J4;   // cboCountInputMode_2nd_J4
extern std::uint8_t nOutputMode_2nd_J4;       // cboOutputMode_2nd_J4
extern std::uint8_t nCountInputMode_batch_J4; // cboCountInputMode_batch_J4 (function 7: 0 ADD, 1 SUB)
extern std::uint8_t nOutputMode_batch_J4;     // cboOutputMode_batch_J4 (function 7 with SUB: position + 8)
extern std::uint8_t nOutputMode_freq_J4;      // cboOutputMode_freq_J4
extern std::uint8_t nSampleAvg_freq_J4;       // cboSampleAvg_freq_J4

// ====================================================================
// PLUG-IN: timer-set settings image (settings_body_j2.cpp)
// ====================================================================
// Fills nSettingImage with the envelope and the timer set's body. 0 or 15.
std::int16_t fSaveSetting_J2();
// Applies an image to the timer set of the window (loading it when
// needed). 0, or `code` when the image holds a value it cannot take.
std::int16_t fLoadSetting_J2(const SettingsImage& image, std::int16_t code);

// ====================================================================
// PLUG-IN: counter-set settings image (settings_body_j4.cpp)
// ====================================================================
// Fills nSettingImage with the envelope and the counter set's body (every
// panel, whatever the function). 0, or 15 when a caption is empty.
std::int16_t fSaveSetting_J4();
// Applies an image to the counter set of the window (loading it when
// needed). The whole image is checked first: a value the layout does not
// allow returns `code` with nothing applied and no window shown.
std::int16_t fLoadSetting_J4(const SettingsImage& image, std::int16_t code);

// ====================================================================
// Refresh after a transfer (refresh.cpp)
// ====================================================================
// Re-derives the dependent controls of this window from its settings:
// 1 the timer functions, 2 the counter functions, 3 by the current
// function; any other mode does nothing.
void fRefreshModeForm_J4(std::int16_t mode);

} // namespace varn
