#pragma once

namespace engine {

// Application-wide requests that the running host (window or headless) honours at the end of a frame.
class Application {
public:
    static void Quit() { _quitRequested = true; }
    static bool IsQuitRequested() { return _quitRequested; }
    static void ClearQuitRequest() { _quitRequested = false; }

    // Frames per second the window host aims for; -1 leaves it to the host (60 on the desktop).
    static int TargetFrameRate() { return _targetFrameRate; }
    static void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }
    static int VSyncCount() { return _vSyncCount; }
    static void SetVSyncCount(int count) { _vSyncCount = count; }

private:
    static inline bool _quitRequested = false;
    static inline int _targetFrameRate = -1;
    static inline int _vSyncCount = 0;
};

}  // namespace engine
