#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "core/ScientificFloat.h"
#include "core/SingletonBehaviour.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "gameplay/ring/DangerType.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

// Turns game events into floating feedback: stars for points, combo, doubled-score, danger and
// quests-completed texts.
class FloatingTextController : public SingletonBehaviour<FloatingTextController> {
public:
    // Stars spawned by one call at most; large gains (the victory bonus) stay a readable burst.
    static constexpr int MaxStarsAtOnce = 50;

    // Scene values.
    struct SceneValues {
        const engine::ObjectTemplate* comboTextPrefab = nullptr;
        const engine::ObjectTemplate* floatingStarPrefab = nullptr;
        const engine::ObjectTemplate* multiplyTextPrefab = nullptr;
        const engine::ObjectTemplate* dangerTextPrefab = nullptr;
        const engine::ObjectTemplate* questCompletedTextPrefab = nullptr;
        const engine::ObjectTemplate* shufflingTextPrefab = nullptr;
        engine::Transform* comboTextParent = nullptr;
        engine::Transform* infoTextsParent = nullptr;
        // Used only when the scene has no score text.
        engine::Transform* starTarget = nullptr;
    };
    void SetSceneValues(const SceneValues& values);

    void ShowPointsText(const ScientificFloat& pointsGained, glm::vec3 position);
    void ShowComboText(int comboNumber);
    void ShowMultiplyText();
    void ShowDangerText(bool isDangerous, DangerType dangerType, int amount);
    void ShowQuestCompletedText();
    void ShowShufflingText(int obj);

protected:
    void OnAwake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    // The text object built from the template under the parent; null without either.
    template <typename Text>
    Text* CreateText(const engine::ObjectTemplate* prefab,
                     const engine::ObjectRef<engine::GameObject>& parent);
    engine::Transform* StarTarget() const;

    const engine::ObjectTemplate* _comboTextPrefab = nullptr;
    const engine::ObjectTemplate* _floatingStarPrefab = nullptr;
    const engine::ObjectTemplate* _multiplyTextPrefab = nullptr;
    const engine::ObjectTemplate* _dangerTextPrefab = nullptr;
    const engine::ObjectTemplate* _questCompletedTextPrefab = nullptr;
    const engine::ObjectTemplate* _shufflingTextPrefab = nullptr;
    engine::ObjectRef<engine::GameObject> _comboTextParent;
    engine::ObjectRef<engine::GameObject> _infoTextsParent;
    engine::ObjectRef<engine::GameObject> _starTarget;
    engine::ObjectRef<engine::Camera> _mainCamera;
    std::vector<int> _dangerousRemainingTimes;
    std::vector<int> _dangerousRemainingMoves;
    std::vector<engine::Subscription> _subscriptions;
};
