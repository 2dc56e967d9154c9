#pragma once

namespace engine {
class GameObject;
}

class ContentRegistry;
class KorRewardPopupBase;

// The rewards of the main menu: the popup of a server reward, and the hourly reward on the play page
// with its badge on the page's tab button.
class RewardScreens {
public:
    static constexpr const char* HourlyRewardVideoReason = "HourlyReward";

    static void RegisterScreens(ContentRegistry& registry);
    // A reward popup's card: its title, message, close cross and the claim button that confirms.
    static engine::GameObject& BuildRewardCard(engine::GameObject& object, KorRewardPopupBase& view);
    // screen is covered while a video is asked for.
    static void BuildHourlyReward(engine::GameObject& gamePage, engine::GameObject& gameTabButton,
                                  engine::GameObject& screen);
};
