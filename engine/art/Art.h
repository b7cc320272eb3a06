// The art registry: every picture of the app by name ("hub/button_knife", "ui/panel",
// "knife/apple"), painted in code. Games register their painters when they register their
// scenes; the drawing backend asks for pictures by the names that sprites and images carry.
//
// Pictures are painted at the paint scale (the window's, so a 540 × 960 window gets a quarter
// of the canvas's pixels) and kept in a cache bounded by bytes: past its limit the pictures
// asked for least recently go first, except those kept for the scene on screen. A dropped
// picture is painted again when it is next needed. PaintAhead paints on worker threads, so a
// scene's pictures are ready before its first frame.
#pragma once

#include "engine/art/Picture.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine::art {

using Painter = std::function<Picture()>;
// A painted picture. The registry may drop or repaint its own at any time; a holder keeps these
// pixels alive.
using PictureRef = std::shared_ptr<const Picture>;

// Registers (or replaces) the painter of a name. Nothing is painted until asked for.
void Register(std::string name, Painter painter);
bool Has(std::string_view name);
std::vector<std::string> Names();

// The picture of that name as the cache holds it (at the paint scale, or at the scale it was
// painted at before the scale changed); when it holds none, painted now on this thread. A
// picture being painted elsewhere is waited for. nullptr (and one warning) for an unknown name
// or a painter that failed.
PictureRef Get(std::string_view name);

// What the cache holds for a name, painting nothing: for a backend that keeps copies of its
// own and must know when one is out of date.
struct Held {
    bool known = false;    // registered
    bool failed = false;   // its painter threw
    uint32_t painter = 0;  // changes whenever the name's painter is replaced
    PictureRef picture;    // null: never painted, dropped from the cache, or failed
    bool current = false;  // picture painted at the paint scale
};
Held Peek(std::string_view name);
// Moves with every change a Peek could see (a paint, a drop, a replacement, a new scale): a
// backend whose copies were current when this last read the same need not look again.
uint64_t Changes();

// Pixels per canvas pixel to paint at, (0, 1]; anything else paints at 1. Pictures painted at
// another scale stay usable until something paints them again (PaintAhead does).
void SetPaintScale(float scale);
float PaintScale();

// The cache's bound. The default holds the pictures of two or three scenes at 540 × 960 (a
// scene's come to 5–12 MB there), so going back to the scene before paints nothing.
inline constexpr size_t kCacheLimit = size_t{24} << 20;
struct CacheStats {
    size_t bytes = 0;     // pixels held
    size_t pictures = 0;  // pictures held
    size_t limit = kCacheLimit;
    uint64_t paints = 0;  // since the start
    uint64_t drops = 0;   // pictures dropped to stay under the limit
};
void SetCacheLimit(size_t bytes);
CacheStats Cache();
// The pictures the cache never drops to make room (the scene on screen, which may show any of
// them any frame), instead of those kept before. Kept pictures may take the cache past its
// limit.
void Keep(std::span<const std::string> names);

// A batch of pictures being painted on the workers.
class PaintJob {
public:
    PaintJob();
    bool done() const;
    void Wait() const;
    size_t count() const;  // pictures the job paints

    struct State;

private:
    explicit PaintJob(std::shared_ptr<State> state);
    friend PaintJob PaintAhead(std::span<const std::string> names);
    std::shared_ptr<State> state_;
};

// Paints on worker threads every one of `names` that the cache does not hold at the paint scale
// (unknown and failed names are skipped, a name given twice is painted once). The workers are
// started with the first job: as many as the cores the frame loop leaves, at most four, all
// within the canvases' memory limit (CanvasMemory.h). The registry may be used from any thread
// meanwhile: a Get of a picture being painted waits for it. Painters must not share mutable
// state, nor ask the registry for other pictures.
PaintJob PaintAhead(std::span<const std::string> names);

}  // namespace engine::art
