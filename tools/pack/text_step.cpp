// The text lines: content/font/charset.txt (lines 0 and 1) and content/text/lines.txt
// (numbered lines) -> txt/t.txt, every line ended by CR LF, within the game's limits.
#include <algorithm>
#include <fstream>
#include <map>
#include <string>

#include "formats/game_numbers.h"
#include "pack/pack_step.h"

namespace {

// Collects the lines by number, then writes them out in order, since a line's number is its
// position in the output.
void buildText(pack::Context& context) {
  std::vector<std::string> charset;
  std::vector<std::string> source;
  if (!pack::readTextLines(context.content / "font" / "charset.txt", charset) ||
      charset.size() < 2) {
    context.error("content/font/charset.txt: missing or not two lines");
    return;
  }
  if (!pack::readTextLines(context.content / "text" / "lines.txt", source)) {
    context.error("content/text/lines.txt: missing");
    return;
  }
  std::map<int, std::string> lines{{0, charset[0]}, {1, charset[1]}};
  for (std::size_t i = 0; i < source.size(); ++i) {
    const std::string& raw = source[i];
    if (raw.empty() || raw[0] == '#') continue;
    const std::string where = "content/text/lines.txt:" + std::to_string(i + 1) + ": ";
    std::size_t used = 0;
    int number = -1;
    try {
      // stoi throws on text without a number and on one too large for int; both end up in the
      // check below through used = 0.
      number = std::stoi(raw, &used);
    } catch (...) {
      used = 0;
    }
    // For "12 Hello", `used` is 2 and raw[2] is the space, so the text starts at 3. A bare "12" is
    // allowed and gives an empty line.
    if (used == 0 || number < 2 || number >= formats::kMaxTextLines ||
        (used < raw.size() && raw[used] != ' ')) {
      context.error(where + "expected a line number from 2 to " +
                    std::to_string(formats::kMaxTextLines - 1) + ", a space and the text");
      continue;
    }
    if (!lines.emplace(number, used < raw.size() ? raw.substr(used + 1) : "").second)
      context.error(where + "line " + std::to_string(number) + " is given twice");
  }
  // One more than the highest number, but never fewer than the game needs. Numbers nobody gave
  // become empty lines, which keeps later ones in position.
  const int count = std::max(formats::kTextLinesNeeded, lines.rbegin()->first + 1);
  std::string out;
  for (int k = 0; k < count; ++k) {
    auto it = lines.find(k);
    if (it != lines.end()) {
      // Carries on after the error, so every overlong line is reported in one run.
      if (it->second.size() > std::size_t(formats::kMaxTextLineLength))
        context.error("text line " + std::to_string(k) + " is too long");
      out += it->second;
    }
    out += "\r\n";
  }
  if (out.size() > std::size_t(formats::kMaxTextBytes)) {
    context.error("txt/t.txt would be " + std::to_string(out.size()) +
                  " bytes; the game reads at most " + std::to_string(formats::kMaxTextBytes));
    return;
  }
  context.writeText("txt/t.txt", out);
}

}  // namespace

VANTOR_PACK_STEP("text", 30, buildText);
