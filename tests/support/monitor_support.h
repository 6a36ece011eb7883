#pragma once
// Helpers of the monitor tests: waiting for the event loop to bring
// something about, and what a panel's controls show.
#include "monitor/lcd_panel.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QString>
#include <QThread>

#include <functional>

namespace testsupport {

// Serves events until `done` holds or `timeoutMs` has passed.
inline bool waitUntil(const std::function<bool()>& done, int timeoutMs = 5000)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    return true;
}

// The picture a control of panel 0 (A) or 1 (B) shows, lower case.
inline QString shownPicture(int panel, varn::LcdControl control)
{
    return varn::LcdPanel(panel).names[static_cast<std::size_t>(control)].toLower();
}

// The six upper digits of a panel as its pictures show them ("1 2 3 ...").
inline QString shownUpperRow(int panel)
{
    using namespace varn;
    const LcdControl upper[6] = { kLcdCharA0, kLcdCharA1, kLcdCharA2, kLcdCharA3, kLcdCharA4, kLcdCharA5 };
    QString s;
    for (const LcdControl c : upper) {
        if (!s.isEmpty())
            s += QLatin1Char(' ');
        s += shownPicture(panel, c).mid(6); // after "image_"
    }
    return s;
}

} // namespace testsupport
