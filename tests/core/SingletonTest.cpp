/*
 * Checks two ways to reach a single instance: a component looked up in the scene, and a plain
 * object built on first use. One component counts its set-ups and carries some state, and another
 * reads that count from its own Awake. The scene tests each build a fresh HeadlessApp, while the
 * plain case counts constructor calls in a static that lasts as long as the process.
 */
#include <gtest/gtest.h>

#include "core/Singleton.h"
#include "core/SingletonBehaviour.h"
#include "engine/HeadlessApp.h"
#include "support/LogCapture.h"

namespace {

struct Controller : SingletonBehaviour<Controller> {
    int setUps = 0;
    int state = 0;
    void OnAwake() override { ++setUps; }
};

// Asks for the controller during Awake. The value -1 means that no controller was found or that
// Awake has not run.
struct EarlyReader : engine::Component {
    int seenSetUps = -1;
    void Awake() override { seenSetUps = Controller::Instance() ? Controller::Instance()->setUps : -1; }
};

struct Config : Singleton<Config> {
    Config() { ++constructed; }
    static inline int constructed = 0;
};

}  // namespace

TEST(SingletonBehaviour, MissingInstanceIsNullAndWarnsEachTime) {
    engine::HeadlessApp app;
    test::LogCapture log;
    EXPECT_EQ(Controller::Instance(), nullptr);
    EXPECT_EQ(Controller::Instance(), nullptr);
    EXPECT_EQ(log.Count(engine::LogChannel::Warning), 2u);
    EXPECT_TRUE(log.Contains(
        "An instance of (anonymous namespace)::Controller is needed in the scene, but there is none."));
}

TEST(SingletonBehaviour, ReaderBeforeOwnAwakeRunsSetUpOnce) {
    engine::HeadlessApp app;
    EarlyReader* reader = nullptr;
    Controller* controller = nullptr;
    // The reader is created first so that it asks before the controller's own Awake; Instance()
    // then has to do the set-up itself.
    app.GetEngine().LoadScene([&](engine::Scene& scene) {
        reader = &scene.CreateObject("reader").AddComponent<EarlyReader>();
        controller = &scene.CreateObject("controller").AddComponent<Controller>();
    });
    EXPECT_EQ(reader->seenSetUps, 1) << "the reader found the controller already set up";
    EXPECT_EQ(controller->setUps, 1) << "its own Awake ran no second set-up";
}

TEST(SingletonBehaviour, DuplicateDestroysItsObjectAndFirstKeepsState) {
    engine::HeadlessApp app;
    auto& first = app.GetScene().CreateObject("first").AddComponent<Controller>();
    first.state = 7;
    engine::GameObject& secondObject = app.GetScene().CreateObject("second");
    auto& second = secondObject.AddComponent<Controller>();
    EXPECT_FALSE(secondObject.IsAlive());
    // Zero set-ups shows that the duplicate is turned away before OnAwake.
    EXPECT_EQ(second.setUps, 0);
    EXPECT_EQ(Controller::Instance(), &first);
    EXPECT_EQ(first.state, 7);
    app.Step();
}

TEST(SingletonBehaviour, SearchesAgainAfterTheHeldOneDies) {
    engine::HeadlessApp app;
    engine::Destroy(&app.GetScene().CreateObject("old").AddComponent<Controller>().gameObject());
    auto& replacement = app.GetScene().CreateObject("new").AddComponent<Controller>();
    EXPECT_EQ(Controller::Instance(), &replacement);
    EXPECT_EQ(replacement.setUps, 1);
}

TEST(Singleton, ConstructsOnceOnFirstUse) {
    // Holds only while no earlier test in the process has touched Config.
    EXPECT_EQ(Config::constructed, 0);
    Config& a = Config::Instance();
    Config& b = Config::Instance();
    EXPECT_EQ(&a, &b);
    EXPECT_EQ(Config::constructed, 1);
}
