/*
 * Builds the third-series settings window and runs its life cycle. The constructor lays out the
 * menus, the panes and the picture area in twips with English text, wires the handlers, and then
 * keeps the digit rows' captions. showWindow creates the single window, runs Form_Load to set
 * captions and defaults, and hands the window to the main window. Closing goes through
 * queryUnload, which asks the save question, and then formUnload, which forgets the window.
 */
#include "editor_third_series/frmModeSetting_J8.h"

#include "base/errors.h"
#include "base/main_window.h"
#include "base/shared_state.h"
#include "base/type_names.h"
#include "editor_common/picture_area.h"
#include "editor_common/save_prompt.h"
#include "editor_third_series/settings_body_j8.h"
#include "platform/strings.h"
#include "platform/twips.h"

#include <QPalette>

namespace varn {

// Written by every Form_QueryUnload; it is static so the outcome can still be read once the window
// is deleted.
bool frmModeSetting_J8::bUnloadCancelled = false;

namespace {

// The one loaded window: set by showWindow and cleared by formUnload and the destructor, each only
// when it still points at that window.
frmModeSetting_J8* g_window = nullptr;

using platform::twips;

// Design sizes, in twips.
const QColor kLightGrey(192, 192, 192);
const QColor kGrey(224, 224, 224);

// English text from the string table; LoadCaptions_J8, the first step of Form_Load, relabels the
// menus and titles in the user's language.
QString en(int id) { return platform::LoadResString(id, platform::Language::English); }

// Without autoFillBackground a child widget does not paint its palette's Window colour.
void paintBackground(QWidget* w, const QColor& colour)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, colour);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

QFont arial(double points, bool bold = false)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

QWidget* area(QWidget* parent, const char* name, int left, int top, int width, int height, const QColor& colour)
{
    auto* w = new QWidget(parent);
    w->setObjectName(QString::fromLatin1(name));
    fSetTwipsGeometry(w, left, top, width, height);
    paintBackground(w, colour);
    return w;
}

} // namespace

// The order matters: wireHandlers connects the actions, tabs and button that the build steps
// create, the minimum size is measured from the finished Picture4, Picture2 and cmdDownload_All_A,
// and keepRowsCurrent needs every digit row to be among the window's children already.
frmModeSetting_J8::frmModeSetting_J8(QWidget* parent)
    : SettingsForm(parent)
{
    setObjectName(QStringLiteral("frmModeSetting_J8"));
    setTag(QStringLiteral("1"));
    setWindowTitle(QStringLiteral("Unknown01.kvz"));
    paintBackground(this, kLightGrey);

    buildMenus();
    buildSettingsBlock();
    buildPictureArea();
    wireHandlers();
    // The settings block, the picture area and the download button under
    // it hold everything (the client area behind them runs on unseen). The
    // design size of the window (11835 x 6900 twips) also counted the frame
    // and caption of a framed window, which this maximized child has not.
    setMinimumSize(platform::fControlsExtent(this, { Picture4, Picture2, cmdDownload_All_A }));
    keepRowsCurrent();
}

// Copies each row's captions into its m_rows slot and installs a callback that repeats the copy
// after every change, so settings() never reads the editors. It replaces any afterChange the
// editor had, and row() must find all kRowCountJ8 editors because the pointer is used unchecked.
void frmModeSetting_J8::keepRowsCurrent()
{
    for (int i = 0; i < kRowCountJ8; ++i) {
        DigitLabelEditor* d = row(static_cast<RowJ8>(i));
        QStringList& kept = m_rows[static_cast<std::size_t>(i)];
        // Holding the slot by reference works because m_rows is a fixed std::array member, so its
        // slots never move while the window lives.
        const auto keep = [d, &kept] {
            kept.clear();
            for (int e = 0; e < DigitLabelEditor::kElements; ++e)
                kept << d->caption(e);
        };
        keep();
        d->afterChange = keep;
    }
}

// The bytes come from fCurrentSettings_J8; its rows are then overwritten with the captions kept by
// keepRowsCurrent.
SettingsJ8 frmModeSetting_J8::settings() const
{
    SettingsJ8 s = fCurrentSettings_J8(false); // the published bytes
    s.rows = m_rows;
    return s;
}

