// Text in the encodings players' settings files come in: UTF-8 as this game writes it, and the
// Japanese Windows code page (CP932, Shift-JIS) the game's older releases wrote names in.
#pragma once

#include <string>
#include <string_view>

namespace orvane {

bool IsValidUtf8(std::string_view text);
// A text that starts with a UTF-16 byte-order mark (either byte order).
bool HasUtf16Bom(std::string_view text);
// False when the bytes hold a control code no text file holds: a NUL (as every UTF-16 file without
// a byte-order mark does), or any other below 0x20 but tab, the line ends, vertical tab, form feed
// and the end-of-file mark (0x1A) old editors put last.
bool IsPlainText(std::string_view bytes);

// Text for display: UTF-8 as it is; anything else read as CP932, with U+FFFD for bytes that are
// not CP932 either and an incomplete letter at the end dropped.
std::string DisplayText(std::string_view bytes);
// UTF-8 text in CP932; a letter CP932 has no code for becomes "?", so the result is all CP932.
std::string ToCp932(std::string_view utf8);

}  // namespace orvane
