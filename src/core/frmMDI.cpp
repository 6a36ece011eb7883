#include "core/frmMDI.h"

#include "base/errors.h"
#include "core/frmAbout.h"
#include "core/frmCommSetup.h"
#include "editor_common/save_prompt.h"
#include "editor_common/settings_form.h"
#include "base/shared_state.h"
#include "link/link.h"
#include "platform/controls.h"
#include "platform/folders.h"
#include "platform/help.h"
#include "platform/pictures.h"
#include "platform/strings.h"
#include "platform/twips.h"
#include "platform/ui_seam.h"
#include "transfer/transfer.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>

namespace varn {

namespace {

frmMDI* g_mdi = nullptr;

struct ButtonDef {
    ToolKey key;
    bool separator;
    bool check;
    const char* picture;
    int tooltip;    // string of the tooltip, 0 for none
    bool shownAtStart;
};

// Toolbar buttons 1..12, in toolbar order.
const ButtonDef kButtons[kToolButtonCount] = {
    { ToolKey::Split05, true, false, nullptr, 0, false },
    { ToolKey::New, false, false, "New", 133, true },
    { ToolKey::Open, false, false, "Open", 134, true },
    { ToolKey::Save, false, false, "Save", 136, false },
    { ToolKey::Split09, true, false, nullptr, 0, true },
    { ToolKey::Upload, false, false, "Upload", 146, true },
    { ToolKey::Download, false, false, "Download", 147, false },
    { ToolKey::Split01, true, false, nullptr, 0, true },
    { ToolKey::MonitorStart, false, false, "MonitorStart", 149, false },
    { ToolKey::Split02, true, false, nullptr, 0, false },
    { ToolKey::KP, false, true, "KP_OFF", 151, false },
    { ToolKey::PowerSaving, false, true, "PS_OFF", 152, false },
};

} // namespace

frmMDI::frmMDI(QWidget* parent)
    : QMainWindow(parent)
{
    g_mdi = this;
    fSetMainWindow(this);
    MDIForm_Initialize();
    setObjectName(QStringLiteral("frmMDI"));
    setProperty("Tag", QStringLiteral("0"));
    // The caption is the program's name in every language.
    setWindowTitle(QStringLiteral("VARN SET"));
    setWindowIcon(QIcon(platform::LoadResPicture(QStringLiteral("PROGRAM_ICON"))));
    // Sizeable and minimizable, but not maximizable.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
        | Qt::WindowCloseButtonHint);
    resize(platform::twips(11880), platform::twips(8190));

    m_mdi = new QMdiArea(this);
    // The client area holds other windows, not controls of this one.
    m_mdi->setProperty("varnForm", true);
    m_mdi->setBackground(QColor(128, 128, 128));
    setCentralWidget(m_mdi);
    connect(m_mdi, &QMdiArea::subWindowActivated, this, &frmMDI::onSubWindowActivated);

    buildMenus();
    buildToolbar();
    buildStatusBar();
    MDIForm_Load();

    if (QScreen* s = QGuiApplication::primaryScreen()) {
        const QRect r = s->availableGeometry();
        move(r.center() - rect().center());
    }
}

frmMDI::~frmMDI()
{
    // Child windows are destroyed with the MDI area; their going must not
    // reach this half-destroyed window.
    disconnect(m_mdi, nullptr, this, nullptr);
    StatusBar1().listener = nullptr;
    if (g_mdi == this) {
        g_mdi = nullptr;
        fSetMainWindow(nullptr);
    }
}

frmMDI* frmMDI::instance() { return g_mdi; }

void frmMDI::MDIForm_Initialize()
{
    fResetSharedState();
    MdiState::reset();
    fSetLineEventHandler(MSComm1_OnComm);
}

