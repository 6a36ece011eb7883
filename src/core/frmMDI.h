#pragma once
#include "platform/form.h"

#include <QMainWindow>
#include <QVector>

#include <cstdint>

class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolBar;

namespace varn {

// The main window: an MDI parent with the menus, the keyed toolbar, the
// four-panel status bar, and the public variables through which the
// windows and modules tell each other what state the program is in.
class frmMDI : public QMainWindow {
    Q_OBJECT
public:
    // Public variables of the main window. They exist before the window
    // does and outlive it.
    static std::int16_t nLoadForm;           // settings window loaded: 1 third series, 2/3/4 timer/counter
    static bool bChange;                     // settings changed since New, Open or the last Save
    static std::int16_t nUpDownCompare;      // 0 upload, 1 download, 2 compare
    static QString sCurrentMacType_Upload;   // family of the last upload: "J8", "J2", "J4", "J6" or ""
    static bool bMonitorUnload;              // closing while the monitor window is active

    explicit frmMDI(QWidget* parent = nullptr);
    ~frmMDI() override;

    // The one main window, or nullptr while none exists.
    static frmMDI* instance();

    void MDIForm_Initialize();
    void MDIForm_Load();
    void MDIForm_Activate();
    bool MDIForm_QueryUnload();
    void MDIForm_Unload();
    void LoadMenuCaptions();

    // Toolbar: buttons by index 1..12 and by key.
    QToolBar* Toolbar1 = nullptr;
    QAction* button(int index) const;
    QAction* button(const QString& key) const;
    void Toolbar1_ButtonClick(const QString& key);

    // Child windows.
    QMdiArea* mdiArea() const { return m_mdi; }
    QMdiSubWindow* addChild(platform::Form* child, bool maximized);
    platform::Form* activeChild() const;
    QList<platform::Form*> children() const;
    // Shows or hides a child window (its frame in the MDI area).
    static void showChild(platform::Form* child);
    static void hideChild(platform::Form* child);
    // The active child's caption.
    void setActiveChildCaption(const QString& caption);
    // Shows the main window's own menus, or the active child's.
    void refreshMenuBar();

    // Menu items.
    QMenu* mFile = nullptr;
    QAction* mNew = nullptr;
    QAction* mOpen = nullptr;
    QAction* mExit = nullptr;
    QMenu* mTool = nullptr;
    QAction* mUpload = nullptr;
    QMenu* mMonitor = nullptr;
    QAction* mMonitoring = nullptr;
    QMenu* mSetting = nullptr;
    QAction* mCommSetting = nullptr;
    QMenu* mHelp = nullptr;
    QAction* mQDHelp = nullptr;
    QAction* mAbout = nullptr;

    QLabel* statusPanel(int panel) const;

public slots:
    void mExit_Click();
    void mAbout_Click();
    void mCommSetting_Click();
    void mQDHelp_Click();
    void mNew_Click();
    void mOpen_Click();
    void mUpload_Click();

protected:
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void buildMenus();
    void buildToolbar();
    void buildStatusBar();
    void onSubWindowActivated(QMdiSubWindow* sub);

    QMdiArea* m_mdi = nullptr;
    QVector<QAction*> m_buttons; // index 1..12
    QVector<QLabel*> m_panels;   // index 1..4
    QList<QMenu*> m_ownMenus;
    bool m_closing = false;
};

// The main window's status-bar text of the communication settings.
void fShowCommStatus();

// Disables (enables) toolbar buttons 1..12 and every control of `form`;
// failures of single controls are ignored, earlier states are not kept.
void fLockUI(QWidget* form);
void fUnlockUI(QWidget* form);

// The picture of the image list by key ("KP_OFF", "New", ...).
QIcon fImageList1(const QString& key);

} // namespace varn
