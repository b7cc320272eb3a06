#include "games/snowball/NameScene.h"

void RegisterNameScene(engine::Engine& engine) { (void)engine; }
void BuildEnterName(engine::Scene& scene) { (void)scene; }
