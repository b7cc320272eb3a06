// CharacterScroller: the carousel of cubes in the character selection. The cubes stand in a
// line; a swipe slides them, letting go snaps the nearest to the centre, and the buttons below
// offer to use, buy or (too few coins) not yet buy the one in the middle.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <vector>

namespace engine {
class Camera;
class GameObject;
class Text;
}  // namespace engine

namespace Tumblor {

class Character;

class CharacterScroller : public engine::Component {
public:
    static inline engine::Ref<CharacterScroller> Instance;
    static inline engine::Event<> ChangeCharacter;

    engine::Ref<engine::Camera> characterScrollerCamera;
    float minScale = 0.75f;
    float maxScale = 1.35f;
    float characterSpace = 2.2f;     // world units between neighbours
    float moveForwardAmount = 0.5f;  // toward the camera, so the middle cube is drawn on top
    float swipeThresholdX = 6;       // screen pixels
    float swipeThresholdY = 6;
    float rotateSpeed = 40;  // degrees a second of the middle cube's sway
    float snapTime = 0.25f;
    float resetRotateSpeed = 180;
    float scrollSpeedFactor = 0.12f;
    engine::Vector3 centerPoint{0};  // local, turned into world at start
    float originalScale = 1.6f;

    engine::Ref<engine::Text> totalCoins, priceText;
    engine::Ref<engine::GameObject> priceImg, selectButon, unlockButton, lockButton;

    std::vector<engine::Ref<Character>> listCharacter;
    engine::Ref<Character> currentCharacter;
    engine::Ref<Character> lastCurrentCharacter;
    bool isCurrentCharacterRotating = false;
    bool hasMoved = false;

    void Awake() override;
    void Start() override;
    void Update() override;

    void SelectCharacter();
    void UnlockCharacter();

private:
    void Place();
    void Slide(float dx);
    void UpdateButtons();
    engine::Routine SnapToCenter();
    engine::Routine Sway();
    engine::Routine ResetRotation(Character& cube);

    engine::Vector2 startPos_{0}, endPos_{0};
    double startTime_ = 0, endTime_ = 0;
    bool pressed_ = false;
    engine::RoutineHandle rotation_;
    engine::RoutineHandle snap_;
};

}  // namespace Tumblor
