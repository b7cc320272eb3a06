// Rich text: the <size=N>...</size> tag of UI texts, parsed into runs of one font size. Tags
// nest. A tag that is malformed or unmatched is shown as it is written, as plain text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct TextRun {
    std::string text;  // UTF-8; may hold "\n"
    int fontSize = 0;  // pixels
    bool operator==(const TextRun&) const = default;
};

// Runs in order; neighbours of equal size are merged and no run is empty. N is a whole number
// of pixels above zero.
std::vector<TextRun> ParseRichText(std::string_view text, int baseFontSize);

// The runs of each line, split at "\n" (which the runs then no longer hold). An empty line is
// an empty list; "a\n" gives two lines.
std::vector<std::vector<TextRun>> SplitLines(const std::vector<TextRun>& runs);

}  // namespace engine