// Only clears g_window if it is still this window: one deleted late, after a New has registered a
// fresh window, leaves the new one in place.
frmModeSetting_J8::~frmModeSetting_J8()
{
    if (g_window == this)
        g_window = nullptr;
}

frmModeSetting_J8* frmModeSetting_J8::instance() { return g_window; }

// The first call creates and loads the window before showing it. With a main window it becomes a
// child there; otherwise it is shown top-level, deletes itself on close, and gets its
// Form_Activate here. Later calls without a main window change nothing.
frmModeSetting_J8* frmModeSetting_J8::showWindow()
{
    if (!g_window) {
        g_window = new frmModeSetting_J8();
        g_window->Form_Load();
        if (MainWindowServices* mdi = fMainWindow()) {
            mdi->addChild(g_window, true);
        } else {
            g_window->setAttribute(Qt::WA_DeleteOnClose);
            g_window->show();
            g_window->Form_Activate();
        }
    } else if (MainWindowServices* mdi = fMainWindow()) {
        mdi->showChild(g_window);
    }
    return g_window;
}

DigitLabelEditor* frmModeSetting_J8::row(RowJ8 r) const
{
    return findChild<DigitLabelEditor*>(fRowName(r));
}

// The texts here are English, with ids 127 to 153 and 296 to 298; LoadCaptions_J8 replaces them
// using the same ids.
void frmModeSetting_J8::buildMenus()
{
    // Every menu and item carries its name as its object name.
    MenusJ8& m = m_menus;
    auto item = [](QMenu* menu, const QString& name, int id, QKeySequence key = {}) {
        QAction* a = menu->addAction(en(id));
        a->setObjectName(name);
        if (!key.isEmpty())
            a->setShortcut(key);
        return a;
    };
    m.mFile = addMenu(en(127));
    m.mFile->setObjectName(QStringLiteral("mFile"));
    m.mNew = item(m.mFile, QStringLiteral("mNew"), 133, QKeySequence(Qt::CTRL | Qt::Key_N));
    m.mOpenSetting = item(m.mFile, QStringLiteral("mOpenSetting"), 134, QKeySequence(Qt::CTRL | Qt::Key_O));
    m.mClose = item(m.mFile, QStringLiteral("mClose"), 135);
    m.mFile->addSeparator();
    m.mSaveSetting = item(m.mFile, QStringLiteral("mSaveSetting"), 136, QKeySequence(Qt::CTRL | Qt::Key_S));
    m.mSaveAs = item(m.mFile, QStringLiteral("mSaveAs"), 137, QKeySequence(Qt::CTRL | Qt::Key_A));
    m.mFile->addSeparator();
    m.mExit = item(m.mFile, QStringLiteral("mExit"), 138);

    m.mMode = addMenu(en(128));
    m.mMode->setObjectName(QStringLiteral("mMode"));
    // Item i gets string id 139 + i and the object name mFuncModeSelect_i; for example, item 4 is
    // id 143 and is named mFuncModeSelect_4.
    for (int i = 0; i < 7; ++i) {
        m.mFuncModeSelect[i] = item(m.mMode, QStringLiteral("mFuncModeSelect_%1").arg(i), 139 + i);
        m.mFuncModeSelect[i]->setCheckable(true);
    }
    // The design ticks the first item; no configuration is applied yet.
    m.mFuncModeSelect[0]->setChecked(true);
    // mPLC and mDefaultValue stay hidden and disabled, and wireHandlers connects neither of them
    // to a command.
    m.mPLC = m.mMode->addAction(QStringLiteral("PLC"));
    m.mPLC->setObjectName(QStringLiteral("mPLC"));
    m.mPLC->setCheckable(true);
    m.mPLC->setVisible(false);
    m.mPLC->setEnabled(false);

    m.mTool = addMenu(en(129));
    m.mTool->setObjectName(QStringLiteral("mTool"));
    m.mUpload = item(m.mTool, QStringLiteral("mUpload"), 146, QKeySequence(Qt::Key_F11));
    m.mTool->addSeparator();
    m.mDownloadMenu = m.mTool->addMenu(en(147));
    m.mDownloadMenu->setObjectName(QStringLiteral("mDownloadMenu"));
    m.mDownload = item(m.mDownloadMenu, QStringLiteral("mDownload"), 296, QKeySequence(Qt::Key_F9));
    m.mDownloadMenu->addSeparator();
    m.mDownload_A = item(m.mDownloadMenu, QStringLiteral("mDownload_A"), 297, QKeySequence(Qt::Key_F6));
    m.mDownload_B = item(m.mDownloadMenu, QStringLiteral("mDownload_B"), 298, QKeySequence(Qt::Key_F7));
    m.mTool->addSeparator();
    m.mCompare = item(m.mTool, QStringLiteral("mCompare"), 148, QKeySequence(Qt::Key_F8));
    m.mToolHiddenSeparator = m.mTool->addSeparator();
    m.mToolHiddenSeparator->setObjectName(QStringLiteral("mToolHiddenSeparator"));
    m.mToolHiddenSeparator->setVisible(false);
    m.mDefaultValue = m.mTool->addAction(QString());
    m.mDefaultValue->setObjectName(QStringLiteral("mDefaultValue"));
    m.mDefaultValue->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    m.mDefaultValue->setVisible(false);
    m.mDefaultValue->setEnabled(false);

    m.mMonitor = addMenu(en(130));
    m.mMonitor->setObjectName(QStringLiteral("mMonitor"));
    m.mMonitoring = item(m.mMonitor, QStringLiteral("mMonitoring"), 149, QKeySequence(Qt::CTRL | Qt::Key_M));

    m.mSetting = addMenu(en(131));
    m.mSetting->setObjectName(QStringLiteral("mSetting"));
    m.mCommSetting = item(m.mSetting, QStringLiteral("mCommSetting"), 103, QKeySequence(Qt::CTRL | Qt::Key_U));
    m.mSetting->addSeparator();
    m.mKP = item(m.mSetting, QStringLiteral("mKP"), 151, QKeySequence(Qt::CTRL | Qt::Key_K));
    m.mKP->setCheckable(true);
    m.mSetting->addSeparator();
    m.mPowerSaving = item(m.mSetting, QStringLiteral("mPowerSaving"), 152, QKeySequence(Qt::CTRL | Qt::Key_H));
    m.mPowerSaving->setCheckable(true);

    m.mHelp = addMenu(en(132));
    m.mHelp->setObjectName(QStringLiteral("mHelp"));
    m.mQDHelp = item(m.mHelp, QStringLiteral("mQDHelp"), 153, QKeySequence(Qt::Key_F1));
    m.mAbout = item(m.mHelp, QStringLiteral("mAbout"), 101);
}

