/*
 * Supplies the reliability probes with their seed, sizes, scene names and host texts. Seed and
 * Size read the environment and fall back when the variable is unset or empty. HostText draws from
 * the same generator as the other Noise methods, so a seed repeats a run as long as the draws keep
 * their order.
 */
#include "Probe.h"

#include "engine/core/Log.h"
#include "tests/support/Headless.h"

#include <spdlog/sinks/sink.h>

#include <array>
#include <cstdlib>
#include <iostream>

namespace reliability {

uint64_t Seed(std::string_view probe) {
    uint64_t seed = 0;
    if (const char* given = std::getenv("ARCADE_FUZZ_SEED"); given && *given)
        seed = std::strtoull(given, nullptr, 10);
    else
        seed = (static_cast<uint64_t>(std::random_device{}()) << 32) | std::random_device{}();
    std::cout << probe << " seed: " << seed << " (ARCADE_FUZZ_SEED=" << seed << " repeats it)"
              << std::endl;
    return seed;
}

long Size(const char* name, long fallback) {
    const char* given = std::getenv(name);
    return given && *given ? std::strtol(given, nullptr, 10) : fallback;
}

QuietStderr::QuietStderr() {
    engine::log::Init();
    // Shared ownership keeps the sink alive until the destructor has set its level again.
    sink_ = spdlog::default_logger()->sinks().front();
    sink_->set_level(spdlog::level::err);
}

QuietStderr::~QuietStderr() {
    sink_->set_level(spdlog::level::trace);
}

std::string Noise::HostText() {
    static const std::array<std::string_view, 30> kForms{
        "true",       "True",        " TRUE ",      "\ttrue\n", "false",      "False",
        " false",     "tru",         "yes",         "1",        "0",          "-0",
        "+7",         " 3 ",         "10",          "11",       "2147483647", "-2147483648",
        "2147483648", "-2147483649", "99999999999", "",         " ",          "1e3",
        "0x10",       "５",          "中文",        "１",       "nan",        "-"};
    switch (Below(8)) {
        case 0:
        case 1:
        case 2:
            return std::string(kForms[Below(kForms.size())]);
        case 3:
            return std::to_string(static_cast<int32_t>(Bits()));
        case 4:
            // Below(24) gives 0 to 23, so the text is -4 to 19. The cast to a signed type comes
            // first because 0 - 4 would wrap in size_t.
            return std::to_string(static_cast<int64_t>(Below(24)) - 4);  // the order numbers
        case 5: {
            std::string junk(Below(12), '\0');
            for (char& c : junk) c = static_cast<char>(Bits());
            return junk;
        }
        case 6:
            // The NUL sits inside the text: "true" becomes "true", NUL, "1", which a reader that
            // stops at the NUL would take for plain "true".
            return std::string(kForms[Below(kForms.size())]) + std::string(1, '\0') + "1";
        default:
            // A long text: the log must repeat only a cut of it.
            return std::string(Chance(0.1) ? 1 << 20 : 5000, Chance(0.5) ? '7' : 'x');
    }
}

}  // namespace reliability

std::vector<std::string> reliability::AllScenes() {
    engine::testing::Headless probe;
    return probe.engine().sceneNames();
}
