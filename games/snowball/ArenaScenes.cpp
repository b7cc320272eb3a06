#include "games/snowball/ArenaScenes.h"

void RegisterArenaScenes(engine::Engine& engine) { (void)engine; }
void BuildArena(engine::Scene& scene, int level) { (void)scene, (void)level; }
