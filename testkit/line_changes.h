// Comparing a settings file before and after one value was written: what the in-place editor may
// change, and what it must keep byte for byte. Shared by the fuzz targets and the tests.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace orvane {

// The lines with their own line ends (CR LF, LF or a lone CR); the last one may have none.
std::vector<std::string> LinesWithEnds(const std::string& text);

// How many lines of each text lie in the one stretch where the two differ, once the lines they
// share at the start and at the end are taken off.
struct ChangedStretch {
  size_t before = 0;
  size_t after = 0;
};
ChangedStretch ChangedLines(const std::string& before, const std::string& after);

// True when writing one key could have made `after` from `before`: at most the key's old line went,
// and at most the old last line with a line end added, a header, the key and the empty rest after
// the new final line end came in. Every other line is kept byte for byte.
bool OnlyOneKeyChanged(const std::string& before, const std::string& after);

}  // namespace orvane
