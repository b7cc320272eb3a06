/*
 * Picks a random name at start and each frame compares the label with what should show: the name
 * while the tracked object is there, otherwise nothing. The text is set only on a change.
 */
#include "games/minibot/GenerateNameForTopBoth.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/Text.h"
#include "games/minibot/TrackSceneObject.h"

const std::array<const char*, 40> GenerateNameForTopBoth::nameGroup{
    "不想长大",   "春田花花",     "我自豪",     "笨蛋",       "天使之翼",   "小猪猪",
    "彩虹独角兽", "秀秀",         "该死的温柔", "饭团团",     "强迫症患者", "小怪兽",
    "初夏听雪",   "皮皮虾我们走", "雪花姐姐",   "果酱吖",     "云朵朵",     "天使的初吻",
    "新手上路",   "柠檬少女",     "狂踩大神",   "隐世少年",   "漂亮兰兰",   "掠夺你的心",
    "妖精的仆人", "拇指姑娘",     "青春不朽",   "大学舍友",   "冰雪",       "天然萌",
    "独秀",       "蚂蚁吃象",     "在校学生",   "一天一个样", "怪咖",       "迪迦奥特曼",
    "西瓜太郎",   "乡镇小青年",   "小天才2",    "大话西游"};

void GenerateNameForTopBoth::Start() {
    text_ = gameObject().GetComponentInChildren<engine::Text>(true);
    track_ = GetComponent<TrackSceneObject>();
    // The bounds must match the size of nameGroup, since the result is used as an index unchecked.
    TheNameTodisplay = nameGroup[static_cast<size_t>(engine::Random::Range(0, 40))];
}

void GenerateNameForTopBoth::Update() {
    engine::Text* t = text_.get();
    if (!t) return;
    const TrackSceneObject* track = track_.get();
    const bool there = track && track->TrackObject;
    // The conditional yields a temporary string, which the const reference keeps alive until the
    // function ends.
    const std::string& shown = there ? TheNameTodisplay : std::string();
    if (t->text() != shown) t->setText(shown);
}
