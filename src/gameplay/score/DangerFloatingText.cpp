/*
 * Deactivates the danger text once the quests are finished, testing the shared flag on waking and
 * again on each update.
 */
#include "gameplay/score/DangerFloatingText.h"

#include "engine/GameObject.h"
#include "gameplay/LevelBehaviour.h"

void DangerFloatingText::Awake() {
    PoppingFloatingText::Awake();
    HideWhenQuestsFinished();
}

void DangerFloatingText::Update() {
    HideWhenQuestsFinished();
}

void DangerFloatingText::HideWhenQuestsFinished() {
    if (LevelBehaviour::QuestsFinished) gameObject().SetActive(false);
}
