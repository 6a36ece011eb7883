#pragma once
// The step the families' starts are made of: read a register (or a short
// block), keep its low byte in a device mirror byte, turn what was read
// into a text and add it as an information line. A start lists its steps
// as table rows and walks them; what does not fit a row (a line made of
// two reads, a label alone, a branch on what was read) stays in the start
// itself, between the walks.
#include "monitor/monitor_state.h"

#include <QString>

#include <cstdint>
#include <initializer_list>
#include <span>

namespace varn {

// The information box a step's line goes to.
enum class InfoBox : std::uint8_t { A, B, Both };

struct StartStep {
    std::int32_t address;
    std::uint8_t* mirror = nullptr;            // the low byte's mirror; nullptr keeps it nowhere
    QString (*text)(const Registers&) = nullptr; // the value's text, "" when it has none; nullptr adds no line
    int label = 0;                             // string id of the line's label
    InfoBox box = InfoBox::A;
    int count = 1;                             // registers read
};

// A fixed list of texts by code; "" for a code beyond it.
QString fListText(std::initializer_list<const char*> list, int code);

// A text function of a step from a function of the low byte's code.
template <QString (*Text)(int)>
QString fCodeText(const Registers& r)
{
    return Text(fLowByte(r[0]));
}

// One read of a start at the run's station: false once Stop has ended the
// run (nothing is then sent) or when the read failed (its message has been
// shown and the port closed).
bool fStartRead(std::int32_t address, int count, Registers& r);

// Walks the steps in order: 0, or kStartFailed at the first read that
// failed or a value without a text (code 23: its message, the port
// closed). The one-box form puts every line into `text`.
std::int16_t fRunStartSteps(std::span<const StartStep> steps, QString& textA, QString& textB);
std::int16_t fRunStartSteps(std::span<const StartStep> steps, QString& text);

} // namespace varn
