#pragma once
// What status panel 4 says while a monitoring run's polls fail.
#include "platform/strings.h"

#include <QString>
#include <QStringList>

namespace varn {

// That the instrument does not answer, in the given language (the user's
// when none is given), with the reason the failed read's code tells:
// a time-out, a garbled reply or a wrong checksum, an exception reply, or
// a port whose device has gone away (1). Any other code gives no reason.
QString fNoAnswerText(int code, platform::Language lang);
QString fNoAnswerText(int code);

// That the instrument answering the port is not the one the run started
// with (another instrument, or this one switched to another function), in
// the given language (the user's when none is given).
QString fNotThisInstrumentText(platform::Language lang);
QString fNotThisInstrumentText();

// Every text above in the given language: the wrong-instrument text, and
// the no-answer text without a reason and with each reason there is.
QStringList fPollStatusTexts(platform::Language lang);

} // namespace varn
