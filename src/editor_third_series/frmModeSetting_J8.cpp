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

bool frmModeSetting_J8::bUnloadCancelled = false;

namespace {

frmModeSetting_J8* g_window = nullptr;

using platform::twips;

// Design sizes, in twips.
constexpr int kPanelLeftA = 120;
constexpr int kPanelLeftB = 2620;
constexpr int kPanelTop = 900;
constexpr int kPanelWidth = 2385;
constexpr int kPanelHeight = 4575;
// A panel's rows: a caption with its control 210 twips below it, rows 620
// twips apart.
constexpr int kRowFirstTop = 150;
constexpr int kRowPitch = 620;
constexpr int kControlOffset = 210;
constexpr int kRowLeft = 150;
constexpr int kControlWidth = 2055;
constexpr int kCaptionHeight = 210;
constexpr int kListHeight = 315;
// A digit row's strip, as wide as the lists, a little taller than its cells.
constexpr int kDigitStripHeight = 375;

const QColor kLightGrey(192, 192, 192);
const QColor kGrey(224, 224, 224);
const QColor kDarkGrey(64, 64, 64);

QString en(int id) { return platform::LoadResString(id, platform::Language::English); }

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

QLabel* caption(QWidget* parent, const char* name, int id, int left, int top)
{
    auto* l = new QLabel(en(id), parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setFont(arial(8.25));
    QPalette pal = l->palette();
    for (auto group : { QPalette::Active, QPalette::Inactive })
        pal.setColor(group, QPalette::WindowText, Qt::white);
    pal.setColor(QPalette::Disabled, QPalette::WindowText, QColor(150, 150, 150));
    l->setPalette(pal);
    fSetTwipsGeometry(l, left, top, kControlWidth, kCaptionHeight);
    return l;
}

platform::ListBox* list(QWidget* parent, const char* name, const QStringList& entries, int left, int top)
{
    auto* l = new platform::ListBox(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setEditable(false);
    l->setFont(arial(8.25));
    l->fill(entries);
    fSetTwipsGeometry(l, left, top, kControlWidth, kListHeight);
    return l;
}

DigitLabelEditor* digits(QWidget* parent, const char* name, int left, int top)
{
    auto* d = new DigitLabelEditor(parent);
    d->setObjectName(QString::fromLatin1(name));
    d->move(twips(left), twips(top));
    d->setStripSize(QSize(twips(kControlWidth), twips(kDigitStripHeight)));
    return d;
}

int rowTop(int row) { return kRowFirstTop + row * kRowPitch; }

QStringList fixed(std::initializer_list<const char*> entries)
{
    QStringList out;
    for (const char* e : entries)
        out << QString::fromLatin1(e);
    return out;
}

QStringList fromTable(std::initializer_list<int> ids)
{
    QStringList out;
    for (int id : ids)
        out << en(id);
    return out;
}

QStringList range(int first, int last)
{
    QStringList out;
    for (int id = first; id <= last; ++id)
        out << en(id);
    return out;
}

// The fixed lists, the same in every language.
const QStringList kSignalWidths = fixed({ "1 ms", "20 ms" });
const QStringList kInputTypes = fixed({ "NPN", "PNP" });
const QStringList kTimeRanges
    = fixed({ "0.01 ~ 9999.99 Sec", "1 ~ 999999  Sec", "1 ~ 999999  Min", "1 ~ 999999  Hour" });
const QStringList kDecimalPoints
    = fixed({ "0 : - - - - - -", "1 : - - - - -.-", "2 : - - - -.- -", "3 : - - -.- - -" });
const QStringList kSpeeds = fixed({ "30 Hz", "100 Hz", "1K Hz", "5K Hz" });
const QStringList kAveraging = fixed({ "OFF", "2 ", "4 ", "8 " });

} // namespace

const QStringList& fCounterOutputs_J8()
{
    static const QStringList l = fixed({ "0 : N-1", "1 : F-1", "2 : C-1", "3 : R-1", "4 : K-1", "5 : P-1", "6 : N-2",
        "7 : F-2", "8 : C-2", "9 : R-2", "10 : K-2", "11 : P-2", "12 : Q-1", "13 : Q-2" });
    return l;
}

const QStringList& fBatchOutputs_J8()
{
    static const QStringList l = fixed({ "0 : K-1", "1 : K-2", "2 : Q-1", "3 : Q-2" });
    return l;
}

const QStringList& fSpeeds_J8() { return kSpeeds; }

frmModeSetting_J8::frmModeSetting_J8(QWidget* parent)
    : SettingsForm(parent)
{
    setObjectName(QStringLiteral("frmModeSetting_J8"));
    setTag(QStringLiteral("1"));
    setWindowTitle(QStringLiteral("Unknown01.kvz"));
    paintBackground(this, kLightGrey);

    buildMenus();
    buildSettingsBlock();
    buildPanels();
    buildPictureArea();
    wireHandlers();
    // The settings block, the picture area and the download button under
    // it hold everything (the client area behind them runs on unseen). The
    // design size of the window (11835 x 6900 twips) also counted the frame
    // and caption of a framed window, which this maximized child has not.
    setMinimumSize(platform::fControlsExtent(this, { Picture4, Picture2, cmdDownload_All_A }));
}

frmModeSetting_J8::~frmModeSetting_J8()
{
    if (g_window == this)
        g_window = nullptr;
}

frmModeSetting_J8* frmModeSetting_J8::instance() { return g_window; }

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
    using Member = DigitLabelEditor* frmModeSetting_J8::*;
    // In the order of RowJ8.
    static constexpr Member kRows[kRowCountJ8] = {
        &frmModeSetting_J8::lblTimerSettingA,
        &frmModeSetting_J8::lblHoldTimeA,
        &frmModeSetting_J8::lblMagnificationB,
        &frmModeSetting_J8::lblHoldCounterB,
        &frmModeSetting_J8::lblCounterSettingB,
        &frmModeSetting_J8::lblMagnificationB_F,
        &frmModeSetting_J8::lblHoldCounterB_F,
        &frmModeSetting_J8::lblCounterSettingB_F,
        &frmModeSetting_J8::lblCounterSetting_C_Dual_0,
        &frmModeSetting_J8::lblHoldCounter_C_Dual_0,
        &frmModeSetting_J8::lblCounterSetting_C_Dual_1,
        &frmModeSetting_J8::lblHoldCounter_C_Dual_1,
        &frmModeSetting_J8::lblTimerSetting_T_Dual_0,
        &frmModeSetting_J8::lblHoldTime_T_Dual_0,
        &frmModeSetting_J8::lblTimerSetting_T_Dual_1,
        &frmModeSetting_J8::lblHoldTime_T_Dual_1,
        &frmModeSetting_J8::lblCounterSettingA_Dual_F,
        &frmModeSetting_J8::lblCounterSettingB_Dual_F,
        &frmModeSetting_J8::lblHoldCounterB_Dual_F,
    };
    const int i = fRowIndex(r);
    return (i >= 0 && i < kRowCountJ8) ? this->*kRows[i] : nullptr;
}

void frmModeSetting_J8::buildMenus()
{
    auto item = [](QMenu* menu, int id, QKeySequence key = {}) {
        QAction* a = menu->addAction(en(id));
        if (!key.isEmpty())
            a->setShortcut(key);
        return a;
    };
    mFile = addMenu(en(127));
    mNew = item(mFile, 133, QKeySequence(Qt::CTRL | Qt::Key_N));
    mOpenSetting = item(mFile, 134, QKeySequence(Qt::CTRL | Qt::Key_O));
    mClose = item(mFile, 135);
    mFile->addSeparator();
    mSaveSetting = item(mFile, 136, QKeySequence(Qt::CTRL | Qt::Key_S));
    mSaveAs = item(mFile, 137, QKeySequence(Qt::CTRL | Qt::Key_A));
    mFile->addSeparator();
    mExit = item(mFile, 138);

    mMode = addMenu(en(128));
    for (int i = 0; i < 7; ++i) {
        mFuncModeSelect[i] = item(mMode, 139 + i);
        mFuncModeSelect[i]->setCheckable(true);
    }
    // The design ticks the first item; no configuration is applied yet.
    mFuncModeSelect[0]->setChecked(true);
    mPLC = mMode->addAction(QStringLiteral("PLC"));
    mPLC->setCheckable(true);
    mPLC->setVisible(false);
    mPLC->setEnabled(false);

    mTool = addMenu(en(129));
    mUpload = item(mTool, 146, QKeySequence(Qt::Key_F11));
    mTool->addSeparator();
    mDownloadMenu = mTool->addMenu(en(147));
    mDownload = item(mDownloadMenu, 296, QKeySequence(Qt::Key_F9));
    mDownloadMenu->addSeparator();
    mDownload_A = item(mDownloadMenu, 297, QKeySequence(Qt::Key_F6));
    mDownload_B = item(mDownloadMenu, 298, QKeySequence(Qt::Key_F7));
    mTool->addSeparator();
    mCompare = item(mTool, 148, QKeySequence(Qt::Key_F8));
    mToolHiddenSeparator = mTool->addSeparator();
    mToolHiddenSeparator->setVisible(false);
    mDefaultValue = mTool->addAction(QString());
    mDefaultValue->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    mDefaultValue->setVisible(false);
    mDefaultValue->setEnabled(false);

    mMonitor = addMenu(en(130));
    mMonitoring = item(mMonitor, 149, QKeySequence(Qt::CTRL | Qt::Key_M));

    mSetting = addMenu(en(131));
    mCommSetting = item(mSetting, 103, QKeySequence(Qt::CTRL | Qt::Key_U));
    mSetting->addSeparator();
    mKP = item(mSetting, 151, QKeySequence(Qt::CTRL | Qt::Key_K));
    mKP->setCheckable(true);
    mSetting->addSeparator();
    mPowerSaving = item(mSetting, 152, QKeySequence(Qt::CTRL | Qt::Key_H));
    mPowerSaving->setCheckable(true);

    mHelp = addMenu(en(132));
    mQDHelp = item(mHelp, 153, QKeySequence(Qt::Key_F1));
    mAbout = item(mHelp, 101);
}

void frmModeSetting_J8::buildSettingsBlock()
{
    Picture1 = area(this, "Picture1", 0, 30, 11835, 9000, kLightGrey);
    Picture4 = area(Picture1, "Picture4", 165, 150, 5145, 6645, kGrey);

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
        fSetTwipsGeometry(frame, t.left, 120, kPanelWidth, 735);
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
        title->setGeometry(frame->rect().adjusted(3, 12, -3, -2));
        *t.frame = frame;
        *t.title = title;
    }

