/*
 * Parses a timed memory script, checks it as a whole and writes one scripted change into an
 * instrument's memory. The kKinds table drives all three, giving for each kind the bytes touched,
 * the value range, whether a step is allowed and whether values are decimal digits. parseScript
 * turns lines into ScriptSteps and ends with checkScript. applyPoke takes a round's value from
 * valueInRound and stores it as plain bytes or as packed decimal pairs.
 */
#include "varnsim/script.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <sstream>
#include <stdexcept>

namespace varnsim {

namespace {

// Every kind needs a row in kKinds, since info throws for a kind without one.
struct KindInfo {
    PokeKind kind;
    std::string_view name;
    int bytes;            // bytes of memory touched
    std::uint64_t modulo; // values run 0 .. modulo - 1
    bool steps;           // takes a +N / -N
    bool decimal;         // the value is written as decimal digits
};

// For the decimal kinds the modulo is a power of ten whose exponent is the digit count: six 6,
// eight 8, nine 9.
constexpr KindInfo kKinds[] = {
    {PokeKind::Reg, "reg", 2, 0x10000, true, false},
    {PokeKind::Byte, "byte", 1, 0x100, true, false},
    {PokeKind::SetBits, "set", 1, 0x100, false, false},
    {PokeKind::ClearBits, "clear", 1, 0x100, false, false},
    {PokeKind::ToggleBits, "toggle", 1, 0x100, false, false},
    {PokeKind::Six, "six", 4, 1'000'000, true, true},
    {PokeKind::Eight, "eight", 4, 100'000'000, true, true},
    {PokeKind::Nine, "nine", 6, 1'000'000'000, true, true},
};

const KindInfo& info(PokeKind kind)
{
    for (const KindInfo& k : kKinds)
        if (k.kind == kind)
            return k;
    throw std::invalid_argument("varnsim: unknown poke kind");
}

// Counts divisions by ten down to 1, so 1'000'000 gives 6. Only the decimal kinds use it.
int digitCount(std::uint64_t modulo)
{
    int n = 0;
    for (std::uint64_t m = modulo; m > 1; m /= 10)
        ++n;
    return n;
}

// The value in a round: value + step * round, wrapped into 0 .. modulo - 1.
std::uint64_t valueInRound(const Poke& p, const KindInfo& k, std::uint64_t round)
{
    // Every factor stays below 10^9, so the product fits 64 bits.
    const auto m = static_cast<std::int64_t>(k.modulo);
    // Example for six, value 999998, step +3, round 1: 999998 + 3 = 1000001, wrapped to 1. With
    // value 0, step -1, round 1 the sum is -1, which C++ keeps negative under %, so the fix-up
    // below gives 999999.
    std::int64_t v = static_cast<std::int64_t>(p.value % k.modulo) +
                     (p.step % m) * static_cast<std::int64_t>(round % k.modulo);
    v %= m;
    if (v < 0)
        v += m;
    return static_cast<std::uint64_t>(v);
}

// Packs two decimal characters into one byte, the first in the high nibble, so "12" gives 0x12.
std::uint8_t digitPair(const std::string& d, std::size_t i)
{
    return static_cast<std::uint8_t>((d[i] - '0') << 4 | (d[i + 1] - '0'));
}

// Unsigned only: from_chars rejects a sign, the whole text must be used, and a value beyond 64
// bits fails. "0x" alone stays decimal and fails on the x.
bool parseNumber(std::string_view text, std::uint64_t& out)
{
    int base = 10;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    }
    if (text.empty())
        return false;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out, base);
    return ec == std::errc{} && end == text.data() + text.size();
}

// Needs an explicit sign, as in +5 or -0x10. A magnitude above INT64_MAX is refused so the
// negation cannot overflow.
bool parseSigned(std::string_view text, std::int64_t& out)
{
    if (text.size() < 2 || (text[0] != '+' && text[0] != '-'))
        return false;
    std::uint64_t magnitude = 0;
    if (!parseNumber(text.substr(1), magnitude) || magnitude > static_cast<std::uint64_t>(INT64_MAX))
        return false;
    out = text[0] == '-' ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
    return true;
}

} // namespace

std::optional<PokeKind> parsePokeKind(std::string_view name)
{
    std::string lower;
    for (char c : name)
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const KindInfo& k : kKinds)
        if (k.name == lower)
            return k.kind;
    return std::nullopt;
}

