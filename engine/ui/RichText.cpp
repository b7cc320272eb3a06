/*
 * Parses size tags in three passes: Tokenize cuts the text into literals and well-formed tags,
 * DemoteUnmatched turns tags without a partner into literals, and ParseRichText walks the result
 * with a stack of sizes. The middle pass is what lets the last one pop its stack unchecked.
 * SplitLines works on finished runs and cuts them at newlines.
 */
#include "engine/ui/RichText.h"

#include <charconv>
#include <optional>

namespace engine {
namespace {

// The text is a view into the parsed string, which must outlive the tokens. Tags keep theirs too,
// so that a demoted one can be shown.
struct Token {
    enum Kind { Literal, Open, Close } kind;
    std::string_view text;  // as written
    int size = 0;           // for Open
};

constexpr std::string_view kOpen = "<size=";
constexpr std::string_view kClose = "</size>";

// The size of a well-formed opening tag at the start of `s`, and its length.
std::optional<std::pair<int, size_t>> OpenTag(std::string_view s) {
    if (!s.starts_with(kOpen)) return std::nullopt;
    size_t end = s.find('>', kOpen.size());
    if (end == std::string_view::npos) return std::nullopt;
    std::string_view digits = s.substr(kOpen.size(), end - kOpen.size());
    int size = 0;
    auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), size);
    // from_chars stops at the first character that is no digit, so the whole of `digits` must have
    // been used: "12px" is refused. A number too large for int comes back as an error.
    if (digits.empty() || ec != std::errc{} || ptr != digits.data() + digits.size() || size <= 0)
        return std::nullopt;
    return std::pair{size, end + 1};
}

std::vector<Token> Tokenize(std::string_view text) {
    std::vector<Token> tokens;
    size_t literalStart = 0;
    auto flush = [&](size_t end) {
        // Skipping empty stretches means that two tags side by side leave no empty run.
        if (end > literalStart)
            tokens.push_back({Token::Literal, text.substr(literalStart, end - literalStart)});
    };
    for (size_t i = 0; i < text.size();) {
        if (text[i] != '<') {
            ++i;
            continue;
        }
        std::string_view rest = text.substr(i);
        if (auto open = OpenTag(rest)) {
            flush(i);
            tokens.push_back({Token::Open, rest.substr(0, open->second), open->first});
            i += open->second;
        } else if (rest.starts_with(kClose)) {
            flush(i);
            tokens.push_back({Token::Close, rest.substr(0, kClose.size())});
            i += kClose.size();
        } else {
            // This '<' starts no valid tag; literalStart stays put, so it remains part of the
            // current literal.
            ++i;
            continue;
        }
        literalStart = i;
    }
    flush(text.size());
    return tokens;
}

// Turns every opening tag without a closing one, and every closing tag without an opening one,
// back into literal text.
void DemoteUnmatched(std::vector<Token>& tokens) {
    // Opening tags still waiting for a partner. A closing tag takes the latest, so of two openings
    // and one closing the first opening becomes literal.
    std::vector<size_t> open;
    for (size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].kind == Token::Open) {
            open.push_back(i);
        } else if (tokens[i].kind == Token::Close) {
            if (open.empty())
                tokens[i].kind = Token::Literal;
            else
                open.pop_back();
        }
    }
    for (size_t i : open) tokens[i].kind = Token::Literal;
}

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text, int baseFontSize) {
    std::vector<Token> tokens = Tokenize(text);
    DemoteUnmatched(tokens);
    std::vector<TextRun> runs;
    std::vector<int> sizes{baseFontSize};
    for (const Token& t : tokens) {
        if (t.kind == Token::Open) {
            sizes.push_back(t.size);
        } else if (t.kind == Token::Close) {
            // The base size at the bottom stays, because each closing token left has its own
            // opening before it.
            sizes.pop_back();
        } else if (!runs.empty() && runs.back().fontSize == sizes.back()) {
            runs.back().text += t.text;
        } else {
            runs.push_back({std::string(t.text), sizes.back()});
        }
    }
    return runs;
}

std::vector<std::vector<TextRun>> SplitLines(const std::vector<TextRun>& runs) {
    // Starting with one line makes empty input give one empty line, not none.
    std::vector<std::vector<TextRun>> lines(1);
    for (const TextRun& run : runs) {
        std::string_view rest = run.text;
        while (true) {
            size_t nl = rest.find('\n');
            // When no newline is left, `nl` is npos and substr takes all the rest.
            std::string_view part = rest.substr(0, nl);
            if (!part.empty()) lines.back().push_back({std::string(part), run.fontSize});
            if (nl == std::string_view::npos) break;
            lines.emplace_back();
            rest = rest.substr(nl + 1);
        }
    }
    return lines;
}

}  // namespace engine
