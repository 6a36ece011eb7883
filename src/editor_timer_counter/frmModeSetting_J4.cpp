/*
 * Builds and runs the settings window of the timer and counter instruments. The constructor builds
 * the menus, the settings column (the two set panes in one rectangle), the picture area and the
 * handlers, then mirrors every digit row's captions into m_rows. One window at a time lives in
 * g_window: showWindow creates it, runs Form_Load (defaults and captions chosen by the high byte
 * of nMacTypeCode) and hands it to the main window or shows it alone, and formUnload or the
 * destructor clear the pointer. BuildSettingImage picks the counter or timer writer by the
 * function in force.
 */
#include "editor_timer_counter/frmModeSetting_J4.h"

#include "base/errors.h"
#include "base/main_window.h"
#include "base/type_names.h"
#include "base/savefile_all.h"
#include "base/shared_state.h"
#include "editor_common/save_prompt.h"
#include "platform/strings.h"
#include "platform/twips.h"
#include "platform/ui_seam.h"

#include <QAction>
#include <QFrame>
#include <QMenu>
#include <QPalette>
#include <QPushButton>
#include <QToolBar>

namespace varn {

// Static, so a caller can read the answer of the last close request after the window is gone.
bool frmModeSetting_J4::bUnloadCancelled = false;

namespace {

// The one loaded window. formUnload and the destructor clear it only when it still points at the
// closing window, so a newer window created after an unload is never cleared by the old one's late
// deletion.
frmModeSetting_J4* g_window = nullptr;

using platform::twips;

const QColor kFormBack(0, 40, 85);

// Menu captions start out in English. For instrument types 2, 3 and 4, Form_Load then runs
// LoadCaptions_J2 and/or LoadCaptions_J4.
QString en(int id) { return platform::LoadResString(id, platform::Language::English); }

} // namespace

frmModeSetting_J4::frmModeSetting_J4(QWidget* parent)
    : SettingsForm(parent)
{
    setObjectName(QStringLiteral("frmModeSetting_J4"));
    setTag(QStringLiteral("2"));
    setWindowTitle(QStringLiteral("Unknown01.kvz"));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kFormBack);
    setPalette(pal);
    setAutoFillBackground(true);

    buildMenus();
    buildSettingsColumn();
    buildPictureArea();
    wireHandlers();
    // The two frames hold everything. The design size of the window
    // (11880 x 6900 twips) also counted the frame and caption of a framed
    // window, which this maximized child has not; asked of the main
    // window's area, it made the window scroll at the main window's own
    // default size.
    setMinimumSize(platform::fControlsExtent(this, { Shape1[1], Shape1[2] }));
    // Must come after buildSettingsColumn. It calls digitRow for every row id, and that needs both
    // panes to exist.
    keepRowsCurrent();
}

void frmModeSetting_J4::keepRowsCurrent()
{
    // Each id 0..kRowsJ2J4-1 must be held by one of the two panes: d is dereferenced without a
    // null check.
    for (int i = 0; i < kRowsJ2J4; ++i) {
        DigitLabelEditor* d = digitRow(static_cast<RowJ2J4>(i));
        QString& kept = m_rows[static_cast<std::size_t>(i)];
        // Seeds the kept copy with the row's current captions, so keptRow is right even before the
        // first edit.
        kept = d->value();
        // The hook captures a reference into m_rows. m_rows is a std::array member, so its
        // elements stay in place for the window's lifetime. Any earlier afterChange hook on the
        // row is replaced.
        d->afterChange = [d, &kept] { kept = d->value(); };
    }
}

frmModeSetting_J4::~frmModeSetting_J4()
{
    if (g_window == this)
        g_window = nullptr;
}

frmModeSetting_J4* frmModeSetting_J4::instance() { return g_window; }

frmModeSetting_J4* frmModeSetting_J4::showWindow()
{
    // Form_Load runs before the window is added or shown, so the defaults and captions are in
    // place at first display.
    if (!g_window) {
        g_window = new frmModeSetting_J4();
        g_window->Form_Load();
        if (MainWindowServices* mdi = fMainWindow()) {
            mdi->addChild(g_window, true);
        } else {
            // With no main window, the window deletes itself when closed and its activation is run
            // here directly.
            g_window->setAttribute(Qt::WA_DeleteOnClose);
            g_window->show();
            g_window->Form_Activate();
        }
    } else {
        // An already loaded window is only brought forward. Form_Load does not run again, so a
        // changed nMacTypeCode is not picked up.
        if (MainWindowServices* mdi = fMainWindow())
            mdi->showChild(g_window);
    }
    return g_window;
}

