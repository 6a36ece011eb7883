/*
 * Shows a frameless splash window with a picture drawn once at its fixed size and centred on the
 * primary screen, then hands over to the main window. paintEvent only copies the stored picture;
 * Form_Activate waits on the clock while serving events, closes the splash and shows a new main
 * window.
 */
#include "core/frmLogin.h"

#include "core/frmMDI.h"
#include "base/shared_state.h"
#include "platform/clock.h"
#include "platform/twips.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

namespace varn::resources {
QPixmap drawSplash(int w, int h, const QString& version);
}

namespace varn {

frmLogin::frmLogin(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    using platform::twips;
    setFixedSize(twips(11385), twips(6570));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    QString version;
#if defined(VARNSET_VERSION_MAJOR)
    version = QStringLiteral("Version %1.%2.%3")
                  .arg(VARNSET_VERSION_MAJOR)
                  .arg(VARNSET_VERSION_MINOR)
                  .arg(VARNSET_VERSION_PATCH);
#endif
    m_picture = resources::drawSplash(width(), height(), version);
    if (QScreen* s = QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - rect().center());
}

void frmLogin::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.drawPixmap(0, 0, m_picture);
}

frmMDI* frmLogin::Form_Activate(int waitMs)
{
    platform::Clock& clk = platform::clock();
    nTickDeadline = clk.tickMs() + waitMs;
    while (true) {
        nTickNow = clk.tickMs();
        // The loop ends only once the tick passes the deadline, so the wait runs just over waitMs.
        if (nTickNow > nTickDeadline)
            break;
        // The +1 keeps the wait above zero when the tick equals the deadline; for example, now
        // 1000 and deadline 3000 serves 2001 ms.
        clk.serveEventsFor(nTickDeadline - nTickNow + 1);
    }
    close();
    auto* mdi = new frmMDI();
    // The caller does not delete the returned main window; it frees itself when closed.
    mdi->setAttribute(Qt::WA_DeleteOnClose);
    mdi->show();
    return mdi;
}

} // namespace varn
