/*
 * Builds a row of character copies around centerPoint and lets the pointer drag it. Start lays out
 * the row. Update then turns drags into Slide calls, picks the nearest cube on release and starts
 * SnapToCenter, and ends each pass with Place and UpdateButtons. Slide changes only x, while Place
 * derives size and depth from x, so Place has to follow any movement. currentCharacter is shared
 * by the routines, the buttons and the select and unlock actions. lastCurrentCharacter tells
 * UpdateButtons whether the choice has changed.
 */
#include "games/tumblor/CharacterScroller.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "games/tumblor/Character.h"
#include "games/tumblor/CharacterManager.h"
#include "games/tumblor/CoinManager.h"
#include "games/tumblor/SoundManager.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Tumblor {

namespace {

// Works through the whole tree by recursion, so nested parts of a copy end up on the same layer as
// its root.
void SetLayerDown(engine::GameObject& o, int layer) {
    o.setLayer(layer);
    for (engine::Transform* child : o.transform().children())
        SetLayerDown(child->gameObject(), layer);
}

void PlayTick() {
    if (SoundManager* sound = SoundManager::Instance.get()) sound->PlaySound(sound->tick);
}

}  // namespace

void CharacterScroller::Awake() {
    Instance = engine::Ref<CharacterScroller>(*this);
}

void CharacterScroller::Start() {
    CharacterManager* manager = CharacterManager::Instance.get();
    if (!manager || manager->characters.empty()) return;
    const int i0 = manager->ClampedIndex();
    // Overwrites the local point with its world position. The rest of the class compares it with
    // world positions, and a second conversion would shift the centre.
    centerPoint = transform().TransformPoint(centerPoint);
    const int layer = engine::Layers::NameToLayer("CharacterSelectionUI");
    for (size_t i = 0; i < manager->characters.size(); ++i) {
        engine::GameObject& copy = engine::Instantiate(manager->characters[i], &transform());
        // Offsets count from the saved character, so that one starts in the centre. With i0 = 2
        // and a spacing of 2.2, copy 0 stands 4.4 to the left and copy 3 stands 2.2 to the right.
        copy.transform().setPosition(
            centerPoint +
            engine::Vector3{(static_cast<float>(i) - static_cast<float>(i0)) * characterSpace, 0,
                            0});
        copy.transform().setLocalScale(engine::Vector3(originalScale));
        if (layer >= 0) SetLayerDown(copy, layer);
        Character* record = copy.GetComponent<Character>();
        // A copy without a Character stays in the scene but not in the list, so the list can be
        // shorter than manager->characters. The index below is capped for that reason.
        if (!record) continue;
        // Numbered from 1 by position in the manager's list, so skipped copies leave gaps.
        // SelectCharacter stores this number.
        record->characterSequenceNumber = static_cast<int>(i) + 1;
        listCharacter.emplace_back(*record);
    }
    if (listCharacter.empty()) return;
    currentCharacter = listCharacter[static_cast<size_t>(
        std::min<int>(i0, static_cast<int>(listCharacter.size()) - 1))];
    // A null last choice makes the first UpdateButtons set the buttons instead of returning early.
    lastCurrentCharacter = nullptr;
    Place();
    rotation_ = StartRoutine(Sway());
    isCurrentCharacterRotating = true;
}

// Works out size and depth afresh from each cube's distance to the centre, so it can run at any
// time without drifting. With the defaults, a cube 0.55 away gets f = 0.5, a scale of 1.6 * 1.05 =
// 1.68 and comes 0.25 forward. From 1.1 on it rests at 1.6 * 0.75 = 1.2. The window is half the
// spacing, so two neighbours are never enlarged together.
void CharacterScroller::Place() {
    for (auto& ref : listCharacter) {
        Character* cube = ref.get();
        if (!cube) continue;
        engine::Transform& t = cube->transform();
        engine::Vector3 p = t.position();
        const float d = std::abs(p.x - centerPoint.x);
        float scale = minScale;
        float forward = 0;
        if (d < characterSpace * 0.5f) {
            const float f = 1 - d / (characterSpace * 0.5f);
            scale = engine::math::Lerp(minScale, maxScale, f);
            forward = f * moveForwardAmount;
        }
        t.setLocalScale(engine::Vector3(originalScale * scale));
        p.z = centerPoint.z - forward;
        t.setPosition(p);
    }
}

