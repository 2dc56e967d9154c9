#include "UiFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"

using namespace engine::ui;

// A 600 x 1000 viewport in the middle of the screen (y 460..1460) with a content anchored to its top.
class ScrollRectTest : public test::UiFixture {
protected:
    ScrollRectTest() {
        auto& view = Box("scroll", Root(), {0, 0}, {600, 1000});
        view.AddComponent<Image>();
        view.AddComponent<RectMask>();
        auto& contentObject = Box("content", view, {0, 0}, {600, 2000});
        content = contentObject.GetComponent<RectTransform>();
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 2000});
        content->SetAnchoredPosition({0, 0});
        scroll = &view.AddComponent<ScrollRect>();
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
    }
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
};

TEST_F(ScrollRectTest, NormalisedPositionsFollowTheContentAndItsSize) {
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 1000);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0);

    // Growing from the top edge keeps the content where it is: the same scroll is now half-way.
    content->SetSizeDelta({0, 3000});
    app.Step();
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0.5f);

    // Shrinking below the viewport pulls it back to the top.
    content->SetSizeDelta({0, 500});
    app.Step();
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 0);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0);
}

TEST_F(ScrollRectTest, DraggingMovesTheContentOnItsAxisWithinTheEdges) {
    auto& item = Box("item", content->gameObject(), {0, -100}, {600, 200});
    auto& itemImage = item.AddComponent<Image>();
    // Below the viewport the mask keeps the item from taking hits.
    EXPECT_EQ(Canvas::RaycastAll({540, 300}), nullptr);
    engine::Input::InjectPointerDown({540, 1000});
    engine::Input::InjectPointerMove({600, 1300});
    app.Step();
    EXPECT_EQ(content->AnchoredPosition(), glm::vec2(0, 300));
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0.7f);

    engine::Input::InjectPointerMove({600, 3000});
    engine::Input::InjectPointerUp({600, 3000});
    app.Step();
    EXPECT_EQ(content->AnchoredPosition(), glm::vec2(0, 1000));
    EXPECT_EQ(Canvas::RaycastAll({540, 1400}), &itemImage);
}
