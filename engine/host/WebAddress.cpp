/*
 * Accepts an address by its scheme prefix, its bytes and the first character of its host; the rest
 * is not parsed.
 */
#include "engine/host/WebAddress.h"

#include <algorithm>
#include <cctype>

namespace engine {

namespace {

// The prefix must be lower-case, as only the text is lowered.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char p, char t) {
               return std::tolower(static_cast<unsigned char>(t)) == p;
           });
}

}  // namespace

bool IsWebAddress(std::string_view url) {
    constexpr size_t kMaxBytes = 2048;
    if (url.size() > kMaxBytes) return false;
    size_t rest = 0;
    if (StartsWithNoCase(url, "https://"))
        rest = 8;
    else if (StartsWithNoCase(url, "http://"))
        rest = 7;
    else
        return false;
    for (char c : url)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;
    // A host must follow the scheme: "https:///x" and "https://" name none.
    return rest < url.size() && url[rest] != '/' && url[rest] != '?' && url[rest] != '#';
}

}  // namespace engine
