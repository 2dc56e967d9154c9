#pragma once

// The special offer's period: being started, running, or cooling down / stopped.
enum class TimerState { Started = 0, Running = 1, Ended = 2 };
