// Fnv1a64: FNV-1a over 64 bits, for a number that must come out the same on any machine and in
// any build (a run's digest, the inputs of a navigation mesh). Numbers go in as their bytes,
// least significant first, whatever the machine's order; texts with their length first, so that
// "ab","c" and "a","bc" differ.
#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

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

}  // namespace engine
