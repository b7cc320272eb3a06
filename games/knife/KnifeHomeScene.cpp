#include "games/knife/KnifeHomeScene.h"

void RegisterKnifeHome(engine::Engine& engine) { (void)engine; }
void BuildKnifeHome(engine::Scene& scene) { (void)scene; }
