/*
 * Checks how a dropdown made of moving buttons unfolds and folds. The fixture builds an opener and
 * three holders with a button each, and the test presses the opener, then compares the holders'
 * heights after every 0.1 s step. The opener's interactable flag marks whether a sequence is still
 * running.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/HeadlessApp.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "navigation/SequenceDropdownElement.h"

namespace {

// Three buttons, each under a holder that moves; one step is 100 up in 0.1 s.
class DropdownSequenceTest : public ::testing::Test {
protected:
    DropdownSequenceTest() {
        engine::GameObject& root = app.GetScene().CreateObject("Sequence");
        // Inactive while it is being built, so the element is activated only once its buttons,
        // opener and move settings are in place.
        root.SetActive(false);
        element = &root.AddComponent<SequenceDropdownElement>();
        opener = &app.GetScene().CreateObject("Open", &root.transform()).AddComponent<engine::ui::Button>();
        std::vector<engine::ui::Button*> buttons;
        for (int i = 0; i < 3; ++i) {
            engine::GameObject& holder = app.GetScene().CreateObject("Holder", &root.transform());
            engine::ui::RectTransform::Ensure(holder);
            holders.push_back(&holder.transform());
            buttons.push_back(&app.GetScene()
                                   .CreateObject("Button", &holder.transform())
                                   .AddComponent<engine::ui::Button>());
        }
        element->SetButtons(buttons);
        element->SetDropdownButton(opener);
        element->ElementMoveVector = {0, 100, 0};
        element->ButtonsInitialPosition = {0, 0, 0};
        element->ElementMoveDuration = 0.1f;
        root.SetActive(true);
    }
    std::vector<float> Heights() const {
        std::vector<float> heights;
        for (engine::Transform* holder : holders) heights.push_back(holder->LocalPosition().y);
        return heights;
    }
    // Imitates a real click, which a button that is not interactable would swallow.
    void Press() {
        if (opener->IsInteractable()) element->OnClick();
    }

    engine::HeadlessApp app;
    SequenceDropdownElement* element = nullptr;
    engine::ui::Button* opener = nullptr;
    std::vector<engine::Transform*> holders;
};

TEST_F(DropdownSequenceTest, OpensStepByStepAndClosesAsTheMirrorImage) {
    Press();
    // Each step lifts the buttons that have not reached their place: step 1 moves three to 100,
    // step 2 the last two to 200, step 3 the last one to 300. The comparison is exact, so a move
    // must land on its target without rounding residue.
    for (const std::vector<float>& expected :
         std::vector<std::vector<float>>{{100, 100, 100}, {100, 200, 200}, {100, 200, 300}}) {
        EXPECT_FALSE(opener->IsInteractable());
        Press();  // ignored while moving
        app.RunFor(0.1);
        EXPECT_EQ(Heights(), expected);
    }
    // The opened state and the opener's release are checked one frame after the last move has
    // landed.
    app.Step();
    EXPECT_TRUE(element->IsOpened());
    EXPECT_TRUE(opener->IsInteractable());

    Press();
    // The same steps backwards: the third button drops first, then two together, then all three
    // reach 0.
    for (const std::vector<float>& expected :
         std::vector<std::vector<float>>{{100, 200, 200}, {100, 100, 100}, {0, 0, 0}}) {
        EXPECT_FALSE(opener->IsInteractable());
        app.RunFor(0.1);
        EXPECT_EQ(Heights(), expected);
    }
    app.Step();
    EXPECT_FALSE(element->IsOpened());
    EXPECT_TRUE(opener->IsInteractable());
}

}  // namespace
