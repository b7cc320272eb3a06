// Engine: owns every object, runs the frame in its fixed order, loads scenes by name and keeps
// the clock, the routines and the random generator. One engine runs at a time (Engine::Current).
//
// Frame order: host messages → input → starts → fixed steps (FixedUpdate, simulate, contacts) →
// starts → UI events → Update → routines → tweens → LateUpdate → late systems → destroys →
// drawing → end-of-frame routines → scene load → frame end (settings commit).
#pragma once

#include "engine/core/Event.h"
#include "engine/core/FrameHook.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/ScratchStack.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"

#include <map>
#include <optional>

namespace engine {

struct EngineConfig {
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 0.3333f;
    int screenWidth = 1080;  // the reference canvas, in pixels
    int screenHeight = 1920;
    uint64_t seed = 0;  // 0 picks one from the clock
};

class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;

    // The most recently made engine still alive; when it dies, the one made before it is current
    // again, as for every current module (LiveList). Current throws when none is alive.
    static Engine& Current();
    static bool HasCurrent();

    // Runs one frame of `dt` real seconds.
    void Frame(float dt);
    // Destroys every object (OnDisable / OnDestroy run) while the modules they use still live.
    // The destructor does it too; calling it twice is harmless.
    void Shutdown();

    // ---- scenes
    void RegisterScene(std::string name, SceneBuilder builder);
    bool HasScene(std::string_view name) const;
    std::vector<std::string> sceneNames() const;
    // Loads at the end of this frame; code after the call still runs. Unknown names log an
    // error, change nothing and give false.
    bool LoadScene(std::string_view name);
    // Loads at once (start-up and tests).
    bool LoadSceneNow(std::string_view name);
    Scene& activeScene() { return *active_; }
    Scene& persistentScene() { return *persistent_; }
    const std::string& activeSceneName() const { return active_->name(); }
    std::optional<std::string> pendingScene() const { return pendingScene_; }

    // ---- objects
    GameObject& CreateObject(std::string name, Transform* parent = nullptr, Scene* scene = nullptr);
    // Copies a template: the copy is named "<name>(Clone)"; Awake and OnEnable run inside this
    // call with the parent already set. Position and rotation are world values.
    GameObject& Instantiate(const Template& t, Transform* parent = nullptr);
    GameObject& Instantiate(const Template& t, const Vector3& position, const Quaternion& rotation,
                            Transform* parent = nullptr);
    void Destroy(GameObject& object,
                 float delay = 0);  // at the end of the frame (or after delay s)
    void Destroy(Component& component, float delay = 0);
    void DestroyImmediate(GameObject& object);
    void DestroyImmediate(Component& component);
    void DontDestroyOnLoad(GameObject& object);  // moves the object's root to the persistent scene

    // Active objects only; "a/b" walks a path from a root.
    GameObject* Find(std::string_view nameOrPath) const;
    // Any object, inactive ones included, by exact name.
    GameObject* FindIncludingInactive(std::string_view name) const;
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (const auto& o : objects_)
            if (o && !o->destroyed_ && (includeInactive || o->activeInHierarchy()))
                for (T* c : o->GetComponents<T>()) out.push_back(c);
        return out;
    }
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (const auto& o : objects_)
            if (o && !o->destroyed_ && (includeInactive || o->activeInHierarchy()))
                if (T* c = o->GetComponent<T>()) return c;
        return nullptr;
    }
    // Every live object in creation order (persistent ones included).
    std::vector<GameObject*> AllObjects() const;

    // ---- services
    TimeState& time() { return time_; }
    const TimeState& time() const { return time_; }
    Scheduler& scheduler() { return scheduler_; }
    Rng& random() { return random_; }
    const EngineConfig& config() const { return config_; }
    int targetFrameRate = -1;  // -1: as fast as the display allows; global across scenes
    int vSyncCount = 1;

    // Modules plug their work into the frame here (input, UI, tweens, audio): the hook runs
    // until the handle dies or the engine does, whichever comes first.
    FrameHook Hook(FramePhase phase, std::function<void()> fn);
    // A hook for the engine's whole life, for the code that owns the engine (the runtime's host
    // messages, drawing and settings): what it reaches must live as long as the engine.
    void AddHook(FramePhase phase, std::function<void()> fn);

    // Told of every object that changed parent, once its activation has followed (each 2D
    // physics world re-resolves which body owns which collider).
    Event<GameObject&> onParentChanged;
    // Called for each object that moved to another scene (DontDestroyOnLoad, re-parenting under
    // an object of another scene), parents before children, once the whole tree has moved. Each
    // physics world listens and hands the object's bodies and colliders to the new scene's world.
    Event<GameObject&> onSceneChanged;

    // ---- used by GameObject / Transform / Component
    void OnComponentAdded(Component& c);
    void SetActive(GameObject& o, bool active);
    void SetEnabled(Component& c, bool on);
    void OnSetParent(Transform& t, Transform* oldParent);
    // While building (scene builders, templates), Awake/OnEnable wait until the build ends.
    void BeginBuild();
    void EndBuild();