void frmModeSetting_J8::buildSettingsBlock()
{
    // Picture1 is the client area, 11835 twips wide and 30 twips down; Picture4, the settings
    // block, spans 165 to 5310 twips across inside it.
    Picture1 = area(this, "Picture1", 0, 30, 11835, 9000, kLightGrey);
    Picture4 = area(Picture1, "Picture4", 165, 150, 5145, 6645, kGrey);

    // Both frames are 2385 by 735 twips at top 120, channel A from left 120 and channel B from
    // left 2620; the colour is used only for the frame's caption.
    const struct {
        QGroupBox** frame;
        platform::Caption** title;
        const char* frameName;
        const char* titleName;
        const char* frameCaption;
        int left;
        int titleId;
        const char* colour;
    } titles[] = {
        { &fraChannelA, &txtCH_A, "fraChannelA", "txtCH_A", " Channel _ A", 120, 155, "rgb(192, 255, 255)" },
        { &fraChannelB, &txtCH_B, "fraChannelB", "txtCH_B", " Channel _ B ", 2620, 171, "rgb(192, 255, 192)" },
    };
    for (const auto& t : titles) {
        auto* frame = new QGroupBox(QString::fromLatin1(t.frameCaption), Picture4);
        frame->setObjectName(QString::fromLatin1(t.frameName));
        fSetTwipsGeometry(frame, t.left, 120, 2385, 735);
        // The style sheet selects the frame by its object name, so its rules match this frame
        // only.
        frame->setFont(arial(9));
        // The caption sits on the frame's top line, on the frame's colour.
        frame->setStyleSheet(QStringLiteral("QGroupBox#%1 { background-color: rgb(64, 64, 64); border: 1px solid "
                                            "white; margin-top: 0px; }"
                                            "QGroupBox#%1::title { subcontrol-origin: border; left: 6px; top: -1px; "
                                            "padding: 0px 2px; color: %2; background-color: rgb(64, 64, 64); }")
                                 .arg(QString::fromLatin1(t.frameName), QLatin1String(t.colour)));
        auto* title = new platform::Caption(en(t.titleId), frame);
        title->setObjectName(QString::fromLatin1(t.titleName));
        title->setFont(arial(14.25, true));
        title->setAlignment(Qt::AlignCenter);
        title->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
        // The frame already has its geometry, so the title fills the frame's rect less 12 pixels
        // at the top and small margins.
        title->setGeometry(frame->rect().adjusted(3, 12, -3, -2));
        *t.frame = frame;
        *t.title = title;
    }

    // The panels of one column lie on top of each other.
    picST_A = new TimerPaneJ8(*this, Picture4);
    picDC_A = new CounterPairAPaneJ8(*this, Picture4);
    picDT_A = new DualTimerAPaneJ8(*this, Picture4);
    picDF_A = new DualTachoAPaneJ8(*this, Picture4);
    picSC_B = new CounterPaneJ8(*this, Picture4);
    picSF_B = new TachoPaneJ8(*this, Picture4);
    picDC_B = new CounterPairBPaneJ8(*this, Picture4);
    picDT_B = new DualTimerBPaneJ8(*this, Picture4);
    picDF_B = new DualTachoBPaneJ8(*this, Picture4);
    Picture3 = new CommonStripPaneJ8(*this, Picture4);
}

