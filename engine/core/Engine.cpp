/*
 * Runs the game: it owns the objects and scenes, advances the clock and calls the components'
 * hooks phase by phase in Frame. Work asked for in the middle of a phase, such as new components,
 * Awakes, Starts and Destroys, is mostly queued and taken up at set points, so hooks can create
 * and destroy while lists are being walked. The queues hold Refs, which are tested before use
 * because their target may have been destroyed meanwhile. Destroyed objects move to graveyard_ and
 * are freed later, and Compact closes the gaps they leave in objects_ and in the phase lists.
 */
#include "engine/core/Engine.h"

#include "engine/core/LiveList.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace engine {

namespace {
// [Limit: 16 destroy rounds a call] An OnDisable or OnDestroy that destroys more objects is
// followed by another round; what is still pending after 16 goes at the next call (the end of
// the frame), so a chain of destroys cannot hold the frame forever.
constexpr int kMaxDestroyRounds = 16;
// [Limit: 8 start rounds a call] A Start that adds components gets their Starts in another
// round of the same call, so they start before their first Update; what is still pending after
// 8 rounds starts at the next call (before the fixed steps, or before Update).
constexpr int kMaxStartRounds = 8;
}  // namespace

Engine::Engine(EngineConfig config) : config_(config) {
    log::Init();
    time_.fixedDeltaTime = config.fixedDeltaTime;
    time_.maximumDeltaTime = config.maximumDeltaTime;
    uint64_t seed = config.seed;
    // A seed of 0 asks for a different sequence each run, taken from the clock; another value is
    // used as it stands, so a run can be repeated.
    if (seed == 0)
        seed = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    random_.Seed(seed);
    active_ = std::make_unique<Scene>(*this, "");
    // Holds what DontDestroyOnLoad moves here. DoLoadScene destroys only the roots of active_, so
    // these objects outlive a load.
    persistent_ = std::make_unique<Scene>(*this, "DontDestroyOnLoad");
    LiveList<Engine>::Add(this);  // last: a constructor that throws leaves nothing listed
}

Engine::~Engine() {
    Shutdown();
    LiveList<Engine>::Remove(this);
}

void Engine::Shutdown() {
    // Only roots are destroyed, as each takes its tree along. The list is a snapshot of raw
    // pointers, and they stay valid through the loop because DestroyImmediate moves objects to
    // graveyard_ instead of freeing them; that is why it is cleared after the loop.
    for (GameObject* o : AllObjects())
        if (!o->transform().parent()) DestroyImmediate(*o);
    graveyard_.clear();
    objects_.clear();
    for (PhaseList& list : phases_) {
        list.behaviours.clear();
        list.incoming.clear();
    }
    pendingStart_.clear();
    active_->ClearSystems();
    persistent_->ClearSystems();
}

Engine& Engine::Current() {
    Engine* engine = LiveList<Engine>::Latest();
    // Throws rather than returning null, so the shorthands at the end can use the result
    // unchecked. HasCurrent asks the same question without throwing.
    if (!engine) throw std::logic_error("no engine is running");
    return *engine;
}

bool Engine::HasCurrent() {
    return LiveList<Engine>::Latest() != nullptr;
}

// ---- hooks ----------------------------------------------------------------------------------

FrameHook Engine::Hook(FramePhase phase, std::function<void()> fn) {
    return FrameHook(hooks_, hooks_->Add(phase, std::move(fn)));
}

// Drops the id that Hook wraps in a FrameHook, so the caller has no handle to remove this hook
// with.
void Engine::AddHook(FramePhase phase, std::function<void()> fn) {
    hooks_->Add(phase, std::move(fn));
}

void Engine::RunHooks(FramePhase phase) {
    hooks_->Run(phase);
}

// ---- the frame -------------------------------------------------------------------------------

