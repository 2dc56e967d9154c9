/*
 * Declares where the continue offer joins the content registry and its video reason.
 */
#pragma once

class ContentRegistry;

// The level's continue-offer popup.
class ContinueOfferScreens {
public:
    static constexpr const char* ContinueVideoReason = "ContinueOffer";

    static void RegisterScreens(ContentRegistry& registry);
};
