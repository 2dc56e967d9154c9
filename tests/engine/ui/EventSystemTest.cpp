/*
 * Checks which object receives each pointer event, and when a press ends in a click. Pointer
 * events are injected as input and handled when the app steps; recording components write what
 * reaches them to a shared journal, whose order the tests compare. The last, parameterized test
 * lays a transparent blocker over a button to see which of the two the click goes to.
 */
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

using namespace engine::ui;
using engine::Input;
using Journal = std::vector<std::string>;

namespace {

// Writes each event it receives as "<name>.<event>".
struct Recorder : engine::Component,
                  IPointerDownHandler,
                  IPointerUpHandler,
                  IPointerClickHandler,
                  IBeginDragHandler,
                  IDragHandler,
                  IEndDragHandler {
    // The journal is held by reference, so it must outlive the last event sent to this component.
    Recorder(Journal& journal, std::string name) : journal(journal), name(std::move(name)) {}
    void OnPointerDown(PointerEventData&) override { journal.push_back(name + ".down"); }
    void OnPointerUp(PointerEventData&) override { journal.push_back(name + ".up"); }
    void OnPointerClick(PointerEventData&) override { journal.push_back(name + ".click"); }
    void OnBeginDrag(PointerEventData&) override { journal.push_back(name + ".beginDrag"); }
    void OnDrag(PointerEventData& data) override {
        journal.push_back(name + ".drag");
        lastDelta = data.delta;
    }
    void OnEndDrag(PointerEventData&) override { journal.push_back(name + ".endDrag"); }
    Journal& journal;
    std::string name;
    glm::vec2 lastDelta{0.0f};
};

// Handles drags only.
struct DragOnly : engine::Component, IBeginDragHandler, IDragHandler, IEndDragHandler {
    explicit DragOnly(Journal& journal) : journal(journal) {}
    void OnBeginDrag(PointerEventData&) override { journal.push_back("list.beginDrag"); }
    void OnDrag(PointerEventData&) override { journal.push_back("list.drag"); }
    void OnEndDrag(PointerEventData&) override { journal.push_back("list.endDrag"); }
    Journal& journal;
};

}  // namespace

class EventSystemTest : public test::UiFixture {};

TEST_F(EventSystemTest, DragsGoToTheFirstDragHandlerUpTheHierarchyAndCancelTheClick) {
    Journal journal;
    auto& page = Box("page", Root(), {0, 0}, {800, 800});
    page.AddComponent<Recorder>(journal, "page");
    auto& list = Box("list", page, {0, 0}, {600, 600});
    list.AddComponent<DragOnly>(journal);
    auto& item = Box("item", list, {0, 0}, {200, 200});
    item.AddComponent<Image>();
    // Disabled at once, so its absence from the journal shows that a disabled handler is passed
    // over. The press then goes by the list, which handles drags alone, and reaches the page.
    item.AddComponent<Recorder>(journal, "item").SetEnabled(false);
    auto& button = item.AddComponent<Button>();
    int clicks = 0;
    button.OnClick.Add([&] { ++clicks; });

    Input::InjectPointerDown({540, 960});
    app.Step();
    Input::InjectPointerMove({545, 960});  // below the threshold
    // 60 pixels from the press, far enough to start the drag; the 5 pixels before were not.
    Input::InjectPointerMove({600, 960});
    Input::InjectPointerMove({650, 970});
    Input::InjectPointerUp({650, 970});
    app.Step();

    // The drag belongs to the list but the press to the page, so the page gets its up as soon as
    // the drag begins and the click is dropped. The release then brings just the end of the drag.
    EXPECT_EQ(journal,
              (Journal{"page.down", "list.beginDrag", "page.up", "list.drag", "list.drag", "list.endDrag"}));
    EXPECT_EQ(clicks, 0);
}