    // The panels of one column lie on top of each other.
    const struct {
        QWidget** panel;
        const char* name;
        int left;
    } panels[] = {
        { &picST_A, "picST_A", kPanelLeftA },
        { &picDC_A, "picDC_A", kPanelLeftA },
        { &picDT_A, "picDT_A", kPanelLeftA },
        { &picDF_A, "picDF_A", kPanelLeftA },
        { &picSC_B, "picSC_B", kPanelLeftB },
        { &picSF_B, "picSF_B", kPanelLeftB },
        { &picDC_B, "picDC_B", kPanelLeftB },
        { &picDT_B, "picDT_B", kPanelLeftB },
        { &picDF_B, "picDF_B", kPanelLeftB },
    };
    for (const auto& p : panels)
        *p.panel = area(Picture4, p.name, p.left, kPanelTop, kPanelWidth, kPanelHeight, kDarkGrey);

    Picture3 = area(Picture4, "Picture3", 120, 5550, 4905, 975, kDarkGrey);
    // A white box round the strip, open where its caption stands.
    auto* box = new QFrame(Picture3);
    box->setObjectName(QStringLiteral("Shape_Common"));
    box->setGeometry(4, 7, Picture3->width() - 8, Picture3->height() - 11);
    box->setStyleSheet(QStringLiteral("QFrame#Shape_Common { border: 1px solid white; background: transparent; }"));
    Label1 = new QLabel(QStringLiteral("Common"), Picture3);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(arial(9));
    Label1->setAutoFillBackground(true);
    QPalette pal = Label1->palette();
    pal.setColor(QPalette::Window, kDarkGrey);
    pal.setColor(QPalette::WindowText, QColor(255, 255, 192));
    Label1->setPalette(pal);
    Label1->adjustSize();
    Label1->move(12, 0);

