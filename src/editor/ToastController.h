#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"

class ToastView;

// Shows toasts one after another, each for its own time, in the order they were asked for.
class ToastController : public engine::Component {
public:
    struct ToastData {
        std::string Message;
        // Seconds of game time.
        float Duration = 0;
    };

    // The cached scene instance, looked up again once destroyed; null when the scene has none.
    static ToastController* Instance();

    // Set with the scene.
    void SetToast(ToastView* toast);

    // Queues the toast; shown at once when no other is waiting.
    void ShowToast(const std::string& message, float duration);
    // The queued toasts, the one on screen first.
    std::vector<ToastData> ToastList() const { return {_toastQueue.begin(), _toastQueue.end()}; }

protected:
    void Awake() override;

private:
    // The toast on screen has been hidden: the next one, if any, shows.
    void ToastOnShown();

    static inline engine::ObjectRef<ToastController> _instance;

    engine::ObjectRef<ToastView> _toast;
    std::deque<ToastData> _toastQueue;
    engine::Subscription _shown;
};
