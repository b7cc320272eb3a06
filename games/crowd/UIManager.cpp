/*
 * Switches panels and, at either end of a round, calls the host for the advert, shows the end
 * panel and has it fill itself.
 */
#include "games/crowd/UIManager.h"

#include "engine/host/Host.h"
#include "games/crowd/KilledBy.h"
#include "games/crowd/TimeOut.h"

void UIManager::Show(const engine::Ref<engine::GameObject>& panel) {
    for (const auto& p : {menuPanel, ingamePanel, timeOutPanel, killedByPanel})
        if (engine::GameObject* o = p.get()) o->SetActive(p == panel);
}

void UIManager::TimeOut() {
    engine::Host::Call("show_Inter_Ad");
    Show(timeOutPanel);
    // The leading :: is needed because inside this class TimeOut names the method.
    if (::TimeOut* panel = timeOut.get()) panel->TimeOutPanelActivate();
}

void UIManager::KilledBy() {
    engine::Host::Call("show_Inter_Ad");
    Show(killedByPanel);
    if (::KilledBy* panel = killedBy.get()) panel->KilledByMethod();
}