void frmMDI::buildMenus()
{
    menuBar()->setNativeMenuBar(false);
    mFile = new QMenu(this);
    mNew = mFile->addAction(QString());
    mNew->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    mOpen = mFile->addAction(QString());
    mOpen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    mFile->addSeparator();
    mExit = mFile->addAction(QString());

    mTool = new QMenu(this);
    mUpload = mTool->addAction(QString());
    mUpload->setShortcut(QKeySequence(Qt::Key_F11));

    mMonitor = new QMenu(this);
    mMonitoring = mMonitor->addAction(QString());
    mMonitoring->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
    mMonitor->menuAction()->setVisible(false);
    mMonitor->menuAction()->setEnabled(false);

    mSetting = new QMenu(this);
    mCommSetting = mSetting->addAction(QString());
    mCommSetting->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_U));

    mHelp = new QMenu(this);
    // The help is the program's own HTML page, so its item is offered
    // here as in every other window.
    mQDHelp = mHelp->addAction(QString());
    mQDHelp->setShortcut(QKeySequence(Qt::Key_F1));
    mAbout = mHelp->addAction(QString());

    connect(mNew, &QAction::triggered, this, &frmMDI::mNew_Click);
    connect(mOpen, &QAction::triggered, this, &frmMDI::mOpen_Click);
    connect(mExit, &QAction::triggered, this, &frmMDI::mExit_Click);
    connect(mUpload, &QAction::triggered, this, &frmMDI::mUpload_Click);
    connect(mCommSetting, &QAction::triggered, this, &frmMDI::mCommSetting_Click);
    connect(mQDHelp, &QAction::triggered, this, &frmMDI::mQDHelp_Click);
    connect(mAbout, &QAction::triggered, this, &frmMDI::mAbout_Click);

    m_ownMenus = { mFile, mTool, mMonitor, mSetting, mHelp };
    refreshMenuBar();
}

void frmMDI::LoadMenuCaptions()
{
    using platform::LoadResString;
    mFile->setTitle(LoadResString(127));
    mNew->setText(LoadResString(133));
    mOpen->setText(LoadResString(134));
    mExit->setText(LoadResString(138));
    mTool->setTitle(LoadResString(129));
    mUpload->setText(LoadResString(146));
    mMonitor->setTitle(LoadResString(130));
    mMonitoring->setText(LoadResString(149));
    mSetting->setTitle(LoadResString(131));
    mCommSetting->setText(LoadResString(103));
    mHelp->setTitle(LoadResString(132));
    mQDHelp->setText(LoadResString(153));
    mAbout->setText(LoadResString(101));
}

void frmMDI::buildToolbar()
{
    Toolbar1 = new QToolBar(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setMovable(false);
    Toolbar1->setFloatable(false);
    Toolbar1->setIconSize(QSize(32, 32));
    Toolbar1->toggleViewAction()->setVisible(false);
    setContextMenuPolicy(Qt::NoContextMenu);
    addToolBar(Qt::TopToolBarArea, Toolbar1);
    m_buttons.resize(kToolButtonCount + 1);
    for (const ButtonDef& d : kButtons) {
        const QString name = fToolKeyName(d.key);
        QAction* a = nullptr;
        if (d.separator) {
            a = Toolbar1->addSeparator();
        } else {
            a = Toolbar1->addAction(fImageList1(QString::fromLatin1(d.picture)), name);
            a->setCheckable(d.check);
            const ToolKey key = d.key;
            connect(a, &QAction::triggered, this, [this, key] { Toolbar1_ButtonClick(key); });
        }
        a->setData(name);
        a->setVisible(d.shownAtStart);
        m_buttons[fToolIndex(d.key)] = a;
    }
}

void frmMDI::buildStatusBar()
{
    m_panels.resize(5);
    const char* const keys[5] = { nullptr, nullptr, "FuncSel", "ModeSel", "ProcessBar" };
    for (int p = 1; p <= 4; ++p) {
        // The progress panel keeps room for a short result ("Read Error")
        // longest; the others give way first.
        auto* l = new platform::StatusPanel(p == 4 ? 200 : 140, p == 4 ? 100 : 0, this);
        if (keys[p])
            l->setObjectName(QString::fromLatin1(keys[p]));
        statusBar()->addWidget(l, p == 4 ? 1 : 0);
        m_panels[p] = l;
        l->setText(StatusBar1().text(p));
    }
    StatusBar1().listener = [this](int panel, const QString& text) {
        if (panel >= 1 && panel <= 4 && m_panels[panel]) {
            m_panels[panel]->setText(text);
            // A text cut short in a narrow panel (the port permission
            // hint, say) can still be read whole.
            m_panels[panel]->setToolTip(text);
        }
    };
}

QLabel* frmMDI::statusPanel(int panel) const
{
    return (panel >= 1 && panel <= 4) ? m_panels[panel] : nullptr;
}

void frmMDI::MDIForm_Load()
{
    LoadMenuCaptions();
    StatusBar1().setText(kPanelModel, QString());
    StatusBar1().setText(kPanelProgress, QString());
    fShowCommStatus();
    fShowSettingsWindowButtons(false, false);
    for (const ButtonDef& d : kButtons)
        if (d.tooltip != 0)
            toolButton(d.key)->setToolTip(platform::LoadResString(d.tooltip));
}

void frmMDI::MDIForm_Activate()
{
    // Nothing to do beyond what the window flags already say: the window
    // can be resized and minimized but not maximized.
}

void frmMDI::changeEvent(QEvent* e)
{
    QMainWindow::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        MDIForm_Activate();
    // A window manager may still maximize through its own means; undo it.
    if (e->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMaximized))
        setWindowState(windowState() & ~Qt::WindowMaximized);
}

