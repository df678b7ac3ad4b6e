// The maker's addresses, in one place. Neutral placeholders.
#pragma once

namespace orvane {

inline constexpr const char* MakerHomePage = "https://orvane.example.org/";
inline constexpr const char* MakerMail = "pellion@example.org";

}  // namespace orvane
