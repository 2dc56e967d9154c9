/*
 * Fills a list with one item per level; clicking an item passes its level to the model's callback
 * and closes the view.
 */
#include "editor/LevelSelectorView.h"

#include <fmt/format.h>

void LevelSelectorView::SetSceneValues(engine::GameObject* contentRoot, engine::ObjectTemplate itemTemplate) {
    _views.SetTemplate(contentRoot, std::move(itemTemplate));
}

void LevelSelectorView::OpenWithModel(LevelSelectorViewModel model) {
    _model = std::move(model);
    UpdateView();
    if (!IsActive()) Open();
}

void LevelSelectorView::UpdateView() {
    // The item's action keeps this reference, so a click after the view is gone finds null and
    // does nothing.
    engine::ObjectRef<LevelSelectorView> self(*this);
    _views.Refill(_model.InfoList.size(), [this, self](LevelSelectorItemView& item, std::size_t index) {
        item.Set({fmt::format("Level {}", index), [self, index] {
                      LevelSelectorView* view = self.Get();
                      if (!view) return;
                      // Copies: the callback may replace the model that holds them.
                      const auto callback = view->_model.SelectCallback;
                      // The index dates from when the item was filled, so it is checked against
                      // the current list.
                      if (callback && index < view->_model.InfoList.size()) {
                          const GameInfo level = view->_model.InfoList[index];
                          callback(level);
                      }
                      view->Close();
                  }});
    });
}
