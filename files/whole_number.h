// Whole numbers as players' files hold them: what the settings file and the progress file read.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace orvane {

// A decimal 16-bit integer with an optional sign and blanks or tabs around it; nothing for any
// other text (a fraction, a trailing word, a number out of range).
std::optional<int16_t> ParseInt16(std::string_view text);

}  // namespace orvane