void Engine::Frame(float dt) {
    // What the last frame destroyed and no scene load has freed goes only now, so code still on
    // that frame's stack could finish using it.
    graveyard_.clear();
    // A negative or non-finite frame time (a clock gone wrong) would stop the game clock for
    // good once it reached the sums below: it runs as a frame of no time instead.
    if (!(dt >= 0.0f) || !std::isfinite(dt)) {
        log::Warn("frame: a frame time of {} runs as 0 s", dt);
        dt = 0.0f;
    }
    time_.unscaledDeltaTime = dt;
    // The cap applies before the scale: a dt of 0.5 with a maximum of 0.3333 and a time scale of 2
    // gives a deltaTime of 0.6667, while unscaledDeltaTime stays 0.5.
    time_.deltaTime = std::min(dt, time_.maximumDeltaTime) * time_.timeScale;
    time_.time += time_.deltaTime;
    time_.unscaledTime += dt;
    ++time_.frameCount;
    scheduler_.clock = {time_.time, time_.unscaledTime, time_.frameCount};

    RunHooks(FramePhase::HostMessages);
    RunHooks(FramePhase::Input);
    RunStarts();
    FixedSteps();
    // A second pass for components that appeared during the fixed steps: RunPhase skips what has
    // not started, so without it they would miss this frame's Update.
    RunStarts();
    RunHooks(FramePhase::BeforeUpdate);
    RunPhase(Phase::Update, &Component::Update, "Update");
    scheduler_.ResumeFrame();
    RunHooks(FramePhase::Tweens);
    RunPhase(Phase::LateUpdate, &Component::LateUpdate, "LateUpdate");
    for (Scene* scene : {active_.get(), persistent_.get()}) {
        auto systems = scene->systems();
        for (SceneSystem* s : systems) s->LateFrame();
    }
    // Before the Render hooks, so that what was destroyed during the updates is gone when they
    // run. The pass further down does the same for objects destroyed by those hooks or by
    // end-of-frame routines.
    ProcessDestroys();
    RunHooks(FramePhase::Render);
    scheduler_.ResumeEndOfFrame();
    ProcessDestroys();
    // A copy: the load clears pendingScene_ first, and a name past the short-string size would
    // be read after it was freed.
    if (pendingScene_) DoLoadScene(std::string(*pendingScene_));
    RunHooks(FramePhase::FrameEnd);
    // Last, because it moves entries of objects_ and of the phase lists, and by now this frame has
    // no phase left that walks them.
    Compact();
}

void Engine::FixedSteps() {
    const float step = time_.fixedDeltaTime;
    // A step of 0 or less turns fixed steps off, and keeps the division below from dividing by
    // zero.
    if (step <= 0) return;
    fixedAccumulator_ += time_.deltaTime;
    // [Limit: ceil(maximumDeltaTime / step) steps a frame: 17 at 0.3333 s and 0.02 s] A stall
    // (a load, a breakpoint, a slow machine) would otherwise owe more steps than a frame can
    // run and fall further behind each frame. Past the cap the owed time is dropped but for
    // one step's worth, so the game slows down instead of running ahead in a burst; at a time
    // scale above 1 the cap is what limits a frame's game time.
    const int maxSteps = static_cast<int>(std::ceil(time_.maximumDeltaTime / step));
    int steps = 0;
    // Saved because deltaTime reads as the fixed step while a step runs, so a FixedUpdate that
    // uses it gets the right value; it is put back after each step.
    const float frameDelta = time_.deltaTime;
    // The 1e-6 slack keeps rounding from costing a step. With a step of 0.02, an accumulator of
    // 0.0199995 still runs one; that leaves about -0.0000005, which the last line of the method
    // sets to 0.
    while (fixedAccumulator_ >= step - 1e-6 && steps < maxSteps) {
        fixedAccumulator_ -= step;
        ++steps;
        time_.inFixedStep = true;
        time_.deltaTime = step;
        time_.fixedTime += step;
        RunPhase(Phase::FixedUpdate, &Component::FixedUpdate, "FixedUpdate");
        for (Scene* scene : {active_.get(), persistent_.get()}) {
            auto systems = scene->systems();
            // Every system of the scene simulates before the first one dispatches, so what
            // Dispatch sets off sees the whole scene after the step.
            for (SceneSystem* s : systems) s->Simulate(step);
            for (SceneSystem* s : systems) s->Dispatch();
        }
        time_.inFixedStep = false;
        time_.deltaTime = frameDelta;
    }
    // For example, at a time scale of 2 a frame owes 0.6667 s; 17 steps of 0.02 s use up 0.34 s,
    // and the 0.3267 s left is cut to 0.02 s.
    if (steps == maxSteps) fixedAccumulator_ = std::min<double>(fixedAccumulator_, step);
    if (fixedAccumulator_ < 0) fixedAccumulator_ = 0;
}

void Engine::MergeIncoming(Phase phase) {
    PhaseList& list = phases_[static_cast<int>(phase)];
    if (list.incoming.empty()) return;
    // Lower order first, then the older component. Sequences are unique, so the order is total and
    // the same each time.
    auto less = [](const Behaviour& a, const Behaviour& b) {
        return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
    };
    // Sorted, then merged as one run: a scene of thousands loading under a component of a
    // later order costs one pass, not an insert each.
    std::sort(list.incoming.begin(), list.incoming.end(), less);
    // An offset and not an iterator, since the insert below may reallocate the vector.
    const auto oldEnd = static_cast<std::ptrdiff_t>(list.behaviours.size());
    // If the first newcomer does not belong before the last old entry, appending is enough.
    // Otherwise, with old orders 0, 0, 5 and new ones -1, 3, the two sorted runs are merged into
    // -1, 0, 0, 3, 5.
    const bool inOrder =
        list.behaviours.empty() || !less(list.incoming.front(), list.behaviours.back());
    list.behaviours.insert(list.behaviours.end(), std::make_move_iterator(list.incoming.begin()),
                           std::make_move_iterator(list.incoming.end()));
    if (!inOrder)
        std::inplace_merge(list.behaviours.begin(), list.behaviours.begin() + oldEnd,
                           list.behaviours.end(), less);
    list.incoming.clear();
}

