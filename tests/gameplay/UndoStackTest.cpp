/*
 * Checks that UndoStack hands back its newest snapshot first and throws when it is empty.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include "gameplay/UndoStack.h"

namespace {

GameState StateThrown(int thrown) {
    GameState state;
    state.ThrownBallCount = thrown;
    return state;
}

}  // namespace

TEST(UndoStack, PopReturnsTheNewestSnapshot) {
    UndoStack stack;
    stack.Push(StateThrown(1));
    stack.Push(StateThrown(2));
    EXPECT_EQ(stack.Pop().ThrownBallCount, 2);
    EXPECT_EQ(stack.Count(), 1);
    EXPECT_EQ(stack.Snapshots().front().ThrownBallCount, 1);
}

TEST(UndoStack, PopOnAnEmptyStackFails) {
    UndoStack stack;
    stack.Push(StateThrown(1));
    // Pushing first makes this a test of Clear as well, not just of a new stack.
    stack.Clear();
    EXPECT_EQ(stack.Count(), 0);
    try {
        stack.Pop();
        // Reached only if Pop did not throw, which would otherwise pass unnoticed.
        FAIL() << "popped an empty stack";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "Stack is empty!");
    }
}
