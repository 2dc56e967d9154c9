#pragma once

// An object that exists once per run, made by T's parameterless constructor on first use.
template <typename T>
class Singleton {
public:
    static T& Instance() {
        static T instance;
        return instance;
    }

protected:
    Singleton() = default;
};
