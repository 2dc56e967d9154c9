/*
 * Passes load-hook registration on to the debug options, and builds a canvas with one child object
 * per picture in the cursor art. The pictures hang under a single parent, which carries the
 * component that receives them and starts inactive.
 */
#include "app/DebugTools.h"

#include <string>
#include <utility>
#include <vector>

#include "app/ScreenWidgets.h"
#include "editor/CursorArt.h"
#include "editor/DebugOptions.h"
#include "editor/FakeCursor.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

void DebugTools::RegisterLoadHooks() {
    DebugOptions::RegisterLoadHook();
}

void DebugTools::Build(engine::Scene& scene) {
    engine::GameObject& root = scene.CreateObject("Cursor Canvas");
    engine::ui::RectTransform::Ensure(root).Stretch();
    root.AddComponent<engine::ui::CanvasScaler>();
    root.AddComponent<engine::ui::Canvas>().SetSortingOrder(kCursorSortingOrder);
    engine::GameObject& cursor = ScreenWidgets::Box(root, "Fake Cursor", {0, 0}, {0, 0});
    std::vector<engine::ObjectRef<engine::GameObject>> pictures;
    int index = 0;
    for (const CursorPicture& picture : CursorArt::Pictures()) {
        const std::string name = "Cursor " + std::to_string(index++);
        engine::GameObject& shown =
            ScreenWidgets::Box(cursor, name, {0, 0}, {CursorArt::kSize, CursorArt::kSize});
        // With the pivot on the hot spot, placing the object at a point puts the hot spot there
        // and not the picture's centre.
        engine::ui::RectTransform::Ensure(shown).SetPivot(picture.hotSpot);
        engine::ui::Image& image = shown.AddComponent<engine::ui::Image>();
        image.SetSprite(engine::Sprite::FromImage(name, picture.image));
        // Otherwise the picture, drawn over the other screens, would take the clicks aimed at the
        // buttons under it.
        image.SetRaycastTarget(false);
        pictures.emplace_back(&shown);
    }
    cursor.AddComponent<FakeCursor>().SetCursors(std::move(pictures));
    cursor.SetActive(false);
}
