#pragma once

// What a grant gives.
enum class ShopItemType { Undo = 0, PopOne = 1, RainbowBall = 2, Coin = 3, Energy = 4 };
