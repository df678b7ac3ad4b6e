// Text in the encodings players' settings files come in: UTF-8 as this game writes it, and the
// Japanese Windows code page (CP932, Shift-JIS) the game's older releases wrote names in.
#pragma once

#include <string>
#include <string_view>

namespace orvane {

bool IsValidUtf8(std::string_view text);
// A text that starts with a UTF-16 byte-order mark (either byte order).
bool HasUtf16Bom(std::string_view text);

// Text for display: UTF-8 as it is; anything else read as CP932, with U+FFFD for bytes that are
// not CP932 either and an incomplete letter at the end dropped.
std::string DisplayText(std::string_view bytes);
// UTF-8 text in CP932; a letter CP932 has no code for becomes "?", so the result is all CP932.
std::string ToCp932(std::string_view utf8);

}  // namespace orvane