void Engine::RunPhase(Phase phase, void (Component::*hook)(), const char* what) {
    MergeIncoming(phase);
    const std::vector<Behaviour>& behaviours = phases_[static_cast<int>(phase)].behaviours;
    // Components added by a hook wait in `incoming` for the next pass; a nested frame run by
    // a hook may still compact the list, hence the second bound.
    const size_t n = behaviours.size();
    for (size_t i = 0; i < n && i < behaviours.size(); ++i) {
        // Looked up afresh for each entry, since an earlier hook in this pass may have destroyed,
        // disabled or deactivated the component. The test of started_ keeps these hooks from
        // running ahead of Start.
        Component* c = behaviours[i].ref.get();
        if (c && c->started_ && c->isActiveAndEnabled()) Call(*c, hook, what);
    }
}

// An exception derived from std::exception is logged and ends here, so one failing component does
// not stop the rest of the phase. Anything else that is thrown passes through.
void Engine::Call(Component& c, void (Component::*hook)(), const char* what) {
    try {
        (c.*hook)();
    } catch (const std::exception& e) {
        log::Error("{}.{} on '{}' failed: {}", c.TypeName(), what, c.name(), e.what());
    }
}

void Engine::RunStarts() {
    for (int round = 0; round < kMaxStartRounds && !pendingStart_.empty(); ++round) {
        std::vector<Ref<Component>> list;
        // Takes the queue away, so components awoken by the Starts below collect in an empty one
        // for the next round.
        list.swap(pendingStart_);
        // Components destroyed before their start (a whole scene unloaded before its first
        // frame) drop out first; the rest sort by a key read once each.
        struct Due {
            int order;
            uint64_t sequence;
            Ref<Component> ref;
        };
        std::vector<Due> due;
        due.reserve(list.size());
        for (const Ref<Component>& ref : list)
            if (Component* c = ref.get()) due.push_back({c->order_, c->sequence_, ref});
        auto earlier = [](const Due& a, const Due& b) {
            return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
        };
        if (!std::is_sorted(due.begin(), due.end(), earlier))
            std::sort(due.begin(), due.end(), earlier);  // sequences are unique: no ties
        bool startedAny = false;
        for (const Due& d : due) {
            const Ref<Component>& ref = d.ref;
            Component* c = ref.get();
            if (!c || c->started_) continue;
            if (!c->isActiveAndEnabled()) {
                // Back in the queue: a disabled or inactive component keeps waiting here until a
                // later call finds it active, since AwakeComponent queues it only once.
                pendingStart_.push_back(ref);
                continue;
            }
            // Set before the call, so a Start that throws is not tried again and a nested frame
            // run by a Start does not start the same component twice.
            c->started_ = true;
            startedAny = true;
            Call(*c, &Component::Start, "Start");
        }
        // Only components that cannot start yet are left, and another round would find them just
        // the same.
        if (!startedAny) break;
    }
}

// ---- scenes ---------------------------------------------------------------------------------

void Engine::RegisterScene(std::string name, SceneBuilder builder) {
    // Registering a name again replaces its builder.
    builders_[std::move(name)] = std::move(builder);
}

bool Engine::HasScene(std::string_view name) const {
    return builders_.find(name) != builders_.end();
}

std::vector<std::string> Engine::sceneNames() const {
    std::vector<std::string> out;
    for (auto& [name, builder] : builders_) out.push_back(name);
    return out;
}

bool Engine::LoadScene(std::string_view name) {
    if (!HasScene(name)) {
        log::Error("cannot load scene '{}': no scene has that name", name);
        return false;
    }
    // Only noted here; Frame does the load after its destroys. A second request before then
    // replaces the first, so the last one wins.
    pendingScene_ = std::string(name);
    return true;
}

bool Engine::LoadSceneNow(std::string_view name) {
    if (!HasScene(name)) {
        log::Error("cannot load scene '{}': no scene has that name", name);
        return false;
    }
    // Loads inside this call. When it returns, the old scene's objects have been freed, so a
    // caller must not use pointers or references to them afterwards. The name is copied first
    // because it may belong to one of those objects.
    DoLoadScene(std::string(name));
    return true;
}

