#include "engine/art/Art.h"

#include "engine/core/Log.h"

#include <exception>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>

namespace engine::art {
namespace {

struct Entry {
    Painter painter;
    // Kept at one address for the app's life, so a backend may hold the pointer; a repaint
    // (after a replacement) fills it again with a new revision.
    std::unique_ptr<Picture> picture = std::make_unique<Picture>();
    bool painted = false;
    bool failed = false;
};

struct Registry {
    std::map<std::string, Entry, std::less<>> entries;
    std::set<std::string, std::less<>> warned;
    uint32_t revision = 0;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

void WarnOnce(std::string_view name, std::string_view why) {
    Registry& r = TheRegistry();
    if (r.warned.contains(name)) return;
    r.warned.emplace(name);
    log::Warn("art: picture '{}' {}", name, why);
}

}  // namespace

void Register(std::string name, Painter painter) {
    Registry& r = TheRegistry();
    r.warned.erase(name);
    Entry& e = r.entries[std::move(name)];
    e.painter = std::move(painter);
    e.painted = false;
    e.failed = false;
}

bool Has(std::string_view name) {
    return TheRegistry().entries.contains(name);
}

const Picture* Get(std::string_view name) {
    Registry& r = TheRegistry();
    auto it = r.entries.find(name);
    if (it == r.entries.end()) {
        WarnOnce(name, "is not registered");
        return nullptr;
    }
    Entry& e = it->second;
    if (!e.painted) {
        e.painted = true;
        try {
            if (!e.painter) throw std::runtime_error("no painter");
            Picture fresh = e.painter();
            *e.picture = std::move(fresh);
            e.picture->revision = ++r.revision;
            if (e.picture->empty() ||
                e.picture->pixels.size() !=
                    static_cast<size_t>(e.picture->width) * static_cast<size_t>(e.picture->height))
                WarnOnce(name, "was painted empty or with the wrong number of pixels");
        } catch (const std::exception& ex) {
            e.failed = true;
            log::Error("art: painting '{}' failed: {}", name, ex.what());
        }
    }
    return e.failed ? nullptr : e.picture.get();
}

std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const auto& [name, entry] : TheRegistry().entries) names.push_back(name);
    return names;
}

}  // namespace engine::art
