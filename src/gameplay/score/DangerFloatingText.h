#pragma once

#include "gameplay/score/PoppingFloatingText.h"

// "LAST 5 MOVES" or "LAST 15 SECONDS"; never shown once the quests are done.
class DangerFloatingText : public PoppingFloatingText {
protected:
    void Awake() override;
    void Update() override;

private:
    void HideWhenQuestsFinished();
};
