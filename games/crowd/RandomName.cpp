/*
 * Holds one shared name list that LoadPlayerNameText fills and getRandomName draws from; a missing
 * or empty resource leaves the earlier list untouched.
 */
#include "games/crowd/RandomName.h"

#include "engine/core/Random.h"
#include "engine/core/Resources.h"

// A text of A, CR LF, CR LF, B gives two pieces, A and B; a lone LF stays inside its piece.
std::vector<std::string> RandomName::SplitCrLf(std::string_view text) {
    std::vector<std::string> out;
    while (!text.empty()) {
        const size_t at = text.find("\r\n");
        const std::string_view piece = text.substr(0, at);
        if (!piece.empty()) out.emplace_back(piece);
        // The last piece has no CR LF after it; npos + 2 would wrap round to 1 and the loop would
        // carry on with its tail.
        if (at == std::string_view::npos) break;
        text.remove_prefix(at + 2);
    }
    return out;
}

void RandomName::LoadPlayerNameText() {
    const std::optional<std::string> text = engine::Resources::LoadText("name");
    if (!text || text->empty()) return;
    names = SplitCrLf(*text);
    if (!names.empty()) nameRandom = true;
}

std::string RandomName::getRandomName() {
    // Without names there is nothing to index (the original read an empty list here).
    if (!nameRandom || names.empty()) return "";
    // Each draw is independent, so two leaders can get the same name.
    nameIndex = engine::Random::Range(0, static_cast<int>(names.size()));
    if (nameIndex < 0) return "";
    return names[static_cast<size_t>(nameIndex)];
}

void RandomName::Reset() {
    names.clear();
    nameRandom = false;
    nameIndex = -1;
}
