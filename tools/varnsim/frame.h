#pragma once
// Modbus ASCII framing: ':' + payload bytes as hexadecimal digits + LRC + CR LF.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace varnsim {

// Two's complement of the byte sum, modulo 256.
std::uint8_t lrc(std::span<const std::uint8_t> payload);

// ':' + upper-case hexadecimal payload + LRC + "\r\n".
std::string encodeFrame(std::span<const std::uint8_t> payload);

enum class FrameStatus { Ok, Malformed, BadLrc };

struct DecodedFrame {
    FrameStatus status = FrameStatus::Malformed;
    std::vector<std::uint8_t> payload; // without the LRC; filled unless Malformed
};

// Accepts upper- and lower-case digits. The frame must start with ':' and end
// with CR LF, and hold at least a station, a function and the LRC.
DecodedFrame decodeFrame(std::string_view frame);

// Requests as the program sends them.
std::string readRequest(int station, int address, int count);
std::string writeRequest(int station, int address, int value);
std::string vendorRequest(int station); // function 0xDD, four zero bytes

} // namespace varnsim
