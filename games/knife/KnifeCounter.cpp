/*
 * Rebuilds the icon column for a level and recolours it as knives are spent. setUpCounter must run
 * before setHitedKnife, which only touches the icons in iconList.
 */
#include "games/knife/KnifeCounter.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"

void KnifeCounter::Awake() {
    if (!intance) intance = this;
}

void KnifeCounter::setUpCounter(int totalKnife) {
    for (const engine::Ref<engine::Image>& icon : iconList)
        if (engine::Image* i = icon.get()) engine::Destroy(i->gameObject());
    // Emptied before the template check, so a missing template leaves no stale entries.
    iconList.clear();
    if (!knifeIcon) {
        engine::log::Warn("knife counter: no icon template; no icons shown");
        return;
    }
    // Icons stack upwards from here: with a spacing of 64 the third stands 128 higher.
    const engine::Vector3 base = transform().position();
    for (int i = 0; i < totalKnife; ++i) {
        engine::GameObject& icon = engine::Instantiate(knifeIcon, &transform());
        icon.transform().setPosition(base +
                                     engine::Vector3(0, iconSpacing * static_cast<float>(i), 0));
        if (auto* image = icon.GetComponent<engine::Image>()) {
            image->color = activeColor;
            iconList.emplace_back(image);
        }
    }
}

// With five icons and val 2, icons 0 and 1 turn grey, the lowest ones first.
void KnifeCounter::setHitedKnife(int val) {
    for (size_t i = 0; i < iconList.size(); ++i)
        if (engine::Image* icon = iconList[i].get())
            icon->color = static_cast<int>(i) < val ? deactiveColor : activeColor;
}