std::string_view pokeKindName(PokeKind kind) { return info(kind).name; }

void applyPoke(Memory& mem, const Poke& p, std::uint64_t round)
{
    const KindInfo& k = info(p.kind);
    // Computed in size_t so a large address cannot overflow. For example, nine at 0xFFFB needs up
    // to 0xFFFB + 6 = 0x10001 in a 0x10000 memory, so it throws.
    if (p.address < 0 || static_cast<std::size_t>(p.address) + static_cast<std::size_t>(k.bytes) > mem.size())
        throw std::out_of_range("varnsim: poke outside the instrument's memory");
    const std::uint64_t v = valueInRound(p, k, round);
    const auto a = static_cast<std::size_t>(p.address);
    const auto low = static_cast<std::uint8_t>(v & 0xFF);
    switch (p.kind) {
    case PokeKind::Reg:
        mem[a] = low;
        mem[a + 1] = static_cast<std::uint8_t>(v >> 8);
        return;
    case PokeKind::Byte: mem[a] = low; return;
    // The bit kinds use the value as a mask and leave the other bits of the byte as they were.
    case PokeKind::SetBits: mem[a] |= low; return;
    case PokeKind::ClearBits: mem[a] &= static_cast<std::uint8_t>(~low); return;
    case PokeKind::ToggleBits: mem[a] ^= low; return;
    case PokeKind::Six:
    case PokeKind::Eight:
    case PokeKind::Nine: break;
    }
    std::string d = std::to_string(v);
    // Zero-pads to the kind's digit count. The value is below the modulo, so the string is never
    // longer than that count: 1234 for six becomes "001234".
    d.insert(0, static_cast<std::size_t>(digitCount(k.modulo)) - d.size(), '0');
    if (p.kind == PokeKind::Six) {
        // "001234" is stored as 34 12 00 00, the lowest digit pair first.
        mem[a] = digitPair(d, 4);
        mem[a + 1] = digitPair(d, 2);
        mem[a + 2] = digitPair(d, 0);
        mem[a + 3] = 0;
    } else if (p.kind == PokeKind::Eight) {
        mem[a] = digitPair(d, 6);
        mem[a + 1] = digitPair(d, 4);
        mem[a + 2] = digitPair(d, 2);
        mem[a + 3] = digitPair(d, 0);
    } else { // nine: i0..i5 f0 f1 f2
        // 123456789 is stored as 89 07 56 00 34 12: the last two decimals, then the first decimal
        // alone, then the integer pairs from the lowest.
        mem[a] = digitPair(d, 7);
        mem[a + 1] = static_cast<std::uint8_t>(d[6] - '0');
        mem[a + 2] = digitPair(d, 4);
        mem[a + 3] = 0;
        mem[a + 4] = digitPair(d, 2);
        mem[a + 5] = digitPair(d, 0);
    }
}

// Enforces the rules that hold across a whole script, including Scripts not built by parseScript.
// Station -1 passes as well as 1..255, while 0 does not.
void checkScript(const Script& script)
{
    if (script.repeat.count() < 0)
        throw std::invalid_argument("varnsim: a script cannot repeat after a negative time");
    for (const ScriptStep& s : script.steps) {
        const KindInfo& k = info(s.poke.kind);
        if (s.at.count() < 0)
            throw std::invalid_argument("varnsim: a script step at a negative time");
        if (script.repeat.count() > 0 && s.at >= script.repeat)
            throw std::invalid_argument("varnsim: a script step at or after the repeat time");
        if (s.silence.count() < 0)
            throw std::invalid_argument("varnsim: a silent spell of a negative time");
        if (s.poke.station < -1 || s.poke.station == 0 || s.poke.station > 255)
            throw std::invalid_argument("varnsim: a script station outside 1..255");
        if (s.silence.count() > 0)
            continue; // a silent spell touches no memory
        if (s.poke.value >= k.modulo)
            throw std::invalid_argument("varnsim: a script value too wide for its kind");
        if (s.poke.step != 0 && !k.steps)
            throw std::invalid_argument("varnsim: a bit change takes no step");
        if (s.poke.address < 0 || s.poke.address + k.bytes > static_cast<int>(kMemorySize))
            throw std::invalid_argument("varnsim: a script address outside the memory");
    }
}

