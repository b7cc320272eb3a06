// The art registry: every picture of the app by name ("hub/button_knife", "ui/panel",
// "knife/apple"), painted in code on first use and kept. Games register their own painters
// when they register their scenes; the drawing backend asks for pictures by the names that
// sprites and images carry.
#pragma once

#include "engine/art/Picture.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::art {

using Painter = std::function<Picture()>;

// Registers (or replaces) the painter of a name. Painting happens on the first Get.
void Register(std::string name, Painter painter);
bool Has(std::string_view name);
// The picture of that name, painted on first use; nullptr (and one warning) for an unknown name.
// Once a thread has asked for a name, asking again for it while it is painted takes no lock
// (each thread remembers where the names it asked for are); the first ask, a picture being
// painted and a replaced painter go through the registry's lock.
const Picture* Get(std::string_view name);
std::vector<std::string> Names();

// Paints every registered picture that was never painted on worker threads, so that the frame
// that first shows a picture does not stall on painting it. The registry is safe to use from
// the main thread meanwhile: a Get of a picture being painted waits for it. Painters must not
// share mutable state with each other. Destroying the Prewarm lets each worker finish the
// picture in hand and joins them.
class Prewarm {
public:
    // `threads` workers (at least 1).
    explicit Prewarm(unsigned threads);
    ~Prewarm();
    Prewarm(const Prewarm&) = delete;
    Prewarm& operator=(const Prewarm&) = delete;

    // Every picture registered when it started has been painted (or has failed).
    bool done() const;
    void Wait();

private:
    struct Work;
    std::unique_ptr<Work> work_;
};

}  // namespace engine::art
