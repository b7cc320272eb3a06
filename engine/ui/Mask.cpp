/*
 * Reads the clip rect from the object's RectTransform, adding one if missing.
 */
#include "engine/ui/Mask.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Rect Mask::ClipRect() const {
    return RectTransform::Of(gameObject()).ScreenRect();
}

}  // namespace engine