    lblInputWidth_J24 = caption(Picture3, "lblInputWidth_J24", 185, 300, 270);
    cboSGWidth_All = list(Picture3, "cboSGWidth_All", kSignalWidths, 300, 480);
    lblInputMethod_J24 = caption(Picture3, "lblInputMethod_J24", 186, 2610, 270);
    cboInputMethod_All = list(Picture3, "cboInputMethod_All", kInputTypes, 2610, 480);
}

void frmModeSetting_J8::buildPanels()
{
    // One row of a panel: a caption and either a list or a digit row.
    struct Row {
        QWidget* panel;
        int index;
        int captionId;
        QLabel** label;
        const char* labelName;
        platform::ListBox** list;
        DigitLabelEditor** digits;
        const char* controlName;
        QStringList entries;
    };
    const QStringList directions = fromTable({ 161, 162 });
    const QStringList timerOutputs = range(163, 170);
    const QStringList inputModes = range(177, 184);
    const QStringList holdOrShot = fromTable({ 300, 301 });
    const QStringList onOff = fromTable({ 337, 338 });

    const Row rows[] = {
        // Timer.
        { picST_A, 0, 156, &lblTimeRange_ST_A, "lblTimeRange_ST_A", &cboCountModeA, nullptr, "cboCountModeA", kTimeRanges },
        { picST_A, 1, 157, &lblCountDir_ST_A, "lblCountDir_ST_A", &cboCountDirectionA, nullptr, "cboCountDirectionA", directions },
        { picST_A, 2, 158, &lblOutputMode_ST_A, "lblOutputMode_ST_A", &cboOutputModeA, nullptr, "cboOutputModeA", timerOutputs },
        { picST_A, 3, 159, &lblSetValue_ST_A, "lblSetValue_ST_A", nullptr, &lblTimerSettingA, "lblTimerSettingA", {} },
        { picST_A, 4, 160, &lblOutputTime2_ST_A, "lblOutputTime2_ST_A", nullptr, &lblHoldTimeA, "lblHoldTimeA", {} },
        // 1-stage counter.
        { picSC_B, 0, 172, &lblInputMode_SC_B, "lblInputMode_SC_B", &cboCountInputModeB, nullptr, "cboCountInputModeB", inputModes },
        { picSC_B, 1, 173, &lblDotAdj_SC_B, "lblDotAdj_SC_B", &cboDotAdjB, nullptr, "cboDotAdjB", kDecimalPoints },
        { picSC_B, 2, 174, &lblCountSpeed_SC_B, "lblCountSpeed_SC_B", &cboMaxFreqB, nullptr, "cboMaxFreqB", kSpeeds },
        { picSC_B, 3, 158, &lblOutputMode_SC_B, "lblOutputMode_SC_B", &cboOutputModeB, nullptr, "cboOutputModeB", fCounterOutputs_J8() },
        { picSC_B, 4, 176, &lblPrescale_SC_B, "lblPrescale_SC_B", nullptr, &lblMagnificationB, "lblMagnificationB", {} },
        { picSC_B, 5, 160, &lblOutputTime_SC_B, "lblOutputTime_SC_B", nullptr, &lblHoldCounterB, "lblHoldCounterB", {} },
        { picSC_B, 6, 159, &lblSetValue_SC_B, "lblSetValue_SC_B", nullptr, &lblCounterSettingB, "lblCounterSettingB", {} },
        // Tachometer.
        { picSF_B, 0, 188, &lblAvg_SF_B, "lblAvg_SF_B", &cboSampleAvgB_F, nullptr, "cboSampleAvgB_F", kAveraging },
        { picSF_B, 1, 173, &lblDotAdj_SF_B, "lblDotAdj_SF_B", &cboDotAdjB_F, nullptr, "cboDotAdjB_F", kDecimalPoints },
        { picSF_B, 2, 158, &lblOutputMode_SF_B, "lblOutputMode_SF_B", &cboOutputModeB_F, nullptr, "cboOutputModeB_F", onOff },
        { picSF_B, 3, 174, &lblCountSpeed_SF_B, "lblCountSpeed_SF_B", &cboMaxFreqB_F, nullptr, "cboMaxFreqB_F", kSpeeds },
        { picSF_B, 4, 176, &lblMagnification2_SF_B, "lblMagnification2_SF_B", nullptr, &lblMagnificationB_F, "lblMagnificationB_F", {} },
        { picSF_B, 5, 192, &lblStartupTime_B_F, "lblStartupTime_B_F", nullptr, &lblHoldCounterB_F, "lblHoldCounterB_F", {} },
        { picSF_B, 6, 159, &lblSetValue_B_F, "lblSetValue_B_F", nullptr, &lblCounterSettingB_F, "lblCounterSettingB_F", {} },
        // Counter A of the counter pair; its last two rows belong to two
        // 1-stage counters only.
        { picDC_A, 0, 158, &lblOutputMode_DC_A, "lblOutputMode_DC_A", &cboOutputMode_C_Dual_0, nullptr, "cboOutputMode_C_Dual_0", holdOrShot },
        { picDC_A, 1, 159, &lblSetValue_DC_A, "lblSetValue_DC_A", nullptr, &lblCounterSetting_C_Dual_0, "lblCounterSetting_C_Dual_0", {} },
        { picDC_A, 2, 160, &lblOutputTime_DC_A, "lblOutputTime_DC_A", nullptr, &lblHoldCounter_C_Dual_0, "lblHoldCounter_C_Dual_0", {} },
        { picDC_A, 3, 172, &lblCountInputMode_C_Dual_0, "lblCountInputMode_C_Dual_0", &cboCountInputMode_C_Dual_0, nullptr, "cboCountInputMode_C_Dual_0", fromTable({ 178 }) },
        { picDC_A, 4, 174, &lblMaxFreq_C_Dual_0, "lblMaxFreq_C_Dual_0", &cboMaxFreq_C_Dual_0, nullptr, "cboMaxFreq_C_Dual_0", fixed({ "30 Hz" }) },
        // Counter B of the counter pair.
        { picDC_B, 0, 172, &lblInputMode_DC_B, "lblInputMode_DC_B", &cboCountInputMode_C_Dual_1, nullptr, "cboCountInputMode_C_Dual_1", inputModes },
        { picDC_B, 1, 174, &lblCountSpeed_DC_B, "lblCountSpeed_DC_B", &cboMaxFreq_C_Dual_1, nullptr, "cboMaxFreq_C_Dual_1", kSpeeds },
        { picDC_B, 2, 158, &lblOutputMode_DC_B, "lblOutputMode_DC_B", &cboOutputMode_C_Dual_1, nullptr, "cboOutputMode_C_Dual_1", fCounterOutputs_J8() },
        { picDC_B, 3, 159, &lblSetValue_DC_B, "lblSetValue_DC_B", nullptr, &lblCounterSetting_C_Dual_1, "lblCounterSetting_C_Dual_1", {} },
        { picDC_B, 4, 160, &lblOutputTime_DC_B, "lblOutputTime_DC_B", nullptr, &lblHoldCounter_C_Dual_1, "lblHoldCounter_C_Dual_1", {} },
        // The 2-stage timer.
        { picDT_A, 0, 158, &lblOutputMode_DT_A, "lblOutputMode_DT_A", &cboOutputMode_T_Dual_0, nullptr, "cboOutputMode_T_Dual_0", holdOrShot },
        { picDT_A, 1, 159, &lblSetting_0, "lblSetting_0", nullptr, &lblTimerSetting_T_Dual_0, "lblTimerSetting_T_Dual_0", {} },
        { picDT_A, 2, 160, &lblOutputMode2_DT_A, "lblOutputMode2_DT_A", nullptr, &lblHoldTime_T_Dual_0, "lblHoldTime_T_Dual_0", {} },
        { picDT_B, 0, 158, &lblOutputMode_DT_B, "lblOutputMode_DT_B", &cboOutputMode_T_Dual_1, nullptr, "cboOutputMode_T_Dual_1", holdOrShot },
        { picDT_B, 1, 159, &lblSetValue_DT_B, "lblSetValue_DT_B", nullptr, &lblTimerSetting_T_Dual_1, "lblTimerSetting_T_Dual_1", {} },
        { picDT_B, 2, 160, &lblOutputTime_DT_B, "lblOutputTime_DT_B", nullptr, &lblHoldTime_T_Dual_1, "lblHoldTime_T_Dual_1", {} },
        // The tachometer with two set values.
        { picDF_A, 0, 158, &lblOutput_DF_A, "lblOutput_DF_A", &cboOutputModeA_Dual_F, nullptr, "cboOutputModeA_Dual_F", onOff },
        { picDF_A, 1, 159, &lblSetValue_DF_A, "lblSetValue_DF_A", nullptr, &lblCounterSettingA_Dual_F, "lblCounterSettingA_Dual_F", {} },
        { picDF_B, 0, 188, &lblAvg_DF_B, "lblAvg_DF_B", &cboSampleAvgB_Dual_F, nullptr, "cboSampleAvgB_Dual_F", kAveraging },
        { picDF_B, 1, 174, &lblCouttSpeed_DF_B, "lblCouttSpeed_DF_B", &cboMaxFreqB_Dual_F, nullptr, "cboMaxFreqB_Dual_F", kSpeeds },
        { picDF_B, 2, 158, &lblOutputMode_DF_B, "lblOutputMode_DF_B", &cboOutputModeB_Dual_F, nullptr, "cboOutputModeB_Dual_F", onOff },
        { picDF_B, 3, 159, &lblSetValue_DF_B, "lblSetValue_DF_B", nullptr, &lblCounterSettingB_Dual_F, "lblCounterSettingB_Dual_F", {} },
        { picDF_B, 4, 192, &lblStartupTime_DF_B, "lblStartupTime_DF_B", nullptr, &lblHoldCounterB_Dual_F, "lblHoldCounterB_Dual_F", {} },
    };
    for (const Row& r : rows) {
        const int top = rowTop(r.index);
        *r.label = caption(r.panel, r.labelName, r.captionId, kRowLeft, top);
        if (r.list)
            *r.list = list(r.panel, r.controlName, r.entries, kRowLeft, top + kControlOffset);
        else
            *r.digits = digits(r.panel, r.controlName, kRowLeft, top + kControlOffset);
    }

    // The pair rows are hidden until two 1-stage counters are chosen.
    for (QWidget* w : std::initializer_list<QWidget*> {
             lblCountInputMode_C_Dual_0, cboCountInputMode_C_Dual_0, lblMaxFreq_C_Dual_0, cboMaxFreq_C_Dual_0 })
        w->setVisible(false);

    // Layouts as the window is created: dddd.dd for times and timer A's set
    // value (the editor's own design), ddd.ddd for the prescale values with
    // their hundreds digit greyed, a greyed "0" in front of the whole
    // numbers.
    for (DigitLabelEditor* d : { lblMagnificationB, lblMagnificationB_F }) {
        d->layoutOrder(DigitLabelEditor::kOrderThreeDecimals);
        d->setElementEnabled(0, false);
    }
    for (DigitLabelEditor* d : { lblCounterSettingB, lblCounterSettingB_F, lblCounterSetting_C_Dual_0,
             lblCounterSetting_C_Dual_1, lblTimerSetting_T_Dual_0, lblTimerSetting_T_Dual_1,
             lblCounterSettingA_Dual_F, lblCounterSettingB_Dual_F }) {
        d->setSeparator(QStringLiteral("0"), false, false);
        d->layoutOrder(DigitLabelEditor::kOrderNoFraction);
    }
}

