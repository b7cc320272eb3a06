// Digest: one number for the state of a run — the active scene's name, the path and local
// transform of every active object (persistent ones included, in creation order) and every
// stored setting — hashed bit for bit with FNV-1a (64 bits), so that two runs that agree in
// every bit print the same digest on any machine and in any build. A run and the replay of
// its recording print the same digests; docs/replay.md says how the tests pin them.
#pragma once

#include "engine/runtime/FrameTap.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

namespace engine {

class Engine;
class PrefsStore;
class Runtime;

// FNV-1a, 64 bits. Numbers go in as their bytes, least significant first, whatever the
// machine's order; texts with their length first, so that "ab","c" and "a","bc" differ.
class Fnv1a64 {
public:
    static constexpr uint64_t kOffsetBasis = 0xcbf29ce484222325ull;
    static constexpr uint64_t kPrime = 0x100000001b3ull;

    void Byte(uint8_t b) {
        hash_ ^= b;
        hash_ *= kPrime;
    }
    void U32(uint32_t v);
    void U64(uint64_t v);
    void Float(float f);  // its bits: -0 and 0 differ, as do NaNs of other payloads
    void Text(std::string_view text);
    uint64_t value() const { return hash_; }

private:
    uint64_t hash_ = kOffsetBasis;
};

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
