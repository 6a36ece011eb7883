// Captions of the timer/counter window in the user's language, and the
// timer-set lists whose entries are words rather than codes. Lists of codes
// (time ranges, decimal points, counting speeds, output codes, averaging,
// signal widths, NPN/PNP, key-protect levels) read the same in every
// language and keep the entries the window is built with.
#include "editor_timer_counter/frmModeSetting_J4.h"

#include "platform/strings.h"

#include <QAction>
#include <QMenu>

namespace varn {

namespace {

using platform::LoadResString;

QStringList texts(std::initializer_list<int> ids)
{
    QStringList out;
    for (int id : ids)
        out << LoadResString(id);
    return out;
}

struct LabelText {
    QLabel* label;
    int id;
};

void setTexts(std::initializer_list<LabelText> rows)
{
    for (const LabelText& r : rows)
        r.label->setText(LoadResString(r.id));
}

// The menus both sets share.
void loadMenuCaptions(frmModeSetting_J4& w)
{
    w.mFile->setTitle(LoadResString(127));
    w.mNew->setText(LoadResString(133));
    w.mOpenSetting->setText(LoadResString(134));
    w.mClose->setText(LoadResString(135));
    w.mSaveSetting->setText(LoadResString(136));
    w.mSaveAs->setText(LoadResString(137));
    w.mExit->setText(LoadResString(138));
    w.mMode->setTitle(LoadResString(128));
    w.mTool->setTitle(LoadResString(129));
    w.mUpload->setText(LoadResString(146));
    w.mDownload->setText(LoadResString(147));
    w.mCompare->setText(LoadResString(148));
    w.mMonitor->setTitle(LoadResString(130));
    w.mMonitoring->setText(LoadResString(149));
    w.mSetting->setTitle(LoadResString(131));
    w.mCommSetting->setText(LoadResString(103));
    w.mKP->setText(LoadResString(151));
    w.mHelp->setTitle(LoadResString(132));
    w.mQDHelp->setText(LoadResString(153));
    w.mAbout->setText(LoadResString(101));
}

} // namespace

void frmModeSetting_J4::LoadCaptions_J2()
{
    loadMenuCaptions(*this);
    for (int i = 0; i < 3; ++i)
        mFuncModeSelect[i]->setText(LoadResString(195 + i));
    txtCH_A->setCaption(LoadResString(155));

    setTexts({
        { lblTimerRange_A_J2, 156 },
        { lblTimerDir_A_J2, 157 },
        { lblOutputMode_A_J2, 158 },
        { lblOutputMode2_A_J2, 160 },
        { lblSetValue_A_J2, 159 },
        { lblRatio_A_J2, 207 },
        { lblTimerRange1_B_J2, 202 },
        { lblTimerRange2_B_J2, 204 },
        { lblTimerDir_B_J2, 157 },
        { lblOutputMode_B_J2, 201 },
        { lblSetValue1_B_J2, 203 },
        { lblSetValue2_B_J2, 205 },
        { lblTimerRange_C_J2, 156 },
        { lblSettingMode_C_J2, 209 },
        { lblOutputMode_C_J2, 158 },
        { lblSetValue1_C_J2, 210 },
        { lblSetValue2_C_J2, 211 },
        { lblInputWidth_J2, 185 },
        { lblInputMethod_J2, 186 },
        { lblKeyProtect_J2, 206 },
    });

    // Refilled lists are left without a selection; their option bytes keep
    // what the defaults stored until a function selection chooses again.
    cboTimerDirection_A_J2->fill(texts({ 161, 162 }));
    cboTimerDirection_B_J2->fill(texts({ 161, 162 }));
    cboOutputMode_A_J2->fill(texts({ 216, 217, 218, 219, 220, 221, 222, 223, 224, 225 }));
    cboSettingMode_C_J2->fill(texts({ 212, 213 }));
    cboOutputMode_C_J2->fill(texts({ 302, 303 }));
    cboOutputMode_B_J2->fill(texts({ 214, 215 }));
}

void frmModeSetting_J4::LoadCaptions_J4()
{
    loadMenuCaptions(*this);
    for (int i = 3; i < 9; ++i)
        mFuncModeSelect[i]->setText(LoadResString(226 + i - 3));
    txtCH_A->setCaption(LoadResString(226));

    setTexts({
        { lblInputMode_J4_1st, 172 },
        { lblOutputMode_J4_1st, 158 },
        { lblOutputTime_J4_1st, 160 },
        { lblSetValue_J4_1st, 159 },
        { lblInputMode_2nd_J4, 172 },
        { lblOutputMode_2nd_J4, 158 },
        { lblOutputTime1_2nd_J4, 242 },
        { lblOutputTime2_2nd_J4, 243 },
        { lblSetValue1_2nd_J4, 238 },
        { lblSetValue2_2nd_J4, 239 },
        { lblInputMode_batch_J4, 172 },
        { lblOutputMode_batch_J4, 158 },
        { lblOutputTime_batch_J4, 160 },
        { lblSetValue1_batch_J4, 159 },
        { lblBatch, 241 },
        { lblOutputMode_J4_freq, 158 },
        { lblAvg_J4_freq, 188 },
        { lblAutoZero_J4_freq, 240 },
        { lblStartupTime_J4_freq, 192 },
        { lblSetValue1_J4_freq, 238 },
        { lblSetValue2_J4_freq, 239 },
        { lblCountSpeed_J4, 174 },
        { lblDotAdj_J4, 173 },
        { lblPreScale_J4, 176 },
        { lblInputMethod_J4, 186 },
        { lblKPLevel_J4, 206 },
        { lblSGWidth_Comm_J4, 185 },
    });
}

} // namespace varn
