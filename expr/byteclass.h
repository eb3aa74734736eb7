// The byte classes of the expression language, by byte value alone: no locale.
#pragma once

#include <array>
#include <cstdint>

namespace byteclass {

// blankOrSlash: the bytes where a run of blanks or a comment may begin;
// noBlank: all others, the NUL among them. numberPart: the bytes that can
// carry a number on after its digits: a digit, the point, the exponent mark.
enum : std::uint8_t {
    digit = 1,
    idStart = 2,
    idByte = 4,
    blankOrSlash = 8,
    noBlank = 16,
    numberPart = 32
};

constexpr std::array<std::uint8_t, 256> MakeTable()
{
    std::array<std::uint8_t, 256> table{};
    for (int c = 0x00; c <= 0xff; ++c)
        table[c] = noBlank;
    for (int c = 0x01; c <= 0x20; ++c)
        table[c] = blankOrSlash;
    table['/'] = blankOrSlash;
    for (int c = '0'; c <= '9'; ++c)
        table[c] = digit | idByte | noBlank | numberPart;
    for (int c = 'a'; c <= 'z'; ++c)
        table[c] = idStart | idByte | noBlank;
    for (int c = 'A'; c <= 'Z'; ++c)
        table[c] = idStart | idByte | noBlank;
    table['_'] = idStart | idByte | noBlank;
    table['$'] = idStart | idByte | noBlank;
    table['.'] |= numberPart;
    table['e'] |= numberPart;
    table['E'] |= numberPart;
    return table;
}

inline constexpr std::array<std::uint8_t, 256> table = MakeTable();

constexpr bool Is(char c, std::uint8_t classes)
{
    return (table[static_cast<unsigned char>(c)] & classes) != 0;
}

constexpr bool IsDigit(char c)
{
    return Is(c, digit);
}

constexpr bool IsIdStart(char c)
{
    return Is(c, idStart);
}

constexpr bool IsIdByte(char c)
{
    return Is(c, idByte);
}

}  // namespace byteclass
