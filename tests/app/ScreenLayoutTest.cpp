/*
 * Runs the game without a window at several screen shapes and fails when a text is cut, broken,
 * off the screen or covered. The parameterized tests walk the picture tour and the floating texts
 * of a level, and gather what ScreenTextLayout::Faults reports for the current frame. The fixture
 * tests after them check that detector itself on a small canvas with hand-placed texts, so a clean
 * result from the tour can be relied on to mean something. Faults reads the engine's present
 * state, so the frame wanted has to be stepped to first.
 */
#include <filesystem>
#include <functional>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/GameScenePlayer.h"
#include "app/ScreenWidgets.h"
#include "app/ScreenshotTour.h"
#include "engine/GameObject.h"
#include "engine/HeadlessApp.h"
#include "engine/Scene.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gameplay/ring/DangerType.h"
#include "gameplay/score/FloatingTextController.h"
#include "support/ScreenTextLayout.h"

namespace {

// The test framework finds PrintTo through the type's namespace and uses it to show the parameter
// in failure messages, as "wide 1280x720" instead of raw bytes.
struct Shape {
    const char* name;
    glm::ivec2 size;
    friend void PrintTo(const Shape& shape, std::ostream* out) {
        *out << shape.name << " " << shape.size.x << "x" << shape.size.y;
    }
};

// The window's own size, a landscape window and a phone taller than the window.
const Shape kShapes[] = {{"window", {540, 960}}, {"wide", {1280, 720}}, {"narrow", {450, 1000}}};

class ScreenLayout : public ::testing::TestWithParam<Shape> {};

// Every screen of the picture tour, the registered popups and overlays included: what the frame shows
// of each text fits its box without a broken word, stays on the screen and is not drawn over another.
// The pictures stay in the test's temporary folder for a look.
TEST_P(ScreenLayout, EveryTextOfEveryTourScreenFitsItsBoxAndStandsAlone) {
    const Shape shape = GetParam();
    // A folder per shape keeps one shape's run from replacing the pictures of another.
    const std::filesystem::path folder =
        std::filesystem::path(::testing::TempDir()) / fmt::format("ringballs-layout-{}", shape.name);
    engine::HeadlessApp app;
    std::ostringstream out;
    ScreenshotTour tour(app, folder, out, false, shape.size);
    std::vector<std::string> screens;
    std::vector<std::string> faults;
    // The tour calls this during Run, while the screen is up. It captures the local lists by
    // reference, so they have to outlive the call to Run.
    tour.SetWatcher([&](const std::string& screen) {
        screens.push_back(screen);
        for (const std::string& fault : ScreenTextLayout::Faults(app.GetEngine()))
            faults.push_back(fmt::format("{} at {}x{}: {}", screen, shape.size.x, shape.size.y, fault));
    });
    std::string error;
    ASSERT_TRUE(tour.Run(error)) << error << "\nThe tour's lines:\n" << out.str();
    // Without these two checks a watcher that was not called would leave faults empty and let the
    // test pass with nothing examined.
    EXPECT_THAT(screens, ::testing::Contains("in-game"));
    EXPECT_THAT(screens, ::testing::Contains("popup-buy-energy"));
    EXPECT_TRUE(faults.empty()) << fmt::format("{}", fmt::join(faults, "\n")) << "\nThe pictures are in "
                                << folder.string();
}

// The name becomes the end of the test's name, as in Shapes/ScreenLayout.<test>/wide, so it has to
// be unique and free of spaces and hyphens. The suite is expanded when the tests are registered at
// run time, so the TEST_P further down runs for the three shapes as well.
INSTANTIATE_TEST_SUITE_P(Shapes, ScreenLayout, ::testing::ValuesIn(kShapes),
                         [](const ::testing::TestParamInfo<Shape>& info) { return info.param.name; });

// Each floating text of a level, alone, through its whole rise or pop: at every frame it fits, stays on
// the screen and covers no other text.
TEST_P(ScreenLayout, FloatingTextsAtTheirLargestStayOnTheScreen) {
    const Shape shape = GetParam();
    engine::HeadlessApp app;
    // Set ahead of Start, so that what the player brings up is laid out for this shape from the
    // beginning.
    app.GetEngine().Render().SetScreenSize(shape.size);
    GameScenePlayer player(app);
    ASSERT_TRUE(player.Start());
    ASSERT_TRUE(player.TapButton("Play Button"));
    ASSERT_TRUE(player.WaitUntilReady());
    const struct {
        // Labels a failure through SCOPED_TRACE; it is not compared with what the controller
        // shows.
        const char* text;
        std::function<void(FloatingTextController&)> show;
    } cases[] = {
        {"  10X COMBO", [](FloatingTextController& texts) { texts.ShowComboText(10); }},
        {"EARNING X2", [](FloatingTextController& texts) { texts.ShowMultiplyText(); }},
        {"LAST 15 SECONDS",
         [](FloatingTextController& texts) { texts.ShowDangerText(true, DangerType::RemainingTime, 15); }},
        {"QUESTS COMPLETED", [](FloatingTextController& texts) { texts.ShowQuestCompletedText(); }},
        {"Shuffling", [](FloatingTextController& texts) { texts.ShowShufflingText(0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        FloatingTextController* texts = FloatingTextController::Instance();
        ASSERT_NE(texts, nullptr);
        c.show(*texts);
        // A set, because a fault that lasts for many of the 150 frames would otherwise be listed
        // once per frame.
        std::set<std::string> faults;
        for (int frame = 0; frame < 150; ++frame) {
            app.Step();
            for (const std::string& fault : ScreenTextLayout::Faults(app.GetEngine())) faults.insert(fault);
        }
        EXPECT_TRUE(faults.empty()) << fmt::format("{}", fmt::join(faults, "\n"));
    }
}

// A canvas of the screen's own pixels, with texts placed by the cases below.
class ScreenTextLayoutTest : public ::testing::Test {
public:
    void SetUp() override {
        app.GetEngine().Render().SetScreenSize({400, 400});
        app.GetEngine().LoadScene([this](engine::Scene& scene) {
            engine::GameObject& object = scene.CreateObject("Canvas");
            engine::ui::RectTransform::Ensure(object);
            // The reference resolution equals the screen size, so one canvas unit is one pixel.
            // Positions count from the middle: x and y run from -200 to 200.
            object.AddComponent<engine::ui::CanvasScaler>().SetReferenceResolution({400, 400});
            object.AddComponent<engine::ui::Canvas>();
            canvas = &object;
        });
        app.Step();
    }
    engine::ui::Text& Place(const std::string& name, const std::string& content, glm::vec2 center,
                            glm::vec2 size, float fontSize = 30) {
        // The text sits in a child of the named box, which is why the expected paths below read
        // Canvas/<name>/Label.
        return ScreenWidgets::Label(ScreenWidgets::Box(*canvas, name, center, size), content, fontSize);
    }
    std::vector<std::string> Faults() { return ScreenTextLayout::Faults(app.GetEngine()); }

    engine::HeadlessApp app;
    // Set while the scene loads and owned by that scene. The members are public because the case
    // lambdas reach them through a reference to this class, which protected access would not allow
    // from a derived test.
    engine::GameObject* canvas = nullptr;
};

TEST_F(ScreenTextLayoutTest, NamesEachKindOfFaultAndTheTextItFinds) {
    const struct {
        const char* fault;  // null: none
        std::function<void(ScreenTextLayoutTest&)> place;
    } cases[] = {
        {nullptr,
         [](ScreenTextLayoutTest& t) {
             t.Place("Box", "fits on two lines", {0, 0}, {160, 100});
         }},
        {"the text \"+15\" (Canvas/Narrow/Label) breaks the word \"+15\" across lines",
         [](ScreenTextLayoutTest& t) {
             // At size 30 the word is wider than the 40 units of the box, while 120 units of
             // height leave room for the extra lines, so the broken word is the one fault.
             t.Place("Narrow", "+15", {0, 0}, {40, 120});
         }},
        {"the text \"Watch video\" (Canvas/Low/Label) does not fit its box",
         [](ScreenTextLayoutTest& t) {
             // Wide enough for one line, but 20 units high for a font size of 30.
             t.Place("Low", "Watch video", {0, 0}, {300, 20});
         }},
        {"the text \"2X COMBO\" (Canvas/Edge/Label) runs past the screen's edge",
         [](ScreenTextLayoutTest& t) {
             // The box spans x from 90 to 290, and the screen ends at 200.
             t.Place("Edge", "2X COMBO", {190, 0}, {200, 60});
         }},
        {"the text \"one\" (Canvas/First/Label) overlaps the text \"two\" (Canvas/Second/Label)",
         [](ScreenTextLayoutTest& t) {
             t.Place("First", "one", {0, 0}, {200, 60});
             // Five units higher than the first, so the boxes share y from -25 to 30.
             t.Place("Second", "two", {0, 5}, {200, 60});
         }},
        {"the text \"Bomb\" (Canvas/Name/Label) is covered by the box Canvas/Banner",
         [](ScreenTextLayoutTest& t) {
             t.Place("Name", "Bomb", {0, -180}, {200, 40});
             // Created after the text and so drawn over it. The text's box reaches down to y =
             // -200, just the screen's edge, which adds no second fault.
             ScreenWidgets::Fill(ScreenWidgets::Box(*t.canvas, "Banner", {0, -180}, {400, 40}),
                                 ScreenWidgets::kCardColor);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault ? c.fault : "no fault");
        // Goes from the last child to the first, so a removal cannot shift the indices still to
        // come. The test comes before the decrement: two children give 1, then 0, and an empty
        // canvas skips the loop although the index is unsigned.
        for (size_t i = canvas->transform().ChildCount(); i-- > 0;)
            app.GetScene().Destroy(canvas->transform().GetChild(i).gameObject());
        app.Step();
        c.place(*this);
        const std::vector<std::string> faults = Faults();
        if (!c.fault) {
            EXPECT_THAT(faults, ::testing::IsEmpty());
            continue;
        }
        ASSERT_EQ(faults.size(), 1u) << fmt::format("{}", fmt::join(faults, "\n"));
        // Compares the beginning alone, so a message may go on with further detail.
        EXPECT_THAT(faults[0], ::testing::StartsWith(c.fault));
    }
}

// Behind a popup's dimmer lies another screen, read when it is on top.
TEST_F(ScreenTextLayoutTest, WhatLiesBehindABackdropOrIsClippedAwayIsNotRead) {
    Place("Under", "behind", {0, 0}, {200, 60});
    // A fill over the full screen counts as a backdrop even at 0.6 alpha: the text beneath is left
    // out, whereas the smaller banner in the test above makes it a fault.
    ScreenWidgets::Fill(ScreenWidgets::FullScreen(*canvas, "Dimmer"), {0, 0, 0, 0.6f});
    engine::GameObject& card = ScreenWidgets::Box(*canvas, "Card", {0, 0}, {300, 200});
    ScreenWidgets::Fill(card, ScreenWidgets::kCardColor);
    ScreenWidgets::Label(ScreenWidgets::Box(card, "Title", {0, 10}, {200, 60}), "shown", 30);
    // Lies over the title's place, so it would be reported as an overlap if a text with zero alpha
    // were read.
    Place("Faded", "faded", {0, 0}, {200, 60}).SetAlpha(0.0f);
    // Spans x from 900 to 1100, wholly outside the screen. A text that is partly outside, like the
    // Edge case above, is a fault instead.
    Place("Off", "off the screen", {1000, 0}, {200, 60});
    engine::GameObject& viewport = ScreenWidgets::Box(*canvas, "Viewport", {0, -150}, {300, 80});
    viewport.AddComponent<engine::ui::RectMask>();
    // The row covers y from 70 to 130 within the viewport, whose upper edge is at 40, so the mask
    // clips it entirely.
    ScreenWidgets::Label(ScreenWidgets::Box(viewport, "Row", {0, 100}, {200, 60}), "scrolled away", 30);
    EXPECT_THAT(Faults(), ::testing::IsEmpty());
}

}  // namespace
