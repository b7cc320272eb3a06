/*
 * Loads a text resource when the component starts and appends its lines to the list that other
 * code reaches through the shared instance.
 */
#include "shell/RandomName1.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

#include <optional>

void RandomName1::Awake() {
    instance = this;
}

void RandomName1::Start() {
    const std::optional<std::string> text = engine::Resources::LoadText("OurListOfNames1");
    if (!text) {
        engine::log::Warn("RandomName1: no name list \"OurListOfNames1\"; names cannot be drawn");
        return;
    }
    for (std::string& piece : SplitLines(*text)) nameLists.push_back(std::move(piece));
}

std::vector<std::string> RandomName1::SplitLines(std::string_view text) {
    std::vector<std::string> pieces;
    size_t from = 0;
    for (size_t at = text.find('\n'); at != std::string_view::npos; at = text.find('\n', from)) {
        pieces.emplace_back(text.substr(from, at - from));
        from = at + 1;
    }
    // What follows the last line feed is kept even when empty, so empty text still gives one
    // piece.
    pieces.emplace_back(text.substr(from));
    return pieces;
}
