#pragma once

#include "engine/Component.h"

class CarouselButtonBehaviour;

// One full-screen page of the main-menu carousel.
class CarouselPage : public engine::Component {
public:
    CarouselButtonBehaviour* pageButton = nullptr;
    int pageOrderFromLeft = 0;
};
