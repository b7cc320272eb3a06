// FontMeasurer: the TextMeasurer that asks the open font (TTF_SizeUTF8), installed by the
// drawer so the UI's preferred sizes and best fit match what is drawn.
#pragma once

#include "engine/sdl/draw/FontLibrary.h"
#include "engine/ui/TextMeasurer.h"

#include <memory>
#include <string>

namespace engine::draw {

class FontMeasurer final : public TextMeasurer {
public:
    explicit FontMeasurer(std::shared_ptr<FontLibrary> fonts) : fonts_(std::move(fonts)) {}

    float LineWidth(std::string_view utf8, float fontSize) const override;
    float LineHeight(float fontSize) const override;

private:
    TTF_Font* FontAt(float fontSize) const;

    std::shared_ptr<FontLibrary> fonts_;
    EstimatedTextMeasurer estimate_;  // answers while the font is missing
    mutable std::string line_;        // SDL_ttf wants a terminated string; reused
};

}  // namespace engine::draw
