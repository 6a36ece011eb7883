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

std::int16_t nFuncMode = -1;
bool frmModeSetting_J4::bUnloadCancelled = false;

std::uint8_t nSGWidth_J2 = 0;
std::uint8_t nInputMethod_J2 = 0;
std::uint8_t nKPLevel_J2 = 0;
std::uint8_t nTimerRange_A_J2 = 0;
std::uint8_t nTimerDirection_A_J2 = 0;
std::uint8_t nOutputMode_A_J2 = 0;
std::uint8_t nTimerRangeOFF_B_J2 = 0;
std::uint8_t nTimerRangeON_B_J2 = 0;
std::uint8_t nTimerDirection_B_J2 = 0;
std::uint8_t nOutputMode_B_J2 = 0;
std::uint8_t nSettingMode_C_J2 = 0;
std::uint8_t nTimerRange_C_J2 = 0;
std::uint8_t nOutputMode_C_J2 = 0;

std::uint8_t nDotAdj_J4 = 0;
std::uint8_t nInputMethod_J4 = 0;
std::uint8_t nKPLevel_J4 = 0;
std::uint8_t nMaxFreq_J4 = 0;
std::uint8_t nSGWidth_J4 = 0;
std::uint8_t nCountInputMode_1st_J4 = 0;
std::uint8_t nOutputMode_1st_J4 = 0;
std::uint8_t nCountInputMode_2nd_J4 = 0;
std::uint8_t nOutputMode_2nd_J4 = 0;
std::uint8_t nCountInputMode_batch_J4 = 0;
std::uint8_t nOutputMode_batch_J4 = 0;
std::uint8_t nOutputMode_freq_J4 = 0;
std::uint8_t nSampleAvg_freq_J4 = 0;

namespace {

frmModeSetting_J4* g_window = nullptr;

using platform::twips;

// Design size of the window, in twips.
constexpr int kFormWidth = 11880;
constexpr int kFormHeight = 6900;

// Rows of a panel: a caption label above its value control.
constexpr int kRowTop = 60;
constexpr int kRowPitch = 880;
constexpr int kCaptionHeight = 330;
constexpr int kControlOffset = 345;
constexpr int kListHeight = 375;
constexpr int kPanelWidth = 2550;
constexpr int kCommonLeft = 2600;
constexpr int kCommonWidth = 2425;
constexpr int kPaneHeight = 5535;

const QColor kFormBack(0, 40, 85);

QString en(int id) { return platform::LoadResString(id, platform::Language::English); }

QStringList fixed(std::initializer_list<const char*> entries)
{
    QStringList out;
    for (const char* e : entries)
        out << QString::fromUtf8(e);
    return out;
}

QStringList fromTable(std::initializer_list<int> ids)
{
    QStringList out;
    for (int id : ids)
        out << en(id);
    return out;
}

const QStringList& timeRanges()
{
    static const QStringList r = fixed({ "0 : - - - - . - -  s", "1 : - - - - - . -  s", "2 : - - - - - -  s",
        "3 : - - - - : - -  ms", "4 : - - - - - . -  m", "5 : - - - - - -  m", "6 : - - - - : - -  hm",
        "7 : - - - - - . -  h", "8 : - - - - - -  h", "9 : - - - . - - -  s" });
    return r;
}

QWidget* panel(QWidget* parent, int left, int width)
{
    auto* w = new QWidget(parent);
    w->setGeometry(twips(left), 0, twips(width), twips(kPaneHeight));
    return w;
}

QLabel* rowCaption(QWidget* parent, int row, const QString& objectName)
{
    auto* l = new QLabel(parent);
    l->setObjectName(objectName);
    QPalette pal = l->palette();
    pal.setColor(QPalette::Active, QPalette::WindowText, Qt::white);
    pal.setColor(QPalette::Inactive, QPalette::WindowText, Qt::white);
    pal.setColor(QPalette::Disabled, QPalette::WindowText, QColor(130, 140, 160));
    l->setPalette(pal);
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(9);
    f.setBold(true);
    l->setFont(f);
    l->setGeometry(twips(60), twips(kRowTop + row * kRowPitch), parent->width() - twips(90), twips(kCaptionHeight));
    return l;
}

platform::ListBox* rowList(QWidget* parent, int row, const QString& objectName, const QStringList& entries)
{
    auto* l = new platform::ListBox(parent);
    l->setObjectName(objectName);
    l->setEditable(false);
    l->fill(entries);
    l->setGeometry(twips(60), twips(kRowTop + row * kRowPitch + kControlOffset), parent->width() - twips(120),
        twips(kListHeight));
    return l;
}

DigitLabelEditor* rowDigits(QWidget* parent, int row, const QString& objectName)
{
    auto* d = new DigitLabelEditor(parent);
    d->setObjectName(objectName);
    d->move(twips(60), twips(kRowTop + row * kRowPitch + kControlOffset + 30));
    return d;
}

// The design look of a row without a fraction: a greyed "0" in front.
void designNoFraction(DigitLabelEditor* d)
{
    d->setSeparator(QStringLiteral("0"), false, false);
    d->layoutOrder(DigitLabelEditor::kOrderNoFraction);
}

void designThreeDecimals(DigitLabelEditor* d) { d->layoutOrder(DigitLabelEditor::kOrderThreeDecimals); }

} // namespace