// Column A's four panels, then column B's five, then the common strip; LoadCaptions_J8 relabels
// them in this order.
std::array<PaneJ8*, 10> frmModeSetting_J8::panes() const
{
    return { picST_A, picDC_A, picDT_A, picDF_A, picSC_B, picSF_B, picDC_B, picDT_B, picDF_B, Picture3 };
}

void frmModeSetting_J8::buildPictureArea()
{
    // Picture2 starts at 5400 twips, 90 twips right of the settings block's end at 5310, and ends
    // at 11655.
    Picture2 = area(Picture1, "Picture2", 5400, 150, 6255, 5625, kGrey);

    // Behind tab B, up and to the left of it, so that its white or grey
    // shows beside the tab.
    ImageCH_B = new ImageControl(Picture2);
    // Created before the tabs: later siblings stack above earlier ones, so the tabs paint over it.
    ImageCH_B->setObjectName(QStringLiteral("ImageCH_B"));
    fSetTwipsGeometry(ImageCH_B, 2910, 0, 2745, 525);
    ImageCH_B->setResPicture(QStringLiteral("IMAGE_CHB_W"));

    optPic[0] = new PictureOptionButton(
        { QStringLiteral("IMAGE_CHA_W"), QStringLiteral("IMAGE_CHA_B"), QString() }, Picture2);
    optPic[1] = new PictureOptionButton(
        { QStringLiteral("IMAGE_CHB_W"), QStringLiteral("IMAGE_CHB_B"), QStringLiteral("IMAGE_CHB_G") }, Picture2);
    for (int i = 0; i < 2; ++i) {
        optPic[i]->setObjectName(QStringLiteral("optPic_%1").arg(i));
        // Tab A spans 150 to 3135 twips and tab B spans 3150 to 6135, both from top 90; ImageCH_B,
        // at left 2910 and top 0, therefore shows left of and above tab B.
        fSetTwipsGeometry(optPic[i], i == 0 ? 150 : 3150, 90, 2985, 615);
        optPic[i]->setCursor(Qt::PointingHandCursor);
    }
    // Tab A starts selected, matching Image_Output_A, which the loop below creates last so that it
    // lies in front.
    optPic[0]->setValue(true);

    // Both diagrams share one rectangle, 6030 by 4530 twips at 120, 750.
    for (ImageControl** img : { &Image_Output_B, &Image_Output_A }) {
        *img = new ImageControl(Picture2);
        fSetTwipsGeometry(*img, 120, 750, 6030, 4530);
        (*img)->setBorder(true);
        (*img)->setScaledContents(false);
        paintBackground(*img, Qt::white);
    }
    Image_Output_A->setObjectName(QStringLiteral("Image_Output_A"));
    Image_Output_B->setObjectName(QStringLiteral("Image_Output_B"));

    // Sits right under the diagrams (750 + 4530 = 5280 twips) and stays hidden until power saving
    // is turned on.
    lblPSCaution = new QLabel(en(299), Picture2);
    lblPSCaution->setObjectName(QStringLiteral("lblPSCaution"));
    lblPSCaution->setFont(arial(8.25));
    lblPSCaution->setWordWrap(true);
    lblPSCaution->setStyleSheet(QStringLiteral("color: rgb(64, 64, 64); background: transparent;"));
    fSetTwipsGeometry(lblPSCaution, 120, 5280, 6075, 345);
    lblPSCaution->setVisible(false);

    // Placed on Picture1 at 5850 twips, just below Picture2's bottom at 150 + 5625 = 5775.
    cmdDownload_All_A = new PictureButton(
        { QStringLiteral("IMAGE_DOWNLOAD_E"), QStringLiteral("IMAGE_DOWNLOAD_D"), QString() }, Picture1);
    cmdDownload_All_A->setObjectName(QStringLiteral("cmdDownload_All_A"));
    fSetTwipsGeometry(cmdDownload_All_A, 5400, 5850, 6255, 915);
    cmdDownload_All_A->setCursor(Qt::PointingHandCursor);
}

