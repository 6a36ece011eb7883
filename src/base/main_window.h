#pragma once
// The main window as the windows below it see it: its public variables, its
// keyed toolbar and the services a child window asks of it. The main window
// lives above every settings window, so it installs itself here when it is
// created; until then (and in tests without one) fMainWindow() is nullptr
// and the services are skipped.
#include <QString>

#include <array>
#include <cstdint>

class QAction;
class QIcon;
class QWidget;

namespace platform {
class Form;
}

namespace varn {

// Public variables of the main window. They exist before the window does and
// outlive it; frmMDI inherits them, so frmMDI::bChange names the same byte.
struct MdiState {
    static inline std::int16_t nLoadForm = 0;         // settings window loaded: 1 third series, 2/3/4 timer/counter
    static inline bool bChange = false;               // settings changed since New, Open or the last Save
    static inline std::int16_t nUpDownCompare = 0;    // 0 upload, 1 download, 2 compare
    static inline QString sCurrentMacType_Upload;     // family of the last upload: "J8", "J2", "J4", "J6" or ""
    static inline bool bMonitorUnload = false;        // closing while the monitor window is active

    // Every variable at its start value (the main window's initialisation).
    static void reset()
    {
        nLoadForm = 0;
        bChange = false;
        nUpDownCompare = 0;
        sCurrentMacType_Upload.clear();
        bMonitorUnload = false;
    }
};

// The toolbar's buttons 1..12 by key, separators included, in toolbar order.
enum class ToolKey : int {
    Split05 = 1,
    New,
    Open,
    Save,
    Split09,
    Upload,
    Download,
    Split01,
    MonitorStart,
    Split02,
    KP,
    PowerSaving,
};
constexpr int kToolButtonCount = 12;

// The button's key as the toolbar knows it ("New", "split05", ...).
QString fToolKeyName(ToolKey key);
constexpr int fToolIndex(ToolKey key) { return static_cast<int>(key); }

// The buttons every settings window shows while it is loaded (the third
// series adds PowerSaving).
constexpr std::array<ToolKey, 5> kSettingsWindowButtons { ToolKey::Save, ToolKey::Download, ToolKey::MonitorStart,
    ToolKey::Split02, ToolKey::KP };

// What a child window may ask of the main window.
class MainWindowServices {
public:
    virtual ~MainWindowServices() = default;

    // Child windows: added (maximized without a frame, or framed), shown
    // again, hidden, and the active one.
    virtual void addChild(platform::Form* child, bool maximized) = 0;
    virtual void showChild(platform::Form* child) = 0;
    virtual void hideChild(platform::Form* child) = 0;
    virtual platform::Form* activeChild() const = 0;
    virtual void refreshMenuBar() = 0;

    // The toolbar.
    virtual QAction* toolButton(ToolKey key) const = 0;
    virtual void setToolbarVisible(bool visible) = 0;

    // The main window's own commands, which a settings window's New, Open,
    // Upload, Exit and dialogs go on with.
    virtual void mNew_Click() = 0;
    virtual void mOpen_Click() = 0;
    virtual void mUpload_Click() = 0;
    virtual void mExit_Click() = 0;
    virtual void mAbout_Click() = 0;
    virtual void mCommSetting_Click() = 0;
    virtual void mQDHelp_Click() = 0;
    // The dialogs shown over a given window.
    virtual void showAbout(QWidget* over) = 0;
    virtual void showCommSetup(QWidget* over) = 0;
};

MainWindowServices* fMainWindow();
void fSetMainWindow(MainWindowServices* window);

// Shows or hides the toolbar buttons that belong to a loaded settings window.
void fShowSettingsWindowButtons(bool visible, bool powerSaving);

// The picture of the image list by key ("KP_OFF", "New", ...).
QIcon fImageList1(const QString& key);

// Toolbar button "KP" ("KP_ON" pressed or "KP_OFF" released), and likewise
// "PowerSaving" ("PS_ON"/"PS_OFF").
void fShowKeyProtectButton(bool on);
void fShowPowerSavingButton(bool on);

// The main window's status-bar text of the communication settings.
void fShowCommStatus();

// Disables (enables) toolbar buttons 1..12 and every control of `form`;
// failures of single controls are ignored, earlier states are not kept.
void fLockUI(QWidget* form);
void fUnlockUI(QWidget* form);

} // namespace varn
