#pragma once

namespace engine {

// The keys the game and the interface read. Escape doubles as the phone's back button.
enum class Key {
    Unknown,
    Escape,
    Space,
    Return,
    Backspace,
    Delete,
    Tab,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    // Either control key, or the command key on a Mac.
    Control,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
};

}  // namespace engine
