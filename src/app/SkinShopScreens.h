#pragma once

namespace engine {
class GameObject;
}

// The skin shop page of the main menu: its coin and progress tabs of ball-set tiles, the random
// unlock and the coins for a video, with the badge of a level-up's set on the page's tab button.
class SkinShopScreens {
public:
    static constexpr const char* GetCoinVideoReason = "SkinShopGetCoin";

    // screen is covered while the random unlock's show runs and while a video is asked for.
    static void BuildSkinShopPage(engine::GameObject& page, engine::GameObject& pageTabButton,
                                  engine::GameObject& screen);
};
