// RandomName1: the name list of a name screen, read from the text resource "OurListOfNames1"
// (one name a line). The change-name buttons of the three arena games pick from it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <string>
#include <string_view>
#include <vector>

class RandomName1 : public engine::Component {
public:
    static inline engine::Ref<RandomName1> instance;  // the list of the current scene

    // Every piece of the resource split on line feeds, empty ones included (a final line feed
    // leaves an empty last piece, which is why pickers leave the last entry out).
    std::vector<std::string> nameLists;

    void Awake() override;
    void Start() override;

    // The pieces of `text` between line feeds, in order; "a\nb\n" gives "a", "b", "".
    static std::vector<std::string> SplitLines(std::string_view text);
};
