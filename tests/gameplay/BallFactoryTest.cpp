/*
 * Checks how ball records become ball objects: which colour a request resolves to, which resource
 * path its template comes from, how often templates are loaded, and how bad input fails. Tests
 * that create balls start a level first, because colours may be drawn from the level's pool or
 * chosen from its ring. The last test covers the container that owns the installed factory and
 * disposes the one it replaces.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BallTestScene.h"
#include "engine/Random.h"
#include "gameplay/BallFactoryContainer.h"
#include "gameplay/BallNames.h"
#include "gameplay/EmptyBallStateFactory.h"
#include "gameplay/RandomBallStateFactory.h"
#include "support/LogCapture.h"

namespace {

// Relies on the colours being consecutive in the enum with Yellow first and Orange last; an id
// placed between them would pass as a colour.
bool IsColour(BallId id) {
    return id >= BallId::Yellow && id <= BallId::Orange;
}

// Counts the template loads: a path is asked for only when the cache misses.
class CountingFactory : public BallObjectFactory {
public:
    using BallObjectFactory::BallObjectFactory;
    using BallObjectFactory::GetResourcePath;
    // Counts the call and then defers to the real lookup, so templates still load as usual.
    std::string GetResourcePath(BallId id) const override {
        ++loads;
        return BallObjectFactory::GetResourcePath(id);
    }
    // Mutable because the counted method is const.
    mutable int loads = 0;
};

// Stands in for a real factory where only disposal matters: it builds nothing and reports Dispose
// through the caller's flag.
class DisposeRecorder : public IBallObjectFactory {
public:
    explicit DisposeRecorder(bool* disposed) : _disposed(disposed) {}
    BallBehaviour* Create(BallState*) override { return nullptr; }
    void Dispose() override { *_disposed = true; }

private:
    bool* _disposed;
};

}  // namespace

TEST(BallFactory, StateFactoriesMakeRandomEmptyRecords) {
    RandomBallStateFactory random;
    EmptyBallStateFactory empty;
    for (BallState state : {random.Create(), empty.Create()}) {
        EXPECT_EQ(state.BallId, BallId::Empty);
        EXPECT_EQ(state.IdDefinition, BallIdDefinition::Random);
    }
    EXPECT_NE(dynamic_cast<RandomBallStateFactory*>(&BallFactoryContainer::GetStateFactory()), nullptr);
}

// A random record that already has a colour keeps it, even one outside the pool: Green stays Green
// while the pool holds just Orange. An empty one draws from the pool, and a pool of one makes that
// draw certain. The drawn colour is also written back to the caller's record.
TEST(BallFactory, RandomRecordsKeepTheirColourOrDrawFromThePool) {
    BallTestScene scene;
    scene.StartLevel({});
    scene.state->SetRandomBallIDs({BallId::Orange});
    BallObjectFactory factory(BallSetID::Colored);
    BallState green = BallTestScene::Ball(BallId::Green, {}, BallIdDefinition::Random);
    EXPECT_EQ(factory.Create(&green)->State.BallId, BallId::Green);
    BallState empty = BallTestScene::Ball(BallId::Empty, {}, BallIdDefinition::Random);
    EXPECT_EQ(factory.Create(&empty)->State.BallId, BallId::Orange);
    EXPECT_EQ(empty.BallId, BallId::Orange);
}

// The ring counts Yellow twice, Blue twice and Green once. Easy takes the most frequent colour,
// with the tie going to Yellow over Blue, and Hard takes the least frequent, Green. Orange has no
// ordinary ball here and is still not chosen by Hard, so absent colours are not candidates.
TEST(BallFactory, EasyAndHardPickFromTheRingOnACopy) {
    const BallId ring[] = {BallId::Yellow, BallId::Blue, BallId::Blue, BallId::Yellow, BallId::Green};
    struct Case {
        BallIdDefinition definition;
        BallId expected;
    };
    for (const Case& c :
         {Case{BallIdDefinition::Easy, BallId::Yellow}, Case{BallIdDefinition::Hard, BallId::Green}}) {
        BallTestScene scene;
        std::vector<BallState> records;
        for (BallId id : ring) records.push_back(BallTestScene::Ball(id));
        // Specials and other easy or hard balls do not count.
        records.push_back(BallTestScene::Ball(BallId::Bomb));
        // Were this ball counted, Orange would stand at one and tie with Green for Hard.
        records.push_back(BallTestScene::Ball(BallId::Orange, {}, BallIdDefinition::Hard));
        scene.StartLevel(records);
        BallObjectFactory factory(BallSetID::Colored);
        BallState request = BallTestScene::Ball(BallId::Empty, {}, c.definition);
        BallBehaviour* ball = factory.Create(&request);
        EXPECT_EQ(ball->State.BallId, c.expected);
        // The object works on a copy that holds the chosen colour and keeps the request's id,
        // which still links it to its record. The request itself stays Empty, unlike a random one.
        EXPECT_EQ(ball->State.InstanceId, request.InstanceId);
        EXPECT_EQ(request.BallId, BallId::Empty);
    }
}

// With no ring to count, the choice has to fall back to some colour instead of leaving the ball
// Empty. Eight seeds with two requests each give sixteen tries, repeatable because the shared
// generator is reseeded.
TEST(BallFactory, EasyAndHardOnAnEmptyRingTakeAnyColour) {
    BallTestScene scene;
    scene.StartLevel({});
    BallObjectFactory factory(BallSetID::Colored);
    for (int seed = 0; seed < 8; ++seed) {
        engine::Random::Shared().Reseed(seed);
        for (BallIdDefinition definition : {BallIdDefinition::Easy, BallIdDefinition::Hard}) {
            BallState request = BallTestScene::Ball(BallId::Empty, {}, definition);
            EXPECT_TRUE(IsColour(factory.Create(&request)->State.BallId));
        }
    }
}

// Colours get a path inside their set's folder, while specials get one that does not mention the
// set. An id or a set outside the tables throws instead of yielding a path that would fail later
// at loading.
TEST(BallFactory, ResourcePathsComeFromTheNameTables) {
    BallObjectFactory emoji(BallSetID::Emoji);
    EXPECT_EQ(emoji.GetResourcePath(BallId::Yellow), "BallSets/Emoji/Balls/Yellow");
    EXPECT_EQ(emoji.GetResourcePath(BallSpecialty::Dynamite), "BallSets/Specials/Dynamite");
    EXPECT_THROW(emoji.GetResourcePath(static_cast<BallId>(42)), std::out_of_range);
    EXPECT_THROW(BallObjectFactory(static_cast<BallSetID>(15)).GetResourcePath(BallId::Blue),
                 std::out_of_range);
}

TEST(BallFactory, EverySetHasItsBallsAndSpecialsAreShared) {
    BallTestScene scene;
    scene.StartLevel({});
    // The bound is inclusive, so Hat has to remain the last set for the loop to reach them all.
    for (int set = 0; set <= static_cast<int>(BallSetID::Hat); ++set) {
        BallObjectFactory factory(static_cast<BallSetID>(set));
        for (BallId id : {BallId::Yellow, BallId::Green, BallId::Blue, BallId::Orange}) {
            BallState record = BallTestScene::Ball(id);
            EXPECT_EQ(factory.Create(&record)->gameObject().Name(),
                      "Ball" + std::string(BallNames::Name(id)));
        }
        BallState dynamite = BallTestScene::Ball(BallId::Dynamite);
        EXPECT_EQ(factory.Create(&dynamite)->State.Specialty(), BallSpecialty::Dynamite);
    }
}

// Two blue balls are separate objects made from one loaded template, so the count stays at one.
// Dispose empties the cache, and the next blue ball has to load again, which makes two.
TEST(BallFactory, TemplatesAreLoadedOncePerKind) {
    BallTestScene scene;
    scene.StartLevel({});
    CountingFactory factory(BallSetID::Colored);
    BallState a = BallTestScene::Ball(BallId::Blue), b = BallTestScene::Ball(BallId::Blue);
    BallBehaviour* first = factory.Create(&a);
    BallBehaviour* second = factory.Create(&b);
    EXPECT_NE(first, second);
    EXPECT_EQ(factory.loads, 1);
    factory.Dispose();
    BallState c = BallTestScene::Ball(BallId::Blue);
    factory.Create(&c);
    EXPECT_EQ(factory.loads, 2);
}

TEST(BallFactory, BadRequestsFailClearly) {
    BallTestScene scene;
    scene.StartLevel({});
    // Has to exist before the failing call so that it catches the warning, which is logged as well
    // as the exception being thrown.
    test::LogCapture log;
    BallObjectFactory factory(BallSetID::Colored);
    EXPECT_THROW(factory.Create(nullptr), std::invalid_argument);
    EXPECT_TRUE(log.Contains(engine::LogChannel::Warning, "***** Ball State is NULL!!!!"));
    // The factory has cached no template yet, as its one earlier request was null, so the yellow
    // ball must go to the emptied resources and fails there.
    engine::Resources::Clear();
    BallState record = BallTestScene::Ball(BallId::Yellow);
    EXPECT_THROW(factory.Create(&record), std::runtime_error);
}

TEST(BallFactory, ReplacingTheObjectFactoryDisposesTheOldOne) {
    bool firstDisposed = false;
    BallFactoryContainer::SetObjectFactory(std::make_unique<DisposeRecorder>(&firstDisposed));
    bool secondDisposed = false;
    // Installing the second factory disposes the first during the call, and the returned reference
    // is the newly installed object itself.
    IBallObjectFactory& installed =
        BallFactoryContainer::SetObjectFactory(std::make_unique<DisposeRecorder>(&secondDisposed));
    EXPECT_TRUE(firstDisposed);
    EXPECT_FALSE(secondDisposed);
    EXPECT_EQ(&installed, &BallFactoryContainer::GetObjectFactory());
}