TEST_F(EventSystemTest, AShortMoveStillClicksAndDragsReportTheirDelta) {
    Journal journal;
    auto& target = Box("target", Root(), {0, 0}, {400, 400});
    target.AddComponent<Image>();
    auto& recorder = target.AddComponent<Recorder>(journal, "t");

    Input::InjectPointerDown({540, 960});
    Input::InjectPointerMove({548, 960});
    // Still a click, as 8 pixels do not reach the drag threshold. The 20 pixels of the next part
    // do.
    Input::InjectPointerUp({548, 960});
    app.Step();
    EXPECT_EQ(journal, (Journal{"t.down", "t.up", "t.click"}));

    journal.clear();
    Input::InjectPointerDown({540, 960});
    Input::InjectPointerMove({560, 960});
    Input::InjectPointerMove({580, 990});
    Input::InjectPointerUp({580, 990});
    app.Step();
    // Here one object handles both the press and the drag, so the drag does not take the press
    // away: up and click still arrive on release, ahead of the end of the drag.
    EXPECT_EQ(journal,
              (Journal{"t.down", "t.beginDrag", "t.drag", "t.drag", "t.up", "t.click", "t.endDrag"}));
    // Measured from the previous move, (580, 990) - (560, 960), not from the press, which would
    // give (40, 30).
    EXPECT_EQ(recorder.lastDelta, glm::vec2(20, 30));
}

TEST_F(EventSystemTest, ReleasingOverAnotherObjectDoesNotClick) {
    int clicks = 0;
    auto& a = Box("a", Root(), {-300, 0}, {200, 200});
    a.AddComponent<Image>();
    a.AddComponent<Button>().OnClick.Add([&] { ++clicks; });
    Box("b", Root(), {300, 0}, {200, 200}).AddComponent<Image>();
    // The pointer travels 600 pixels, so this threshold rules out a drag as the reason for the
    // missing click and leaves just the change of object.
    EventSystem::Current()->SetDragThreshold(1000);

    Input::InjectPointerDown({240, 960});
    Input::InjectPointerUp({840, 960});
    app.Step();
    EXPECT_EQ(clicks, 0);
    // Pressing and releasing on the same object does click, which shows the button was working.
    Click({240, 960});
    EXPECT_EQ(clicks, 1);
}

struct BlockerCase {
    const char* name;
    bool blockerInOwnCanvas;
    // Read only when the blocker has its own canvas.
    int blockerCanvasOrder;
    bool blocksRaycasts;
    bool buttonClicked;
    friend void PrintTo(const BlockerCase& c, std::ostream* os) { *os << c.name; }
};

class TransparentBlocker : public EventSystemTest, public ::testing::WithParamInterface<BlockerCase> {};

TEST_P(TransparentBlocker, StopsClicksOnlyWhenOnTopAndBlocking) {
    const BlockerCase& c = GetParam();
    int clicks = 0;
    auto& button = Box("button", Root(), {0, 0}, {300, 150});
    button.AddComponent<Image>().SetColor({0, 0.6f, 0, 1});
    button.AddComponent<Button>().OnClick.Add([&] { ++clicks; });

    engine::GameObject& blockerParent =
        c.blockerInOwnCanvas ? NewCanvas("Overlay", c.blockerCanvasOrder).gameObject() : Root();
    auto& blocker = Box("blocker", blockerParent, {0, 0}, {1080, 1920});
    // Fully transparent, yet it can still take the click: what the pointer hits does not depend on
    // the colour's alpha.
    blocker.AddComponent<Image>().SetColor({0, 0, 0, 0});
    blocker.AddComponent<CanvasGroup>().SetBlocksRaycasts(c.blocksRaycasts);

    Click({540, 960});
    EXPECT_EQ(clicks, c.buttonClicked ? 1 : 0);
}

// As a later sibling the blocker lies above the button and takes the click unless its group lets
// rays through. In its own canvas the sorting order decides, 5 above and -5 below, and on a tie
// the canvas added later wins.
INSTANTIATE_TEST_SUITE_P(Cases, TransparentBlocker,
                         ::testing::Values(BlockerCase{"SiblingAbove", false, 0, true, false},
                                           BlockerCase{"SiblingAboveLettingThrough", false, 0, false, true},
                                           BlockerCase{"CanvasAbove", true, 5, true, false},
                                           BlockerCase{"CanvasBelow", true, -5, true, true},
                                           BlockerCase{"CanvasOfEqualOrderAddedLater", true, 0, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });
