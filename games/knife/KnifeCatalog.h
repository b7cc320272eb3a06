// The knife catalogue: every knife of the shop in shop order (index 0 is the free default
// knife), its display name and its picture, and the template the round throws.
#pragma once

#include "engine/core/Template.h"

#include <string>
#include <vector>

struct KnifeLook {
    std::string name;    // display name, e.g. "青锋"
    std::string sprite;  // art name of its picture, blade up, e.g. "knife/blade_0"
};

// At least twelve knives.
const std::vector<KnifeLook>& KnifeLooks();
// A throwable knife (a Knife component, its body and two box colliders, tag "Knife") drawn
// with knife `index`'s picture; index 0 for an index out of range (logged).
engine::Template KnifeTemplate(int index);
