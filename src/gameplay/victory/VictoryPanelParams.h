/*
 * Carries the completed level's number and score to VictoryPanel::Open, which accepts only this
 * parameter type.
 */
#pragma once

#include <string>
#include <utility>

#include "core/ScientificFloat.h"
#include "navigation/PanelParams.h"

// The record the victory panel opens with.
class VictoryPanelParams : public PanelParams {
public:
    VictoryPanelParams(int level, ScientificFloat score, std::string contentType,
                       ::NavigationType navigationType = ::NavigationType::Queue,
                       PanelTransitionType panelTransitionType = PanelTransitionType::None)
        : PanelParams(std::move(contentType), navigationType, panelTransitionType),
          Level(level),
          Score(score) {}

    // The level just completed.
    int Level = 0;
    // The score before any bonus; the panel keeps the multiplied value in its own field and leaves
    // this one unchanged.
    ScientificFloat Score;
};
