/*
 * Checks the process-wide app facts: their defaults, their setters and the two platform
 * predicates, which follow the platform that was set.
 */
#include <gtest/gtest.h>

#include "platform/AppInfo.h"

namespace {

using platform::AppInfo;
using platform::RuntimePlatform;

class PlatformAppInfo : public ::testing::Test {
protected:
    // The facts are static and outlast a test; without the reset, a changed version would reach
    // whichever test runs next.
    void TearDown() override { AppInfo::ResetToDefaults(); }
};

TEST_F(PlatformAppInfo, DefaultsToTheAndroidBuild) {
    EXPECT_EQ(AppInfo::Version(), "1.0.0");
    EXPECT_EQ(AppInfo::Identifier(), "com.ringballs.game");
    EXPECT_EQ(AppInfo::Platform(), RuntimePlatform::Android);
    EXPECT_TRUE(AppInfo::IsAndroid());
    EXPECT_FALSE(AppInfo::IsIos());
}

TEST_F(PlatformAppInfo, SettersReplaceTheFactsUntilReset) {
    AppInfo::SetVersion("2.3.4");
    AppInfo::SetIdentifier("com.example.test");
    EXPECT_EQ(AppInfo::Version(), "2.3.4");
    EXPECT_EQ(AppInfo::Identifier(), "com.example.test");

    struct Case {
        RuntimePlatform platform;
        bool android;
        bool ios;
    };
    // Desktop and Editor satisfy neither predicate, so "not Android" must not be read as iOS.
    for (const Case& c :
         {Case{RuntimePlatform::Android, true, false}, Case{RuntimePlatform::IPhonePlayer, false, true},
          Case{RuntimePlatform::Desktop, false, false}, Case{RuntimePlatform::Editor, false, false}}) {
        AppInfo::SetPlatform(c.platform);
        EXPECT_EQ(AppInfo::Platform(), c.platform);
        EXPECT_EQ(AppInfo::IsAndroid(), c.android);
        EXPECT_EQ(AppInfo::IsIos(), c.ios);
    }

    // The loop leaves the platform at Editor, so finding Android afterwards shows that the reset
    // covers it too.
    AppInfo::ResetToDefaults();
    EXPECT_EQ(AppInfo::Version(), "1.0.0");
    EXPECT_EQ(AppInfo::Platform(), RuntimePlatform::Android);
}

}  // namespace
