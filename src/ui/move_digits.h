#pragma once
// How the count of moves left is drawn with digit pictures: three places (hundred, ten,
// unit) and the picture for "no move left" (entry 10 of the digit table).
//
// A count of 10 to 99 shows its two digits side by side in the two right-hand places
// (25 reads "25"), one digit shows alone, 0 or less shows the no-move picture alone, and
// 100 or more leaves the places as they were.

namespace tisa::ui {

inline constexpr int kNoMovePicture = 10;

struct DigitPlaces {
  bool change = true;  // false: leave every place as it is (100 or more)
  bool hundredShown = false, tenShown = false;
  int hundred = 0, ten = 0, unit = 0;  // digit-table entries
};

DigitPlaces PlacesForCount(int count);

}  // namespace tisa::ui