void frmModeSetting_J8::wireHandlers()
{
    connect(m_menus.mNew, &QAction::triggered, this, &frmModeSetting_J8::mNew_Click);
    connect(m_menus.mOpenSetting, &QAction::triggered, this, &frmModeSetting_J8::mOpenSetting_Click);
    connect(m_menus.mClose, &QAction::triggered, this, &frmModeSetting_J8::mClose_Click);
    connect(m_menus.mSaveSetting, &QAction::triggered, this, &frmModeSetting_J8::mSaveSetting_Click);
    connect(m_menus.mSaveAs, &QAction::triggered, this, &frmModeSetting_J8::mSaveAs_Click);
    connect(m_menus.mExit, &QAction::triggered, this, &frmModeSetting_J8::mExit_Click);
    connect(m_menus.mUpload, &QAction::triggered, this, &frmModeSetting_J8::mUpload_Click);
    connect(m_menus.mDownload, &QAction::triggered, this, &frmModeSetting_J8::mDownload_Click);
    connect(m_menus.mDownload_A, &QAction::triggered, this, &frmModeSetting_J8::mDownload_A_Click);
    connect(m_menus.mDownload_B, &QAction::triggered, this, &frmModeSetting_J8::mDownload_B_Click);
    connect(m_menus.mCompare, &QAction::triggered, this, &frmModeSetting_J8::mCompare_Click);
    connect(m_menus.mMonitoring, &QAction::triggered, this, &frmModeSetting_J8::mMonitoring_Click);
    connect(m_menus.mCommSetting, &QAction::triggered, this, &frmModeSetting_J8::mCommSetting_Click);
    connect(m_menus.mKP, &QAction::triggered, this, &frmModeSetting_J8::mKP_Click);
    connect(m_menus.mPowerSaving, &QAction::triggered, this, &frmModeSetting_J8::mPowerSaving_Click);
    connect(m_menus.mQDHelp, &QAction::triggered, this, &frmModeSetting_J8::mQDHelp_Click);
    connect(m_menus.mAbout, &QAction::triggered, this, &frmModeSetting_J8::mAbout_Click);
    for (int i = 0; i < 7; ++i) {
        // A change is marked only when the click moved the configuration: choosing 3 while 3 is in
        // force leaves bChange alone. If the click leaves m_configuration at -1, no item stays
        // ticked.
        connect(m_menus.mFuncModeSelect[i], &QAction::triggered, this, [this, i] {
            // The operator's switch to another configuration changes what a
            // settings file holds (bytes 21, 51, 130, 171).
            const int before = m_configuration;
            mFuncModeSelect_Click(i);
            if (m_configuration != before)
                MdiState::bChange = true;
            // A checkable item toggles itself when clicked; the marks follow
            // the configuration only.
            for (int j = 0; j < 7; ++j)
                m_menus.mFuncModeSelect[j]->setChecked(j == m_configuration);
        });
    }
    // The menus' own toggling of the tick is undone: the commands set it.
    connect(m_menus.mKP, &QAction::triggered, this, [this] { m_menus.mKP->setChecked(nKeyProtect != 0); });
    // Like the mKP connection above, this runs after the command connected earlier, since Qt calls
    // slots in connection order, and sets the tick from the byte the command left.
    connect(m_menus.mPowerSaving, &QAction::triggered, this,
        [this] { m_menus.mPowerSaving->setChecked(nPowerSaving_J8 != 0); });

    // The tabs report clicks through onClick callbacks, not signals.
    optPic[0]->onClick = [this] { optPic_Click(0); };
    optPic[1]->onClick = [this] { optPic_Click(1); };
    connect(cmdDownload_All_A, &QPushButton::clicked, this, &frmModeSetting_J8::cmdDownload_All_A_Click);
}

