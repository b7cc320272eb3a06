#include "shell/Scenes.h"

void RegisterShellScenes(engine::Engine& engine) {
    engine.RegisterScene(std::string(kBootSceneName), BuildBoot);
    engine.RegisterScene("GameStart1", BuildGameStart1);
    engine.RegisterScene("GameStart2", BuildGameStart2);
}