frmModeSetting_J4::frmModeSetting_J4(QWidget* parent)
    : SettingsForm(parent)
{
    setObjectName(QStringLiteral("frmModeSetting_J4"));
    setTag(QStringLiteral("2"));
    setWindowTitle(QStringLiteral("Unknown01.kvz"));
    setMinimumSize(twips(kFormWidth), twips(kFormHeight));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kFormBack);
    setPalette(pal);
    setAutoFillBackground(true);

    buildMenus();
    buildSettingsColumn();
    buildPictureArea();
    wireHandlers();
}

frmModeSetting_J4::~frmModeSetting_J4()
{
    if (g_window == this)
        g_window = nullptr;
}

frmModeSetting_J4* frmModeSetting_J4::instance() { return g_window; }

frmModeSetting_J4* frmModeSetting_J4::showWindow()
{
    if (!g_window) {
        g_window = new frmModeSetting_J4();
        g_window->Form_Load();
        if (MainWindowServices* mdi = fMainWindow()) {
            mdi->addChild(g_window, true);
        } else {
            g_window->setAttribute(Qt::WA_DeleteOnClose);
            g_window->show();
            g_window->Form_Activate();
        }
    } else {
        if (MainWindowServices* mdi = fMainWindow())
            mdi->showChild(g_window);
    }
    return g_window;
}

int frmModeSetting_J4::instrumentType() { return (nMacTypeCode >> 8) & 0xFF; }

void frmModeSetting_J4::buildMenus()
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
    static const int functionCaptions[9] = { 195, 196, 197, 226, 227, 228, 229, 230, 231 };
    for (int i = 0; i < 9; ++i) {
        mFuncModeSelect[i] = item(mMode, functionCaptions[i]);
        mFuncModeSelect[i]->setCheckable(true);
    }
    // The design ticks the first item; the first selection sets the marks.
    mFuncModeSelect[0]->setChecked(true);

    mTool = addMenu(en(129));
    mUpload = item(mTool, 146, QKeySequence(Qt::Key_F11));
    mDownload = item(mTool, 147, QKeySequence(Qt::Key_F9));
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

    mHelp = addMenu(en(132));
    mQDHelp = item(mHelp, 153, QKeySequence(Qt::Key_F1));
    mAbout = item(mHelp, 101);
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

    picMode_J2 = new QWidget(this);
    picMode_J2->setObjectName(QStringLiteral("picMode_J2"));
    picMode_J2->setGeometry(twips(180), twips(1110), twips(5025), twips(kPaneHeight));
    picMode_J4 = new QWidget(this);
    picMode_J4->setObjectName(QStringLiteral("picMode_J4"));
    picMode_J4->setGeometry(picMode_J2->geometry());

    buildTimerPanes();
    buildCounterPanes();
}

