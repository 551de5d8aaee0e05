#pragma once
// The price the daily extras (horoscope, wheel of fate, angel cards) open for, and its payment:
// all three take it from the same stored balance in the same way.
namespace zuvo {

class GameObject;
class PreferenceStore;

namespace daily {

inline constexpr int kDiamondPrice = 5;

// Takes the price out of `balance` and stores what is left in `store`; a balance short of it stays
// as it is, shows `notEnough` and returns false.
bool payDiamonds(PreferenceStore& store, int& balance, GameObject& notEnough);

}  // namespace daily
}  // namespace zuvo
