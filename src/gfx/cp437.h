// Code page 437: the character set of the program's texts and fonts.
#pragma once

#include <cstdint>

namespace gfx {

// The Unicode character that code page 437 byte `b` stands for (the 0x01-0x1F
// and 0x7F graphics included; 0x00 maps to U+0000).
char32_t cp437ToUnicode(std::uint8_t b);

// The code page 437 byte of a Unicode character, or -1 when it has none.
int unicodeToCp437(char32_t u);

}  // namespace gfx
