#include "varnsim/families.h"

#include <cctype>
#include <cstdio>
#include <string>

namespace varnsim {

std::optional<Family> parseFamily(std::string_view text)
{
    if (text.size() != 2 || std::toupper(static_cast<unsigned char>(text[0])) != 'J')
        return std::nullopt;
    switch (text[1]) {
    case '2': return Family::J2;
    case '4': return Family::J4;
    case '6': return Family::J6;
    case '8': return Family::J8;
    default: return std::nullopt;
    }
}

std::string_view familyName(Family family)
{
    switch (family) {
    case Family::J2: return "J2";
    case Family::J4: return "J4";
    case Family::J6: return "J6";
    case Family::J8: return "J8";
    }
    return "?";
}

int instrumentType(Family family)
{
    switch (family) {
    case Family::J8: return 1;
    case Family::J2: return 2;
    case Family::J4: return 3;
    case Family::J6: return 4;
    }
    return 0;
}

namespace {

std::uint8_t packedPair(char high, char low)
{
    return static_cast<std::uint8_t>(((high - '0') << 4) | (low - '0'));
}

// Helpers that lay settings out the way the instrument keeps them.
struct Layout {
    Memory& m;

    void reg(int a, std::uint16_t v)
    {
        m[a] = static_cast<std::uint8_t>(v & 0xFF);
        m[a + 1] = static_cast<std::uint8_t>(v >> 8);
    }
    // A one-byte setting: low byte of its register, high byte 0.
    void option(int a, std::uint8_t v) { reg(a, v); }

    // Timer and counter series, six digits d0..d5: register A holds
    // d2 d3 d4 d5, register A + 2 holds 0 0 d0 d1.
    void six(int a, std::string_view d)
    {
        m[a] = packedPair(d[4], d[5]);
        m[a + 1] = packedPair(d[2], d[3]);
        m[a + 2] = packedPair(d[0], d[1]);
        m[a + 3] = 0;
    }

    // Third series, eight digits D1..D8: register A holds D5..D8 and
    // register A + 2 holds D1..D4.
    void eight(int a, std::string_view d)
    {
        m[a] = packedPair(d[6], d[7]);
        m[a + 1] = packedPair(d[4], d[5]);
        m[a + 2] = packedPair(d[2], d[3]);
        m[a + 3] = packedPair(d[0], d[1]);
    }

    // Third-series six-digit values (counter, tachometer, paired set values):
    // the first four digits, two zeros, the last two.
    void sixOfEight(int a, std::string_view d)
    {
        const std::string digits = std::string(d.substr(0, 4)) + "00" + std::string(d.substr(4, 2));
        eight(a, digits);
    }

