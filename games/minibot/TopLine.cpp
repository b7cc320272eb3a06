#include "games/minibot/TopLine.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "games/minibot/ControlScript.h"
#include "games/minibot/Global.h"
#include "games/minibot/NamePostion.h"

#include <string>

void TopLine::Start() {
    text_ = GetComponent<engine::Text>();
}

void TopLine::Update() {
    Global* global = Global::instance.get();
    engine::Text* t = text_.get();
    if (!Global::gamestart || !global || !t) return;
    const auto& ranking = global->OurPlayers;
    if (static_cast<int>(ranking.size()) < place_) return;
    const engine::GameObject* entry = ranking[ranking.size() - static_cast<size_t>(place_)].get();
    // One eliminated in this frame is still there until the frame ends, its count already 0:
    // it is as gone as the destroyed ones, and the line keeps its text.
    const auto* control = entry ? entry->GetComponent<ControlScript>() : nullptr;
    if (!entry || (control && control->eliminated)) return;
    std::string line = std::to_string(place_) + " - " + std::to_string(Global::TrailOf(*entry)) +
                       " - " + NamePostion::NameOf(*entry);
    if (t->text() != line) t->setText(std::move(line));
}
