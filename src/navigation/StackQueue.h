#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <list>

// A double-ended waiting list: the front is the stack end, the back the queue end. Taking entries
// with Pop alone yields the pushed entries newest first, then the enqueued ones oldest first.
// Equal decides membership for CheckIfExists.
template <typename T, typename Equal = std::equal_to<T>>
class StackQueue {
public:
    void Push(T obj) { _entries.push_front(std::move(obj)); }
    void Enqueue(T obj) { _entries.push_back(std::move(obj)); }

    // The front entry, removed; the default value when empty.
    T Pop() {
        if (_entries.empty()) return T{};
        T front = std::move(_entries.front());
        _entries.pop_front();
        return front;
    }
    // The back entry (the one enqueued last), removed; the default value when empty.
    T Dequeue() {
        if (_entries.empty()) return T{};
        T back = std::move(_entries.back());
        _entries.pop_back();
        return back;
    }
    T PeekStack() const { return _entries.empty() ? T{} : _entries.front(); }
    T PeekQueue() const { return _entries.empty() ? T{} : _entries.back(); }

    std::size_t Count() const { return _entries.size(); }
    void Clear() { _entries.clear(); }
    bool CheckIfExists(const T& obj) const {
        return std::any_of(_entries.begin(), _entries.end(),
                           [&](const T& entry) { return Equal{}(entry, obj); });
    }

    // Front to back.
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

private:
    std::list<T> _entries;
};
