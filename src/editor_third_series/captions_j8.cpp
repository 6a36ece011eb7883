// Captions of the third-series window in the user's language, and the
// lists whose entries are words. Lists of codes (time ranges, decimal
// points, speeds, counter outputs, averaging, signal widths, NPN/PNP), the
// frame captions and "Common" read the same in every language and keep
// the entries the window is built with.
#include "editor_third_series/frmModeSetting_J8.h"

#include "platform/strings.h"

namespace varn {

namespace {

using platform::LoadResString;

QStringList texts(int first, int last)
{
    QStringList out;
    for (int id = first; id <= last; ++id)
        out << LoadResString(id);
    return out;
}

} // namespace

void frmModeSetting_J8::LoadCaptions_J8()
{
    const struct {
        QMenu* menu;
        int id;
    } menus[] = {
        { mFile, 127 }, { mMode, 128 }, { mTool, 129 }, { mMonitor, 130 }, { mSetting, 131 }, { mHelp, 132 },
        { mDownloadMenu, 147 },
    };
    for (const auto& m : menus)
        m.menu->setTitle(LoadResString(m.id));

    const struct {
        QAction* item;
        int id;
    } items[] = {
        { mNew, 133 }, { mOpenSetting, 134 }, { mClose, 135 }, { mSaveSetting, 136 }, { mSaveAs, 137 },
        { mExit, 138 }, { mFuncModeSelect[0], 139 }, { mFuncModeSelect[1], 140 }, { mFuncModeSelect[2], 141 },
        { mFuncModeSelect[3], 142 }, { mFuncModeSelect[4], 143 }, { mFuncModeSelect[5], 144 },
        { mFuncModeSelect[6], 145 }, { mUpload, 146 }, { mDownload, 296 }, { mDownload_A, 297 },
        { mDownload_B, 298 }, { mCompare, 148 }, { mMonitoring, 149 }, { mCommSetting, 103 }, { mKP, 151 },
        { mPowerSaving, 152 }, { mQDHelp, 153 }, { mAbout, 101 },
    };
    for (const auto& i : items)
        i.item->setText(LoadResString(i.id));

    txtCH_A->setCaption(LoadResString(155));
    txtCH_B->setCaption(LoadResString(171));

    const struct {
        QLabel* label;
        int id;
    } labels[] = {
        { lblOutputMode_DC_A, 158 }, { lblSetValue_DC_A, 159 }, { lblOutputTime_DC_A, 160 },
        { lblCountInputMode_C_Dual_0, 172 }, { lblMaxFreq_C_Dual_0, 174 },
        { lblInputMode_DC_B, 172 }, { lblCountSpeed_DC_B, 174 }, { lblOutputMode_DC_B, 158 },
        { lblSetValue_DC_B, 159 }, { lblOutputTime_DC_B, 160 },
        { lblTimeRange_ST_A, 156 }, { lblCountDir_ST_A, 157 }, { lblOutputMode_ST_A, 158 },
        { lblSetValue_ST_A, 159 }, { lblOutputTime2_ST_A, 160 },
        { lblAvg_SF_B, 188 }, { lblDotAdj_SF_B, 173 }, { lblOutputMode_SF_B, 158 }, { lblCountSpeed_SF_B, 174 },
        { lblMagnification2_SF_B, 176 }, { lblStartupTime_B_F, 192 }, { lblSetValue_B_F, 159 },
        { lblOutputMode_DT_A, 158 }, { lblSetting_0, 159 }, { lblOutputMode2_DT_A, 160 },
        { lblInputMode_SC_B, 172 }, { lblDotAdj_SC_B, 173 }, { lblCountSpeed_SC_B, 174 },
        { lblOutputMode_SC_B, 158 }, { lblPrescale_SC_B, 176 }, { lblOutputTime_SC_B, 160 },
        { lblSetValue_SC_B, 159 },
        { lblOutput_DF_A, 158 }, { lblSetValue_DF_A, 159 },
        { lblOutputMode_DT_B, 158 }, { lblSetValue_DT_B, 159 }, { lblOutputTime_DT_B, 160 },
        { lblAvg_DF_B, 188 }, { lblCouttSpeed_DF_B, 174 }, { lblOutputMode_DF_B, 158 }, { lblSetValue_DF_B, 159 },
        { lblStartupTime_DF_B, 192 },
        { lblInputWidth_J24, 185 }, { lblInputMethod_J24, 186 },
        { lblPSCaution, 299 },
    };
    for (const auto& l : labels)
        l.label->setText(LoadResString(l.id));

    // Each emptied and refilled: no entry is chosen until the defaults
    // choose entry 0.
    const struct {
        platform::ListBox* list;
        int first;
        int last;
    } lists[] = {
        { cboOutputMode_C_Dual_0, 300, 301 }, { cboCountInputMode_C_Dual_0, 178, 178 },
        { cboCountDirectionA, 161, 162 }, { cboOutputModeA, 163, 170 }, { cboOutputMode_T_Dual_0, 300, 301 },
        { cboCountInputMode_C_Dual_1, 177, 184 }, { cboCountInputModeB, 177, 184 },
        { cboOutputMode_T_Dual_1, 300, 301 }, { cboOutputModeB_F, 337, 338 }, { cboOutputModeA_Dual_F, 337, 338 },
        { cboOutputModeB_Dual_F, 337, 338 },
    };
    for (const auto& l : lists)
        l.list->fill(texts(l.first, l.last));
}

} // namespace varn
