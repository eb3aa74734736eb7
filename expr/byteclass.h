// The byte classes of the expression language, by byte value alone: no locale.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace byteclass {

// noBlank: every byte but the blanks and '/', where a run of blanks or a
// comment may begin; the NUL is one. numberPart: the bytes that can carry a
// number on after its digits.
enum : std::uint8_t {
    digit = 1,
    idStart = 2,
    idByte = 4,
    noBlank = 8,
    numberPart = 16
};

// The forms a number takes after its digits, which the full number reader
// reads. They make numberPart, where the short-number path hands over to
// that reader, so a new form must come here.
constexpr char decimalPoint = '.';

constexpr bool IsExponentMark(char c)
{
    return c == 'e' || c == 'E';
}

constexpr std::array<std::uint8_t, 256> MakeTable()
{
    std::array<std::uint8_t, 256> table{};
    for (std::size_t c = 0x21; c <= 0xff; ++c)
        table[c] = noBlank;
    table[0] = noBlank;
    table['/'] = 0;
    for (std::size_t c = '0'; c <= '9'; ++c)
        table[c] = digit | idByte | noBlank | numberPart;
    for (std::size_t c = 'a'; c <= 'z'; ++c)
        table[c] = idStart | idByte | noBlank;
    for (std::size_t c = 'A'; c <= 'Z'; ++c)
        table[c] = idStart | idByte | noBlank;
    table['_'] = idStart | idByte | noBlank;
    table['$'] = idStart | idByte | noBlank;
    for (std::size_t c = 0x00; c <= 0xff; ++c) {
        const char byte = static_cast<char>(c);  // the byte of value c, as the text holds it
        if (byte == decimalPoint || IsExponentMark(byte))
            table[c] |= numberPart;
    }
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
