// Text in the encodings players' settings files come in: UTF-8 as this game writes it, and the
// Japanese Windows code page (CP932, Shift-JIS) the game's older releases wrote names in.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orvane {

enum class TextEncoding { Utf8, Cp932 };

// The UTF-8 byte-order mark some editors put first, which only UTF-8 has.
inline constexpr std::string_view Utf8Bom = "\xEF\xBB\xBF";

bool IsValidUtf8(std::string_view text);
// Every byte below 0x80: the same text in UTF-8 and in CP932.
bool IsAscii(std::string_view text);
// Every byte is ASCII, a half-width katakana (0xA1..0xDF) or one of a lead and a trail byte of a
// double-byte letter. Which letters the code page assigns is not asked: only the shape.
bool IsValidCp932(std::string_view text);
// A text that starts with a UTF-16 byte-order mark (either byte order).
bool HasUtf16Bom(std::string_view text);

// The encoding a whole file is written in, nothing when it is neither. Text that is not UTF-8 is
// CP932. Some CP932 is valid UTF-8 by chance: half-width katakana come in pairs that are two-byte
// UTF-8 letters of other scripts ("ﾕｷ" reads as Armenian "շ", "ﾅｵ" as "ŵ", "ﾏｻ" as Greek "ϻ"). So
// UTF-8 whose letters beyond ASCII are all such pairs is CP932, unless one of them is an accented
// Latin letter inside a word of ASCII letters ("José", "Zoë"), as katakana names never are, or the
// text starts with a UTF-8 byte-order mark.
std::optional<TextEncoding> GuessEncoding(std::string_view text);

// Text for display, from bytes in the given encoding: UTF-8 as it is; CP932 converted, with U+FFFD
// for a letter the code page does not assign and an incomplete letter at the end dropped.
std::string DisplayText(std::string_view bytes, TextEncoding encoding);
// As above, the encoding guessed from the bytes alone (CP932 where they are not UTF-8).
std::string DisplayText(std::string_view bytes);
// UTF-8 text in CP932; a letter CP932 has no code for becomes "?", so the result is all CP932.
std::string ToCp932(std::string_view utf8);
// The text with every byte that is not part of a UTF-8 letter replaced by U+FFFD: what the game
// writes into a UTF-8 file is always UTF-8.
std::string ValidUtf8(std::string_view text);

// Length of the letter at text[i] in the encoding (1 for ASCII), or 0 when no whole letter starts
// there.
size_t LetterLength(std::string_view text, size_t i, TextEncoding encoding);

}  // namespace orvane
