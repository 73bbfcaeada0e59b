// Outside text in the program's messages: a word of the command line, the
// name of a display from the environment. It comes back as one line of plain
// text, so that it can neither steer the terminal (an escape sequence, a
// character turning the rest of the line around) nor drown the message.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace gfx {

// The most characters of outside text a message shows; "..." marks a cut.
constexpr std::size_t kShownCharacters = 60;

// text as a message shows it. Whole UTF-8 characters that print stay as they
// are; a backslash is doubled; newline, tab and carriage return become \n,
// \t and \r; the other control bytes (and DEL), the C1 controls and the bytes
// that are not UTF-8 become \xHH, one for each byte; the characters that set
// the direction of the text or end a line (U+061C, U+200E, U+200F, U+2028 to
// U+202E, U+2066 to U+2069) become \uHHHH. Longer than kShownCharacters as
// shown, every character of an escape counting, it is cut before the first
// character or escape that would pass them, and "..." follows.
std::string shownText(std::string_view text);

}  // namespace gfx
