// Recording: a run as data — how it started (seed, the app's flags, the stored settings, the
// clock read before the first frame) and, frame by frame, what came in from outside the game:
// the frame time, input events, the host's answers as they were delivered to the bridge,
// settings written and host calls made from outside between frames, the host's own keys, and
// the clock as the game read it. Replaying it from the same start gives the same run.
#pragma once

#include "engine/host/HostCall.h"
#include "engine/input/InputState.h"
#include "engine/prefs/PrefValue.h"
#include "engine/runtime/WallClock.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// A stored setting written from outside the game; no value: deleted.
struct PrefChange {
    std::string key;
    std::optional<PrefValue> value;
    bool operator==(const PrefChange&) const = default;
};

// What came in from outside for one frame. Input, settings, calls and keys arrived before the
// frame ran (input queued while the frame before was running counts too); the messages were
// delivered at its start; the clock is what the game read from its start to the next one's.
struct FrameEvents {
    uint64_t frame = 0;  // 0 is the first frame
    std::vector<InputEvent> input;
    std::vector<HostMessage> messages;
    std::vector<PrefChange> prefs;
    std::vector<HostCall> calls;
    std::vector<std::string> hostKeys;  // keys the app keeps for itself ("f1": the host panel)
    std::optional<ClockReading> clock;

    bool empty() const {
        return input.empty() && messages.empty() && prefs.empty() && calls.empty() &&
               hostKeys.empty() && !clock;
    }
};

struct Recording {
    static constexpr int kVersion = 1;

    uint64_t seed = 0;
    std::map<std::string, std::string> flags;  // the app's own: start scene, host, switches
    std::vector<std::pair<std::string, PrefValue>> prefs;  // every setting at the start
    std::optional<ClockReading> clock;                     // read before the first frame
    std::vector<float> dts;                                // one a frame: the frame count
    std::vector<FrameEvents> events;                       // frames with any, in order

    uint64_t frameCount() const { return dts.size(); }
};

}  // namespace engine