// Example: nMacTypeCode 0x0312 gives 3, the counter type.
int frmModeSetting_J4::instrumentType() { return (nMacTypeCode >> 8) & 0xFF; }

void frmModeSetting_J4::buildMenus()
{
    // Every item carries its name as its object name.
    auto item = [](QMenu* menu, const char* name, int id, QKeySequence key = {}) {
        QAction* a = menu->addAction(en(id));
        a->setObjectName(QString::fromLatin1(name));
        if (!key.isEmpty())
            a->setShortcut(key);
        return a;
    };
    mFile = addMenu(en(127));
    mFile->setObjectName(QStringLiteral("mFile"));
    mNew = item(mFile, "mNew", 133, QKeySequence(Qt::CTRL | Qt::Key_N));
    mOpenSetting = item(mFile, "mOpenSetting", 134, QKeySequence(Qt::CTRL | Qt::Key_O));
    mClose = item(mFile, "mClose", 135);
    mFile->addSeparator();
    mSaveSetting = item(mFile, "mSaveSetting", 136, QKeySequence(Qt::CTRL | Qt::Key_S));
    mSaveAs = item(mFile, "mSaveAs", 137, QKeySequence(Qt::CTRL | Qt::Key_A));
    mFile->addSeparator();
    mExit = item(mFile, "mExit", 138);

    mMode = addMenu(en(128));
    mMode->setObjectName(QStringLiteral("mMode"));
    // String ids of the nine function items, indexed by function number 0..8.
    static const int functionCaptions[9] = { 195, 196, 197, 226, 227, 228, 229, 230, 231 };
    for (int i = 0; i < 9; ++i) {
        // The helper is given an empty name; the object name is set on the next line with the
        // item's index.
        mFuncModeSelect[i] = item(mMode, "", functionCaptions[i]);
        mFuncModeSelect[i]->setObjectName(QStringLiteral("mFuncModeSelect_%1").arg(i));
        mFuncModeSelect[i]->setCheckable(true);
    }
    // The design ticks the first item; the first selection sets the marks.
    mFuncModeSelect[0]->setChecked(true);

    mTool = addMenu(en(129));
    mTool->setObjectName(QStringLiteral("mTool"));
    mUpload = item(mTool, "mUpload", 146, QKeySequence(Qt::Key_F11));
    mDownload = item(mTool, "mDownload", 147, QKeySequence(Qt::Key_F9));
    mTool->addSeparator();
    mCompare = item(mTool, "mCompare", 148, QKeySequence(Qt::Key_F8));
    mToolHiddenSeparator = mTool->addSeparator();
    mToolHiddenSeparator->setVisible(false);
    mDefaultValue = mTool->addAction(QString());
    mDefaultValue->setObjectName(QStringLiteral("mDefaultValue"));
    mDefaultValue->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    mDefaultValue->setVisible(false);
    mDefaultValue->setEnabled(false);

    mMonitor = addMenu(en(130));
    mMonitor->setObjectName(QStringLiteral("mMonitor"));
    mMonitoring = item(mMonitor, "mMonitoring", 149, QKeySequence(Qt::CTRL | Qt::Key_M));

    mSetting = addMenu(en(131));
    mSetting->setObjectName(QStringLiteral("mSetting"));
    mCommSetting = item(mSetting, "mCommSetting", 103, QKeySequence(Qt::CTRL | Qt::Key_U));
    mSetting->addSeparator();
    mKP = item(mSetting, "mKP", 151, QKeySequence(Qt::CTRL | Qt::Key_K));
    // Checkable so the tick can show the key-protection state; fSetKeyProtect sets it.
    mKP->setCheckable(true);

    mHelp = addMenu(en(132));
    mHelp->setObjectName(QStringLiteral("mHelp"));
    mQDHelp = item(mHelp, "mQDHelp", 153, QKeySequence(Qt::Key_F1));
    mAbout = item(mHelp, "mAbout", 101);
}

