// TopLine: one line of the head-up top three — "N - trail - name" for the entry N from the end
// of the ranking, while the round runs and that entry is there. Between sorts it keeps its
// last text. FirstText, secondText and thirdtext are its three places.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

class TopLine : public engine::Component {
public:
    void Start() override;
    void Update() override;

protected:
    explicit TopLine(int place) : place_(place) {}

private:
    int place_;  // 1 for the leader
    engine::Ref<engine::Text> text_;
};

class FirstText : public TopLine {
public:
    FirstText() : TopLine(1) {}
};

class secondText : public TopLine {
public:
    secondText() : TopLine(2) {}
};

class thirdtext : public TopLine {
public:
    thirdtext() : TopLine(3) {}
};