// ---------------------------------------------------------------------
// Loading, activation and closing.
// ---------------------------------------------------------------------

void frmModeSetting_J8::Form_Load()
{
    // Captions and word lists are in the user's language before any default is set.
    LoadCaptions_J8();
    nChannelBKind_J8 = 0;
    Picture3->SetDefaults_Common_J8();
    SetDefaults_DualCounter_J8();
    SetDefaults_DualTacho_J8();
    SetDefaults_DualTimer_J8();
    picST_A->SetDefaults_TimerA_J8();
    SetDefaults_ChannelB_J8();
    // Off, with the menu ticks and the toolbar buttons' states and pictures
    // to match, whatever a window closed before left.
    fSetKeyProtect_J8(false);
    fSetPowerSaving_J8(false);
    // The defaults' handlers and captions marked changes; a fresh window has
    // none.
    MdiState::bChange = false;
    bHasFileName = false;
    MdiState::nLoadForm = 1;
    fShowSettingsWindowButtons(true, true);
}

void frmModeSetting_J8::Form_Activate()
{
    if (MainWindowServices* m = fMainWindow())
        m->setToolbarVisible(true);
    // The model panel names the family while this window is active; Form_Unload empties it.
    StatusBar1().setText(kPanelModel, fMacTypeName(1));
}

// fAskToSaveOnClose returns true when the close is to be stopped. Cancel is only ever set, never
// cleared, so a caller's earlier true stands.
void frmModeSetting_J8::Form_QueryUnload(bool& Cancel)
{
    bUnloadCancelled = fAskToSaveOnClose(this);
    if (bUnloadCancelled)
        Cancel = true;
}

// Empties both panels this window writes: the model panel from Form_Activate and the progress
// panel from the transfers.
void frmModeSetting_J8::Form_Unload()
{
    StatusBar1().setText(kPanelModel, QString());
    StatusBar1().setText(kPanelProgress, QString());
    fShowSettingsWindowButtons(false, true);
}

// True when the window may close: cancel starts false and only Form_QueryUnload can set it.
bool frmModeSetting_J8::queryUnload()
{
    bool cancel = false;
    Form_QueryUnload(cancel);
    return !cancel;
}

void frmModeSetting_J8::formUnload()
{
    Form_Unload();
    // Gone for good, though Qt deletes it a little later: a New or Open that
    // follows at once gets a fresh window.
    if (g_window == this)
        g_window = nullptr;
}

void frmModeSetting_J8::formActivate() { Form_Activate(); }

std::int16_t frmModeSetting_J8::buildSettingImage()
{
    // Without a configuration the image would name none, and Open would
    // refuse the file: nothing is built.
    if (m_configuration < 0) {
        nErrCode = kErrSaveFile;
        return kErrSaveFile;
    }
    return fSaveSetting_J8();
}

} // namespace varn