void CharacterScroller::Slide(float dx) {
    // Never past the ends: the first cube stops at the centre from the right, the last from the
    // left.
    if (listCharacter.empty()) return;
    const Character* first = listCharacter.front().get();
    const Character* last = listCharacter.back().get();
    if (!first || !last) return;
    const float firstX = first->transform().position().x - centerPoint.x;
    const float lastX = last->transform().position().x - centerPoint.x;
    // Relies on the list running from left to right, which keeps the lower bound at or below the
    // upper one. With three cubes at -2.2, 0 and 2.2 from the centre, dx may run from -2.2 to 2.2.
    // All cubes get the same shift, so the spacing holds.
    dx = std::clamp(dx, -lastX, -firstX);
    for (auto& ref : listCharacter)
        if (Character* cube = ref.get())
            cube->transform().Translate({dx, 0, 0}, engine::Space::World);
}

void CharacterScroller::Update() {
    if (listCharacter.empty()) return;
    const engine::Vector3 mouse = engine::Input::mousePosition();
    const double now = engine::Time::realtimeSinceStartup();
    if (engine::Input::GetMouseButtonDown(0)) {
        startPos_ = {mouse.x, mouse.y};
        startTime_ = now;
        hasMoved = false;
        pressed_ = true;
    } else if (pressed_ && engine::Input::GetMouseButton(0)) {
        endPos_ = {mouse.x, mouse.y};
        endTime_ = now;
        // Positive when the pointer has moved left, which is why Slide gets a negative shift for
        // it below.
        const float dx = startPos_.x - endPos_.x;
        const double interval = endTime_ - startTime_;
        // Two samples at one moment (a frame of no time) give no speed: wait for the next one.
        if (std::abs(dx) >= swipeThresholdX && interval > 0) {
            // Stays set until the next press, so the release can tell a drag from a tap. A tap
            // neither changes the choice nor starts a snap.
            hasMoved = true;
            // The sway has to stop first, or it would keep setting the angle that ResetRotation is
            // bringing back to 0.
            if (isCurrentCharacterRotating) {
                StopRoutine(rotation_);
                isCurrentCharacterRotating = false;
                if (Character* c = currentCharacter.get()) StartRoutine(ResetRotation(*c));
            }
            // A drag takes over from a snap still under way; otherwise both would move the row.
            StopRoutine(snap_);
            // The drag's speed moves the row, not its distance. At 1000 pixels a second this gives
            // 1000 / 10 * 0.12 = 12 units a second, or 0.24 units in a frame of 0.02 s.
            const float speed =
                static_cast<float>(std::abs(dx) / interval) / 10 * scrollSpeedFactor;
            Slide((dx >= 0 ? -1.0f : 1.0f) * speed * engine::Time::unscaledDeltaTime());
            // The start sample moves up only after a counted step, so a slow drag adds up over
            // several frames until it reaches the threshold.
            startPos_ = endPos_;
            startTime_ = endTime_;
        }
    }
    // Tested apart from the press above, so a press and release within one frame still clears
    // pressed_.
    if (pressed_ && engine::Input::GetMouseButtonUp(0)) {
        pressed_ = false;
        if (hasMoved) {
            // Remembers the old choice before the search, so UpdateButtons refreshes the buttons
            // only if another cube wins.
            lastCurrentCharacter = currentCharacter;
            float best = 1e9f;
            for (auto& ref : listCharacter)
                if (Character* cube = ref.get()) {
                    const float d = std::abs(cube->transform().position().x - centerPoint.x);
                    // The strict comparison gives a tie to the cube further left.
                    if (d < best) {
                        best = d;
                        currentCharacter = ref;
                    }
                }
            StopRoutine(snap_);
            snap_ = StartRoutine(SnapToCenter());
        }
    }
    Place();
    UpdateButtons();
}

void CharacterScroller::UpdateButtons() {
    Character* cube = currentCharacter.get();
    CoinManager* coins = CoinManager::Instance.get();
    const int balance = coins ? coins->Coins() : 0;
    if (totalCoins) totalCoins->setText(std::to_string(balance));
    if (!cube) return;
    if (priceText) {
        priceText->gameObject().SetActive(!cube->isFree);
        priceText->setText(std::to_string(cube->price));
    }
    if (engine::GameObject* o = priceImg.get()) o->SetActive(!cube->isFree);
    // The buttons are decided once per choice, while the balance and price texts are refreshed on
    // every call. Without a select button this shortcut is not taken.
    if (currentCharacter == lastCurrentCharacter && selectButon) return;
    const bool owned = cube->IsUnlocked();
    if (engine::GameObject* o = selectButon.get()) o->SetActive(owned);
    // The three conditions exclude each other. At a price of 50, a locked cube shows the unlock
    // button with 50 coins and the lock button with 49.
    if (engine::GameObject* o = unlockButton.get()) o->SetActive(!owned && balance >= cube->price);
    if (engine::GameObject* o = lockButton.get()) o->SetActive(!owned && balance < cube->price);
    lastCurrentCharacter = currentCharacter;
}

