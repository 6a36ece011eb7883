/*
 * Routes child windows' toolbar and status-bar requests to the main window installed with
 * fSetMainWindow, and each toolbar routine returns at once while none is installed. Buttons are
 * found by their ToolKey position 1..12 through toolButton. The KP and PowerSaving toggles take
 * their pictures from fImageList1 by an on/off key. The status-bar text goes to StatusBar1, which
 * exists with or without the window.
 */
#include "base/main_window.h"

#include "base/shared_state.h"
#include "platform/form.h"
#include "platform/pictures.h"

#include <QAction>
#include <QIcon>

namespace varn {

namespace {
MainWindowServices* g_main = nullptr;

// Indexed by toolbar position minus one, so the order must follow ToolKey: New (2) reads entry 1,
// "New".
constexpr const char* kKeyNames[kToolButtonCount] = { "split05", "New", "Open", "Save", "split09", "Upload",
    "Download", "split01", "MonitorStart", "split02", "KP", "PowerSaving" };

void eachButton(bool enabled)
{
    if (!g_main)
        return;
    for (int i = 1; i <= kToolButtonCount; ++i)
        if (QAction* a = g_main->toolButton(static_cast<ToolKey>(i)))
            a->setEnabled(enabled);
}

void showToggle(ToolKey key, bool on, const char* onPicture, const char* offPicture)
{
    if (!g_main)
        return;
    if (QAction* a = g_main->toolButton(key)) {
        a->setIcon(fImageList1(QString::fromLatin1(on ? onPicture : offPicture)));
        a->setChecked(on);
    }
}
} // namespace

QString fToolKeyName(ToolKey key)
{
    const int i = fToolIndex(key);
    return (i >= 1 && i <= kToolButtonCount) ? QString::fromLatin1(kKeyNames[i - 1]) : QString();
}

MainWindowServices* fMainWindow() { return g_main; }
void fSetMainWindow(MainWindowServices* window) { g_main = window; }

void fShowSettingsWindowButtons(bool visible, bool powerSaving)
{
    if (!g_main)
        return;
    for (ToolKey key : kSettingsWindowButtons)
        g_main->toolButton(key)->setVisible(visible);
    // PowerSaving is shown only when both flags are true, and hiding the buttons always hides it.
    g_main->toolButton(ToolKey::PowerSaving)->setVisible(visible && powerSaving);
}

QIcon fImageList1(const QString& key) { return QIcon(platform::LoadResPicture(key)); }

void fShowKeyProtectButton(bool on) { showToggle(ToolKey::KP, on, "KP_ON", "KP_OFF"); }
void fShowPowerSavingButton(bool on) { showToggle(ToolKey::PowerSaving, on, "PS_ON", "PS_OFF"); }

void fShowCommStatus()
{
    StatusBar1().setText(kPanelComm, QStringLiteral("COM%1 , %2").arg(nComPortNo).arg(sCommSettingText));
    // The id as two uppercase hex digits: 10 shows "0A", 255 shows "FF".
    StatusBar1().setText(kPanelDevice,
        QStringLiteral("Device ID(Hex) : ")
            + QString::number(nDeviceID, 16).toUpper().rightJustified(2, QLatin1Char('0')));
}

void fLockUI(QWidget* form)
{
    eachButton(false);
    platform::setAllControlsEnabled(form, false);
}

void fUnlockUI(QWidget* form)
{
    platform::setAllControlsEnabled(form, true);
    eachButton(true);
}

} // namespace varn