void frmModeSetting_J4::buildSettingsColumn()
{
    Shape1[1] = new QFrame(this);
    Shape1[1]->setObjectName(QStringLiteral("Shape1_1"));
    Shape1[1]->setGeometry(twips(90), twips(120), twips(5205), twips(6615));
    Shape1[1]->setStyleSheet(QStringLiteral("QFrame#Shape1_1 { border: 1px solid white; background: transparent; }"));

    picTitle = new QFrame(this);
    picTitle->setObjectName(QStringLiteral("picTitle"));
    picTitle->setGeometry(twips(180), twips(210), twips(5025), twips(720));
    picTitle->setStyleSheet(
        QStringLiteral("QFrame#picTitle { border: 2px solid white; background-color: rgb(0, 16, 48); }"));
    txtCH_A = new platform::Caption(picTitle);
    txtCH_A->setObjectName(QStringLiteral("txtCH_A"));
    // picTitle's geometry is set first, so its rect() is the strip's final size; the title sits 4
    // px inside its border.
    txtCH_A->setGeometry(picTitle->rect().adjusted(4, 4, -4, -4));
    txtCH_A->setAlignment(Qt::AlignCenter);
    QFont titleFont(QStringLiteral("Arial"));
    titleFont.setPointSize(18);
    titleFont.setBold(true);
    txtCH_A->setFont(titleFont);
    txtCH_A->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    txtCH_A->setText(en(155));

    Line1 = new QFrame(this);
    Line1->setObjectName(QStringLiteral("Line1"));
    Line1->setGeometry(twips(180), twips(1020), twips(5025), 1);
    Line1->setStyleSheet(QStringLiteral("background-color: white;"));

    // Both panes receive the window as their OutputDiagrams, so their handlers draw into this
    // window's picture area.
    picMode_J2 = new TimerSetPane_J2(*this, this);
    picMode_J2->setGeometry(twips(180), twips(1110), twips(5025), twips(kPaneHeightTwips));
    picMode_J4 = new CounterSetPane_J4(*this, this);
    // Both panes occupy the same rectangle under the title strip.
    picMode_J4->setGeometry(picMode_J2->geometry());
}