void frmModeSetting_J4::buildTimerPanes()
{
    QWidget* pane = picMode_J2;
    picTimer_J2_A = panel(pane, 0, kPanelWidth);
    picTimer_J2_A->setObjectName(QStringLiteral("picTimer_J2_A"));
    picTimer_J2_B = panel(pane, 0, kPanelWidth);
    picTimer_J2_B->setObjectName(QStringLiteral("picTimer_J2_B"));
    picTimer_J2_C = panel(pane, 0, kPanelWidth);
    picTimer_J2_C->setObjectName(QStringLiteral("picTimer_J2_C"));
    picCommon_J2 = panel(pane, kCommonLeft, kCommonWidth);
    picCommon_J2->setObjectName(QStringLiteral("picCommon_J2"));

    const QStringList directions = fromTable({ 161, 162 });

    QWidget* a = picTimer_J2_A;
    lblTimerRange_A_J2 = rowCaption(a, 0, QStringLiteral("lblTimerRange_A_J2"));
    cboTimerRange_A_J2 = rowList(a, 0, QStringLiteral("cboTimerRange_A_J2"), timeRanges());
    lblTimerDir_A_J2 = rowCaption(a, 1, QStringLiteral("lblTimerDir_A_J2"));
    cboTimerDirection_A_J2 = rowList(a, 1, QStringLiteral("cboTimerDirection_A_J2"), directions);
    lblOutputMode_A_J2 = rowCaption(a, 2, QStringLiteral("lblOutputMode_A_J2"));
    cboOutputMode_A_J2 = rowList(a, 2, QStringLiteral("cboOutputMode_A_J2"),
        fromTable({ 216, 217, 218, 219, 220, 221, 222, 223, 224, 225 }));
    lblOutputMode2_A_J2 = rowCaption(a, 3, QStringLiteral("lblOutputMode2_A_J2"));
    lblHoldTime_A_J2 = rowDigits(a, 3, QStringLiteral("lblHoldTime_A_J2"));
    lblSetValue_A_J2 = rowCaption(a, 4, QStringLiteral("lblSetValue_A_J2"));
    lblTimerSetting_A_J2 = rowDigits(a, 4, QStringLiteral("lblTimerSetting_A_J2"));
    lblRatio_A_J2 = rowCaption(a, 5, QStringLiteral("lblRatio_A_J2"));
    lblDutyRatio_A_J2 = rowDigits(a, 5, QStringLiteral("lblDutyRatio_A_J2"));
    designNoFraction(lblDutyRatio_A_J2);
    for (int i = 0; i < DigitLabelEditor::kElements; ++i)
        lblDutyRatio_A_J2->setElementEnabled(i, false);

    QWidget* b = picTimer_J2_B;
    lblTimerRange1_B_J2 = rowCaption(b, 0, QStringLiteral("lblTimerRange1_B_J2"));
    cboTimerRangeOFF_B_J2 = rowList(b, 0, QStringLiteral("cboTimerRangeOFF_B_J2"), timeRanges());
    lblTimerRange2_B_J2 = rowCaption(b, 1, QStringLiteral("lblTimerRange2_B_J2"));
    cboTimerRangeON_B_J2 = rowList(b, 1, QStringLiteral("cboTimerRangeON_B_J2"), timeRanges());
    lblTimerDir_B_J2 = rowCaption(b, 2, QStringLiteral("lblTimerDir_B_J2"));
    cboTimerDirection_B_J2 = rowList(b, 2, QStringLiteral("cboTimerDirection_B_J2"), directions);
    lblOutputMode_B_J2 = rowCaption(b, 3, QStringLiteral("lblOutputMode_B_J2"));
    cboOutputMode_B_J2 = rowList(b, 3, QStringLiteral("cboOutputMode_B_J2"), fromTable({ 214, 215 }));
    lblSetValue1_B_J2 = rowCaption(b, 4, QStringLiteral("lblSetValue1_B_J2"));
    lblSettingValueOFF_B_J2 = rowDigits(b, 4, QStringLiteral("lblSettingValueOFF_B_J2"));
    lblSetValue2_B_J2 = rowCaption(b, 5, QStringLiteral("lblSetValue2_B_J2"));
    lblSettingValueON_B_J2 = rowDigits(b, 5, QStringLiteral("lblSettingValueON_B_J2"));

    QWidget* c = picTimer_J2_C;
    lblTimerRange_C_J2 = rowCaption(c, 0, QStringLiteral("lblTimerRange_C_J2"));
    cboTimerRange_C_J2 = rowList(c, 0, QStringLiteral("cboTimerRange_C_J2"), timeRanges());
    lblSettingMode_C_J2 = rowCaption(c, 1, QStringLiteral("lblSettingMode_C_J2"));
    cboSettingMode_C_J2 = rowList(c, 1, QStringLiteral("cboSettingMode_C_J2"), fromTable({ 212, 213 }));
    lblOutputMode_C_J2 = rowCaption(c, 2, QStringLiteral("lblOutputMode_C_J2"));
    cboOutputMode_C_J2 = rowList(c, 2, QStringLiteral("cboOutputMode_C_J2"), fromTable({ 302, 303 }));
    lblSetValue1_C_J2 = rowCaption(c, 3, QStringLiteral("lblSetValue1_C_J2"));
    lblSV1_C_J2 = rowDigits(c, 3, QStringLiteral("lblSV1_C_J2"));
    lblSetValue2_C_J2 = rowCaption(c, 4, QStringLiteral("lblSetValue2_C_J2"));
    lblSV2_C_J2 = rowDigits(c, 4, QStringLiteral("lblSV2_C_J2"));

    QWidget* common = picCommon_J2;
    lblInputWidth_J2 = rowCaption(common, 0, QStringLiteral("lblInputWidth_J2"));
    cboSGWidth_All_J2 = rowList(common, 0, QStringLiteral("cboSGWidth_All_J2"), fixed({ "20 ms", "  1 ms" }));
    lblInputMethod_J2 = rowCaption(common, 1, QStringLiteral("lblInputMethod_J2"));
    cboInputMethod_All_J2 = rowList(common, 1, QStringLiteral("cboInputMethod_All_J2"), fixed({ "NPN", "PNP" }));
    lblKeyProtect_J2 = rowCaption(common, 2, QStringLiteral("lblKeyProtect_J2"));
    cboKP_All_J2
        = rowList(common, 2, QStringLiteral("cboKP_All_J2"), fixed({ "KP-1", "KP-2", "KP-3", "KP-4", "KP-5" }));

    // The captions of the window's design, in English.
    const struct {
        QLabel* label;
        int id;
    } captions[] = {
        { lblTimerRange_A_J2, 156 }, { lblTimerDir_A_J2, 157 }, { lblOutputMode_A_J2, 158 },
        { lblOutputMode2_A_J2, 160 }, { lblSetValue_A_J2, 159 }, { lblRatio_A_J2, 207 },
        { lblTimerRange1_B_J2, 202 }, { lblTimerRange2_B_J2, 204 }, { lblTimerDir_B_J2, 157 },
        { lblOutputMode_B_J2, 201 }, { lblSetValue1_B_J2, 203 }, { lblSetValue2_B_J2, 205 },
        { lblTimerRange_C_J2, 156 }, { lblSettingMode_C_J2, 209 }, { lblOutputMode_C_J2, 158 },
        { lblSetValue1_C_J2, 210 }, { lblSetValue2_C_J2, 211 }, { lblInputWidth_J2, 185 },
        { lblInputMethod_J2, 186 }, { lblKeyProtect_J2, 206 },
    };
    for (const auto& c2 : captions)
        c2.label->setText(en(c2.id));
}

