#pragma once

#include "gameplay/BallId.h"
#include "gameplay/BallSpecialty.h"

// The catalogue's data of one ball kind.
struct BallDataModel {
    BallId ID = BallId::Empty;
    BallSpecialty Specialty = BallSpecialty::None;
};
