#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/IRecyclingListDelegate.h"
#include "engine/ui/RecyclingListCell.h"
#include "engine/ui/RecyclingListView.h"
#include "leaderboards/LeaderboardEntryModel.h"

namespace engine::ui {
class Image;
class RectTransform;
class ScrollRect;
struct PointerEventData;
}  // namespace engine::ui

class LeaderboardCellElementBase;
class LeaderboardPlayerCellElement;

// One leaderboard's ranking on a recycling list: the rows with a league's promotion and relegation
// zone rows between them, scrolling to the player's row, a copy of the player's row held at the top
// or bottom edge while the real row is out of view, drags from the rows, and a layout freeze while
// rows are moved by hand.
class LeaderboardScrollWrapper : public engine::Component, public engine::ui::IRecyclingListDelegate {
public:
    // The rows in list order; an empty slot is a zone row.
    using Rows = std::vector<std::shared_ptr<LeaderboardEntryModel>>;

    // After each Initialize the copy of the player's row waits this long (game time) before it moves.
    static constexpr float kHandleCloneDelaySeconds = 0.3f;
    // Rows this near either end scroll to that end.
    static constexpr int kEdgeRows = 6;

    // Set with the scene, before the wrapper starts.
    struct SceneValues {
        engine::ui::RecyclingListView* listView = nullptr;
        engine::ui::ScrollRect* scrollRect = nullptr;
        // Pixels a second above which a tap on a row is not taken.
        float linearVelocityThresholdForClickEvent = 300.0f;
        const engine::ui::ListCellTemplate* rankZoneCellViewPrefab = nullptr;
        const engine::ui::ListCellTemplate* cellPrefab = nullptr;
        engine::ui::RectTransform* rectTransform = nullptr;
        std::shared_ptr<const engine::Sprite> defaultMaskSprite;
        std::shared_ptr<const engine::Sprite> snapMaskSprite;
        std::shared_ptr<const engine::Sprite> snapMaskSpriteReverse;
        engine::ui::Image* maskImage = nullptr;
        // Made on first need when none is given.
        LeaderboardCellElementBase* playerCellClone = nullptr;
    };
    void SetSceneValues(const SceneValues& values);

    // Raised when a layout freeze ends (true) or begins (false).
    engine::Event<bool> Enabled;

    // Shows the rows. Zone slots go in at the two ranks in a league panel (none at -1 or past the
    // rows); the player's index moves down with them. Without useNewList the slots also go into
    // the caller's list.
    void Initialize(const engine::ui::ListCellTemplate& cellPrefab, Rows& data, int playerIndex,
                    bool isLeaguePanel, int promotionRank, int relegationRank, bool snappingEnable,
                    bool animateInternal, bool useNewList);
    void InitPlayerCellClone();
    void FocusPlayerAfterInitialized();
    // New rows and player index, reloaded at the player's place; the total height stays.
    void SetDataAfterAnimation(const Rows& data, int index);
    void ReloadData(int index);
    void ClearAll();
    // Ends (true) or begins (false, one fixed step later) a freeze: the shown rows keep their places
    // out of the layout and the list neither scrolls nor recycles.
    void Enable(bool enable);

    template <typename T>
    T* GetCellAtIndex(int index) const {
        engine::ui::RecyclingListView* list = _listView.Get();
        return list ? dynamic_cast<T*>(list->GetCellViewAtRow(index)) : nullptr;
    }
    // The normalised scroll position (0 top, 1 bottom) that shows the row.
    float IndexToPercentage(int index) const;
    float GetCellViewSize() const;
    void SetCellViewElement(const engine::ui::ListCellTemplate& cell) { _cellPrefab = &cell; }
    void Snap();

    void OnCellViewBeginDrag(engine::ui::PointerEventData& eventData);
    void OnCellViewDrag(engine::ui::PointerEventData& eventData);
    void OnCellViewEndDrag(engine::ui::PointerEventData& eventData);

    int GetNumberOfCells(engine::ui::RecyclingListView& list) override;
    float GetCellViewSize(engine::ui::RecyclingListView& list, int row) override;
    engine::ui::RecyclingListCell& GetCellView(engine::ui::RecyclingListView& list, int row) override;

    const engine::ui::ListCellTemplate* LeaderboardCellViewPrefab() const { return _cellPrefab; }
    engine::ui::RectTransform* RectTransform() const { return _rectTransform.Get(); }
    float Spacing() const;
    bool SnappingEnabled() const { return _snappingEnabled; }
    void SetSnappingEnabled(bool enabled);
    // The player's row when it is on screen.
    LeaderboardPlayerCellElement* PlayerCellView() const;
    // Flying faster than a tap is taken at.
    bool IsScrolling() const;
    const Rows& Data() const { return _data; }
    int PlayerIndex() const { return _playerIndex; }
    LeaderboardCellElementBase* PlayerCellClone() const { return _playerCellClone.Get(); }
    engine::ui::RecyclingListView* ListView() const { return _listView.Get(); }

protected:
    void OnEnable() override;
    void Update() override;

private:
    void ReloadAt(int index);
    template <typename Handler>
    void ForwardToScrollView(void (Handler::*handle)(engine::ui::PointerEventData&),
                             engine::ui::PointerEventData& eventData);
    void ApplyFreeze(bool enable);
    void SetMaskSprite(const std::shared_ptr<const engine::Sprite>& sprite);
    void ShowClone(bool shown);
    // The world centre of a row or of the copy.
    static glm::vec3 Centre(const engine::ui::RectTransform& rect);

    engine::ObjectRef<engine::ui::RecyclingListView> _listView;
    engine::ObjectRef<engine::ui::ScrollRect> _scrollRect;
    float _linearVelocityThresholdForClickEvent = 300.0f;
    const engine::ui::ListCellTemplate* _rankZoneCellViewPrefab = nullptr;
    const engine::ui::ListCellTemplate* _cellPrefab = nullptr;
    engine::ObjectRef<engine::ui::RectTransform> _rectTransform;
    std::shared_ptr<const engine::Sprite> _defaultMaskSprite;
    std::shared_ptr<const engine::Sprite> _snapMaskSprite;
    std::shared_ptr<const engine::Sprite> _snapMaskSpriteReverse;
    engine::ObjectRef<engine::ui::Image> _maskImage;
    engine::ObjectRef<LeaderboardCellElementBase> _playerCellClone;

    Rows _data;
    int _playerIndex = 0;
    int _promotionRank = -1;
    int _relegationRank = -1;
    bool _isLeaguePanel = false;
    bool _animateInternal = false;
    bool _listViewCellsLoaded = false;
    std::vector<engine::ObjectRef<engine::ui::RecyclingListCell>> _cellsIgnoringLayout;
    glm::vec3 _topCellPosition{0.0f};
    glm::vec3 _bottomCellPosition{0.0f};
    float _totalHeight = 0.0f;
    bool _snappingEnabled = false;
    float _handleCloneDelay = 0.0f;
};