void frmModeSetting_J8::buildPictureArea()
{
    Picture2 = area(Picture1, "Picture2", 5400, 150, 6255, 5625, kGrey);

    // Behind tab B, up and to the left of it, so that its white or grey
    // shows beside the tab.
    ImageCH_B = new ImageControl(Picture2);
    ImageCH_B->setObjectName(QStringLiteral("ImageCH_B"));
    fSetTwipsGeometry(ImageCH_B, 2910, 0, 2745, 525);
    ImageCH_B->setResPicture(QStringLiteral("IMAGE_CHB_W"));

    optPic[0] = new PictureOptionButton(
        { QStringLiteral("IMAGE_CHA_W"), QStringLiteral("IMAGE_CHA_B"), QString() }, Picture2);
    optPic[1] = new PictureOptionButton(
        { QStringLiteral("IMAGE_CHB_W"), QStringLiteral("IMAGE_CHB_B"), QStringLiteral("IMAGE_CHB_G") }, Picture2);
    for (int i = 0; i < 2; ++i) {
        optPic[i]->setObjectName(QStringLiteral("optPic_%1").arg(i));
        fSetTwipsGeometry(optPic[i], i == 0 ? 150 : 3150, 90, 2985, 615);
        optPic[i]->setCursor(Qt::PointingHandCursor);
    }
    optPic[0]->setValue(true);

    for (ImageControl** img : { &Image_Output_B, &Image_Output_A }) {
        *img = new ImageControl(Picture2);
        fSetTwipsGeometry(*img, 120, 750, 6030, 4530);
        (*img)->setBorder(true);
        (*img)->setScaledContents(false);
        paintBackground(*img, Qt::white);
    }
    Image_Output_A->setObjectName(QStringLiteral("Image_Output_A"));
    Image_Output_B->setObjectName(QStringLiteral("Image_Output_B"));

    lblPSCaution = new QLabel(en(299), Picture2);
    lblPSCaution->setObjectName(QStringLiteral("lblPSCaution"));
    lblPSCaution->setFont(arial(8.25));
    lblPSCaution->setWordWrap(true);
    lblPSCaution->setStyleSheet(QStringLiteral("color: rgb(64, 64, 64); background: transparent;"));
    fSetTwipsGeometry(lblPSCaution, 120, 5280, 6075, 345);
    lblPSCaution->setVisible(false);

    cmdDownload_All_A = new PictureButton(
        { QStringLiteral("IMAGE_DOWNLOAD_E"), QStringLiteral("IMAGE_DOWNLOAD_D"), QString() }, Picture1);
    cmdDownload_All_A->setObjectName(QStringLiteral("cmdDownload_All_A"));
    fSetTwipsGeometry(cmdDownload_All_A, 5400, 5850, 6255, 915);
    cmdDownload_All_A->setCursor(Qt::PointingHandCursor);
}