    // Third-series present value of channel B over three registers: six
    // integer digits (register A + 4, then the low byte of A + 2) and three
    // decimals (the last three digits of register A).
    void presentB(int a, std::string_view integer6, std::string_view decimals3)
    {
        m[a] = packedPair(decimals3[1], decimals3[2]);
        m[a + 1] = static_cast<std::uint8_t>(decimals3[0] - '0');
        m[a + 2] = packedPair(integer6[4], integer6[5]);
        m[a + 3] = 0;
        m[a + 4] = packedPair(integer6[2], integer6[3]);
        m[a + 5] = packedPair(integer6[0], integer6[1]);
    }
};

std::string digits6(std::uint64_t value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%06u", static_cast<unsigned>(value % 1000000));
    return text;
}

void identity(Layout& w, Family family, std::uint8_t checkByte)
{
    w.option(kIdentityAddress0, checkByte);
    w.option(kIdentityAddress1, checkByte);
    w.reg(kTypeAddress, static_cast<std::uint16_t>(instrumentType(family) * 256 + 0x0A));
    w.option(kWriteEnableAddress, 1);
}

// Words shared by the timer and the counter series.
void commonWords(Layout& w, std::uint8_t function)
{
    w.option(0x432, function); // function configuration number
    w.option(0x434, 0);        // reset-input signal width "20 ms"
    w.option(0x436, 0);        // NPN
    w.option(0x438, 0);        // key-protect level KP-1
    w.option(0x43C, 0);        // key protection off
    w.option(0x4D2, 0x01);     // status: running
}

void timerSet(Layout& w)
{
    // Timer (function 0).
    w.option(0x440, 0);      // time range 0.01 s ~ 9999.99 s
    w.option(0x442, 0);      // counting up
    w.option(0x444, 0);      // output mode A
    w.six(0x446, "001250");  // output time 0012.50 s
    w.six(0x44A, "003000");  // set value 0030.00 s
    w.reg(0x44E, 0x0050);    // duty ratio 50 %
    // Twin timer (function 1).
    w.option(0x460, 0);
    w.option(0x462, 0);
    w.option(0x464, 0);
    w.option(0x466, 0);      // OFF start
    w.six(0x468, "000500");  // OFF set value
    w.six(0x46C, "000250");  // ON set value
    // Two-stage timer (function 2).
    w.option(0x480, 0);      // forecast value
    w.option(0x482, 0);
    w.option(0x484, 0);      // output A
    w.six(0x486, "001000");
    w.six(0x48A, "002000");
    // What the monitor polls.
    w.six(0x502, "001234");  // present value (upper row)
    w.six(0x506, "000321");  // twin timer: lower row
    w.option(0x4F0, 1);      // output mode A-1 blink gate
    w.option(0x50A, 0x08);   // OUT1 lit
    w.m[0x424] = 0x00;       // RST2 off
    w.m[0x429] = 0x00;       // RST1 off
    w.option(0x680, 0);      // twin timer phases
    w.option(0x800, 0);
}

void counterSet(Layout& w)
{
    w.option(0x6A0, 0);       // input mode UP
    w.option(0x6A2, 2);       // output mode C
    w.option(0x6A4, 0);       // counting speed 30 Hz
    w.option(0x6A6, 0);       // no decimal point
    w.six(0x6A8, "001000");   // prescale 1.000
    w.six(0x6AC, "001000");   // set value 1
    w.six(0x6B0, "002000");   // set value 2 / batch value
    w.six(0x6B4, "000500");   // output time 1: 0.500 s
    w.six(0x6B8, "000500");   // output time 2
    w.option(0x6BC, 0);       // dual counter ADD
    w.option(0x6BE, 0);       // tachometer HI_LO
    w.option(0x6C0, 0);       // averaging OFF
    w.reg(0x6C2, 0x0500);     // auto-zero time 05.00
    w.reg(0x6C4, 0x0100);     // start-up time 01.00
    w.option(0x6C6, 0);       // signs of the set values
    w.option(0x6C8, 0);
    // Present values with their signs, and the dual counter's block.
    w.six(0x924, "000123");
    w.option(0x928, 0);
    w.six(0x92A, "004567");
    w.option(0x92E, 0);
    w.six(0x930, "000321");
    w.option(0x934, 0);
    w.six(0x936, "000654");
    w.option(0x93A, 0);
    w.option(0x50A, 0x08);    // OUT1 lit
    w.option(0x50C, 0x03);    // reset inputs open (lamps dark)
}

constexpr int kTimerSlotJ8[8] = {0x45C, 0x460, 0x466, 0x46C, 0x474, 0x47C, 0x486, 0x490};
constexpr int kTimerPresentJ8[8] = {0x4A0, 0x4A4, 0x4AA, 0x4B0, 0x4B8, 0x4C0, 0x4CA, 0x4D4};

void thirdSeries(Layout& w)
{
    const std::uint8_t modeCode = 0, outputA = 2, inputB = 1, outputB = 3, speedB = 2, dotB = 0;
    const std::uint8_t signalWidth = 0, npnPnp = 0, averaging = 0, tachoOutput = 0;

    w.option(0x606, 0);            // function group: timer A with channel B
    w.option(0x610, 0);            // channel B: 1-stage counter
    w.option(0x4FE, 0);            // key protection off
    w.option(0x4E0, 1);            // run state ON
    w.option(0x5DA, 0x10);         // OUT1 lit

    // Timer A: mode code, a set value in every mode code's slot (the zero
    // bytes in front of each slot stay 0), output time and output mode.
    w.option(0x45A, modeCode);
    w.eight(kTimerSlotJ8[0], "00300000"); // 0030.00 s
    w.eight(kTimerSlotJ8[1], "00300000");
    for (int m = 2; m < 8; ++m)
        w.eight(kTimerSlotJ8[m], "00000100");
    w.eight(0x494, "00010000");    // output time 0001.00
    w.option(0x498, outputA);
    w.option(0x49A, signalWidth);

    // Counter block (channel B counter, second counter of a pair, and the
    // counter words of a tachometer).
    w.option(0x54C, speedB);
    w.option(0x54E, npnPnp);
    w.eight(0x550, "00010000");    // prescale 001.000
    w.option(0x554, dotB);
    w.sixOfEight(0x556, "001000"); // set value, up-counting modes
    w.sixOfEight(0x55A, "000500"); // set value, down-counting modes
    w.option(0x55E, inputB);
    w.option(0x560, outputB);
    w.eight(0x562, "00000050");    // output time 0000.50

    // Tachometer block.
    w.option(0x612, tachoOutput);
    w.option(0x614, averaging);
    w.eight(0x626, "00010000");    // startup time 0001.00

    // Paired functions: two-stage timer, counter pair, two-set-value tachometer.
    w.option(0x630, 0);
    w.sixOfEight(0x632, "000100"); // Timer_0 set value
    w.sixOfEight(0x636, "000200"); // Timer_1 set value
    w.option(0x63A, 0);
    w.option(0x63C, 1);
    w.eight(0x63E, "00000050");
    w.eight(0x642, "00010000");
    w.option(0x670, 0);
    w.sixOfEight(0x672, "000500");
    w.eight(0x676, "00000050");
    w.option(0x67A, 0);
    w.sixOfEight(0x690, "001500");
    w.option(0x694, 0);
    w.reg(0x696, 0);               // power saving off
    w.reg(0x698, 0);

    // System flags, consistent with the configuration above.
    w.m[0x6F4] = static_cast<std::uint8_t>(modeCode << 4 | 0);
    w.m[0x6F5] = static_cast<std::uint8_t>(signalWidth << 4 | outputA);
    w.m[0x6F6] = static_cast<std::uint8_t>(inputB << 4 | 0);
    w.m[0x6F7] = static_cast<std::uint8_t>(speedB << 4 | outputB);
    w.m[0x6F8] = static_cast<std::uint8_t>(dotB << 4 | npnPnp);
    w.m[0x6F9] = static_cast<std::uint8_t>(averaging << 4 | tachoOutput);

    // Present values.
    w.eight(kTimerPresentJ8[0], "00120034"); // 0012.34 s
    w.eight(kTimerPresentJ8[1], "00120034");
    for (int m = 2; m < 8; ++m)
        w.eight(kTimerPresentJ8[m], "00000042");
    w.presentB(0x5E0, "000123", "450");      // counter, up-counting
    w.presentB(0x5E6, "000377", "000");      // counter, down-counting
    w.presentB(0x61A, "001250", "000");      // tachometer
    w.sixOfEight(0x648, "000045");           // two-stage timer
    w.sixOfEight(0x680, "000321");           // counter A of a pair
}

} // namespace

Memory defaultMemory(Family family, std::uint8_t checkByte)
{
    Memory mem(kMemorySize, 0);
    Layout w{mem};
    identity(w, family, checkByte);
    switch (family) {
    case Family::J2:
        commonWords(w, 0);
        timerSet(w);
        break;
    case Family::J4:
        commonWords(w, 3);
        counterSet(w);
        break;
    case Family::J6:
        // The combined instrument carries both sets; its function register
        // (0..8) chooses which one is live.
        commonWords(w, 0);
        timerSet(w);
        counterSet(w);
        break;
    case Family::J8:
        thirdSeries(w);
        break;
    }
    return mem;
}

void animate(Family family, Memory& mem, std::uint64_t step)
{
    Layout w{mem};
    const bool lampPhase = (step / 20) % 2 == 1;
    if (family == Family::J2 || family == Family::J6) {
        w.six(0x502, digits6(1234 + step));
        w.six(0x506, digits6(321 + step));
        w.option(0x50A, lampPhase ? 0x18 : 0x08);
    }
    if (family == Family::J4 || family == Family::J6) {
        w.six(0x924, digits6(123 + step));
        w.six(0x92A, digits6(4567 + step / 10));
        w.six(0x930, digits6(321 + step));
        w.six(0x936, digits6(654 + 2 * step));
        w.option(0x50A, lampPhase ? 0x18 : 0x08);
    }
    if (family == Family::J8) {
        const std::string timer = digits6(1234 + step);
        for (int m = 0; m < 2; ++m)
            w.sixOfEight(kTimerPresentJ8[m], timer);
        const std::string whole = digits6(42 + step / 10);
        for (int m = 2; m < 8; ++m)
            w.eight(kTimerPresentJ8[m], "00" + whole);
        w.presentB(0x5E0, digits6(123 + step), "450");
        w.presentB(0x5E6, digits6(377 + 999999 - step % 1000000), "000");
        w.presentB(0x61A, digits6(1250 + step % 7), "000");
        w.sixOfEight(0x648, digits6(45 + step));
        w.sixOfEight(0x680, digits6(321 + step));
        w.option(0x5DA, lampPhase ? 0x30 : 0x10);
    }
}

} // namespace varnsim
