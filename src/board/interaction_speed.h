#pragma once
// The walking speed of the pieces and the slide factor of the rooms, kept in the setting
// "Speed" and in IngameData.interactionSpeed.

namespace tisa::board {

enum class InteractionSpeed : int { Nomal = 7, Faster = 20, Fastest = 200 };

// A stored or typed number as a speed; anything unknown is Nomal.
inline InteractionSpeed SpeedFromInt(int v) {
  if (v == int(InteractionSpeed::Faster)) return InteractionSpeed::Faster;
  if (v == int(InteractionSpeed::Fastest)) return InteractionSpeed::Fastest;
  return InteractionSpeed::Nomal;
}

}  // namespace tisa::board
