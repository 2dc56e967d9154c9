/*
 * Extends the base zone row with a colour per zone.
 */
#include "leaderboards/LeaderboardZoneCellElementPellis.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void LeaderboardZoneCellElementPellis::SetColors(engine::Color promotionColor,
                                                 engine::Color relegationColor) {
    // Takes effect at the next SetData; a row already filled keeps its colour until then.
    _promotionColor = promotionColor;
    _relegationColor = relegationColor;
}

void LeaderboardZoneCellElementPellis::SetData(bool isPromotionZoneCell) {
    // The base call sets sprites, placement and caption; the colour below goes on the same parts.
    LeaderboardZoneCellElement::SetData(isPromotionZoneCell);
    const engine::Color colour = isPromotionZoneCell ? _promotionColor : _relegationColor;
    if (engine::ui::Text* text = ZoneText()) text->SetColor(colour);
    if (engine::ui::Image* left = LeftArrow()) left->SetColor(colour);
    if (engine::ui::Image* right = RightArrow()) right->SetColor(colour);
}