void frmModeSetting_J4::buildPictureArea()
{
    Shape1[2] = new QFrame(this);
    Shape1[2]->setObjectName(QStringLiteral("Shape1_2"));
    Shape1[2]->setGeometry(twips(5400), twips(120), twips(6345), twips(5625));
    Shape1[2]->setStyleSheet(QStringLiteral("QFrame#Shape1_2 { border: 1px solid white; background: transparent; }"));

    Picture2 = new QWidget(this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setGeometry(twips(5430), twips(150), twips(6285), twips(5565));
    QPalette pal = Picture2->palette();
    pal.setColor(QPalette::Window, QColor(224, 224, 224));
    Picture2->setPalette(pal);
    Picture2->setAutoFillBackground(true);

    // The hidden option buttons record which channel is in front. Channel A is the initial choice.
    for (int i = 0; i < 2; ++i) {
        optPic[i] = new platform::OptionButton(QString(), Picture2);
        optPic[i]->setObjectName(QStringLiteral("optPic_%1").arg(i));
        optPic[i]->setVisible(false);
    }
    optPic[0]->setValue(true);

    Image_Output_A = new ImageControl(Picture2);
    Image_Output_A->setObjectName(QStringLiteral("Image_Output_A"));
    Image_Output_A->setBorder(true);
    Image_Output_B = new ImageControl(Picture2);
    Image_Output_B->setObjectName(QStringLiteral("Image_Output_B"));
    Image_Output_B->setBorder(true);
    for (ImageControl* img : { Image_Output_A, Image_Output_B }) {
        QPalette p = img->palette();
        p.setColor(QPalette::Window, Qt::white);
        img->setPalette(p);
        img->setAutoFillBackground(true);
    }
    // Diagram A starts above diagram B.
    Image_Output_A->raise();

    ImageCH_A = new ImageControl(Picture2);
    ImageCH_A->setObjectName(QStringLiteral("ImageCH_A"));
    ImageCH_B = new ImageControl(Picture2);
    ImageCH_B->setObjectName(QStringLiteral("ImageCH_B"));

    // Parented to the window, not to Picture2.
    ImageDownload = new ImageControl(this);
    ImageDownload->setObjectName(QStringLiteral("ImageDownload"));
    ImageDownload->setCursor(Qt::PointingHandCursor);

    // Never shown. ImageDownload_Click runs the download only while this button is enabled.
    cmdDownload_All_A = new QPushButton(this);
    cmdDownload_All_A->setObjectName(QStringLiteral("cmdDownload_All_A"));
    cmdDownload_All_A->setVisible(false);
}

void frmModeSetting_J4::wireHandlers()
{
    // Menus.
    connect(mNew, &QAction::triggered, this, &frmModeSetting_J4::mNew_Click);
    connect(mOpenSetting, &QAction::triggered, this, &frmModeSetting_J4::mOpenSetting_Click);
    connect(mClose, &QAction::triggered, this, &frmModeSetting_J4::mClose_Click);
    connect(mSaveSetting, &QAction::triggered, this, &frmModeSetting_J4::mSaveSetting_Click);
    connect(mSaveAs, &QAction::triggered, this, &frmModeSetting_J4::mSaveAs_Click);
    connect(mExit, &QAction::triggered, this, &frmModeSetting_J4::mExit_Click);
    connect(mUpload, &QAction::triggered, this, &frmModeSetting_J4::mUpload_Click);
    connect(mDownload, &QAction::triggered, this, &frmModeSetting_J4::mDownload_Click);
    connect(mCompare, &QAction::triggered, this, &frmModeSetting_J4::mCompare_Click);
    connect(mMonitoring, &QAction::triggered, this, &frmModeSetting_J4::mMonitoring_Click);
    connect(mCommSetting, &QAction::triggered, this, &frmModeSetting_J4::mCommSetting_Click);
    connect(mKP, &QAction::triggered, this, &frmModeSetting_J4::mKP_Click);
    connect(mQDHelp, &QAction::triggered, this, &frmModeSetting_J4::mQDHelp_Click);
    connect(mAbout, &QAction::triggered, this, &frmModeSetting_J4::mAbout_Click);
    for (int i = 0; i < 9; ++i) {
        connect(mFuncModeSelect[i], &QAction::triggered, this, [this, i] {
            // Compares nFuncMode before and after the handler. Re-choosing the function already in
            // force does not mark the settings changed.
            const std::int16_t before = nFuncMode;
            mFuncModeSelect_Click(i);
            // The operator's switch changes what a settings file would
            // hold (its function byte).
            if (nFuncMode != before)
                MdiState::bChange = true;
            // A checkable item toggles itself when clicked; the marks
            // follow the configuration only.
            for (int j = 0; j < 9; ++j)
                mFuncModeSelect[j]->setChecked(j == nFuncMode);
        });
    }

    // Picture area.
    optPic[0]->onClick = [this] { optPic_Click(0); };
    optPic[1]->onClick = [this] { optPic_Click(1); };
    ImageCH_A->onClick = [this] { ImageCH_A_Click(); };
    ImageCH_B->onClick = [this] { ImageCH_B_Click(); };
    ImageDownload->onClick = [this] { ImageDownload_Click(); };
    connect(cmdDownload_All_A, &QPushButton::clicked, this, &frmModeSetting_J4::cmdDownload_All_A_Click);
}

DigitLabelEditor* frmModeSetting_J4::digitRow(RowJ2J4 id) const
{
    // The timer pane is asked first. When it has no row for the id, the counter pane's answer is
    // returned, which may be nullptr.
    if (DigitLabelEditor* row = picMode_J2->digitRow(id))
        return row;
    return picMode_J4->digitRow(id);
}

QString fRowCaptions(RowJ2J4 row)
{
    // With no window loaded, every row reads as an empty string.
    const frmModeSetting_J4* w = frmModeSetting_J4::instance();
    return w ? w->keptRow(row) : QString();
}

// ---------------------------------------------------------------------
// Picture area: channel tabs and the download picture.
// ---------------------------------------------------------------------

void frmModeSetting_J4::ImageCH_A_Click()
{
    // Ticks channel A's option, then brings its diagram forward. Channel B's tab is drawn white
    // when it has a channel B and grey when not.
    optPic[0]->setValue(true);
    optPic_Click(0);
    ImageCH_A->setResPicture(QStringLiteral("IMAGE_CHA_B"));
    ImageCH_B->setResPicture(optPic[1]->isEnabled() ? QStringLiteral("IMAGE_CHB_W") : QStringLiteral("IMAGE_CHB_G"));
}

void frmModeSetting_J4::ImageCH_B_Click()
{
    // optPic[1] is disabled when the function has no channel B. The tab only shows grey and
    // channel A stays in front.
    if (!optPic[1]->isEnabled()) {
        // No channel B in this function: channel A stays in front.
        ImageCH_B->setResPicture(QStringLiteral("IMAGE_CHB_G"));
        return;
    }
    optPic[1]->setValue(true);
    optPic_Click(1);
    ImageCH_B->setResPicture(QStringLiteral("IMAGE_CHB_B"));
    ImageCH_A->setResPicture(QStringLiteral("IMAGE_CHA_W"));
}

void frmModeSetting_J4::ImageDownload_Click()
{
    // The picture looks pressed for as long as the download runs.
    if (cmdDownload_All_A->isEnabled()) {
        ImageDownload->setBorder(true);
        ImageDownload->setResPicture(QStringLiteral("IMAGE_DOWNLOAD_D"));
        cmdDownload_All_A_Click();
    }
    // Reached also when the button is disabled, so the picture always ends in its released state.
    ImageDownload->setResPicture(QStringLiteral("IMAGE_DOWNLOAD_E"));
    ImageDownload->setBorder(false);
}

// ---------------------------------------------------------------------
// Loading, activation and closing.
// ---------------------------------------------------------------------

void frmModeSetting_J4::Form_Load()
{
    // Arranges the picture area before any defaults run; the defaults' handlers may ask for
    // diagrams.
    ArrangePictureArea();
    // No function yet: the handlers that the defaults run must not act for
    // the function a previous window left in the global.
    nFuncMode = -1;
    // Type 2 loads only the timer set, 3 only the counter set, and 4 both. nLoadForm records
    // which. Any other type loads no defaults and no captions.
    switch (instrumentType()) {
    case 2:
        picMode_J2->SetDefaults_J2();
        MdiState::nLoadForm = 2;
        LoadCaptions_J2();
        break;
    case 3:
        picMode_J4->SetDefaults_J4();
        MdiState::nLoadForm = 3;
        LoadCaptions_J4();
        break;
    case 4:
        picMode_J2->SetDefaults_J2();
        picMode_J4->SetDefaults_J4();
        MdiState::nLoadForm = 4;
        LoadCaptions_J2();
        LoadCaptions_J4();
        break;
    default: break;
    }
    // The defaults' handlers may have marked changes; a fresh window has none.
    MdiState::bChange = false;
    bHasFileName = false;
    // Set again so the window opens with no function chosen, whatever the defaults' handlers did
    // to the global.
    nFuncMode = -1;

    fShowSettingsWindowButtons(true, false);
    // Off, with the menu tick and the toolbar button's state and picture to
    // match (a window closed before may have left them on).
    fSetKeyProtect(false);
}

void frmModeSetting_J4::Form_Activate()
{
    // The model panel is written only when the type has a name; otherwise it keeps its earlier
    // text.
    if (MainWindowServices* m = fMainWindow())
        m->setToolbarVisible(true);
    const QString name = fMacTypeName(instrumentType());
    if (!name.isEmpty())
        StatusBar1().setText(kPanelModel, name);
}

void frmModeSetting_J4::Form_QueryUnload(bool& Cancel)
{
    // fAskToSaveOnClose's result is stored in the static first, so it stays readable even when the
    // close goes ahead.
    bUnloadCancelled = fAskToSaveOnClose(this);
    if (bUnloadCancelled)
        Cancel = true;
}

void frmModeSetting_J4::Form_Unload()
{
    // Clears the model and progress panels that Form_Activate and transfers fill.
    StatusBar1().setText(kPanelModel, QString());
    StatusBar1().setText(kPanelProgress, QString());
    fShowSettingsWindowButtons(false, false);
}

bool frmModeSetting_J4::queryUnload()
{
    // Adapts the Cancel-by-reference event to the base class: true means the window may close.
    bool cancel = false;
    Form_QueryUnload(cancel);
    return !cancel;
}

void frmModeSetting_J4::formUnload()
{
    // Runs the unload event first, then forgets the window at once rather than when Qt deletes it.
    Form_Unload();
    // The window is gone for good, though Qt deletes it a little later: a
    // New or Open that follows at once gets a fresh window.
    if (g_window == this)
        g_window = nullptr;
}

void frmModeSetting_J4::formActivate() { Form_Activate(); }

std::int16_t frmModeSetting_J4::BuildSettingImage()
{
    // Without a function the image would hold no function byte, and Open
    // would refuse the file: nothing is built.
    if (nFuncMode < 0) {
        // The error is stored in nErrCode as well as returned, the same as on the path below.
        nErrCode = kErrSaveFile;
        return kErrSaveFile;
    }
    // Functions 3..8 use the counter set's writer and 0..2 the timer set's. Example: nFuncMode 5
    // calls fSaveSetting_J4, whose 0 or 15 becomes nErrCode.
    nErrCode = nFuncMode > 2 ? fSaveSetting_J4() : fSaveSetting_J2();
    return static_cast<std::int16_t>(nErrCode);
}

} // namespace varn
