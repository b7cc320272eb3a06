#include "games/knife/KnifeRoundScene.h"

void RegisterKnifeRound(engine::Engine& engine) { (void)engine; }
void BuildKnifeRound(engine::Scene& scene) { (void)scene; }