void frmModeSetting_J4::buildCounterPanes()
{
    QWidget* pane = picMode_J4;
    picTimer_J4_1st_total = panel(pane, 0, kPanelWidth);
    picTimer_J4_1st_total->setObjectName(QStringLiteral("picTimer_J4_1st_total"));
    picTimer_J4_2nd = panel(pane, 0, kPanelWidth);
    picTimer_J4_2nd->setObjectName(QStringLiteral("picTimer_J4_2nd"));
    picTimer_J4_batch_dual = panel(pane, 0, kPanelWidth);
    picTimer_J4_batch_dual->setObjectName(QStringLiteral("picTimer_J4_batch_dual"));
    picTimer_J4_freq = panel(pane, 0, kPanelWidth);
    picTimer_J4_freq->setObjectName(QStringLiteral("picTimer_J4_freq"));
    picCommon_J4 = panel(pane, kCommonLeft, kCommonWidth);
    picCommon_J4->setObjectName(QStringLiteral("picCommon_J4"));

    const QStringList inputModes
        = fixed({ "0 : Up", "1 : Down", "2 : Up / Down  A", "3 : Up / Down  B", "4 : Up / Down  C" });
    const QStringList shortOutputs = fixed({ "0 : N", "1 : F", "2 : C", "3 : R", "4 : K-1", "5 : P", "6 : Q", "7 : A" });

    QWidget* p1 = picTimer_J4_1st_total;
    lblInputMode_J4_1st = rowCaption(p1, 0, QStringLiteral("lblInputMode_J4_1st"));
    cboCountInputMode_1st_J4 = rowList(p1, 0, QStringLiteral("cboCountInputMode_1st_J4"), inputModes);
    lblOutputMode_J4_1st = rowCaption(p1, 1, QStringLiteral("lblOutputMode_J4_1st"));
    cboOutputMode_1st_J4 = rowList(p1, 1, QStringLiteral("cboOutputMode_1st_J4"), shortOutputs);
    lblOutputTime_J4_1st = rowCaption(p1, 2, QStringLiteral("lblOutputTime_J4_1st"));
    lblHoldCounter_1st_J4 = rowDigits(p1, 2, QStringLiteral("lblHoldCounter_1st_J4"));
    lblSetValue_J4_1st = rowCaption(p1, 3, QStringLiteral("lblSetValue_J4_1st"));
    lblCounterSetting_1st_J4 = rowDigits(p1, 3, QStringLiteral("lblCounterSetting_1st_J4"));

    QWidget* p2 = picTimer_J4_2nd;
    lblInputMode_2nd_J4 = rowCaption(p2, 0, QStringLiteral("lblInputMode_2nd_J4"));
    cboCountInputMode_2nd_J4 = rowList(p2, 0, QStringLiteral("cboCountInputMode_2nd_J4"), inputModes);
    lblOutputMode_2nd_J4 = rowCaption(p2, 1, QStringLiteral("lblOutputMode_2nd_J4"));
    cboOutputMode_2nd_J4 = rowList(p2, 1, QStringLiteral("cboOutputMode_2nd_J4"), shortOutputs);
    lblOutputTime1_2nd_J4 = rowCaption(p2, 2, QStringLiteral("lblOutputTime1_2nd_J4"));
    lblHoldCounter_2nd_1_J4 = rowDigits(p2, 2, QStringLiteral("lblHoldCounter_2nd_1_J4"));
    lblOutputTime2_2nd_J4 = rowCaption(p2, 3, QStringLiteral("lblOutputTime2_2nd_J4"));
    lblHoldCounter_2nd_2_J4 = rowDigits(p2, 3, QStringLiteral("lblHoldCounter_2nd_2_J4"));
    lblSetValue1_2nd_J4 = rowCaption(p2, 4, QStringLiteral("lblSetValue1_2nd_J4"));
    lblCounterSetting_2nd_1_J4 = rowDigits(p2, 4, QStringLiteral("lblCounterSetting_2nd_1_J4"));
    lblSetValue2_2nd_J4 = rowCaption(p2, 5, QStringLiteral("lblSetValue2_2nd_J4"));
    lblCounterSetting_2nd_2_J4 = rowDigits(p2, 5, QStringLiteral("lblCounterSetting_2nd_2_J4"));

    QWidget* p3 = picTimer_J4_batch_dual;
    lblInputMode_batch_J4 = rowCaption(p3, 0, QStringLiteral("lblInputMode_batch_J4"));
    cboCountInputMode_batch_J4 = rowList(p3, 0, QStringLiteral("cboCountInputMode_batch_J4"),
        fixed({ "0:Up", "1:Down", "2:Up / Down  A", "3:Up / Down  B", "4:Up / Down  C" }));
    lblOutputMode_batch_J4 = rowCaption(p3, 1, QStringLiteral("lblOutputMode_batch_J4"));
    cboOutputMode_batch_J4 = rowList(p3, 1, QStringLiteral("cboOutputMode_batch_J4"), shortOutputs);
    lblOutputTime_batch_J4 = rowCaption(p3, 2, QStringLiteral("lblOutputTime_batch_J4"));
    lblHoldCounter_batch_J4 = rowDigits(p3, 2, QStringLiteral("lblHoldCounter_batch_J4"));
    lblSetValue1_batch_J4 = rowCaption(p3, 3, QStringLiteral("lblSetValue1_batch_J4"));
    lblCounterSetting_batch_1_J4 = rowDigits(p3, 3, QStringLiteral("lblCounterSetting_batch_1_J4"));
    lblBatch = rowCaption(p3, 4, QStringLiteral("lblBatch"));
    picBatch = new QWidget(p3);
    picBatch->setObjectName(QStringLiteral("picBatch"));
    picBatch->setGeometry(twips(60), twips(kRowTop + 4 * kRowPitch + kControlOffset + 30),
        twips(DigitLabelEditor::kElements * DigitLabelEditor::kLabelWidthTwips),
        twips(DigitLabelEditor::kLabelHeightTwips));
    lblCounterSetting_batch_2_J4 = new DigitLabelEditor(picBatch);
    lblCounterSetting_batch_2_J4->setObjectName(QStringLiteral("lblCounterSetting_batch_2_J4"));
    lblCounterSetting_batch_2_J4->move(0, 0);

    QWidget* p4 = picTimer_J4_freq;
    lblOutputMode_J4_freq = rowCaption(p4, 0, QStringLiteral("lblOutputMode_J4_freq"));
    cboOutputMode_freq_J4 = rowList(p4, 0, QStringLiteral("cboOutputMode_freq_J4"),
        fixed({ "0 : HI_LO", "1 : AREA", "2 : HI_HI", "3 : LO_LO" }));
    lblAvg_J4_freq = rowCaption(p4, 1, QStringLiteral("lblAvg_J4_freq"));
    cboSampleAvg_freq_J4 = rowList(p4, 1, QStringLiteral("cboSampleAvg_freq_J4"), fixed({ "OFF", "2 ", "4 ", "8 " }));
    lblAutoZero_J4_freq = rowCaption(p4, 2, QStringLiteral("lblAutoZero_J4_freq"));
    lblAuto2ZeroTime_freq_J4 = rowDigits(p4, 2, QStringLiteral("lblAuto2ZeroTime_freq_J4"));
    lblStartupTime_J4_freq = rowCaption(p4, 3, QStringLiteral("lblStartupTime_J4_freq"));
    lblDelay2StartTime_freq_J4 = rowDigits(p4, 3, QStringLiteral("lblDelay2StartTime_freq_J4"));
    lblSetValue1_J4_freq = rowCaption(p4, 4, QStringLiteral("lblSetValue1_J4_freq"));
    lblCounterSetting_freq_1_J4 = rowDigits(p4, 4, QStringLiteral("lblCounterSetting_freq_1_J4"));
    lblSetValue2_J4_freq = rowCaption(p4, 5, QStringLiteral("lblSetValue2_J4_freq"));
    lblCounterSetting_freq_2_J4 = rowDigits(p4, 5, QStringLiteral("lblCounterSetting_freq_2_J4"));

    QWidget* common = picCommon_J4;
    lblCountSpeed_J4 = rowCaption(common, 0, QStringLiteral("lblCountSpeed_J4"));
    cboMaxFreq_Comm_J4 = rowList(common, 0, QStringLiteral("cboMaxFreq_Comm_J4"), fixed({ "30 Hz", "5K Hz" }));
    lblDotAdj_J4 = rowCaption(common, 1, QStringLiteral("lblDotAdj_J4"));
    cboDotAdj_Comm_J4 = rowList(common, 1, QStringLiteral("cboDotAdj_Comm_J4"),
        fixed({ "0 : - - - -", "1 : - - -.-", "2 : - -.- -", "3 : -.- - -" }));
    lblPreScale_J4 = rowCaption(common, 2, QStringLiteral("lblPreScale_J4"));
    lblMagnification_Comm_J4 = rowDigits(common, 2, QStringLiteral("lblMagnification_Comm_J4"));
    lblInputMethod_J4 = rowCaption(common, 3, QStringLiteral("lblInputMethod_J4"));
    cboInputMethod_Comm_J4 = rowList(common, 3, QStringLiteral("cboInputMethod_Comm_J4"), fixed({ "NPN", "PNP" }));
    lblKPLevel_J4 = rowCaption(common, 4, QStringLiteral("lblKPLevel_J4"));
    cboKP_Comm_J4
        = rowList(common, 4, QStringLiteral("cboKP_Comm_J4"), fixed({ "KP-1", "KP-2", "KP-3", "KP-4", "KP-5" }));
    lblSGWidth_Comm_J4 = rowCaption(common, 5, QStringLiteral("lblSGWidth_Comm_J4"));
    cboSGWidth_Comm_J4 = rowList(common, 5, QStringLiteral("cboSGWidth_Comm_J4"), fixed({ "20 ms", "  1 ms" }));

    // Design layouts: set values without a fraction, output times and the
    // prescale ddd.ddd, the tachometer's times dddd.dd.
    for (DigitLabelEditor* d : { lblCounterSetting_1st_J4, lblCounterSetting_2nd_1_J4, lblCounterSetting_2nd_2_J4,
             lblCounterSetting_batch_1_J4, lblCounterSetting_batch_2_J4, lblCounterSetting_freq_1_J4,
             lblCounterSetting_freq_2_J4 })
        designNoFraction(d);
    for (DigitLabelEditor* d : { lblHoldCounter_1st_J4, lblHoldCounter_2nd_1_J4, lblHoldCounter_2nd_2_J4,
             lblHoldCounter_batch_J4, lblMagnification_Comm_J4 })
        designThreeDecimals(d);

    const struct {
        QLabel* label;
        int id;
    } captions[] = {
        { lblInputMode_J4_1st, 172 }, { lblOutputMode_J4_1st, 158 }, { lblOutputTime_J4_1st, 160 },
        { lblSetValue_J4_1st, 159 }, { lblInputMode_2nd_J4, 172 }, { lblOutputMode_2nd_J4, 158 },
        { lblOutputTime1_2nd_J4, 242 }, { lblOutputTime2_2nd_J4, 243 }, { lblSetValue1_2nd_J4, 238 },
        { lblSetValue2_2nd_J4, 239 }, { lblInputMode_batch_J4, 172 }, { lblOutputMode_batch_J4, 158 },
        { lblOutputTime_batch_J4, 160 }, { lblSetValue1_batch_J4, 159 }, { lblBatch, 241 },
        { lblOutputMode_J4_freq, 158 }, { lblAvg_J4_freq, 188 }, { lblAutoZero_J4_freq, 240 },
        { lblStartupTime_J4_freq, 192 }, { lblSetValue1_J4_freq, 238 }, { lblSetValue2_J4_freq, 239 },
        { lblCountSpeed_J4, 174 }, { lblDotAdj_J4, 173 }, { lblPreScale_J4, 176 }, { lblInputMethod_J4, 186 },
        { lblKPLevel_J4, 206 }, { lblSGWidth_Comm_J4, 185 },
    };
    for (const auto& c : captions)
        c.label->setText(en(c.id));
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
    Image_Output_A->raise();

    ImageCH_A = new ImageControl(Picture2);
    ImageCH_A->setObjectName(QStringLiteral("ImageCH_A"));
    ImageCH_B = new ImageControl(Picture2);
    ImageCH_B->setObjectName(QStringLiteral("ImageCH_B"));

    ImageDownload = new ImageControl(this);
    ImageDownload->setObjectName(QStringLiteral("ImageDownload"));
    ImageDownload->setCursor(Qt::PointingHandCursor);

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

    // Option lists.
    cboSGWidth_All_J2->onClick = [this] { cboSGWidth_All_J2_Click(); };
    cboInputMethod_All_J2->onClick = [this] { cboInputMethod_All_J2_Click(); };
    cboKP_All_J2->onClick = [this] { cboKP_All_J2_Click(); };
    cboTimerRange_A_J2->onClick = [this] { cboTimerRange_A_J2_Click(); };
    cboTimerDirection_A_J2->onClick = [this] { cboTimerDirection_A_J2_Click(); };
    cboOutputMode_A_J2->onClick = [this] { cboOutputMode_A_J2_Click(); };
    cboTimerRangeOFF_B_J2->onClick = [this] { cboTimerRangeOFF_B_J2_Click(); };
    cboTimerRangeON_B_J2->onClick = [this] { cboTimerRangeON_B_J2_Click(); };
    cboTimerDirection_B_J2->onClick = [this] { cboTimerDirection_B_J2_Click(); };
    cboOutputMode_B_J2->onClick = [this] { cboOutputMode_B_J2_Click(); };
    cboSettingMode_C_J2->onClick = [this] { cboSettingMode_C_J2_Click(); };
    cboTimerRange_C_J2->onClick = [this] { cboTimerRange_C_J2_Click(); };
    cboOutputMode_C_J2->onClick = [this] { cboOutputMode_C_J2_Click(); };

    cboDotAdj_Comm_J4->onClick = [this] { cboDotAdj_Comm_J4_Click(); };
    cboInputMethod_Comm_J4->onClick = [this] { cboInputMethod_Comm_J4_Click(); };
    cboKP_Comm_J4->onClick = [this] { cboKP_Comm_J4_Click(); };
    cboMaxFreq_Comm_J4->onClick = [this] { cboMaxFreq_Comm_J4_Click(); };
    cboSGWidth_Comm_J4->onClick = [this] { cboSGWidth_Comm_J4_Click(); };
    cboCountInputMode_1st_J4->onClick = [this] { cboCountInputMode_1st_J4_Click(); };
    cboOutputMode_1st_J4->onClick = [this] { cboOutputMode_1st_J4_Click(); };
    cboCountInputMode_2nd_J4->onClick = [this] { cboCountInputMode_2nd_J4_Click(); };
    cboOutputMode_2nd_J4->onClick = [this] { cboOutputMode_2nd_J4_Click(); };
    cboCountInputMode_batch_J4->onClick = [this] { cboCountInputMode_batch_J4_Click(); };
    cboOutputMode_batch_J4->onClick = [this] { cboOutputMode_batch_J4_Click(); };
    cboOutputMode_freq_J4->onClick = [this] { cboOutputMode_freq_J4_Click(); };
    cboSampleAvg_freq_J4->onClick = [this] { cboSampleAvg_freq_J4_Click(); };

    // Digit rows: each with its step rule; all mark the settings on a
    // caption change except the timer's set value, which marks on a click.
    using Rule = DigitLabelEditor::Rule;
    lblTimerSetting_A_J2->setRule(Rule::TimeDigit, [] { return int(nTimerRange_A_J2); });
    lblTimerSetting_A_J2->setMarking(DigitLabelEditor::Marking::OnClick);
    lblHoldTime_A_J2->setRule(Rule::Plain);
    lblHoldTime_A_J2->afterMouseUp = [this](int index, int button) { lblHoldTime_A_J2_MouseUp(index, button); };
    lblDutyRatio_A_J2->setRule(Rule::DutyRatio);
    lblSettingValueOFF_B_J2->setRule(Rule::TimeDigit, [] { return int(nTimerRangeOFF_B_J2); });
    lblSettingValueON_B_J2->setRule(Rule::TimeDigit, [] { return int(nTimerRangeON_B_J2); });
    lblSV1_C_J2->setRule(Rule::TimeDigit, [] { return int(nTimerRange_C_J2); });
    lblSV2_C_J2->setRule(Rule::TimeDigit, [] { return int(nTimerRange_C_J2); });

    lblCounterSetting_1st_J4->setRule(Rule::SignDigit, [] { return int(nOutputMode_1st_J4); });
    lblHoldCounter_1st_J4->setRule(Rule::NeverZero);
    lblCounterSetting_2nd_1_J4->setRule(Rule::SignDigit, [] { return int(nOutputMode_2nd_J4); });
    lblCounterSetting_2nd_2_J4->setRule(Rule::SignDigit, [] { return int(nOutputMode_2nd_J4); });
    // Output 1 of the 2-stage counter may be zero except in output mode K-2.
    lblHoldCounter_2nd_1_J4->setRule(Rule::NeverZero, [] { return int(nOutputMode_2nd_J4 == 8); });
    lblHoldCounter_2nd_2_J4->setRule(Rule::NeverZero);
    lblCounterSetting_batch_1_J4->setRule(Rule::SignDigit, [] { return int(nOutputMode_batch_J4); });
    lblCounterSetting_batch_2_J4->setRule(Rule::Plain);
    lblHoldCounter_batch_J4->setRule(Rule::NeverZero);
    lblCounterSetting_freq_1_J4->setRule(Rule::Plain);
    lblCounterSetting_freq_2_J4->setRule(Rule::Plain);
    lblAuto2ZeroTime_freq_J4->setRule(Rule::NeverZero);
    lblDelay2StartTime_freq_J4->setRule(Rule::Plain);
    lblMagnification_Comm_J4->setRule(Rule::NeverZero);

    // Picture area.
    optPic[0]->onClick = [this] { optPic_Click(0); };
    optPic[1]->onClick = [this] { optPic_Click(1); };
    ImageCH_A->onClick = [this] { ImageCH_A_Click(); };
    ImageCH_B->onClick = [this] { ImageCH_B_Click(); };
    ImageDownload->onClick = [this] { ImageDownload_Click(); };
    connect(cmdDownload_All_A, &QPushButton::clicked, this, &frmModeSetting_J4::cmdDownload_All_A_Click);
}

