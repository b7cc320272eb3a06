// Probe: what the reliability probes share — a seed that is printed (and taken from
// ARCADE_FUZZ_SEED to repeat a run), sizes that `make fuzz` raises through the environment, and
// the random texts and numbers an outside host or player might send.
#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace spdlog::sinks {
class sink;
}

namespace reliability {

// ARCADE_FUZZ_SEED when set, else a fresh one; printed either way, so a failure can be repeated.
uint64_t Seed(std::string_view probe);

// The whole number in the environment variable `name`, else `fallback`.
long Size(const char* name, long fallback);

// Every scene the app registers, so a new game joins the probes by being a scene.
std::vector<std::string> AllScenes();

// While it lives, the log's standard error output shows errors only: the probes send millions of
// texts that are rightly refused with a warning each. Captures (log::Capture) still see all.
class QuietStderr {
public:
    QuietStderr();
    ~QuietStderr();
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    std::shared_ptr<spdlog::sinks::sink> sink_;
};

class Noise {
public:
    explicit Noise(uint64_t seed) : bits_(seed) {}

    uint64_t Bits() { return bits_(); }
    // A whole number in [0, n).
    size_t Below(size_t n) { return n ? static_cast<size_t>(bits_() % n) : 0; }
    bool Chance(double p) { return static_cast<double>(bits_() >> 11) * 0x1p-53 < p; }
    float Between(float lo, float hi) {
        return lo + (hi - lo) * static_cast<float>(static_cast<double>(bits_() >> 11) * 0x1p-53);
    }
    // A host message's text: booleans and numbers in the forms a host sends and the edges
    // around them, and junk (blanks, signs, NUL and other control bytes, broken UTF-8, Chinese,
    // and now and then a long text).
    std::string HostText();

private:
    std::mt19937_64 bits_;
};

}  // namespace reliability
