// A component that writes every hook it receives into a shared log, for order tests.
#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <string>
#include <vector>

// Lines stay in the order the hooks ran. Recorders hold this log by reference, so a test declares
// it before the Engine and it is destroyed after it.
struct HookLog {
    std::vector<std::string> lines;
    void Add(std::string s) { lines.push_back(std::move(s)); }
    bool Has(const std::string& s) const {
        return std::find(lines.begin(), lines.end(), s) != lines.end();
    }
    // Gives lines.size() when the line is absent, so a missing line compares as later than any
    // that is present.
    size_t IndexOf(const std::string& s) const {
        return static_cast<size_t>(std::find(lines.begin(), lines.end(), s) - lines.begin());
    }
};

class Recorder : public engine::Component {
public:
    Recorder(HookLog& log, std::string label, int order = 0)
        : log_(log), label_(std::move(label)), order_(order) {}
    void Awake() override { log_.Add(label_ + ".Awake"); }
    void OnEnable() override { log_.Add(label_ + ".OnEnable"); }
    void Start() override { log_.Add(label_ + ".Start"); }
    void Update() override { log_.Add(label_ + ".Update"); }
    void FixedUpdate() override { log_.Add(label_ + ".FixedUpdate"); }
    void LateUpdate() override { log_.Add(label_ + ".LateUpdate"); }
    void OnDisable() override { log_.Add(label_ + ".OnDisable"); }
    void OnDestroy() override { log_.Add(label_ + ".OnDestroy"); }
    // Lower values run earlier within a phase: a component with -5 updates before one with the
    // default 0.
    int ExecutionOrder() const override { return order_; }

private:
    HookLog& log_;
    std::string label_;
    int order_;
};

// Sixty of these make one second, which is how tests turn seconds into a number of frames.
inline constexpr float kFrame = 1.0f / 60.0f;