private:
    struct DelayedDestroy {
        double at;
        Ref<GameObject> object;
        Ref<Component> component;
    };

    // The per-frame hooks, each with the list of components whose class overrides it.
    enum class Phase { FixedUpdate, Update, LateUpdate, Count };

    void RunHooks(FramePhase phase);
    void RunStarts();
    void FixedSteps();
    // Calls the phase's hook of every started, active and enabled component that has it.
    void RunPhase(Phase phase, void (Component::*hook)(), const char* what);
    void MergeIncoming(Phase phase);
    void Call(Component& c, void (Component::*hook)(), const char* what);
    void AwakeComponent(Component& c);
    void EnableComponent(Component& c);
    void DisableComponent(Component& c);
    void Awaken(GameObject& o);
    void QueueAwake(GameObject& o);
    void Flush();
    void Activate(GameObject& root, bool active);
    // Marks the object and its descendants destroyed, listing them depth first, parents first.
    static void CollectTree(ScratchStack<GameObject*>::Frame& tree, GameObject& o);
    void ProcessDestroys();
    void DoLoadScene(const std::string& name);
    void Compact();
    // Moves the tree to `scene` and tells onSceneChanged of every object that changed scene.
    void MoveToScene(GameObject& root, Scene& scene);

    EngineConfig config_;
    TimeState time_;
    Scheduler scheduler_;
    Rng random_;
    std::map<std::string, SceneBuilder, std::less<>> builders_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::optional<std::string> pendingScene_;

    std::vector<std::unique_ptr<GameObject>> objects_;  // creation order; null slots compacted
    std::vector<std::unique_ptr<Object>> graveyard_;    // retired, freed at a safe point
    struct Behaviour {
        Ref<Component> ref;
        int order;
        uint64_t sequence;
    };
    struct PhaseList {
        std::vector<Behaviour> behaviours;  // sorted by (order, sequence)
        std::vector<Behaviour> incoming;    // added since the last pass; merged before the next
    };
    // One list a phase, each holding only the components whose class overrides its hook: a
    // filtered copy of the one creation order, so the calls keep the order they would have in
    // a single list of everything.
    PhaseList phases_[static_cast<int>(Phase::Count)];
    std::vector<Ref<Component>> pendingStart_;
    std::vector<Ref<GameObject>> pendingAwake_;  // each object once (GameObject::awakeRound_)
    uint64_t awakeRound_ = 1;                    // rises whenever pendingAwake_ is taken for waking
    ScratchStack<Ref<Component>> componentScratch_;  // the components a call is about to visit
    ScratchStack<GameObject*> treeScratch_;          // the tree a destroy is taking down
    std::vector<Ref<GameObject>> pendingDestroy_;
    std::vector<Ref<Component>> pendingComponentDestroy_;
    std::vector<DelayedDestroy> delayedDestroy_;
    // Shared so that the handles of modules can tell when the engine is gone.
    std::shared_ptr<detail::FrameHooks> hooks_ = std::make_shared<detail::FrameHooks>();
    uint64_t nextSequence_ = 1;
    int buildDepth_ = 0;
    double fixedAccumulator_ = 0;
    bool compactDue_ = false;  // something was destroyed since the last Compact
};

// Shorthands for the running engine, as game code reads best.
GameObject* Find(std::string_view nameOrPath);
GameObject* FindWithTag(std::string_view tag);
std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    return Engine::Current().FindObjectsOfType<T>(includeInactive);
}
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    return Engine::Current().FindObjectOfType<T>(includeInactive);
}
GameObject& Instantiate(const Template& t, Transform* parent = nullptr);
GameObject& Instantiate(const Template& t, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);
void Destroy(GameObject& object, float delay = 0);
void Destroy(Component& component, float delay = 0);
void DestroyImmediate(GameObject& object);
void DontDestroyOnLoad(GameObject& object);
bool LoadScene(std::string_view name);
const std::string& ActiveSceneName();

// The screen is the reference canvas: pixels, origin bottom-left, y up.
struct Screen {
    static int width();
    static int height();
};

}  // namespace engine
