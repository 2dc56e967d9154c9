/*
 * Checks the editor's smaller widgets: prompt, options menu, tabs and toasts. The prompt and the
 * menu are opened directly on their views inside an EditorTestScene, and their buttons are
 * followed from creation through a click to removal. The tab test and the toast fixture build just
 * the objects they need in a bare headless app. Toasts depend on time, so their tests move the app
 * forward by set amounts and read what shows at each point.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "EditorTestScene.h"
#include "editor/TabButtonView.h"
#include "editor/TabView.h"
#include "editor/ToastController.h"
#include "editor/ToastView.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"

namespace {

// Reads the model behind each button, not the text on screen, and skips buttons whose object is
// gone.
std::vector<std::string> Captions(const PromptView& prompt) {
    std::vector<std::string> captions;
    for (const auto& button : prompt.Buttons())
        if (button) captions.push_back(button->Model().Text);
    return captions;
}

TEST(PromptView, ShowsItsButtonsInOrderAndEitherRunsItsActionThenClosesAndEmptiesThePrompt) {
    // Each button gets a new scene, because a press closes and empties the prompt and leaves no
    // second button to try.
    for (int pressed : {0, 1}) {
        EditorTestScene editor;
        editor.controller->SetEnabled(true);
        std::vector<std::string> ran;
        editor.prompt->OpenWithModel({"You sure you want to delete this?!",
                                      {{"Delete!", [&] { ran.push_back("Delete!"); }},
                                       {"What? No!", [&] { ran.push_back("What? No!"); }}}});
        EXPECT_TRUE(editor.prompt->IsActive());
        EXPECT_EQ(Captions(*editor.prompt), (std::vector<std::string>{"Delete!", "What? No!"}));
        engine::ui::Button* button = editor.prompt->Buttons()[pressed]->GetComponent<engine::ui::Button>();
        // Do not use the pointer after this: the click empties the prompt, and the button goes
        // with it.
        button->Click();
        EXPECT_EQ(ran, std::vector<std::string>{pressed == 0 ? "Delete!" : "What? No!"});
        EXPECT_FALSE(editor.prompt->IsActive());
        EXPECT_TRUE(editor.prompt->Buttons().empty());
        // Buttons() is empty straight after the click, while the objects themselves are looked for
        // one frame later.
        editor.app.Step();
        EXPECT_TRUE(editor.prompt->gameObject().GetComponentsInChildren<PromptButton>(true).empty())
            << "the button objects are gone";
    }
}

TEST(ContextMenuView, ARefillReplacesEveryButtonAndEachShowsItsTextFromItsFirstFrame) {
    EditorTestScene editor;
    editor.controller->SetEnabled(true);
    int clicked = 0;
    editor.menu->OpenWithOptions({{"One", [&] { clicked = 1; }}, {"Two", nullptr}});
    const std::vector<engine::ObjectRef<ContextMenuButton>> first = editor.menu->Buttons();
    editor.app.Step();
    engine::ui::Text* caption = first[0]->gameObject().GetComponentInChildren<engine::ui::Text>();
    EXPECT_EQ(caption->GetText(), "One");
    // An entry with a null action can be pressed without effect. The other entry is then clicked
    // through its Button component, which must reach the entry's action as well.
    first[1]->OnClick();
    first[0]->gameObject().GetComponent<engine::ui::Button>()->Click();
    EXPECT_EQ(clicked, 1);

    editor.menu->OpenWithOptions({{"Three", nullptr}});
    EXPECT_EQ(editor.MenuEntries(), std::vector<std::string>{"Three"});
    // No frame passes between the refill and this check, so the old references must turn false at
    // once.
    EXPECT_FALSE(first[0] || first[1]) << "no button of the first filling remains";
}

TEST(TabView, ShowsTheNamedTabsPageAndAnUnknownNameHidesEveryPage) {
    engine::HeadlessApp app;
    engine::Scene& scene = app.GetScene();
    TabView& tabs = scene.CreateObject("Tabs").AddComponent<TabView>();
    constexpr engine::Color kDefault{0.2f, 0.2f, 0.2f, 1.0f};
    constexpr engine::Color kSelected{0.9f, 0.6f, 0.1f, 0.8f};
    std::vector<TabView::Tab> list;
    std::vector<engine::ui::Image*> images;
    for (const char* name : {"General", "Quests"}) {
        engine::GameObject& button = scene.CreateObject(std::string(name) + " Button");
        images.push_back(&button.AddComponent<engine::ui::Image>());
        TabButtonView& view = button.AddComponent<TabButtonView>();
        view.SetSceneValues(images.back(), kDefault, kSelected);
        // The third value is the page that is shown or hidden, and it is what the checks below
        // reach as View; the second is the component on the tab's button.
        list.push_back({name, &view, &scene.CreateObject(std::string(name) + " Page")});
    }
    tabs.SetTabs(list);
    std::vector<std::string> changes;
    engine::Subscription changed(tabs.TabChanged(),
                                 [&](const std::string& name) { changes.push_back(name); });

    tabs.SelectTab("Quests");
    EXPECT_FALSE(list[0].View->ActiveSelf());
    EXPECT_TRUE(list[1].View->ActiveSelf());
    EXPECT_EQ(images[0]->GetColor(), kDefault);
    EXPECT_EQ(images[1]->GetColor(), kSelected);

    // No tab has this name, so nothing is selected and the Quests button falls back to its default
    // colour, yet the change is still announced with the name as given.
    tabs.SelectTab("Settings");
    EXPECT_FALSE(list[0].View->ActiveSelf());
    EXPECT_FALSE(list[1].View->ActiveSelf());
    EXPECT_EQ(images[1]->GetColor(), kDefault);
    EXPECT_EQ(changes, (std::vector<std::string>{"Quests", "Settings"}));
}

// A toast controller over its view, as the scene sets them up.
class ToastControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Scene& scene = app.GetScene();
        engine::Scene::BatchScope batch(scene);
        engine::GameObject& object = scene.CreateObject("Toasts");
        engine::GameObject& view = scene.CreateObject("Toast", &object.transform());
        // Starts hidden, so a toast seen later was brought up by the controller.
        view.SetActive(false);
        toast = &view.AddComponent<ToastView>();
        text = &scene.CreateObject("Text", &view.transform()).AddComponent<engine::ui::Text>();
        toast->SetText(text);
        toasts = &object.AddComponent<ToastController>();
        toasts->SetToast(toast);
    }

    // What shows after that many more seconds: the message, or empty when no toast shows.
    std::string ShownAfter(double seconds) {
        // Time adds up over the calls in a test, since the app keeps running from where it
        // stopped.
        app.RunFor(seconds);
        // The text counts only while the toast is active, so a message left in it is not taken for
        // one on show.
        return toast->IsActive() ? text->GetText() : "";
    }

    engine::HeadlessApp app;
    ToastView* toast = nullptr;
    engine::ui::Text* text = nullptr;
    ToastController* toasts = nullptr;
};

TEST_F(ToastControllerTest, ToastsQueuedInOneFrameShowOneAfterAnotherEachForItsOwnTime) {
    // Shown for 3, 1 and 2 seconds, the toasts are due at 0, 3 and 4 and the last ends at 6. The
    // readings below fall at 0, 2.9, 3.1, 4.0, 5.9 and 6.1 seconds, close to each change.
    toasts->ShowToast("Exported and copied!", 3.0f);
    toasts->ShowToast("Second", 1.0f);
    toasts->ShowToast("Third", 2.0f);
    EXPECT_EQ(ToastController::Instance(), toasts);
    ASSERT_EQ(toasts->ToastList().size(), 3u);
    EXPECT_EQ(toasts->ToastList().front().Message, "Exported and copied!");
    EXPECT_EQ(ShownAfter(0.0), "Exported and copied!");
    EXPECT_EQ(ShownAfter(2.9), "Exported and copied!");
    EXPECT_EQ(ShownAfter(0.2), "Second");
    // The toast on show stays in the list until its time is up, so Second and Third make 2.
    EXPECT_EQ(toasts->ToastList().size(), 2u);
    EXPECT_EQ(ShownAfter(0.9), "Third");
    EXPECT_EQ(ShownAfter(1.9), "Third");
    EXPECT_EQ(ShownAfter(0.2), "");
    EXPECT_TRUE(toasts->ToastList().empty());

    toasts->ShowToast("Again", 1.0f);
    EXPECT_EQ(ShownAfter(0.0), "Again") << "an empty queue shows the next toast at once";
}

TEST_F(ToastControllerTest, AToastWaitsWhileGameTimeStandsStill) {
    toasts->ShowToast("Paused", 1.0f);
    // The scale is set through a static call and outlasts this test's app, so it must go back to 1
    // below, both to let this toast run out and to leave later tests at normal speed.
    engine::Time::SetTimeScale(0.0f);
    // Five seconds are far more than the toast's one, but none of them count for it while the
    // scale is zero.
    EXPECT_EQ(ShownAfter(5.0), "Paused");
    engine::Time::SetTimeScale(1.0f);
    EXPECT_EQ(ShownAfter(1.1), "");
}

}  // namespace
