/*
 * Shows toasts one at a time in the order they were asked for. The current toast stays at the
 * front of the queue until the view raises Shown, which removes it and starts the next.
 */
#include "editor/ToastController.h"

#include "editor/ToastView.h"
#include "engine/Engine.h"

ToastController* ToastController::Instance() {
    if (ToastController* held = _instance.Get()) return held;
    _instance = engine::FindObjectOfType<ToastController>();
    return _instance.Get();
}

void ToastController::SetToast(ToastView* toast) {
    _toast = toast;
}

void ToastController::Awake() {
    if (ToastView* toast = _toast.Get())
        _shown = engine::Subscription(toast->Shown, [this] { ToastOnShown(); });
}

void ToastController::ShowToast(const std::string& message, float duration) {
    _toastQueue.push_back(ToastData{message, duration});
    // A longer queue means a toast is still up: of three requests in a row, only the first shows
    // at once.
    if (_toastQueue.size() != 1) return;
    if (ToastView* toast = _toast.Get()) toast->Show(message, duration);
}

void ToastController::ToastOnShown() {
    if (!_toastQueue.empty()) _toastQueue.pop_front();
    if (_toastQueue.empty()) return;
    if (ToastView* toast = _toast.Get())
        toast->Show(_toastQueue.front().Message, _toastQueue.front().Duration);
}
