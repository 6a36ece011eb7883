/*
 * Walks a start's table of steps against the run's station, keeping low bytes in mirror bytes and
 * adding labelled lines to one or two information texts. A value with no text ends the start
 * through fFailStart.
 */
#include "monitor/start_steps.h"

#include "base/errors.h"
#include "base/shared_state.h"

namespace varn {

QString fListText(std::initializer_list<const char*> list, int code)
{
    // A negative code or one past the end gives the empty text, which fRunStartSteps treats as a
    // value it cannot take.
    if (code < 0 || code >= static_cast<int>(list.size()))
        return {};
    return QString::fromLatin1(*(list.begin() + code));
}

bool fStartRead(std::int32_t address, int count, Registers& r)
{
    // bMonitorActive is checked before every read, so a Stop between two steps ends the start
    // without another request.
    return bMonitorActive && fMonitorRead(nDeviceID, address, count, r) == kErrOk;
}

std::int16_t fRunStartSteps(std::span<const StartStep> steps, QString& textA, QString& textB)
{
    Registers r;
    for (const StartStep& step : steps) {
        if (!fStartRead(step.address, step.count, r))
            return kStartFailed;
        if (step.mirror)
            *step.mirror = fLowByte(r[0]);
        if (!step.text)
            continue;
        const QString value = step.text(r);
        if (value.isEmpty())
            return fFailStart(kErrData);
        const QString line = fInfoLine(step.label, value);
        // Both is neither A nor B, so its line goes into both texts.
        if (step.box != InfoBox::B)
            textA += line;
        if (step.box != InfoBox::A)
            textB += line;
    }
    return 0;
}

std::int16_t fRunStartSteps(std::span<const StartStep> steps, QString& text)
{
    QString boxB; // a one-box start has no rows for box B
    return fRunStartSteps(steps, text, boxB);
}

} // namespace varn