std::optional<Script> parseScript(std::string_view text, std::string* error)
{
    Script script;
    int lineNo = 0;
    // Prefixes the reason with the current line number. error may be null, and then the only
    // result is the empty optional.
    auto fail = [&](const std::string& why) -> std::optional<Script> {
        if (error)
            *error = "line " + std::to_string(lineNo) + ": " + why;
        return std::nullopt;
    };
    std::istringstream in{std::string(text)};
    for (std::string line; std::getline(in, line);) {
        ++lineNo;
        // A '#' starts a comment that runs to the end of the line, wherever it stands.
        if (const auto hash = line.find('#'); hash != std::string::npos)
            line.erase(hash);
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string word; words >> word;)
            w.push_back(word);
        if (w.empty())
            continue;

        std::uint64_t number = 0;
        if (w[0] == "repeat") {
            // Allowed from 1 ms to one day. A later repeat line replaces an earlier one.
            if (w.size() != 2 || !parseNumber(w[1], number) || number == 0 || number > 86'400'000)
                return fail("repeat wants a time in ms");
            script.repeat = std::chrono::milliseconds(number);
            continue;
        }
        if (!parseNumber(w[0], number) || number > 86'400'000)
            return fail("a step starts with its time in ms");
        ScriptStep step;
        step.at = std::chrono::milliseconds(number);
        std::size_t i = 1;
        // w[i] is a word read by >>, so it is never empty and [0] is valid. A lone '@' leaves
        // empty text, which parseNumber rejects.
        if (i < w.size() && w[i][0] == '@') {
            std::uint64_t station = 0;
            if (!parseNumber(std::string_view(w[i]).substr(1), station) || station < 1 || station > 255)
                return fail("bad station " + w[i]);
            step.poke.station = static_cast<int>(station);
            ++i;
        }
        if (i < w.size() && w[i] == "silent") {
            std::uint64_t ms = 0;
            if (w.size() != i + 2 || !parseNumber(w[i + 1], ms) || ms == 0 || ms > 86'400'000)
                return fail("a silent spell is: TIME [@STATION] silent MS");
            step.silence = std::chrono::milliseconds(ms);
            script.steps.push_back(step);
            continue;
        }
        if (w.size() < i + 3 || w.size() > i + 4)
            return fail("a step is: TIME [@STATION] KIND ADDRESS VALUE [+STEP]");
        const auto kind = parsePokeKind(w[i]);
        if (!kind)
            return fail("unknown kind " + w[i]);
        const KindInfo& k = info(*kind);
        step.poke.kind = *kind;
        std::uint64_t address = 0;
        if (!parseNumber(w[i + 1], address) || address + static_cast<std::uint64_t>(k.bytes) > kMemorySize)
            return fail("bad address " + w[i + 1]);
        step.poke.address = static_cast<int>(address);
        const std::string& value = w[i + 2];
        // Decimal kinds take digits only, with no hexadecimal, and no more than the kind's digit
        // count. So "0001234" is refused for six even though the number fits.
        if (k.decimal) {
            const bool digits = std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; });
            if (!digits || value.size() > static_cast<std::size_t>(digitCount(k.modulo)) ||
                !parseNumber(value, step.poke.value))
                return fail("a " + std::string(k.name) + " value is up to " + std::to_string(digitCount(k.modulo)) +
                            " decimal digits, not " + value);
        } else if (!parseNumber(value, step.poke.value) || step.poke.value >= k.modulo) {
            return fail("bad value " + value);
        }
        if (w.size() == i + 4) {
            // Only kinds with steps take a fourth word, so a step on set, clear or toggle is
            // refused here.
            if (!k.steps || !parseSigned(w[i + 3], step.poke.step))
                return fail("bad step " + w[i + 3]);
        }
        script.steps.push_back(step);
    }
    try {
        checkScript(script);
    } catch (const std::invalid_argument& e) {
        lineNo = 0;
        // Errors from checkScript concern the script as a whole and carry no line number. Only
        // their "varnsim: " prefix is removed.
        std::string why = e.what();
        if (why.starts_with("varnsim: "))
            why.erase(0, 9);
        if (error)
            *error = why;
        return std::nullopt;
    }
    return script;
}

} // namespace varnsim