void Engine::DoLoadScene(const std::string& name) {
    // Cleared first, so that a LoadScene called by an OnDestroy or by the builder below survives
    // and is carried out at the end of a later frame.
    pendingScene_.reset();
    auto it = builders_.find(name);
    if (it == builders_.end()) return;
    std::vector<GameObject*> old;
    for (GameObject* o : AllObjects())
        if (&o->scene() == active_.get() && !o->transform().parent()) old.push_back(o);
    // Held as Refs, because destroying one root can run a hook that destroys another one in the
    // list.
    std::vector<Ref<GameObject>> refs(old.begin(), old.end());
    for (auto& r : refs)
        if (GameObject* o = r.get()) DestroyImmediate(*o);
    // Carries out the destroys that the hooks just run have asked for, while the old scene still
    // exists.
    ProcessDestroys();
    active_->ClearSystems();
    Compact();
    // Objects point to their Scene, so the old ones are freed before the Scene is replaced on the
    // next line.
    graveyard_.clear();
    active_ = std::make_unique<Scene>(*this, name);
    // The step a scene asked for (or a script set) ends with it; the new scene's builder may
    // ask for its own (Scene::setFixedDeltaTime).
    time_.fixedDeltaTime = config_.fixedDeltaTime;
    time_.levelLoadTime = time_.time;
    log::Info("scene '{}' loaded", name);
    // Awakes wait until the whole scene is built, so they can find every object in it. A builder
    // that throws still reaches EndBuild, and the objects it made until then are kept and woken.
    BeginBuild();
    try {
        it->second(*active_);
    } catch (const std::exception& e) {
        log::Error("building scene '{}' failed: {}", name, e.what());
    }
    EndBuild();
}

// ---- objects --------------------------------------------------------------------------------

GameObject& Engine::CreateObject(std::string name, Transform* parent, Scene* scene) {
    // An explicit scene wins, then the parent's, then the active one.
    Scene* s = scene ? scene : (parent ? &parent->gameObject().scene() : active_.get());
    auto owned = std::make_unique<GameObject>(*this, *s, std::move(name), nextSequence_++);
    GameObject& o = *owned;
    // The object's index in objects_, with which DestroyImmediate finds its owner without a
    // search. Compact must keep it up to date.
    o.slot_ = objects_.size();
    objects_.push_back(std::move(owned));
    if (parent) {
        // Linked by hand rather than through SetParent, so a new object does not raise
        // onParentChanged. It takes over the parent's active state, as it starts out switched on
        // itself.
        o.transform_->parent_ = parent;
        parent->children_.push_back(o.transform_);
        o.activeInHierarchy_ = parent->gameObject().activeInHierarchy_;
    }
    // Outside a build there is nothing to wake yet: OnComponentAdded wakes the components one by
    // one as they arrive.
    if (buildDepth_ > 0) QueueAwake(o);
    return o;
}

GameObject& Engine::Instantiate(const Template& t, Transform* parent) {
    // Holds back the Awakes until the copy has all its components, its "(Clone)" name and its
    // parent. If the builder throws, the half-built copy is still returned.
    BeginBuild();
    GameObject& o = CreateObject(t.name, nullptr, parent ? &parent->gameObject().scene() : nullptr);
    try {
        if (t.build) t.build(o);
    } catch (const std::exception& e) {
        log::Error("building a copy of '{}' failed: {}", t.name, e.what());
    }
    o.setName(t.name + "(Clone)");
    if (parent) o.transform().SetParent(parent, false);
    EndBuild();
    return o;
}

GameObject& Engine::Instantiate(const Template& t, const Vector3& position,
                                const Quaternion& rotation, Transform* parent) {
    // An outer build around the one in the other Instantiate: the depth goes 1, 2, 1, 0 and the
    // Awakes run only at 0, so they see the final position and rotation.
    BeginBuild();
    GameObject& o = Instantiate(t, parent);
    o.transform().setPosition(position);
    o.transform().setRotation(rotation);
    EndBuild();
    return o;
}

void Engine::BeginBuild() {
    ++buildDepth_;
}

void Engine::EndBuild() {
    // Only the end of the outermost build wakes objects; an inner one just lowers the depth.
    if (--buildDepth_ == 0) Flush();
}

void Engine::QueueAwake(GameObject& o) {
    // An object is listed once however many components a builder gives it: waking it wakes
    // them all.
    if (o.awakeRound_ == awakeRound_) return;
    // Marking with the round number lets Flush forget all marks with one increment, instead of
    // resetting each object.
    o.awakeRound_ = awakeRound_;
    pendingAwake_.emplace_back(o);
}