QAction* frmMDI::button(int index) const
{
    return (index >= 1 && index <= 12) ? m_buttons[index] : nullptr;
}

QAction* frmMDI::button(const QString& key) const
{
    for (int i = 1; i <= 12; ++i)
        if (m_buttons[i] && m_buttons[i]->data().toString() == key)
            return m_buttons[i];
    return nullptr;
}

void frmMDI::setToolbarVisible(bool visible) { Toolbar1->setVisible(visible); }

void frmMDI::Toolbar1_ButtonClick(ToolKey key)
{
    if (platform::Form* child = activeChild()) {
        // The active settings window's command behind the key; a window
        // without it, and any other child, ignores the key.
        if (auto* settings = qobject_cast<SettingsForm*>(child))
            settings->runToolCommand(key);
        return;
    }
    switch (key) {
    case ToolKey::New: mNew_Click(); break;
    case ToolKey::Open: mOpen_Click(); break;
    case ToolKey::Upload: mUpload_Click(); break;
    default: break;
    }
}

void frmMDI::addChild(platform::Form* child, bool maximized)
{
    auto* sub = new QMdiSubWindow(m_mdi);
    sub->setProperty("varnForm", true);
    // A window shown maximized keeps its own layout and scrolls when the
    // main window is smaller than it.
    if (maximized)
        sub->setWidget(new platform::FormScrollFrame(child));
    else
        sub->setWidget(child);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    connect(child, &QWidget::windowTitleChanged, this, &frmMDI::updateCaption);
    if (maximized)
        sub->setWindowFlags(Qt::SubWindow | Qt::FramelessWindowHint);
    m_mdi->addSubWindow(sub);
    if (maximized)
        sub->showMaximized();
    else
        sub->show();
    m_mdi->setActiveSubWindow(sub);
    updateCaption();
}

platform::Form* frmMDI::activeChild() const
{
    QMdiSubWindow* sub = m_mdi->activeSubWindow();
    if (!sub || !sub->isVisible())
        return nullptr;
    return platform::formOf(sub);
}

QList<platform::Form*> frmMDI::children() const
{
    QList<platform::Form*> out;
    for (QMdiSubWindow* sub : m_mdi->subWindowList())
        if (platform::Form* f = platform::formOf(sub))
            out << f;
    return out;
}

void frmMDI::updateCaption()
{
    // The program's caption, and while a child fills the area its caption
    // in brackets, as an MDI program shows it. The sub-windows carry no
    // title of their own, so nothing else writes this one.
    QString title = QStringLiteral("VARN SET");
    platform::Form* child = activeChild();
    QMdiSubWindow* sub = platform::subWindowOf(child);
    if (child && sub && sub->isMaximized() && !child->windowTitle().isEmpty())
        title += QStringLiteral(" - [%1]").arg(child->windowTitle());
    setWindowTitle(title);
}

void frmMDI::showChild(platform::Form* child)
{
    if (!child)
        return;
    QMdiSubWindow* sub = platform::subWindowOf(child);
    if (!sub) {
        child->show();
        return;
    }
    child->show();
    if (sub->windowFlags() & Qt::FramelessWindowHint)
        sub->showMaximized();
    else
        sub->show();
    m_mdi->setActiveSubWindow(sub);
}

void frmMDI::hideChild(platform::Form* child)
{
    if (!child)
        return;
    if (QMdiSubWindow* sub = platform::subWindowOf(child))
        sub->hide();
    else
        child->hide();
    refreshMenuBar();
    updateCaption();
}

void frmMDI::refreshMenuBar()
{
    QMenuBar* bar = menuBar();
    bar->clear();
    platform::Form* child = activeChild();
    const QList<QMenu*>& menus = child ? child->menus() : m_ownMenus;
    for (QMenu* m : menus)
        bar->addMenu(m);
}

void frmMDI::onSubWindowActivated(QMdiSubWindow* sub)
{
    refreshMenuBar();
    updateCaption();
    if (!sub)
        return;
    if (platform::Form* f = platform::formOf(sub))
        f->formActivate();
}

void frmMDI::mExit_Click()
{
    bMonitorUnload = false;
    close();
}

bool frmMDI::MDIForm_QueryUnload()
{
    // Titled like the program's other boxes: an empty title would show the
    // binary's name on X11.
    const auto answer = platform::ui().message(platform::LoadResString(246), QStringLiteral("VARN SET"),
        platform::MsgIcon::Question, platform::MsgButtons::YesNo);
    if (answer != platform::MsgResult::Yes)
        return false;
    if (platform::Form* child = activeChild(); child && child->tag() == QLatin1String("4")) {
        // The settings window the monitor hides may hold changes: they are
        // asked about before anything closes, so that Cancel leaves the
        // program as it was, the monitor running and the settings kept.
        for (platform::Form* f : children())
            if (auto* settings = qobject_cast<SettingsForm*>(f); settings && fAskToSaveOnClose(settings))
                return false;
        // Asked once: the windows now close without asking again.
        bMonitorUnload = true;
    }
    // Each child's own close runs; a settings window's Cancel in its save
    // prompt keeps the whole program running. The monitor window goes
    // first, so that the settings window it hides is closed after it.
    QList<platform::Form*> kids = children();
    std::stable_sort(kids.begin(), kids.end(), [](platform::Form* a, platform::Form* b) {
        return (a->tag() == QLatin1String("4")) > (b->tag() == QLatin1String("4"));
    });
    for (platform::Form* f : kids) {
        if (!f->unload())
            return false;
    }
    return true;
}

void frmMDI::MDIForm_Unload()
{
    for (platform::Form* f : children())
        f->unload();
    platform::fCloseHelp(
        platform::joinPath(platform::programFolder(), platform::fHelpPageName(platform::systemLangId())));
    fCommClose();
}

void frmMDI::closeEvent(QCloseEvent* e)
{
    if (m_closing) {
        e->accept();
        return;
    }
    // A transfer's routine is running inside the progress window, with the
    // settings window and the port in use: nothing may go until it ends.
    if (fTransferRunning()) {
        e->ignore();
        return;
    }
    if (!MDIForm_QueryUnload()) {
        e->ignore();
        return;
    }
    m_closing = true;
    MDIForm_Unload();
    e->accept();
    QApplication::closeAllWindows();
}

void frmMDI::mAbout_Click() { showAbout(this); }

void frmMDI::mCommSetting_Click()
{
    showCommSetup(this);
    fShowCommStatus();
}

void frmMDI::showAbout(QWidget* over)
{
    frmAbout about(over);
    platform::ui().execModal(about);
}

void frmMDI::showCommSetup(QWidget* over)
{
    frmCommSetup dlg(over);
    platform::ui().execModal(dlg);
}

void frmMDI::mQDHelp_Click()
{
    const QString page = platform::fHelpPageName(platform::systemLangId());
    platform::fShowHelp(platform::joinPath(platform::programFolder(), page));
}

} // namespace varn
