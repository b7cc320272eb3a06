// Digest: one number for the state of a run — the active scene's name, the path and local
// transform of every active object (persistent ones included, in creation order) and every
// stored setting — hashed bit for bit with FNV-1a (64 bits), so that two runs that agree in
// every bit print the same digest on any machine and in any build. A run and the replay of
// its recording print the same digests; docs/replay.md says how the tests pin them.
#pragma once

#include "engine/core/Hash.h"
#include "engine/runtime/FrameTap.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

namespace engine {

class Engine;
class PrefsStore;
class Runtime;

uint64_t StateDigest(Engine& engine, const PrefsStore& prefs);
// "digest <frame> <16 hex digits>".
std::string DigestLine(uint64_t frame, uint64_t digest);

// Prints a digest line after every `every` frames of the runtime to `out`.
class DigestPrinter : public FrameTap {
public:
    DigestPrinter(Runtime& runtime, uint64_t every, std::ostream& out);
    ~DigestPrinter() override;
    DigestPrinter(const DigestPrinter&) = delete;
    DigestPrinter& operator=(const DigestPrinter&) = delete;

    void AfterFrame() override;

private:
    Runtime& runtime_;
    uint64_t every_;
    std::ostream& out_;
    uint64_t frames_ = 0;
};

}  // namespace engine
