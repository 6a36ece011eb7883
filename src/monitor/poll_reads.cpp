/*
 * Wraps fMonitorRead for the two shapes a poll read takes. Each read calls it once and writes its
 * target only when the code is 0, so a failed read leaves the last good byte or row in place.
 */
#include "monitor/poll_reads.h"

#include "base/shared_state.h"
#include "monitor/lcd_panel.h"
#include "monitor/logging.h"

namespace varn {

std::int16_t fPollByte(std::int32_t station, std::int32_t address, std::uint8_t& value)
{
    Registers r;
    const std::int16_t code = fMonitorRead(station, address, 1, r);
    if (code == 0)
        value = fLowByte(r[0]);
    return code;
}

std::int16_t fPollDigits(std::int32_t station, std::int32_t address, LcdDigitOrder order, LcdDigits& row)
{
    Registers r;
    const std::int16_t code = fMonitorRead(station, address, 2, r);
    if (code == 0)
        row = order(r[0], r[1]);
    return code;
}

void fEndPoll()
{
    if (bMonitorActive) {
        LcdShownA = LcdWorkA;
        LcdShownB = LcdWorkB;
        fDrawLcd();
    }
    // This runs even when the run is no longer active, so the log's first text still follows the
    // last successful poll.
    sLogTexts[0] = fUpperRowText(LcdWorkA);
}

} // namespace varn
