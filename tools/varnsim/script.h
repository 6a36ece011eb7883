#pragma once
// Scripted changes of an instrument's memory while it is being served:
// present values that move, lamps that light and go out, status bits that
// come and go, at given times after the script starts.
//
// The text form, one step a line ('#' starts a comment):
//
//   repeat 1000                 play the steps again every 1000 ms (optional;
//                               every step's time must then lie below it)
//   0    six    0x502 001234 +1 six digits, timer/counter layout, one more each round
//   0    toggle 0x50A 0x08      flip bits of a byte
//   250  @2 reg 0x4D2 0x0005    a register of station 2 only
//
// A step is: time in ms, an optional @station (every instrument without
// it), the kind, the byte address and the value, and for reg, byte and the
// packed kinds an optional +N or -N added to the value each time the
// script comes round again (packed values wrap within their digits).
//
//   500  silent 300             the instrument answers nothing for 300 ms (a
//                               cable pulled for a while): no address, no value
//
// Kinds:
//   reg     a register: byte A := low byte, byte A + 1 := high byte
//   byte    one byte
//   set     byte A |= mask       clear   byte A &= ~mask
//   toggle  byte A ^= mask
//   six     six decimal digits d0..d5 of the timer and counter series:
//           register A = d2 d3 d4 d5, register A + 2 = 0 0 d0 d1
//   eight   eight decimal digits D1..D8 of the third series:
//           register A = D5 D6 D7 D8, register A + 2 = D1 D2 D3 D4
//   nine    a third-series channel-B present value, six integer digits and
//           three decimals i0..i5 f0 f1 f2 over three registers:
//           A = 0 f0 f1 f2, A + 2 = 0 0 i4 i5, A + 4 = i0 i1 i2 i3

#include "varnsim/families.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace varnsim {

enum class PokeKind { Reg, Byte, SetBits, ClearBits, ToggleBits, Six, Eight, Nine };

std::optional<PokeKind> parsePokeKind(std::string_view name); // "reg", "six", ...
std::string_view pokeKindName(PokeKind kind);

struct Poke {
    int station = -1; // -1: every instrument
    PokeKind kind = PokeKind::Reg;
    int address = 0;
    std::uint64_t value = 0; // for the packed kinds the digits read as a decimal number
    std::int64_t step = 0;   // added to the value in each later round (reg, byte, packed kinds)
};

// Applies a poke to one memory in round `round` (0 the first time). Throws
// std::out_of_range when the bytes it touches leave the memory.
void applyPoke(Memory& mem, const Poke& poke, std::uint64_t round = 0);

struct ScriptStep {
    std::chrono::milliseconds at{0}; // after the script's start (of the round)
    Poke poke;
    // > 0: no poke; the station (poke.station, -1 every one) answers no
    // request that arrives within this time from the step on.
    std::chrono::milliseconds silence{0};
};

struct Script {
    std::vector<ScriptStep> steps;
    std::chrono::milliseconds repeat{0}; // > 0: play again every `repeat`
};

// The text form above; nullopt (and the reason with its line number in
// *error) for a text it does not understand.
std::optional<Script> parseScript(std::string_view text, std::string* error = nullptr);

// Throws std::invalid_argument for a script the simulator cannot play:
// negative times, a step at or after `repeat`, a value too wide for its
// kind, an address outside the memory.
void checkScript(const Script& script);

} // namespace varnsim
