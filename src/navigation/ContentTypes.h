/*
 * Gives each screen one shared string, so that the code registering a view and the code opening it
 * use the same key. A manager looks the name up by exact match in its definitions: a record whose
 * ContentType differs even in letter case finds no view, and ContentManagerBase::Initialize
 * returns null. The constants are grouped by the kind of screen they name.
 */
#pragma once

#include <string>

// The content-type names under which screens are registered and opened; each value is its own name.
struct ContentTypes {
    static inline const std::string MainMenuPanel = "MainMenuPanel";
    static inline const std::string InGamePanel = "InGamePanel";
    static inline const std::string VictoryPanel = "VictoryPanel";
    static inline const std::string DefeatPanel = "DefeatPanel";

    // Each manager keeps its own definitions, so a name is found only in the manager it was added
    // to.
    static inline const std::string UpdateRequiredPopup = "UpdateRequiredPopup";
    static inline const std::string ContinueOfferPopup = "ContinueOfferPopup";
    static inline const std::string BuyPowerUpPopup = "BuyPowerUpPopup";
    static inline const std::string BuyCoinPopup = "BuyCoinPopup";
    // The one value in this group without the Popup ending; lookups need it exactly so.
    static inline const std::string SpecialOffer = "SpecialOffer";
    static inline const std::string BuyEnergyPopup = "BuyEnergyPopup";
    static inline const std::string ChestRewardPopup = "ChestRewardPopup";
    static inline const std::string NewPlayerAccountPopup = "NewPlayerAccountPopup";
    static inline const std::string SettingsPopup = "SettingsPopup";
    static inline const std::string LeagueRewardPopup = "LeagueRewardPopup";
    static inline const std::string LeaderboardProgressPopup = "LeaderboardProgressPopup";
    static inline const std::string LeaderboardPopup = "LeaderboardPopup";
    static inline const std::string KorRewardPopup = "KorRewardPopup";
    static inline const std::string LeaderboardRewardPopup = "LeaderboardRewardPopup";
    static inline const std::string MultiplyPopup = "MultiplyPopup";
    static inline const std::string ShufflePopup = "ShufflePopup";
    static inline const std::string InformationPopup = "InformationPopup";
    static inline const std::string GeneralInfoPopup = "GeneralInfoPopup";

    // Two names with the same value would share one entry in a manager's map, the later view
    // replacing the earlier.
    static inline const std::string LoadingOverlay = "LoadingOverlay";
    static inline const std::string NoInternetOverlay = "NoInternetOverlay";
    static inline const std::string AdsNotReadyOverlay = "AdsNotReadyOverlay";
    static inline const std::string PurchaseSuccessfulOverlay = "PurchaseSuccessfulOverlay";
    static inline const std::string PurchaseFailedOverlay = "PurchaseFailedOverlay";
    static inline const std::string PlayerInfoOverlay = "PlayerInfoOverlay";
    static inline const std::string PurchaseItemOverlay = "PurchaseItemOverlay";
    static inline const std::string LeaderboardLoadingOverlay = "LeaderboardLoadingOverlay";
};
