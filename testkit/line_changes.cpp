/*
 * Splits two texts into lines that keep their own line ends, strips the runs of lines the texts
 * share at the start and at the end, and checks whether the stretch left over is small enough to
 * come from writing one key.
 */
#include "testkit/line_changes.h"

namespace orvane {

std::vector<std::string> LinesWithEnds(const std::string& text) {
  std::vector<std::string> out;
  size_t pos = 0;
  for (;;) {
    size_t end = text.find_first_of("\r\n", pos);
    if (end == std::string::npos) {
      // A text that ends in a line end leaves a final empty string, and an empty text gives a
      // single empty line.
      out.push_back(text.substr(pos));
      return out;
    }
    // CR LF is taken as one two-byte end; a lone CR or LF is one byte.
    end += (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? 2 : 1;
    out.push_back(text.substr(pos, end - pos));
    pos = end;
  }
}

ChangedStretch ChangedLines(const std::string& before, const std::string& after) {
  const auto a = LinesWithEnds(before), b = LinesWithEnds(after);
  size_t head = 0;
  while (head < a.size() && head < b.size() && a[head] == b[head]) ++head;
  size_t tail = 0;
  while (tail < a.size() - head && tail < b.size() - head && a[a.size() - 1 - tail] == b[b.size() - 1 - tail]) ++tail;
  return {a.size() - head - tail, b.size() - head - tail};
}

bool OnlyOneKeyChanged(const std::string& before, const std::string& after) {
  constexpr size_t MostLinesGone = 1;   // the key's old line
  constexpr size_t MostLinesAdded = 4;  // old last line ended, header, key, empty rest
  const ChangedStretch changed = ChangedLines(before, after);
  return changed.before <= MostLinesGone && changed.after <= MostLinesAdded;
}

}  // namespace orvane