void Engine::Flush() {
    // Repeats until nothing is queued, since the Awakes below can queue more objects.
    while (!pendingAwake_.empty()) {
        std::vector<Ref<GameObject>> list;
        list.swap(pendingAwake_);
        // What is queued from here on (by the Awakes below) goes in the new list, as if it had
        // never been listed: a nested build wakes it when that build ends.
        ++awakeRound_;
        // Inactive objects drop out of the list without being woken; Activate wakes them when they
        // are switched on.
        for (auto& ref : list)
            if (GameObject* o = ref.get(); o && !o->destroyed_ && o->activeInHierarchy_) Awaken(*o);
    }
}

void Engine::OnComponentAdded(Component& c) {
    c.sequence_ = nextSequence_++;
    // Read once, here. An ExecutionOrder that answers differently later changes nothing for this
    // component.
    c.order_ = c.ExecutionOrder();
    constexpr std::pair<Phase, uint8_t> kPhaseHooks[] = {
        {Phase::FixedUpdate, detail::kHookFixedUpdate},
        {Phase::Update, detail::kHookUpdate},
        {Phase::LateUpdate, detail::kHookLateUpdate}};
    // Entered only in the phases whose hook bit is set, and in `incoming`, because a pass over the
    // main list may be running right now.
    for (auto [phase, bit] : kPhaseHooks)
        if (c.hooks_ & bit)
            phases_[static_cast<int>(phase)].incoming.push_back(
                {Ref<Component>(c), c.order_, c.sequence_});
    GameObject& o = c.gameObject();
    if (buildDepth_ > 0) {
        QueueAwake(o);
        return;
    }
    // On an inactive object Awake waits until Activate reaches it.
    if (!o.activeInHierarchy_) return;
    Ref<Component> ref(c);
    AwakeComponent(c);
    // Awake may have destroyed, disabled or already enabled the component, or deactivated its
    // object, so everything is tested again, the Ref first.
    if (ref && c.enabled_ && !c.enableCalled_ && o.activeInHierarchy_) EnableComponent(c);
}

void Engine::AwakeComponent(Component& c) {
    // Set before the hook runs, so that activating or enabling from inside Awake does not wake the
    // component a second time.
    c.awoken_ = true;
    pendingStart_.emplace_back(c);
    Call(c, &Component::Awake, "Awake");
}

void Engine::EnableComponent(Component& c) {
    // Set before the call, so a component that switches itself off inside OnEnable gets its
    // OnDisable.
    c.enableCalled_ = true;
    Call(c, &Component::OnEnable, "OnEnable");
}

void Engine::DisableComponent(Component& c) {
    // Cleared before the call, so disabling or destroying the component from inside OnDisable does
    // not run the hook again.
    c.enableCalled_ = false;
    Call(c, &Component::OnDisable, "OnDisable");
}

void Engine::Awaken(GameObject& o) {
    ScratchStack<Ref<Component>>::Frame comps(componentScratch_);
    // A snapshot, because an Awake may add or remove components. Those added meanwhile are not
    // missed: OnComponentAdded wakes or queues them itself. Index 0 is left out, as in the other
    // loops that run hooks.
    for (size_t i = 1; i < o.components_.size(); ++i) comps.push(o.components_[i].get());
    for (size_t i = 0; i < comps.size(); ++i) {
        const Ref<Component> ref = comps[i];
        Component* c = ref.get();
        if (!c || c->destroyed_ || !o.activeInHierarchy_) continue;
        if (!c->awoken_) AwakeComponent(*c);
        if (ref && c->enabled_ && !c->enableCalled_ && o.activeInHierarchy_) EnableComponent(*c);
    }
}

void Engine::SetActive(GameObject& o, bool active) {
    if (o.destroyed_ || o.activeSelf_ == active) return;
    o.activeSelf_ = active;
    Transform* parent = o.transform_->parent_;
    bool now = active && (!parent || parent->gameObject().activeInHierarchy_);
    // Under an inactive parent only activeSelf_ changes; it takes effect when the parent is
    // activated and `collect` reads it.
    if (now != o.activeInHierarchy_) Activate(o, now);
}

