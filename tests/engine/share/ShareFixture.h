// A runtime whose stand-in host saves shared pictures into a scratch folder (or, when asked,
// one that only records the call "share"), a red camera so
// a captured frame can be told from an empty picture, and a component that shares the screen
// from inside a frame, as a game's share button does.
#pragma once

#include "ShareTmp.h"
#include "engine/core/Component.h"
#include "engine/host/StandInHost.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/ShareScreen.h"

#include <gtest/gtest.h>

#include <vector>

using Methods = std::vector<std::string>;

struct ShareButton : engine::Component {
    bool pressed = false;
    void Update() override {
        if (!pressed) return;
        pressed = false;
        engine::ShareScreen("screenshot", "", "");
    }
};

class ShareTest : public ::testing::Test {
protected:
    static constexpr float kDt = 1.0f / 60;

    explicit ShareTest(bool withSheet = true)
        : runtime_(Options(withSheet)), pictures_(FreshShareDir(testName())) {
        if (auto* host = dynamic_cast<engine::StandInHost*>(&runtime_.host()))
            host->shareSheet().SetPicturesFolder(pictures_);
        engine::GameObject& cam = runtime_.engine().CreateObject("Main Camera");
        auto& camera = cam.AddComponent<engine::Camera>();
        camera.setOrthographic(true);
        camera.setBackgroundColor(engine::Color(1, 0, 0, 1));
        button_ = &cam.AddComponent<ShareButton>();
        runtime_.Frame(kDt);  // everything has started
        runtime_.TakeHostCalls();
    }

    static engine::RuntimeOptions Options(bool withSheet) {
        engine::RuntimeOptions o;
        if (withSheet)
            o.makeHost = [](engine::HostMessageQueue&) {
                return std::make_unique<engine::StandInHost>();
            };
        return o;
    }

    static std::string testName() {
        return ::testing::UnitTest::GetInstance()->current_test_info()->name();
    }

    std::vector<std::filesystem::path> Saved() const {
        std::vector<std::filesystem::path> out;
        for (auto& e : std::filesystem::directory_iterator(pictures_)) out.push_back(e.path());
        return out;
    }

    std::vector<std::string> TakeMethods() {
        std::vector<std::string> out;
        for (const engine::HostCall& c : runtime_.TakeHostCalls()) out.push_back(c.method);
        return out;
    }

    engine::Runtime runtime_;
    std::filesystem::path pictures_;
    ShareButton* button_ = nullptr;
};