// Moves the whole row at a constant speed until the chosen cube is centred. The speed is fixed
// from the first distance, so 1 unit at a snapTime of 0.25 runs at 4 units a second. Unscaled time
// keeps it moving when the time scale is 0.
engine::Routine CharacterScroller::SnapToCenter() {
    PlayTick();
    Character* cube = currentCharacter.get();
    if (!cube) co_return;
    const float distance = centerPoint.x - cube->transform().position().x;
    // The floor of a millisecond avoids dividing by a snapTime of 0.
    const float speed = std::abs(distance) / std::max(snapTime, 1e-3f);
    while (true) {
        cube = currentCharacter.get();
        if (!cube) co_return;
        const float left = centerPoint.x - cube->transform().position().x;
        if (std::abs(left) < 1e-4f) break;
        // Capped at the distance left, so the last step lands on the centre instead of swinging
        // past it.
        const float step = std::min(std::abs(left), speed * engine::Time::unscaledDeltaTime());
        Slide(left > 0 ? step : -step);
        co_await engine::NextFrame{};
    }
    if (!isCurrentCharacterRotating || currentCharacter != lastCurrentCharacter) {
        StopRoutine(rotation_);
        rotation_ = StartRoutine(Sway());
        isCurrentCharacterRotating = true;
    }
}

// Has no end of its own, so whoever starts it must keep the handle to stop it. A rotateSpeed of 40
// gives 160 degrees of phase a second: a swing of 12 degrees either way every 2.25 s. It reads
// currentCharacter each frame and so follows a new choice.
engine::Routine CharacterScroller::Sway() {
    float t = 0;
    while (true) {
        if (Character* cube = currentCharacter.get())
            cube->transform().setLocalEulerAngles(
                {0, 0, 12 * std::sin(engine::math::kDeg2Rad * rotateSpeed * 4 * t)});
        t += engine::Time::unscaledDeltaTime();
        co_await engine::NextFrame{};
    }
}

// Straightens the cube it was given, even after another one becomes current. The Ref ends the loop
// if that cube is destroyed in the meantime.
engine::Routine CharacterScroller::ResetRotation(Character& cube) {
    engine::Ref<Character> ref(cube);
    while (Character* c = ref.get()) {
        const float z = c->transform().localEulerAngles().z;
        // The shortest signed turn to 0: an angle of 350 gives +10, not -350. At 180 degrees a
        // second and a frame of 0.02 s, a tilt of 12 goes to 8.4, and the clamp prevents
        // overshooting.
        const float delta = engine::math::DeltaAngle(z, 0);
        if (std::abs(delta) < 0.5f) {
            c->transform().setLocalEulerAngles({0, 0, 0});
            co_return;
        }
        const float step = resetRotateSpeed * engine::Time::unscaledDeltaTime();
        c->transform().setLocalEulerAngles({0, 0, z + std::clamp(delta, -step, step)});
        co_await engine::NextFrame{};
    }
}

void CharacterScroller::SelectCharacter() {
    if (Character* cube = currentCharacter.get()) {
        if (!cube->IsUnlocked()) return;
        CharacterManager::CurrentCharacterIndex(cube->characterSequenceNumber);
        // Raised after the index is stored, so listeners can already read the new choice.
        ChangeCharacter.Invoke();
    }
}

void CharacterScroller::UnlockCharacter() {
    Character* cube = currentCharacter.get();
    if (!cube || !cube->Unlock()) return;
    // Switched by hand, because UpdateButtons skips the buttons while the same cube stays current.
    if (engine::GameObject* o = unlockButton.get()) o->SetActive(false);
    if (engine::GameObject* o = selectButon.get()) o->SetActive(true);
    if (SoundManager* sound = SoundManager::Instance.get()) sound->PlaySound(sound->unlock);
}

}  // namespace Tumblor
