#pragma once

#include <string>
#include <string_view>

namespace platform {

enum class RuntimePlatform { Android, IPhonePlayer, Desktop, Editor };

// Facts about the game build. The desktop build follows the Android branches of the game code, so the
// platform reads Android unless set otherwise.
class AppInfo {
public:
    static const std::string& Version() { return _version; }
    static void SetVersion(std::string_view version) { _version = version; }
    static const std::string& Identifier() { return _identifier; }
    static void SetIdentifier(std::string_view identifier) { _identifier = identifier; }
    static RuntimePlatform Platform() { return _platform; }
    static void SetPlatform(RuntimePlatform platform) { _platform = platform; }

    static bool IsAndroid() { return _platform == RuntimePlatform::Android; }
    static bool IsIos() { return _platform == RuntimePlatform::IPhonePlayer; }

    static void ResetToDefaults();

private:
    static constexpr std::string_view kDefaultVersion = "1.0.0";
    static constexpr std::string_view kDefaultIdentifier = "com.ringballs.game";
    static constexpr RuntimePlatform kDefaultPlatform = RuntimePlatform::Android;

    static inline std::string _version{kDefaultVersion};
    static inline std::string _identifier{kDefaultIdentifier};
    static inline RuntimePlatform _platform = kDefaultPlatform;
};

}  // namespace platform
