/*
 * Keeps every canvas in LiveList from construction to destruction, and stretches root canvases
 * over the screen when they are created, woken or enabled. A canvas with another canvas above it
 * keeps its own layout, because CoverScreen returns early for it.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/LiveList.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Canvas::Canvas() {
    LiveList<Canvas>::Add(this);
}

Canvas::~Canvas() {
    LiveList<Canvas>::Remove(this);
}

Canvas& Canvas::Create(Scene& scene, std::string name, int sortingOrder) {
    GameObject& object = scene.Create(std::move(name));
    RectTransform::Of(object);
    Canvas& canvas = object.AddComponent<Canvas>();
    canvas.sortingOrder = sortingOrder;
    canvas.CoverScreen();
    return canvas;
}

bool Canvas::isRootCanvas() const {
    for (const Transform* t = transform().parent(); t; t = t->parent())
        if (t->gameObject().GetComponent<Canvas>()) return false;
    return true;
}

void Canvas::Awake() {
    CoverScreen();
}

void Canvas::OnEnable() {
    CoverScreen();
}

void Canvas::CoverScreen() {
    if (!isRootCanvas()) return;
    RectTransform& rt = RectTransform::Of(gameObject());
    rt.setPivot({0.5f, 0.5f});
    // Anchors at opposite corners with a zero sizeDelta make the rect exactly as large as the area
    // it is anchored to.
    rt.SetAnchors({0, 0}, {1, 1});
    rt.setSizeDelta({0, 0});
    rt.setAnchoredPosition({0, 0});
    transform().setLocalRotation({1, 0, 0, 0});
    transform().setLocalScale({1, 1, 1});
}

}  // namespace engine
