// RectTransform: the rectangle of a UI element, laid out against its parent's rectangle with
// anchors (normalised points of the parent rect), a pivot (normalised point of its own rect), a
// size delta and an anchored position. The Transform stays the truth for the position:
// anchoredPosition is read from and written to localPosition, so the two never disagree, and the
// Transform's world position is the screen pixel of the pivot.
//
// An element whose parent has no RectTransform (a root, or a child of a plain object) is laid out
// against the whole screen; that parent's rotation and scale are not taken into account.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Rect.h"

namespace engine {

class RectTransform final : public Component {
public:
    enum class Axis { Horizontal, Vertical };

    // The object's RectTransform, added if it has none.
    static RectTransform& Of(GameObject& object);

    // Changing anchors, pivot or size keeps the anchored position (of this element and of the
    // elements laid out inside it), as layouts written against anchors expect.
    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    void setAnchorMin(Vector2 normalised);
    void setAnchorMax(Vector2 normalised);
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 pivot() const { return pivot_; }  // (0, 0) bottom-left .. (1, 1) top-right
    void setPivot(Vector2 normalised);
    // Pixels added to the anchors' span: the size itself when both anchors are one point.
    Vector2 sizeDelta() const { return sizeDelta_; }
    void setSizeDelta(Vector2 pixels);
    // Pixels from the anchor reference point to the pivot, in the parent's space.
    Vector2 anchoredPosition() const;
    void setAnchoredPosition(Vector2 pixels);
    // Sets the size along one axis (pixels) whatever the anchors span.
    void SetSizeWithCurrentAnchors(Axis axis, float pixels);

    Vector2 size() const;  // pixels, before scaling
    // This element's rect in its own space: the pivot at (0, 0).
    Rect rect() const;
    // The rect this element is laid out against, in the parent's space.
    Rect ParentRect() const;
    // The rect on the screen, after the Transform's world position and lossy scale (a pulse
    // that scales a button grows its hit area), before any turn: an element turned about z is
    // this rect turned by ScreenAngle() round its pivot.
    Rect ScreenRect() const;
    // The element's turn about z on the screen, degrees counter-clockwise (0 when upright).
    float ScreenAngle() const;
    // The pivot on the screen: the point it turns round.
    Vector2 ScreenPivot() const;
    // Whether a screen point lies on the element as it is turned.
    bool ContainsScreenPoint(Vector2 screen) const;

private:
    // Where anchoredPosition (0, 0) puts the pivot, in the parent's space.
    Vector2 AnchorReference() const;
    void SetLocalXY(Vector2 xy);
    // Runs a change of shape while every element anchored inside keeps its anchored position.
    template <class Change>
    void Reshape(Change&& change);
    bool Finite(Vector2 v, const char* what) const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100, 100};
};

}  // namespace engine
