#pragma once
// Reading single digits, shared by the link (reply frames) and the settings
// images (digit cells, option cells, the envelope).

namespace varn {

// Value of a decimal digit "0".."9"; -1 for any other character.
constexpr int fDecimalDigit(int c) { return (c >= '0' && c <= '9') ? c - '0' : -1; }

// Value of a hexadecimal digit of either case; -1 for any other character.
constexpr int fHexDigit(int c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Value of an upper-case hexadecimal digit (what the program writes); -1 for
// any other character, lower case included.
constexpr int fUpperHexDigit(int c) { return (c >= 'a' && c <= 'f') ? -1 : fHexDigit(c); }

} // namespace varn