void Engine::Activate(GameObject& root, bool active) {
    // Works in two passes: the flags of the whole tree change first and the hooks run afterwards,
    // so a hook never sees a half-switched tree.
    std::vector<Ref<GameObject>> changed;
    std::function<void(GameObject&)> collect = [&](GameObject& o) {
        o.activeInHierarchy_ = active;
        changed.emplace_back(o);
        for (Transform* child : o.transform_->children_) {
            GameObject& c = child->gameObject();
            // A child that is switched off itself stays as it is, and everything below it with it.
            if (c.activeSelf_ && c.activeInHierarchy_ != active) collect(c);
        }
    };
    collect(root);
    if (active && buildDepth_ > 0) {
        for (auto& r : changed)
            if (GameObject* o = r.get()) QueueAwake(*o);
        return;
    }
    for (auto& ref : changed) {
        GameObject* o = ref.get();
        // An earlier hook in this loop may have destroyed the object or switched it back; then its
        // hooks are no longer due here.
        if (!o || o->destroyed_ || o->activeInHierarchy_ != active) continue;
        if (active) {
            Awaken(*o);
            continue;
        }
        ScratchStack<Ref<Component>>::Frame comps(componentScratch_);
        for (size_t i = 1; i < o->components_.size(); ++i) comps.push(o->components_[i].get());
        for (size_t i = 0; i < comps.size(); ++i) {
            const Ref<Component> cref = comps[i];
            Component* c = cref.get();
            if (!c) continue;
            if (c->enableCalled_) DisableComponent(*c);
            // Asked again because OnDisable may have destroyed the component. Deactivating an
            // object stops its routines, while SetEnabled leaves those of a disabled component
            // running.
            if (Component* still = cref.get()) still->StopAllRoutines();
        }
    }
}

void Engine::SetEnabled(Component& c, bool on) {
    if (c.enabled_ == on || c.destroyed_) return;
    c.enabled_ = on;
    // The Transform keeps the flag but gets no OnEnable or OnDisable.
    if (&c == c.gameObject_->transform_) return;
    GameObject& o = c.gameObject();
    // Here the flag alone is enough: Awaken reads it when the object becomes active or the build
    // ends.
    if (!o.activeInHierarchy_ || (buildDepth_ > 0 && !c.awoken_)) return;
    if (on) {
        Ref<Component> ref(c);
        if (!c.awoken_) AwakeComponent(c);
        if (ref && c.enabled_ && !c.enableCalled_) EnableComponent(c);
    } else if (c.enableCalled_) {
        DisableComponent(c);
    }
}

void Engine::OnSetParent(Transform& t, Transform* /*oldParent*/) {
    GameObject& o = t.gameObject();
    // An object that becomes a root stays in the scene it was in.
    if (t.parent_) MoveToScene(o, t.parent_->gameObject().scene());
    bool now = o.activeSelf_ && (!t.parent_ || t.parent_->gameObject().activeInHierarchy_);
    if (now != o.activeInHierarchy_) Activate(o, now);
    // The hooks run by Activate may have destroyed the object, and then listeners are not told.
    if (!o.destroyed_) onParentChanged.Invoke(o);
}

void Engine::MoveToScene(GameObject& root, Scene& scene) {
    std::vector<Ref<GameObject>> moved;
    auto move = [&](auto& self, GameObject& o) -> void {
        // Only objects that really change scene are reported, but the walk goes through all
        // children either way.
        if (o.scene_ != &scene) moved.emplace_back(o);
        o.scene_ = &scene;
        for (Transform* child : o.transform_->children_) self(self, child->gameObject());
    };
    move(move, root);
    // Told after the whole tree has moved, so a listener sees every child in its new scene.
    for (auto& r : moved)
        if (GameObject* o = r.get()) onSceneChanged.Invoke(*o);
}

void Engine::DontDestroyOnLoad(GameObject& object) {
    Transform& root = object.transform().root();
    if (&root != object.transform_)
        log::Warn("DontDestroyOnLoad on '{}' keeps its whole tree from '{}'", object.name(),
                  root.gameObject().name());
    // The move starts at the root because a load destroys whole trees from their roots: a child
    // moved alone would go down with its parent.
    MoveToScene(root.gameObject(), *persistent_);
}

void Engine::Destroy(GameObject& object, float delay) {
    if (object.destroyed_) return;
    if (delay > 0) {
        // The delay counts in scaled game time, so it stands still at a time scale of 0.
        // destroyPending_ stays unset, so a later Destroy without a delay still takes effect
        // sooner.
        delayedDestroy_.push_back({time_.time + delay, Ref<GameObject>(object), {}});
        return;
    }
    // Keeps an object from being queued twice.
    if (object.destroyPending_) return;
    object.destroyPending_ = true;
    pendingDestroy_.emplace_back(object);
}

void Engine::Destroy(Component& component, float delay) {
    if (&component == component.gameObject_->transform_) {
        log::Error("a Transform cannot be removed from '{}'; destroy the object instead",
                   component.name());
        return;
    }
    if (delay > 0) {
        delayedDestroy_.push_back({time_.time + delay, {}, Ref<Component>(component)});
        return;
    }
    pendingComponentDestroy_.emplace_back(component);
}

