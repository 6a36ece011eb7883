#pragma once
// The settings window of the timer series (functions 0..2), the counter
// series (functions 3..8) and the combined instrument "VARN - 3" (all
// nine). The window holds the menus, the function configuration, the
// picture area and the commands; the two set panes hold the settings: the
// timer set (TimerSetPane_J2, picMode_J2) and the counter set
// (CounterSetPane_J4, picMode_J4), each with its option lists, digit rows,
// defaults, handlers and settings-image body. The settings model without
// the widgets (option bytes, nFuncMode, the rows by name) is
// settings_model_j4.h; the key-protection byte nKeyProtect is shared by
// every family.
//
// Where the code lives:
//   frmModeSetting_J4.cpp       the window's controls, loading, activation, closing
//   function_configurations.cpp the nine function configurations
//   picture_area.cpp            channel tabs, output diagrams
//   captions.cpp                menu captions and titles in the user's language
//   commands.cpp                the window's commands
//   refresh.cpp                 the refresh after a transfer
//   timer_set_pane.h            the timer set
//   counter_set_pane.h          the counter set
//   set_pane.h                  what both panes share: layout tables, the diagrams they ask for
#include "editor_common/settings_form.h"
#include "base/shared_state.h"
#include "editor_common/DigitLabelEditor.h"
#include "editor_common/ImageControl.h"
#include "editor_common/list_helpers.h"
#include "editor_timer_counter/counter_set_pane.h"
#include "editor_timer_counter/settings_model_j4.h"
#include "editor_timer_counter/timer_set_pane.h"
#include "platform/controls.h"

#include <QAction>
#include <QFrame>
#include <QMenu>
#include <QPushButton>

#include <array>
#include <cstdint>

namespace varn {

class frmModeSetting_J4 : public SettingsForm, public OutputDiagrams {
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

    TimerSetPane_J2* picMode_J2 = nullptr;   // timer set
    CounterSetPane_J4* picMode_J4 = nullptr; // counter set

    // The digit row of an id, in whichever pane holds it.
    DigitLabelEditor* digitRow(RowJ2J4 id) const;
    // The captions of elements 0..5 of a row as the window keeps them
    // (every caption change updates them).
    const QString& keptRow(RowJ2J4 id) const { return m_rows[static_cast<std::size_t>(id)]; }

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
    void ShowOutputPicture_J4(
        std::uint8_t function, std::uint8_t input, std::uint8_t output, std::uint8_t channel) override;
    // Shows a timer-set diagram (fDiagramName_J2) in channel A.
    void ShowOutputPicture_J2(int function, int code, int flag) override;
    // Whether channel 0 (A) or 1 (B) is the diagram in front.
    bool isOutputInFront(int channel) const;

    // ================================================================
    // Captions from the string table: the menus, the function items and
    // the title, and the set pane's captions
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
    // Window commands (commands.cpp); the main window's toolbar reaches
    // them through runToolCommand.
    // ================================================================
    void mNew_Click() override;
    void mOpenSetting_Click() override;
    void mClose_Click();
    void mExit_Click();
    void mSaveSetting_Click() override;
    void mSaveAs_Click();
    void mUpload_Click() override;
    void mDownload_Click() override;
    void mCompare_Click();
    // The user's toggle of key protection (menu, Ctrl+K, toolbar "KP"):
    // flips nKeyProtect, the tick of mKP and toolbar button "KP", and marks
    // the settings changed (the byte is saved in the file).
    void mKP_Click() override;
    void mMonitoring_Click() override;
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
    // Picture area: channel tabs and the download picture
    // ================================================================
    void ImageCH_A_Click();
    void ImageCH_B_Click();
    void ImageDownload_Click();

protected:
    bool queryUnload() override;
    void formUnload() override;
    void formActivate() override;

private:
    explicit frmModeSetting_J4(QWidget* parent = nullptr);
    void buildMenus();
    void buildSettingsColumn();
    void buildPictureArea();
    void wireHandlers();
    void selectTimerFunction(int n);
    void selectCounterFunction(int n);
    // Each row keeps its captions in m_rows from now on.
    void keepRowsCurrent();

    std::array<QString, kRowsJ2J4> m_rows;
};

// ====================================================================
// Refresh after a transfer (refresh.cpp)
// ====================================================================
// Re-derives the dependent controls of this window from its settings:
// 1 the timer functions, 2 the counter functions, 3 by the current
// function; any other mode does nothing.
void fRefreshModeForm_J4(std::int16_t mode);

} // namespace varn
