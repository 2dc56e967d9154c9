/*
 * Keeps one tile in step with its set's shared data and the player's selection. Initialize
 * subscribes to the skins controller's events, stores the data and draws the first state; after
 * that, the events redraw the lock view or the selected mark. A press of the use button goes out
 * through the action shared by the tiles.
 */
#include "economy/skins/SkinElement.h"

#include "economy/skins/SkinsController.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "gamedata/PlayerData.h"

void SkinElement::Initialize(std::shared_ptr<const ::SkinSetData> data) {
    _unlockedSetsRefreshed =
        engine::Subscription(SkinsController::UnlockedSetsRefreshed, [this] { RefreshUnlockVisual(); });
    _ballSetUnlocked = engine::Subscription(SkinsController::BallSetUnlocked,
                                            [this](BallSetID id) { RefreshUnlockVisual(id); });
    _activeBallSetChanged = engine::Subscription(SkinsController::ActiveBallSetChanged,
                                                 [this](BallSetID id) { RefreshActiveState(id); });
    if (useButton) _useClicked = engine::Subscription(useButton->OnClick, [this] { SetActiveSet(); });
    // Stored before the refreshes below, which read it. The data must not be null, as the
    // selection check dereferences it.
    SkinSetData = std::move(data);
    if (_skinSetImage) _skinSetImage->SetSprite(SkinSetData->Image);
    RefreshUnlockVisual();
    SetAsSelectedOne(PlayerData::SelectedSet() == SkinSetData->SetID);
}

void SkinElement::SetAsSelectedOne(bool selected) {
    IsCurrentlySelectedOne = selected;
    if (_selectedMark) _selectedMark->SetActive(selected);
    // The set in use has no use button, so it can't be chosen again.
    if (useButton) useButton->gameObject().SetActive(!selected);
}

void SkinElement::SetActiveSet() {
    // The tile doesn't mark itself here; the mark moves when ActiveBallSetChanged reaches
    // RefreshActiveState.
    if (activeSetChangeAction && SkinSetData) activeSetChangeAction(SkinSetData->SetID);
}

void SkinElement::RefreshUnlockVisual() {
    if (SkinSetData) ShowUnlocked(SkinSetData->IsUnlocked);
}

void SkinElement::RefreshUnlockVisual(BallSetID id) {
    if (SkinSetData && SkinSetData->SetID == id) RefreshUnlockVisual();
}

void SkinElement::RefreshActiveState(BallSetID id) {
    if (SkinSetData) SetAsSelectedOne(SkinSetData->SetID == id);
}

void SkinElement::ForceUnlock() {
    // Changes the view alone; IsUnlocked stays as it is, and a later refresh draws from that flag
    // again.
    ShowUnlocked(true);
}

void SkinElement::ToggleHighlight() {
    // Flips the current state, so callers must pair their calls to leave the tile dark.
    if (_highlight) _highlight->SetActive(!_highlight->ActiveSelf());
}

void SkinElement::ShowUnlocked(bool unlocked) {
    if (_openContainer) _openContainer->SetActive(unlocked);
    if (_closeContainer) _closeContainer->SetActive(!unlocked);
}

void SkinElement::OnEnable() {
    RefreshUnlockVisual();
}

void SkinElement::OnDisable() {
    RefreshUnlockVisual();
}

void SkinElement::OnDestroy() {
    _unlockedSetsRefreshed.Reset();
    _ballSetUnlocked.Reset();
    _activeBallSetChanged.Reset();
    _useClicked.Reset();
}
