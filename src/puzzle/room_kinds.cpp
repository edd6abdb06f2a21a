/*
 * Holds the fixed tables by which pieces recognise and answer each other. tag_of turns a room's
 * occupant into a tag, react picks the row of the deciding piece and looks up the tag it meets,
 * and may_warp is a separate table for portals. There is no shared state. Argument order matters:
 * the heroine meeting Space gives Walk, but Space meeting the heroine gives Pull. Finish apart, a
 * Walk in one row is matched by a Pull in the other, so change both rows together.
 */
#include "puzzle/room_kinds.h"

namespace tisa::puzzle {

// The cloud flag counts only for an empty room; a piece under a cloud still shows its own tag.
// Finish is never produced here.
Tag tag_of(Piece p, bool cloud_room) {
  switch (p) {
    case Piece::Heroine: return Tag::Player;
    case Piece::MonsterG: return Tag::MonsterG;
    case Piece::Talisman: return Tag::Bujeok;
    case Piece::MonsterF: return Tag::MonsterF;
    case Piece::MonsterB: return Tag::MonsterB;
    case Piece::Fox: return Tag::Fox;
    default: return cloud_room ? Tag::Cloud : Tag::Space;
  }
}

namespace {

using R = Reaction;

// Monster F and an empty cloud room fall to the default, so she does nothing about them.
Reaction heroine_meets(Tag t) {
  switch (t) {
    case Tag::MonsterB:
    case Tag::MonsterG: return R::Pull;  // the monster comes to her and attacks
    case Tag::Fox: return R::Meet;
    case Tag::Bujeok:
    case Tag::Space:
    case Tag::Finish: return R::Walk;
    default: return R::Nothing;
  }
}

// B refuses a plain empty room, while F and G walk into one.
Reaction monster_b_meets(Tag t) {
  switch (t) {
    case Tag::Player:
    case Tag::Fox:
    case Tag::MonsterF: return R::Walk;
    case Tag::MonsterB:
    case Tag::MonsterG:
    case Tag::Space:
    case Tag::Bujeok: return R::Refuse;
    default: return R::Nothing;
  }
}

Reaction monster_f_meets(Tag t) {
  switch (t) {
    case Tag::MonsterB: return R::Pull;  // B comes over and eats F
    case Tag::Space: return R::Walk;
    case Tag::MonsterG:
    case Tag::MonsterF:
    case Tag::Player:
    case Tag::Fox:
    case Tag::Bujeok: return R::Refuse;
    default: return R::Nothing;
  }
}

// Unlike B, G refuses monster F instead of walking to it.
Reaction monster_g_meets(Tag t) {
  switch (t) {
    case Tag::Player:
    case Tag::Fox:
    case Tag::Space: return R::Walk;
    case Tag::MonsterB:
    case Tag::MonsterG:
    case Tag::MonsterF:
    case Tag::Bujeok: return R::Refuse;
    default: return R::Nothing;
  }
}

Reaction fox_meets(Tag t) {
  switch (t) {
    case Tag::MonsterB:
    case Tag::MonsterG: return R::Pull;
    case Tag::MonsterF: return R::Refuse;
    case Tag::Player: return R::Meet;
    case Tag::Space: return R::Walk;
    default: return R::Nothing;
  }
}

// This row has no Nothing: whatever is not the heroine is refused, even Cloud, which the other
// rows answer with Nothing.
Reaction talisman_meets(Tag t) { return t == Tag::Player ? R::Pull : R::Refuse; }

Reaction space_meets(Tag t) {
  switch (t) {
    case Tag::Player:
    case Tag::MonsterF:
    case Tag::MonsterG:
    case Tag::Fox: return R::Pull;
    case Tag::MonsterB:
    case Tag::Space: return R::Refuse;
    default: return R::Nothing;
  }
}

}  // namespace

// The switch has no default, so a compiler can warn when a new tag lacks a row; the final return
// covers values outside the enum.
Reaction react(Tag decides, Tag meets) {
  switch (decides) {
    case Tag::Player: return heroine_meets(meets);
    case Tag::MonsterB: return monster_b_meets(meets);
    case Tag::MonsterF: return monster_f_meets(meets);
    case Tag::MonsterG: return monster_g_meets(meets);
    case Tag::Fox: return fox_meets(meets);
    case Tag::Bujeok: return talisman_meets(meets);
    // A cloud room's own marker is an empty-room marker under another tag.
    case Tag::Space:
    case Tag::Cloud: return space_meets(meets);
    case Tag::Finish: return R::Nothing;
  }
  return R::Nothing;
}

// These lists are not derived from react and differ from it: monster B refuses Space at a doorway
// but may warp to it, and the fox does nothing about the talisman at a doorway but may warp to it.
// Cloud is in none of them, so an empty cloud room at the far end stops every walker.
bool may_warp(Piece walker, Tag far) {
  switch (walker) {
    case Piece::Heroine:
      return far == Tag::MonsterB || far == Tag::MonsterG || far == Tag::Space ||
             far == Tag::Bujeok || far == Tag::Fox;
    case Piece::Fox:
      return far == Tag::MonsterB || far == Tag::MonsterG || far == Tag::Space ||
             far == Tag::Bujeok || far == Tag::Player;
    case Piece::MonsterB:
      return far == Tag::Fox || far == Tag::MonsterF || far == Tag::Space || far == Tag::Player;
    case Piece::MonsterF: return far == Tag::MonsterB || far == Tag::Space;
    case Piece::MonsterG: return far == Tag::Fox || far == Tag::Space || far == Tag::Player;
    default: return false;  // the talisman and empty rooms never go through
  }
}

// Excludes the same two pieces that may_warp rejects by default, so a new piece has to be
// considered in both.
bool is_teleportable(Piece p) { return p != Piece::None && p != Piece::Talisman; }

// The views point at string literals and stay valid for the whole run. None and unknown values
// both read "empty".
std::string_view to_string(Piece p) {
  switch (p) {
    case Piece::Heroine: return "heroine";
    case Piece::MonsterG: return "monster G";
    case Piece::Talisman: return "talisman";
    case Piece::MonsterF: return "monster F";
    case Piece::MonsterB: return "monster B";
    case Piece::Fox: return "fox";
    default: return "empty";
  }
}

std::string_view to_string(Tag t) {
  switch (t) {
    case Tag::Player: return "Player";
    case Tag::MonsterB: return "MonsterB";
    case Tag::MonsterF: return "MonsterF";
    case Tag::MonsterG: return "MonsterG";
    case Tag::Fox: return "Fox";
    case Tag::Bujeok: return "Bujeok";
    case Tag::Space: return "Space";
    case Tag::Cloud: return "Cloud";
    case Tag::Finish: return "Finish";
  }
  return "?";
}

std::string_view to_string(RoomType t) {
  switch (t) {
    case RoomType::Wall: return "Wall";
    case RoomType::StickWall: return "StickWall";
    case RoomType::OneWayX: return "OneWayX";
    case RoomType::OneWayY: return "OneWayY";
    case RoomType::None: return "None";
  }
  return "?";
}

std::string_view to_string(Reaction r) {
  switch (r) {
    case Reaction::Walk: return "walk";
    case Reaction::Pull: return "pull";
    case Reaction::Refuse: return "refuse";
    case Reaction::Meet: return "meet";
    case Reaction::Nothing: return "nothing";
  }
  return "?";
}

}  // namespace tisa::puzzle
