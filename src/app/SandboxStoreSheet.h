#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
class Scene;
namespace ui {
class Text;
}
}  // namespace engine
namespace platform {
class SandboxStore;
struct StoreProduct;
}  // namespace platform

// The sandbox store's sheet: each purchase shows as a test purchase, ended by the tester's choice.
class SandboxStoreSheet : public engine::Component {
public:
    static inline const char* const Heading = "TEST PURCHASE";
    static inline const char* const Notice = "Sandbox store: no money is charged";

    // On its own canvas over every screen; listens to the store.
    static SandboxStoreSheet& Build(engine::Scene& scene, platform::SandboxStore& store);

protected:
    void OnDestroy() override;

private:
    void Show(const platform::StoreProduct& product);

    engine::ObjectRef<engine::GameObject> _sheet;
    engine::ObjectRef<engine::ui::Text> _productText;
    engine::Subscription _requested;
};
