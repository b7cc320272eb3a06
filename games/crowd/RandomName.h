// RandomName: the bot leaders' names, read from the text resource "name" (one name a line, lines
// ended by CR LF), and a uniform draw from them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class RandomName {
public:
    RandomName() = delete;

    static inline std::vector<std::string> names;
    // The draw is set up only when names were loaded.
    static inline bool nameRandom = false;
    static inline int nameIndex = -1;

    static void LoadPlayerNameText();
    // A name of the list; "" when none is loaded.
    static std::string getRandomName();

    // The pieces of `text` between CR LF pairs, empty ones dropped.
    static std::vector<std::string> SplitCrLf(std::string_view text);
    static void Reset();
};
