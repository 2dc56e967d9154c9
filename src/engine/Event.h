#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

using EventToken = std::uint64_t;

// A multicast event. Add returns a token to remove the handler with. Raise calls the handlers
// registered when it started, in order, so a handler may add or remove handlers (itself included)
// while it runs; those changes apply from the next raise.
template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() : _state(std::make_shared<State>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    EventToken Add(Handler handler) {
        const EventToken token = ++_state->lastToken;
        _state->entries.push_back(Entry{token, std::make_shared<Handler>(std::move(handler))});
        return token;
    }

    // The handler runs on the first raise only (the first whose arguments pass accept, when given)
    // and removes itself before it runs. The token removes it before that.
    EventToken Once(Handler handler) { return Once({}, std::move(handler)); }
    EventToken Once(std::function<bool(Args...)> accept, Handler handler) {
        auto token = std::make_shared<EventToken>(0);
        *token = Add([state = std::weak_ptr<State>(_state), token, accept = std::move(accept),
                      handler = std::move(handler)](Args... args) {
            if (*token == 0 || (accept && !accept(args...))) return;
            if (const auto alive = state.lock()) Erase(*alive, std::exchange(*token, 0));
            handler(args...);
        });
        return *token;
    }

    // Returns whether the token was registered.
    bool Remove(EventToken token) { return Erase(*_state, token); }

    void Raise(Args... args) const {
        const std::vector<Entry>& entries = _state->entries;
        if (entries.empty()) return;
        // Most events have a few handlers: their snapshot stays off the heap.
        constexpr std::size_t kFew = 4;
        if (entries.size() <= kFew) {
            std::array<std::shared_ptr<Handler>, kFew> snapshot;
            const std::size_t count = entries.size();
            for (std::size_t i = 0; i < count; ++i) snapshot[i] = entries[i].handler;
            for (std::size_t i = 0; i < count; ++i) (*snapshot[i])(args...);
            return;
        }
        std::vector<std::shared_ptr<Handler>> snapshot;
        snapshot.reserve(entries.size());
        for (const Entry& entry : entries) snapshot.push_back(entry.handler);
        for (const auto& handler : snapshot) (*handler)(args...);
    }

    void Clear() { _state->entries.clear(); }
    size_t SubscriberCount() const { return _state->entries.size(); }
    bool HasSubscribers() const { return !_state->entries.empty(); }

    // Lets a Subscription remove its handler safely even after the event is gone.
    std::weak_ptr<void> Anchor() const { return _state; }

private:
    struct Entry {
        EventToken token;
        std::shared_ptr<Handler> handler;
    };
    struct State {
        std::vector<Entry> entries;
        EventToken lastToken = 0;
    };

    static bool Erase(State& state, EventToken token) {
        auto& entries = state.entries;
        auto found = std::find_if(entries.begin(), entries.end(),
                                  [token](const Entry& e) { return e.token == token; });
        if (found == entries.end()) return false;
        entries.erase(found);
        return true;
    }

    std::shared_ptr<State> _state;
};

// Removes its handler when it goes out of scope; safe if the event dies first.
class Subscription {
public:
    Subscription() = default;
    template <typename... Args>
    Subscription(Event<Args...>& event, typename Event<Args...>::Handler handler)
        : _anchor(event.Anchor()), _token(event.Add(std::move(handler))) {
        _remove = [&event](EventToken token) { event.Remove(token); };
    }
    Subscription(Subscription&& other) noexcept { *this = std::move(other); }
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            _anchor = std::move(other._anchor);
            _token = std::exchange(other._token, 0);
            _remove = std::move(other._remove);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    void Reset() {
        if (_token != 0 && !_anchor.expired() && _remove) _remove(_token);
        _token = 0;
        _remove = nullptr;
        _anchor.reset();
    }
    bool IsActive() const { return _token != 0 && !_anchor.expired(); }

private:
    std::weak_ptr<void> _anchor;
    EventToken _token = 0;
    std::function<void(EventToken)> _remove;
};

}  // namespace engine
