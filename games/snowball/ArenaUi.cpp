// The level scenes' interface around the round: the head-up display at the top, a floating
// name label over every character, and the win and lose panels (inactive until the round shows
// one). Art: "snowball/ui/..." (PanelArt.cpp).
#include "games/snowball/ArenaUi.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "games/snowball/BGMusic.h"
#include "games/snowball/KGenerateNameForTopBoth.h"
#include "games/snowball/KTrackSceneObject.h"
#include "games/snowball/LoseGameUI.h"
#include "games/snowball/PlayerNameTexting.h"
#include "games/snowball/WinGameUI.h"
#include "games/snowball/killsDisplaying.h"
#include "games/snowball/revive.h"
#include "shell/Palette.h"
#include "shell/SceneKit.h"

#include <string>

namespace {

constexpr UiBox kLabelBox{{540, 960}, {280, 72}};  // moved over its anchor every frame
// The head-up display's two plaques; the name tags keep off them.
constexpr UiBox kLevelRibbon{{540, 1812}, {420, 130}};
constexpr UiBox kCounterCard{{250, 1640}, {440, 200}};

// The level ribbon and the three counters at the top, clear of the joystick at the bottom.
void BuildHud(engine::Scene& scene) {
    // The canvas orders stack the interface: labels take 0, this display 1 and the panels 10, so a
    // panel's dimming covers both of the others.
    engine::GameObject& hud = engine::Canvas::Create(scene, "HUD", 1).gameObject();
    auto& display = hud.AddComponent<killsDisplaying>();
    MakeDecor(hud, "LevelRibbon", kLevelRibbon, "snowball/ui/hud_level");
    display.LevelText = &MakeText(hud, "LevelText", {{540, 1820}, {380, 100}}, "",
                                  textsize::kHeading, palette::kDeepSea);
    // For show only, so it must not take presses.
    MakeSliced(hud, "Counters", kCounterCard, "snowball/ui/hud_card").raycastTarget = false;
    // The counters' texts start with spaces of their own: right-aligned, they line up on the
    // numbers.
    const auto counter = [&hud](const char* name, float y) {
        // Rows 60 apart and 56 high leave 4 pixels between them; the outer two, at 1700 and 1580,
        // reach 1728 and 1552, inside the card's 1740 to 1540.
        return &MakeText(hud, name, {{240, y}, {380, 56}}, "", textsize::kCaption + 2,
                         palette::kCream, engine::TextAnchor::MiddleRight);
    };
    display.AllKillsText = counter("AllKillsText", 1700);
    display.PlayerKillsText = counter("PlayerKillsText", 1640);
    display.ReviveText = counter("ReviveText", 1580);
}

// Makes one tag with its text and ties it to an anchor. The text stays empty here: the caller adds
// the naming component, which differs between bots and the player.
engine::GameObject& Label(engine::GameObject& canvas, std::string name, const char* sprite,
                          engine::Color color, engine::GameObject& anchor) {
    engine::GameObject& label = MakeDecor(canvas, std::move(name), kLabelBox, sprite).gameObject();
    // A child's box is in canvas pixels like its parent's, not relative to it, so the same box
    // lays the text exactly over the tag.
    engine::Text& text = MakeText(label, "Text", kLabelBox, "", textsize::kCaption, color);
    text.richText = false;  // a name is shown as typed: "<size=...>" is not markup here
    text.bestFit = true;    // a long nickname shrinks into its tag, never below the readable size
    text.bestFitMinSize = 32;
    text.bestFitMaxSize = textsize::kCaption;
    auto& tracker = label.AddComponent<KTrackSceneObject>();
    tracker.TrackedObject = &anchor;
    tracker.Size = kLabelBox.size;
    // Each plaque goes in with the same centre and size that place it on the display, so moving a
    // plaque also moves the area the tags avoid.
    for (const UiBox& plaque : {kLevelRibbon, kCounterCard})
        tracker.KeepClearOf.push_back({plaque.centre, plaque.size});
    return label;
}

void BuildLabels(engine::Scene& scene, engine::GameObject& playerAnchor,
                 const std::vector<engine::Ref<engine::GameObject>>& botAnchors) {
    engine::GameObject& canvas = engine::Canvas::Create(scene, "NameLabels", 0).gameObject();
    // Loaded once before the loop and handed to each bot's label, instead of once per bot.
    const KGenerateNameForTopBoth::Names names = KGenerateNameForTopBoth::LoadNames();
    int n = 0;
    for (const engine::Ref<engine::GameObject>& anchor : botAnchors) {
        std::string name = "BotName";
        // Counts before the anchor is checked, so the numbers keep to the bots' order: with the
        // second anchor gone the labels are BotName1, BotName3 and so on.
        name += std::to_string(++n);
        if (engine::GameObject* a = anchor.get())
            Label(canvas, std::move(name), "snowball/ui/name_tag_bot", palette::kCream, *a)
                .AddComponent<KGenerateNameForTopBoth>()
                .names = names;
    }
    // The player's label comes last, so it lies over the bots' in a crowd.
    Label(canvas, "PlayerName", "snowball/ui/name_tag_player", palette::kBrown, playerAnchor)
        .AddComponent<PlayerNameTexting>();
}

// Builds the dimmed full-screen panel from top to bottom: the titles, one row for the player,
// kBotRows rows for bots, then the two buttons. The rows' name and kill texts are left empty, and
// WinGameUI gets pointers to them.
engine::GameObject& WinPanel(engine::GameObject& canvas) {
    engine::GameObject& root =
        MakeImage(canvas, "WinGameUI", kFullScreen, "ui/dim", palette::kShade).gameObject();
    root.AddComponent<engine::FadeGroup>();
    auto& win = root.AddComponent<WinGameUI>();
    MakeDecor(root, "Panel", {{540, 990}, {920, 1400}}, "snowball/ui/panel_win");
    MakeText(root, "Title", {{540, 1606}, {600, 100}}, "胜利！", textsize::kHeading,
             palette::kDeepSea);
    MakeText(root, "Subtitle", {{540, 1482}, {700, 60}}, "本关击败排行", textsize::kBody,
             palette::kCream);
    for (int row = 0; row < 1 + WinGameUI::kBotRows; ++row) {
        // Row centres step down by 150 from 1360, so cards 130 high leave gaps of 20. A fifth row
        // sits at 760 and ends at 695, above the revive button's top at 607; a sixth, at 610,
        // would overlap it.
        const float y = 1360.0f - static_cast<float>(row) * 150.0f;
        std::string rowName = "Row";
        rowName += std::to_string(row + 1);
        engine::GameObject& card =
            MakeDecor(root, rowName, {{540, y}, {780, 130}},
                      row == 0 ? "snowball/ui/panel_row_player" : "snowball/ui/panel_row")
                .gameObject();
        // The place is part of the sprite's name, so another row needs another picture: row 0 asks
        // for panel_rank1.
        std::string badge = "snowball/ui/panel_rank";
        badge += std::to_string(row + 1);
        engine::GameObject& rank =
            MakeDecor(card, "Rank", {{215, y}, {96, 96}}, badge).gameObject();
        MakeText(rank, "Place", {{215, y + 2}, {96, 96}}, std::to_string(row + 1), textsize::kBody,
                 row < 3 ? palette::kBrown : palette::kDeepSea);
        const engine::Color ink = row == 0 ? palette::kBrown : palette::kCream;
        auto& name = MakeText(card, "Name", {{480, y}, {360, 80}}, "", textsize::kBody, ink,
                              engine::TextAnchor::MiddleLeft);
        name.richText = false;
        auto& kills = MakeText(card, "Kills", {{790, y}, {200, 80}}, "", textsize::kBody, ink,
                               engine::TextAnchor::MiddleRight);
        if (row == 0) {
            win.PlayerName = &name;
            win.PlayerKills = &kills;
        } else {
            // Row 0 is the player's, so bots are shifted by one: row 1 goes to slot 0 and the last
            // row to slot kBotRows - 1, which both arrays must hold.
            win.BotNames[static_cast<size_t>(row - 1)] = &name;
            win.BotKills[static_cast<size_t>(row - 1)] = &kills;
        }
    }
    win.ReviveButton = &MakeReviveButton(root, {{540, 545}, {600, 124}});
    MakeButton(root, "Back", "Back", {{540, 400}, {600, 136}}, GreenButton(), "下一关",
               Bind(win, &WinGameUI::Back));
    root.SetActive(false);
    return root;
}

// Laid out like the win panel but without rows. The three texts between the title and the button
// start empty and are reached through LoseGameUI's pointers, so that component is added before
// they are made.
engine::GameObject& LosePanel(engine::GameObject& canvas) {
    engine::GameObject& root =
        MakeImage(canvas, "lose", kFullScreen, "ui/dim", palette::kShade).gameObject();
    root.AddComponent<engine::FadeGroup>();
    auto& lose = root.AddComponent<LoseGameUI>();
    MakeDecor(root, "Panel", {{540, 1000}, {860, 1060}}, "snowball/ui/panel_lose");
    MakeText(root, "Title", {{540, 1446}, {600, 100}}, "被淘汰了", textsize::kHeading,
             palette::kCream);
    lose.RankText = &MakeText(root, "RankText", {{540, 1290}, {700, 150}}, "", textsize::kHero + 24,
                              palette::kGold);
    lose.ByKillText = &MakeText(root, "ByKillText", {{540, 1060}, {760, 80}}, "", textsize::kBody,
                                palette::kBrown);
    lose.ByKillText->richText = false;
    lose.KillsText =
        &MakeText(root, "KillsText", {{540, 900}, {760, 80}}, "", textsize::kBody, palette::kBrown);
    MakeButton(root, "Back", "Back", {{540, 620}, {560, 136}}, GoldButton(), "返回",
               Bind(lose, &LoseGameUI::Back));
    root.SetActive(false);
    return root;
}

}  // namespace

// Returns the two panels, both inactive, for the caller to hand to whatever ends the round. The
// anchors must already exist, as each label is tied to one here; an empty bot list leaves just the
// player's label.
ArenaUi BuildArenaUi(engine::Scene& scene, engine::GameObject& playerAnchor,
                     const std::vector<engine::Ref<engine::GameObject>>& botAnchors) {
    // The music goes on from the name screen; a level opened on its own starts it.
    scene.Create("BGMusic").AddComponent<BGMusic>();
    BuildHud(scene);
    BuildLabels(scene, playerAnchor, botAnchors);
    engine::GameObject& panels = engine::Canvas::Create(scene, "Panels", 10).gameObject();
    ArenaUi ui;
    ui.winPanel = &WinPanel(panels);
    ui.losePanel = &LosePanel(panels);
    return ui;
}
