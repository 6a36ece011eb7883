#pragma once
#include "base/main_window.h"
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
// Its public variables (nLoadForm, bChange, ...) come from MdiState, and the
// services the windows below it ask for from MainWindowServices.
class frmMDI : public QMainWindow, public MdiState, public MainWindowServices {
    Q_OBJECT
public:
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
    QAction* toolButton(ToolKey key) const override { return button(fToolIndex(key)); }
    void setToolbarVisible(bool visible) override;
    void Toolbar1_ButtonClick(ToolKey key);

    // Child windows.
    QMdiArea* mdiArea() const { return m_mdi; }
    void addChild(platform::Form* child, bool maximized) override;
    platform::Form* activeChild() const override;
    QList<platform::Form*> children() const;
    // Shows or hides a child window (its frame in the MDI area).
    void showChild(platform::Form* child) override;
    void hideChild(platform::Form* child) override;
    // Shows the main window's own menus, or the active child's.
    void refreshMenuBar() override;

    void showAbout(QWidget* over) override;
    void showCommSetup(QWidget* over) override;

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
    void mExit_Click() override;
    void mAbout_Click() override;
    void mCommSetting_Click() override;
    void mQDHelp_Click() override;
    void mNew_Click() override;
    void mOpen_Click() override;
    void mUpload_Click() override;

protected:
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void buildMenus();
    void buildToolbar();
    void buildStatusBar();
    void onSubWindowActivated(QMdiSubWindow* sub);
    // The main window's caption: "VARN SET", with the active settings
    // window's caption while it fills the area.
    void updateCaption();

    QMdiArea* m_mdi = nullptr;
    QVector<QAction*> m_buttons; // index 1..12
    QVector<QLabel*> m_panels;   // index 1..4
    QList<QMenu*> m_ownMenus;
    bool m_closing = false;
};


} // namespace varn