void Engine::ProcessDestroys() {
    for (size_t i = 0; i < delayedDestroy_.size();) {
        if (delayedDestroy_[i].at <= time_.time) {
            // Taken out of the list before it is acted on. `i` stays put, since the erase moves
            // the next entry into this place.
            DelayedDestroy d = std::move(delayedDestroy_[i]);
            delayedDestroy_.erase(delayedDestroy_.begin() + static_cast<long>(i));
            // With no delay given this only queues the object, and the rounds below destroy it in
            // this same call.
            if (GameObject* o = d.object.get()) Destroy(*o);
            if (Component* c = d.component.get()) Destroy(*c);
        } else {
            ++i;
        }
    }
    for (int round = 0; round < kMaxDestroyRounds; ++round) {
        if (pendingDestroy_.empty() && pendingComponentDestroy_.empty()) break;
        std::vector<Ref<Component>> comps;
        // Swapped out, so that destroys asked for by the hooks fall into the next round.
        // Components go before objects in each round.
        comps.swap(pendingComponentDestroy_);
        for (auto& ref : comps)
            if (Component* c = ref.get()) DestroyImmediate(*c);
        std::vector<Ref<GameObject>> objs;
        objs.swap(pendingDestroy_);
        for (auto& ref : objs)
            if (GameObject* o = ref.get()) DestroyImmediate(*o);
    }
}

void Engine::CollectTree(ScratchStack<GameObject*>::Frame& tree, GameObject& o) {
    if (o.destroyed_) return;
    // Marked while collecting, before a hook runs, so a DestroyImmediate or SetActive on a member
    // of the tree from inside those hooks returns at once. Parents come before their children.
    o.destroyed_ = true;
    tree.push(&o);
    for (Transform* child : o.transform_->children_) CollectTree(tree, child->gameObject());
}

void Engine::DestroyImmediate(GameObject& object) {
    if (object.destroyed_) return;
    ScratchStack<GameObject*>::Frame tree(treeScratch_);
    CollectTree(tree, object);
    // The whole tree gets its OnDisable calls before the first OnDestroy. Inactive objects are
    // passed over, as they had theirs when they were deactivated.
    for (size_t t = 0; t < tree.size(); ++t) {
        GameObject* o = tree[t];
        if (!o->activeInHierarchy_) continue;
        for (size_t i = 1; i < o->components_.size(); ++i)
            if (o->components_[i]->enableCalled_) DisableComponent(*o->components_[i]);
    }
    for (size_t t = 0; t < tree.size(); ++t) {
        GameObject* o = tree[t];
        for (size_t i = 1; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            // Routines stop before OnDestroy, and OnDestroy goes only to components that had their
            // Awake.
            if (c.firstRoutine_) scheduler_.StopAll(&c);
            if (c.awoken_ && !c.destroyed_) Call(c, &Component::OnDestroy, "OnDestroy");
            c.destroyed_ = true;
            o->lookups_.clear();
        }
    }
    // Only the link above the tree is cut. The links inside it stay, as all its objects go
    // together.
    if (Transform* parent = object.transform_->parent_) {
        parent->RemoveChild(object.transform_);
        object.transform_->parent_ = nullptr;
        object.transform_->TouchChain();  // a root now: what it cached of its chain is gone
    }
    // Retired only after the last hook, so the members of the tree can still reach each other
    // through Refs in OnDisable and OnDestroy.
    for (size_t t = 0; t < tree.size(); ++t) {
        GameObject* o = tree[t];
        for (auto& c : o->components_) c->Retire();
        o->Retire();
    }
    // Moving the owner out leaves an empty slot, so the slot_ of the other objects stays right
    // until Compact runs. Code that walks objects_ must therefore expect null entries.
    for (size_t t = 0; t < tree.size(); ++t)
        graveyard_.push_back(std::move(objects_[tree[t]->slot_]));
    compactDue_ = true;
}

void Engine::DestroyImmediate(Component& component) {
    // An object cannot exist without its Transform, so destroying that destroys the whole object.
    if (&component == component.gameObject_->transform_) {
        DestroyImmediate(component.gameObject());
        return;
    }
    if (component.destroyed_) return;
    if (component.enableCalled_) DisableComponent(component);
    if (component.firstRoutine_) scheduler_.StopAll(&component);
    if (component.awoken_) Call(component, &Component::OnDestroy, "OnDestroy");
    component.destroyed_ = true;
    if (component.hooks_ & detail::kHookVisibility) --component.gameObject_->visibilityListeners_;
    component.gameObject_->lookups_.clear();
    component.Retire();
    auto& list = component.gameObject_->components_;
    auto it =
        std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &component; });
    if (it != list.end()) {
        // Kept in graveyard_ and not freed, because the component may be destroying itself from
        // one of its own hooks, which is still running.
        graveyard_.push_back(std::move(*it));
        list.erase(it);
    }
    compactDue_ = true;
}