void frmModeSetting_J8::wireHandlers()
{
    connect(mNew, &QAction::triggered, this, &frmModeSetting_J8::mNew_Click);
    connect(mOpenSetting, &QAction::triggered, this, &frmModeSetting_J8::mOpenSetting_Click);
    connect(mClose, &QAction::triggered, this, &frmModeSetting_J8::mClose_Click);
    connect(mSaveSetting, &QAction::triggered, this, &frmModeSetting_J8::mSaveSetting_Click);
    connect(mSaveAs, &QAction::triggered, this, &frmModeSetting_J8::mSaveAs_Click);
    connect(mExit, &QAction::triggered, this, &frmModeSetting_J8::mExit_Click);
    connect(mUpload, &QAction::triggered, this, &frmModeSetting_J8::mUpload_Click);
    connect(mDownload, &QAction::triggered, this, &frmModeSetting_J8::mDownload_Click);
    connect(mDownload_A, &QAction::triggered, this, &frmModeSetting_J8::mDownload_A_Click);
    connect(mDownload_B, &QAction::triggered, this, &frmModeSetting_J8::mDownload_B_Click);
    connect(mCompare, &QAction::triggered, this, &frmModeSetting_J8::mCompare_Click);
    connect(mMonitoring, &QAction::triggered, this, &frmModeSetting_J8::mMonitoring_Click);
    connect(mCommSetting, &QAction::triggered, this, &frmModeSetting_J8::mCommSetting_Click);
    connect(mKP, &QAction::triggered, this, &frmModeSetting_J8::mKP_Click);
    connect(mPowerSaving, &QAction::triggered, this, &frmModeSetting_J8::mPowerSaving_Click);
    connect(mQDHelp, &QAction::triggered, this, &frmModeSetting_J8::mQDHelp_Click);
    connect(mAbout, &QAction::triggered, this, &frmModeSetting_J8::mAbout_Click);
    for (int i = 0; i < 7; ++i) {
        connect(mFuncModeSelect[i], &QAction::triggered, this, [this, i] {
            // The operator's switch to another configuration changes what a
            // settings file holds (bytes 21, 51, 130, 171).
            const int before = m_configuration;
            mFuncModeSelect_Click(i);
            if (m_configuration != before)
                MdiState::bChange = true;
            // A checkable item toggles itself when clicked; the marks follow
            // the configuration only.
            for (int j = 0; j < 7; ++j)
                mFuncModeSelect[j]->setChecked(j == m_configuration);
        });
    }
    // The menus' own toggling of the tick is undone: the commands set it.
    connect(mKP, &QAction::triggered, this, [this] { mKP->setChecked(nKeyProtect != 0); });
    connect(mPowerSaving, &QAction::triggered, this, [this] { mPowerSaving->setChecked(nPowerSaving_J8 != 0); });

    const struct {
        platform::ListBox* list;
        void (frmModeSetting_J8::*handler)();
    } lists[] = {
        { cboSGWidth_All, &frmModeSetting_J8::cboSGWidth_All_Click },
        { cboInputMethod_All, &frmModeSetting_J8::cboInputMethod_All_Click },
        { cboCountModeA, &frmModeSetting_J8::cboCountModeA_Click },
        { cboCountDirectionA, &frmModeSetting_J8::cboCountDirectionA_Click },
        { cboOutputModeA, &frmModeSetting_J8::cboOutputModeA_Click },
        { cboCountInputModeB, &frmModeSetting_J8::cboCountInputModeB_Click },
        { cboDotAdjB, &frmModeSetting_J8::cboDotAdjB_Click },
        { cboMaxFreqB, &frmModeSetting_J8::cboMaxFreqB_Click },
        { cboOutputModeB, &frmModeSetting_J8::cboOutputModeB_Click },
        { cboSampleAvgB_F, &frmModeSetting_J8::cboSampleAvgB_F_Click },
        { cboDotAdjB_F, &frmModeSetting_J8::cboDotAdjB_F_Click },
        { cboMaxFreqB_F, &frmModeSetting_J8::cboMaxFreqB_F_Click },
        { cboOutputModeB_F, &frmModeSetting_J8::cboOutputModeB_F_Click },
        { cboOutputMode_T_Dual_0, &frmModeSetting_J8::cboOutputMode_T_Dual_0_Click },
        { cboOutputMode_T_Dual_1, &frmModeSetting_J8::cboOutputMode_T_Dual_1_Click },
        { cboOutputMode_C_Dual_0, &frmModeSetting_J8::cboOutputMode_C_Dual_0_Click },
        { cboCountInputMode_C_Dual_1, &frmModeSetting_J8::cboCountInputMode_C_Dual_1_Click },
        { cboMaxFreq_C_Dual_1, &frmModeSetting_J8::cboMaxFreq_C_Dual_1_Click },
        { cboOutputMode_C_Dual_1, &frmModeSetting_J8::cboOutputMode_C_Dual_1_Click },
        { cboOutputModeA_Dual_F, &frmModeSetting_J8::cboOutputModeA_Dual_F_Click },
        { cboSampleAvgB_Dual_F, &frmModeSetting_J8::cboSampleAvgB_Dual_F_Click },
        { cboMaxFreqB_Dual_F, &frmModeSetting_J8::cboMaxFreqB_Dual_F_Click },
        { cboOutputModeB_Dual_F, &frmModeSetting_J8::cboOutputModeB_Dual_F_Click },
    };
    for (const auto& l : lists) {
        const auto handler = l.handler;
        l.list->onClick = [this, handler] { (this->*handler)(); };
    }

    // Every row is the plain editor: 0..9 wrapping without carry, any
    // caption change marks the settings changed.
    for (int i = 0; i < kRowCountJ8; ++i) {
        DigitLabelEditor* d = row(static_cast<RowJ8>(i));
        d->setRule(DigitLabelEditor::Rule::Plain);
        d->setMarking(DigitLabelEditor::Marking::OnChange);
    }

    optPic[0]->onClick = [this] { optPic_Click(0); };
    optPic[1]->onClick = [this] { optPic_Click(1); };
    connect(cmdDownload_All_A, &QPushButton::clicked, this, &frmModeSetting_J8::cmdDownload_All_A_Click);
}

// ---------------------------------------------------------------------
// Loading, activation and closing.
// ---------------------------------------------------------------------

void frmModeSetting_J8::Form_Load()
{
    LoadCaptions_J8();
    nChannelBKind_J8 = 0;
    SetDefaults_Common_J8();
    SetDefaults_DualCounter_J8();
    SetDefaults_DualTacho_J8();
    SetDefaults_DualTimer_J8();
    SetDefaults_TimerA_J8();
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
    StatusBar1().setText(kPanelModel, fMacTypeName(1));
}

void frmModeSetting_J8::Form_QueryUnload(bool& Cancel)
{
    bUnloadCancelled = fAskToSaveOnClose(this);
    if (bUnloadCancelled)
        Cancel = true;
}

void frmModeSetting_J8::Form_Unload()
{
    StatusBar1().setText(kPanelModel, QString());
    StatusBar1().setText(kPanelProgress, QString());
    fShowSettingsWindowButtons(false, true);
}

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
