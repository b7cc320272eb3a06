#include "shell/Scenes.h"

#include "shell/ShellArt.h"

void RegisterShellScenes(engine::Engine& engine) {
    RegisterShellArt();  // the pictures the scenes show, painted when first drawn
    engine.RegisterScene(std::string(kBootSceneName), BuildBoot);
    engine.RegisterScene("GameStart1", BuildGameStart1);
    engine.RegisterScene("GameStart2", BuildGameStart2);
}