void Engine::Compact() {
    if (!compactDue_) return;  // a frame that destroyed nothing leaves nothing to close up
    compactDue_ = false;
    // Closes the gaps and keeps the order: of A, empty, C, the last moves to index 1 and its slot_
    // becomes 1.
    size_t w = 0;
    for (size_t r = 0; r < objects_.size(); ++r) {
        if (!objects_[r]) continue;
        objects_[r]->slot_ = w;
        if (w != r) objects_[w] = std::move(objects_[r]);
        ++w;
    }
    objects_.resize(w);
    for (PhaseList& list : phases_)
        std::erase_if(list.behaviours, [](const Behaviour& b) { return !b.ref; });
}

// ---- lookup ---------------------------------------------------------------------------------

std::vector<GameObject*> Engine::AllObjects() const {
    std::vector<GameObject*> out;
    out.reserve(objects_.size());
    for (const auto& o : objects_)
        if (o && !o->destroyed_) out.push_back(o.get());
    return out;
}

GameObject* Engine::Find(std::string_view nameOrPath) const {
    size_t slash = nameOrPath.find('/');
    if (slash == std::string_view::npos) {
        // objects_ is in creation order, so among active objects with the same name the oldest is
        // found.
        for (const auto& o : objects_)
            if (o && !o->destroyed_ && o->activeInHierarchy_ && o->name_ == nameOrPath)
                return o.get();
        return nullptr;
    }
    std::string_view path = nameOrPath;
    // A leading slash is optional. "/Canvas/Panel/Title" gives the root name "Canvas" and the rest
    // "Panel/Title"; "/Canvas" leaves the rest empty.
    if (path.front() == '/') path.remove_prefix(1);
    slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    std::string_view rest =
        slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    for (const auto& o : objects_) {
        if (!o || o->destroyed_ || o->transform_->parent_ || o->name_ != rootName) continue;
        // If the path does not lead to an active object under this root, the search goes on with
        // the next root of the same name.
        Transform* t = o->transform_->Find(rest);
        if (t && t->gameObject().activeInHierarchy_) return &t->gameObject();
    }
    return nullptr;
}

GameObject* Engine::FindIncludingInactive(std::string_view name) const {
    // Compares the whole name, so a slash is an ordinary character here and not a path.
    for (const auto& o : objects_)
        if (o && !o->destroyed_ && o->name_ == name) return o.get();
    return nullptr;
}

GameObject* Engine::FindWithTag(std::string_view tag) const {
    for (const auto& o : objects_)
        if (o && !o->destroyed_ && o->activeInHierarchy_ && o->tag_ == tag) return o.get();
    return nullptr;
}

std::vector<GameObject*> Engine::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (const auto& o : objects_)
        if (o && !o->destroyed_ && o->activeInHierarchy_ && o->tag_ == tag) out.push_back(o.get());
    return out;
}

// ---- shorthands -----------------------------------------------------------------------------

GameObject* Find(std::string_view n) {
    // Like the functions after it, this acts on the most recently created live engine and throws
    // if there is none.
    return Engine::Current().Find(n);
}
GameObject* FindWithTag(std::string_view t) {
    return Engine::Current().FindWithTag(t);
}
std::vector<GameObject*> FindGameObjectsWithTag(std::string_view t) {
    return Engine::Current().FindGameObjectsWithTag(t);
}
GameObject& Instantiate(const Template& t, Transform* parent) {
    return Engine::Current().Instantiate(t, parent);
}
GameObject& Instantiate(const Template& t, const Vector3& p, const Quaternion& r,
                        Transform* parent) {
    return Engine::Current().Instantiate(t, p, r, parent);
}
void Destroy(GameObject& o, float delay) {
    Engine::Current().Destroy(o, delay);
}
void Destroy(Component& c, float delay) {
    Engine::Current().Destroy(c, delay);
}
void DestroyImmediate(GameObject& o) {
    Engine::Current().DestroyImmediate(o);
}
void DontDestroyOnLoad(GameObject& o) {
    Engine::Current().DontDestroyOnLoad(o);
}
bool LoadScene(std::string_view name) {
    return Engine::Current().LoadScene(name);
}
const std::string& ActiveSceneName() {
    return Engine::Current().activeSceneName();
}

int Screen::width() {
    // The size set in the engine's config, so these two need a live engine as well.
    return Engine::Current().config().screenWidth;
}
int Screen::height() {
    return Engine::Current().config().screenHeight;
}

}  // namespace engine
