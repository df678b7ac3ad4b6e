// Names for the cases of a table test: GoogleTest takes letters, digits and underscores only.
#pragma once

#include <cctype>
#include <string>

namespace orvane {

// A case's description as a test name: every other character becomes '_'.
inline std::string CaseName(std::string what) {
  for (char& ch : what)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return what;
}

// For INSTANTIATE_TEST_SUITE_P, on cases with a `what`.
struct CaseNameOf {
  template <typename Info>
  std::string operator()(const Info& info) const {
    return CaseName(info.param.what);
  }
};

}  // namespace orvane