void frmModeSetting_J4::lblHoldTime_A_J2_MouseUp(int, int)
{
    // In the repeat-cycle modes the diagram has a variant for an output
    // time of zero; keep it in step with the digits.
    int flag = 0;
    if (nOutputMode_A_J2 == 4 || nOutputMode_A_J2 == 5) {
        for (int i = 0; i < 6; ++i) {
            if (lblHoldTime_A_J2->caption(i) != QLatin1String("0")) {
                flag = 1;
                break;
            }
        }
    }
    ShowOutputPicture_J2(nFuncMode, nOutputMode_A_J2, flag);
}

// ---------------------------------------------------------------------
// Loading, activation and closing.
// ---------------------------------------------------------------------

void frmModeSetting_J4::Form_Load()
{
    ArrangePictureArea();
    // No function yet: the handlers that the defaults run must not act for
    // the function a previous window left in the global.
    nFuncMode = -1;
    switch (instrumentType()) {
    case 2:
        SetDefaults_J2();
        MdiState::nLoadForm = 2;
        LoadCaptions_J2();
        break;
    case 3:
        SetDefaults_J4();
        MdiState::nLoadForm = 3;
        LoadCaptions_J4();
        break;
    case 4:
        SetDefaults_J2();
        SetDefaults_J4();
        MdiState::nLoadForm = 4;
        LoadCaptions_J2();
        LoadCaptions_J4();
        break;
    default: break;
    }
    // The defaults' handlers may have marked changes; a fresh window has none.
    MdiState::bChange = false;
    bHasFileName = false;
    nFuncMode = -1;

    fShowSettingsWindowButtons(true, false);
    // Off, with the menu tick and the toolbar button's state and picture to
    // match (a window closed before may have left them on).
    fSetKeyProtect(false);
}

void frmModeSetting_J4::Form_Activate()
{
    if (MainWindowServices* m = fMainWindow())
        m->setToolbarVisible(true);
    const QString name = fMacTypeName(instrumentType());
    if (!name.isEmpty())
        StatusBar1().setText(kPanelModel, name);
}

void frmModeSetting_J4::Form_QueryUnload(bool& Cancel)
{
    bUnloadCancelled = fAskToSaveOnClose(this);
    if (bUnloadCancelled)
        Cancel = true;
}

void frmModeSetting_J4::Form_Unload()
{
    StatusBar1().setText(kPanelModel, QString());
    StatusBar1().setText(kPanelProgress, QString());
    fShowSettingsWindowButtons(false, false);
}

bool frmModeSetting_J4::queryUnload()
{
    bool cancel = false;
    Form_QueryUnload(cancel);
    return !cancel;
}

void frmModeSetting_J4::formUnload()
{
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
        nErrCode = kErrSaveFile;
        return kErrSaveFile;
    }
    nErrCode = nFuncMode > 2 ? fSaveSetting_J4() : fSaveSetting_J2();
    return static_cast<std::int16_t>(nErrCode);
}

} // namespace varn
