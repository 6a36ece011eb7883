#pragma once
// The settings window of the third series (model code 266): two channel
// columns, of which a function configuration shows one panel each out of
// nine, a common strip under them, and a picture area with the output
// diagrams of both channels and the download button under it.
//
// The window owns the third series' settings model (settings_model_j8.h):
// the option bytes follow its lists, and its nineteen digit rows hold the
// numeric settings. The panels and the common strip are panes (pane_j8.h)
// that own their controls; the window composes them and shows the panels of
// the configuration in force. Its controls are private: tests reach them by
// their object names.
//
// Where the code lives:
//   frmModeSetting_J8.cpp          menus, settings block, picture area, loading,
//                                  activation, closing
//   captions_j8.cpp                captions and lists from the string table
//   function_configurations_j8.cpp the seven configurations, tabs, diagrams
//   pane_j8.*, panels_j8.h         the panes: the common strip and the nine
//   panes_channel_[ab]_j8.cpp      channel panels with their handlers
//   defaults_j8.cpp                the defaults of the whole window
//   commands_j8.cpp                the window's commands
//   settings_body_j8.cpp           the settings image, writer and loader
//   third_series_family.cpp        the family seam and the refresh
#include "editor_common/DigitLabelEditor.h"
#include "editor_common/ImageControl.h"
#include "editor_common/picture_buttons.h"
#include "editor_common/settings_form.h"
#include "device/configurations_j8.h"
#include "device/diagram_names_j8.h"
#include "editor_third_series/panels_j8.h"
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

// The window's menus and their items, each with its name as its object
// name ("mKP", "mFuncModeSelect_4", ...).
struct MenusJ8 {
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
};

class frmModeSetting_J8 : public SettingsForm, public DiagramsJ8 {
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
    void ShowDiagram_J8(DiagramJ8 diagram) override;

    // ================================================================
    // Panel defaults
    // ================================================================
    void SetDefaults_DualCounter_J8();
    void SetDefaults_DualTacho_J8();
    void SetDefaults_DualTimer_J8();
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
    // The loader of the settings image chooses the panels' entries and sets
    // their rows as the operator would.
    friend std::int16_t fLoadSetting_J8(const SettingsImage& image, std::int16_t code);

    // ================================================================
    // Settings block: channel titles, the nine panels, the common strip
    // ================================================================
    QWidget* Picture1 = nullptr; // client area
    QWidget* Picture4 = nullptr; // settings block
    QGroupBox* fraChannelA = nullptr;
    QGroupBox* fraChannelB = nullptr;
    platform::Caption* txtCH_A = nullptr;
    platform::Caption* txtCH_B = nullptr;

    // The nine channel panels, one of each column shown at a time, and the
    // common strip.
    TimerPaneJ8* picST_A = nullptr;
    CounterPairAPaneJ8* picDC_A = nullptr;
    DualTimerAPaneJ8* picDT_A = nullptr; // Timer_0 of the 2-stage timer
    DualTachoAPaneJ8* picDF_A = nullptr; // set value 1 of the two-set-value tachometer
    CounterPaneJ8* picSC_B = nullptr;    // 1-stage counter
    TachoPaneJ8* picSF_B = nullptr;      // tachometer
    CounterPairBPaneJ8* picDC_B = nullptr;
    DualTimerBPaneJ8* picDT_B = nullptr; // Timer_1 of the 2-stage timer
    DualTachoBPaneJ8* picDF_B = nullptr; // the rest of the two-set-value tachometer
    CommonStripPaneJ8* Picture3 = nullptr;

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

    explicit frmModeSetting_J8(QWidget* parent = nullptr);
    void buildMenus();
    void buildSettingsBlock();
    void buildPictureArea();
    void wireHandlers();
    void applyConfiguration(int n);
    // The pane of a configuration row's panel.
    PaneJ8* panel(PanelJ8 p) const;
    // The nine panels and the common strip.
    std::array<PaneJ8*, 10> panes() const;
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

    MenusJ8 m_menus;
    int m_configuration = -1;
    std::array<QStringList, kRowCountJ8> m_rows;
};

} // namespace varn
