/*
 * Checks when a component's hooks run, and what a scene does with objects that are inactive,
 * destroyed, persistent or moved to another parent. Most tests attach a Recorder that writes each
 * hook into a journal, change the object, step the app and compare the whole journal, so that an
 * extra or missing call fails as well as a wrong order. Awake, OnEnable, OnDisable and OnDestroy
 * run within the call that causes them, while Start and the ticks wait for a step.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/HeadlessApp.h"
#include "engine/Recorder.h"
#include "engine/Resources.h"
#include "engine/render/Sprite.h"

using engine::GameObject;
using engine::HeadlessApp;
using test::Recorder;
using Journal = std::vector<std::string>;

TEST(ComponentLifecycle, HooksRunInOrderOverALife) {
    // The journal is declared before the app so that it outlives it: shutting the app down makes
    // live components write once more.
    Journal journal;
    HeadlessApp app;
    GameObject& object = app.GetScene().CreateObject("a");
    object.AddComponent<Recorder>(journal, "a");
    EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable"}));

    // Start runs in the first step after the component was added, ahead of its first FixedUpdate.
    app.Step();
    EXPECT_EQ(journal,
              (Journal{"a.Awake", "a.OnEnable", "a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));

    journal.clear();
    app.GetScene().Destroy(object);
    EXPECT_EQ(journal, (Journal{"a.OnDisable", "a.OnDestroy"}));
    app.Step();
    EXPECT_EQ(journal.size(), 2u) << "a destroyed component gets no more ticks";
}

TEST(ComponentLifecycle, BatchDefersAwakeUntilEveryComponentExists) {
    Journal journal;
    HeadlessApp app;
    // Its Awake looks for a component that is added after it, which can succeed only if waking
    // waits for the whole batch.
    struct Reader : engine::Component {
        explicit Reader(Journal& j) : journal(j) {}
        void Awake() override {
            journal.push_back(engine::Engine::Current()->GetScene().FindObjectOfType<Recorder>()
                                  ? "reader.found"
                                  : "reader.none");
        }
        Journal& journal;
    };
    app.GetEngine().LoadScene([&](engine::Scene& scene) {
        scene.CreateObject("reader").AddComponent<Reader>(journal);
        scene.CreateObject("b").AddComponent<Recorder>(journal, "b");
        EXPECT_TRUE(journal.empty()) << "no Awake while the batch is being built";
    });
    // The Recorder is found before its own Awake has run: it exists by then but isn't awake yet,
    // so an Awake may look others up but not count on their set-up.
    EXPECT_EQ(journal, (Journal{"reader.found", "b.Awake", "b.OnEnable"}));
}

TEST(ComponentLifecycle, InactiveObjectsWaitForActivation) {
    Journal journal;
    HeadlessApp app;
    GameObject& parent = app.GetScene().CreateObject("parent");
    GameObject& child = app.GetScene().CreateObject("child", &parent.transform());
    // The child itself stays switched on; an inactive parent is enough to hold back its Awake.
    parent.SetActive(false);
    child.AddComponent<Recorder>(journal, "c");
    app.Step();
    EXPECT_TRUE(journal.empty());

    parent.SetActive(true);
    EXPECT_EQ(journal, (Journal{"c.Awake", "c.OnEnable"}));
    // Switching off and on again repeats OnDisable and OnEnable but not Awake. Start is still
    // pending from the first activation and runs once, in the step.
    parent.SetActive(false);
    parent.SetActive(true);
    app.Step();
    EXPECT_EQ(journal, (Journal{"c.Awake", "c.OnEnable", "c.OnDisable", "c.OnEnable", "c.Start",
                                "c.FixedUpdate", "c.Update", "c.LateUpdate"}));
}

TEST(ComponentLifecycle, DisabledComponentSkipsStartAndTicksUntilEnabled) {
    Journal journal;
    HeadlessApp app;
    auto& recorder = app.GetScene().CreateObject("a").AddComponent<Recorder>(journal, "a");
    // Awake and OnEnable have already run inside AddComponent, so disabling adds OnDisable, and
    // the step adds nothing.
    recorder.SetEnabled(false);
    app.Step();
    EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable", "a.OnDisable"}));
    // With ticks left out of the journal, the second step shows just the Start that was held back.
    recorder.recordTicks = false;
    recorder.SetEnabled(true);
    app.Step();
    EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable", "a.OnDisable", "a.OnEnable", "a.Start"}));
}

TEST(ComponentLifecycle, DestroyedObjectIsDeadAtOnceAndFreedAtFrameEnd) {
    Journal journal;
    HeadlessApp app;
    GameObject& parent = app.GetScene().CreateObject("parent");
    GameObject& child = app.GetScene().CreateObject("child", &parent.transform());
    auto& recorder = child.AddComponent<Recorder>(journal, "c");
    // The references are taken while both are alive. They turn false at the destruction itself,
    // although the memory is still there.
    engine::ObjectRef<GameObject> parentRef(parent);
    engine::ObjectRef<Recorder> recorderRef(recorder);

    app.GetScene().Destroy(parent);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(recorderRef) << "children die with their parent";
    EXPECT_TRUE(recorderRef.IsDestroyed());
    // Searches and the list of roots forget the destroyed objects at once, not just at the end of
    // the frame.
    EXPECT_EQ(app.GetScene().FindObjectOfType<Recorder>(true), nullptr);
    EXPECT_EQ(app.GetScene().Roots().size(), 0u);
    EXPECT_EQ(child.Name(), "child") << "memory stays valid until the end of the frame";
    // This step frees the memory, so the plain references to parent, child and recorder must not
    // be used after it.
    app.Step();
    EXPECT_EQ(journal, (Journal{"c.Awake", "c.OnEnable", "c.OnDisable", "c.OnDestroy"}));
}

TEST(ComponentLifecycle, DestroyingAComponentLeavesItsObject) {
    Journal journal;
    HeadlessApp app;
    GameObject& object = app.GetScene().CreateObject("a");
    auto& recorder = object.AddComponent<Recorder>(journal, "a");
    // Destroying the component takes it off its object at once. Start and the ticks never ran, so
    // the step leaves nothing more in the journal.
    app.GetScene().Destroy(recorder);
    EXPECT_EQ(object.GetComponent<Recorder>(), nullptr);
    EXPECT_TRUE(object.IsAlive());
    app.Step();
    EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable", "a.OnDisable", "a.OnDestroy"}));
}

TEST(ComponentLifecycle, ApplicationEventsAndShutdownReachComponents) {
    Journal journal;
    {
        // The inner scope ends the app while the journal lives on. Its destruction sends Quit
        // first and then takes the component down through OnDisable and OnDestroy.
        HeadlessApp app;
        auto& recorder = app.GetScene().CreateObject("a").AddComponent<Recorder>(journal, "a");
        recorder.recordTicks = false;
        app.GetEngine().SendApplicationPause(true);
        app.GetEngine().SendApplicationPause(false);
    }
    EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable", "a.Pause", "a.Unpause", "a.Quit", "a.OnDisable",
                                "a.OnDestroy"}));
}

TEST(SceneObjects, LoadKeepsPersistentRootsAndInstantiatesTemplates) {
    HeadlessApp app;
    engine::Scene& scene = app.GetScene();
    GameObject& kept = scene.CreateObject("kept");
    scene.CreateObject("child", &kept.transform());
    // Marking the root is enough to carry it over the load; the unmarked object beside it is
    // destroyed.
    scene.DontDestroyOnLoad(kept);
    engine::ObjectRef<GameObject> dropped(scene.CreateObject("dropped"));

    // A template holds a name, a function that fills the new object, here with a child, and a
    // local position.
    engine::Resources::RegisterTemplate(
        "Things/Box",
        engine::ObjectTemplate{"Box",
                               [](GameObject& box) { box.GetScene().CreateObject("Lid", &box.transform()); },
                               glm::vec3(1, 2, 3)});
    app.GetEngine().LoadScene([](engine::Scene& s) { s.Instantiate("Things/Box"); });

    EXPECT_TRUE(kept.IsAlive());
    EXPECT_FALSE(dropped);
    GameObject* box = scene.Find("Box");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->transform().LocalPosition(), glm::vec3(1, 2, 3));
    EXPECT_NE(box->transform().Find("Lid"), nullptr);
    // An unknown path gives null rather than an empty object, so callers have to check the result.
    EXPECT_EQ(scene.Instantiate("Things/Missing"), nullptr);

    auto sprite = engine::Sprite::FromImage("dot", std::make_shared<engine::Image>(2, 2));
    engine::Resources::RegisterSprite("Sprites/Dot", sprite);
    EXPECT_EQ(engine::Resources::FindSprite("Sprites/Dot"), sprite);
    EXPECT_EQ(engine::Resources::FindSprite("Sprites/Missing"), nullptr);
}

TEST(SceneObjects, ReparentingKeepsWorldPositionAndSiblingOrder) {
    HeadlessApp app;
    engine::Scene& scene = app.GetScene();
    GameObject& a = scene.CreateObject("a");
    a.transform().SetLocalPosition({10, 0, 0});
    a.transform().SetLocalScale({2, 2, 2});
    GameObject& b = scene.CreateObject("b");
    b.transform().SetLocalPosition({12, 0, 0});
    // The world position is kept, so the local one is worked out anew: (12 - 10) / 2 = 1, from the
    // parent's place at 10 and its scale of 2.
    b.transform().SetParent(&a.transform());
    EXPECT_NEAR(b.transform().LocalPosition().x, 1.0f, 1e-5f);
    EXPECT_NEAR(b.transform().Position().x, 12.0f, 1e-5f);

    GameObject& c = scene.CreateObject("c", &a.transform());
    // The new child would come after b; moving it to the front pushes b from index 0 to 1.
    c.transform().SetAsFirstSibling();
    EXPECT_EQ(&a.transform().GetChild(0), &c.transform());
    EXPECT_EQ(b.transform().SiblingIndex(), 1);

    // b already hangs under a, so this would close a loop. The call is ignored and a stays a root.
    a.transform().SetParent(&b.transform());
    EXPECT_EQ(a.transform().Parent(), nullptr) << "a parent cannot move under its own child";
}

TEST(SceneObjects, NothingCanHangOnADestroyedParent) {
    Journal journal;
    HeadlessApp app;
    engine::Scene& scene = app.GetScene();
    GameObject& parent = scene.CreateObject("parent");
    GameObject& loose = scene.CreateObject("loose");
    // No step follows until the end of the test, so the dead parent's memory is still valid when
    // the next calls use it.
    scene.Destroy(parent);

    loose.transform().SetParent(&parent.transform());
    EXPECT_EQ(loose.transform().Parent(), nullptr);
    // Creation still returns a reference, but to an object that is dead from the start. Components
    // can be added to it and never wake.
    GameObject& orphan = scene.CreateObject("orphan", &parent.transform());
    orphan.AddComponent<Recorder>(journal, "orphan");
    EXPECT_FALSE(orphan.IsAlive());
    EXPECT_EQ(scene.FindObjectOfType<Recorder>(true), nullptr);
    // The steps take the test past the end of the frame, where the dead objects are freed, and
    // show that no hook runs even then.
    app.Step(2);
    EXPECT_TRUE(journal.empty());
}
