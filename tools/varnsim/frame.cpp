/*
 * Builds and checks Modbus ASCII frames. encodeFrame turns a payload into hex digits closed by the
 * lrc of that payload. decodeFrame reverses this: it takes the last decoded byte as the check and
 * compares it with lrc of the rest. The three request builders lay out a six-byte payload of
 * station, function and two big-endian words, then hand it to encodeFrame.
 */
#include "varnsim/frame.h"

namespace varnsim {

namespace {

// Returns -1 for any other character, which makes decodeFrame reject the frame as malformed.
int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

std::uint8_t low(int v) { return static_cast<std::uint8_t>(v & 0xFF); }
std::uint8_t high(int v) { return static_cast<std::uint8_t>((v >> 8) & 0xFF); }

} // namespace

std::uint8_t lrc(std::span<const std::uint8_t> payload)
{
    unsigned sum = 0;
    for (std::uint8_t b : payload)
        sum += b;
    // Example: payload 01 03 sums to 4, which gives 0xFC, so payload plus LRC sums to 0 modulo
    // 256. The outer mask turns the 256 of a zero sum into 0.
    return static_cast<std::uint8_t>((256 - (sum & 0xFF)) & 0xFF);
}

std::string encodeFrame(std::span<const std::uint8_t> payload)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(payload.size() * 2 + 5);
    out += ':';
    auto put = [&out](std::uint8_t b) {
        out += kDigits[b >> 4];
        out += kDigits[b & 0x0F];
    };
    for (std::uint8_t b : payload)
        put(b);
    put(lrc(payload));
    out += "\r\n";
    return out;
}

DecodedFrame decodeFrame(std::string_view frame)
{
    DecodedFrame result;
    // Nine characters is the least: ':', six digits for station, function and LRC, and CR LF.
    if (frame.size() < 9 || frame.front() != ':' || !frame.ends_with("\r\n"))
        return result;
    const std::string_view hex = frame.substr(1, frame.size() - 3);
    if (hex.size() % 2 != 0)
        return result;
    std::vector<std::uint8_t> bytes;
    bytes.reserve(hex.size() / 2);
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int hi = hexValue(hex[i]);
        const int lo = hexValue(hex[i + 1]);
        if (hi < 0 || lo < 0)
            return result;
        bytes.push_back(static_cast<std::uint8_t>(hi * 16 + lo));
    }
    const std::uint8_t check = bytes.back();
    bytes.pop_back();
    result.status = lrc(bytes) == check ? FrameStatus::Ok : FrameStatus::BadLrc;
    result.payload = std::move(bytes);
    return result;
}

std::string readRequest(int station, int address, int count)
{
    const std::uint8_t p[] = {low(station), 0x03, high(address), low(address), high(count), low(count)};
    return encodeFrame(p);
}

std::string writeRequest(int station, int address, int value)
{
    const std::uint8_t p[] = {low(station), 0x06, high(address), low(address), high(value), low(value)};
    return encodeFrame(p);
}

std::string vendorRequest(int station)
{
    const std::uint8_t p[] = {low(station), 0xDD, 0, 0, 0, 0};
    return encodeFrame(p);
}

} // namespace varnsim
