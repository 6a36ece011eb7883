#include "editor_timer_counter/frmModeSetting_J4.h"

#include "core/frmMDI.h"
#include "platform/strings.h"

#include <QAction>
#include <QMenu>

namespace varn {

std::int16_t nFuncMode = -1;
bool frmModeSetting_J4::bUnloadCancelled = false;

namespace {
frmModeSetting_J4* g_window = nullptr;
} // namespace

frmModeSetting_J4::frmModeSetting_J4(QWidget* parent)
    : SettingsForm(parent)
{
    setTag(QStringLiteral("2"));
    QMenu* mode = addMenu(platform::LoadResString(128));
    static const int captions[9] = { 195, 196, 197, 226, 227, 228, 229, 230, 231 };
    for (int i = 0; i < 9; ++i) {
        mFuncModeSelect[i] = mode->addAction(platform::LoadResString(captions[i]));
        mFuncModeSelect[i]->setCheckable(true);
        QObject::connect(mFuncModeSelect[i], &QAction::triggered, this, [this, i] { mFuncModeSelect_Click(i); });
    }
}

frmModeSetting_J4* frmModeSetting_J4::instance() { return g_window; }

frmModeSetting_J4* frmModeSetting_J4::showWindow()
{
    if (!g_window) {
        g_window = new frmModeSetting_J4();
        QObject::connect(g_window, &QObject::destroyed, [] { g_window = nullptr; });
        g_window->Form_Load();
        if (frmMDI* mdi = frmMDI::instance())
            mdi->addChild(g_window, true);
        else {
            g_window->setAttribute(Qt::WA_DeleteOnClose);
            g_window->show();
        }
    } else {
        frmMDI::showChild(g_window);
    }
    return g_window;
}

void frmModeSetting_J4::Form_Load()
{
    setWindowTitle(QStringLiteral("Unknown01.kvz"));
    nFuncMode = -1;
    frmMDI::bChange = false;
    bHasFileName = false;
}

void frmModeSetting_J4::unloadSilently()
{
    frmMDI::bChange = false;
    unload();
}

void frmModeSetting_J4::mFuncModeSelect_Click(int index)
{
    for (int i = 0; i < 9; ++i)
        mFuncModeSelect[i]->setChecked(i == index);
    nFuncMode = static_cast<std::int16_t>(index);
}

std::int16_t fLoadSetting_J2(const SettingsImage&, std::int16_t code) { return code; }
std::int16_t fLoadSetting_J4(const SettingsImage&, std::int16_t code) { return code; }

} // namespace varn
