// Readable names for failure messages: colours as #RRGGBB, keys by their
// name, boxes by their constant, code page 437 text with its bytes above 127
// escaped (a terminal would show them as broken UTF-8).
#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "gfx/color.h"

namespace lwtest {

std::string colourName(gfx::Color c);  // "#RRGGBB"
std::string keyName(int key);          // "'s'", "F1", "PgDn", "Esc", "0xE1", "none" for -1
std::string boxName(int box);          // "kBoxS0 (57)", or "box 33" for one without a name
std::string escaped(std::string_view cp437);

// A colour that prints as #RRGGBB: compare colours through it, or use
// EXPECT_COLOUR, so that a failure reads "#3D3D3D" and not "4013373".
struct Rgb {
    gfx::Color c;
    friend bool operator==(Rgb a, Rgb b) { return a.c == b.c; }
    friend bool operator!=(Rgb a, Rgb b) { return a.c != b.c; }
    friend void PrintTo(Rgb a, std::ostream* os) { *os << colourName(a.c); }
    friend std::ostream& operator<<(std::ostream& os, Rgb a) { return os << colourName(a.c); }
};

// A key that prints by its name.
struct Key {
    int code;
    friend bool operator==(Key a, Key b) { return a.code == b.code; }
    friend void PrintTo(Key a, std::ostream* os) { *os << keyName(a.code); }
    friend std::ostream& operator<<(std::ostream& os, Key a) { return os << keyName(a.code); }
};

// A box that prints by its constant.
struct BoxId {
    int b;
    friend bool operator==(BoxId a, BoxId b) { return a.b == b.b; }
    friend void PrintTo(BoxId a, std::ostream* os) { *os << boxName(a.b); }
    friend std::ostream& operator<<(std::ostream& os, BoxId a) { return os << boxName(a.b); }
};

inline Rgb rgb(gfx::Color c) { return Rgb{c}; }
inline Key key(int code) { return Key{code}; }

}  // namespace lwtest

#define EXPECT_COLOUR(got, want) EXPECT_EQ(lwtest::rgb(got), lwtest::rgb(want))
#define ASSERT_COLOUR(got, want) ASSERT_EQ(lwtest::rgb(got), lwtest::rgb(want))
#define EXPECT_NOT_COLOUR(got, other) EXPECT_NE(lwtest::rgb(got), lwtest::rgb(other))
#define EXPECT_KEY(got, want) EXPECT_EQ(lwtest::key(got), lwtest::key(want))
#define ASSERT_KEY(got, want) ASSERT_EQ(lwtest::key(got), lwtest::key(want))
