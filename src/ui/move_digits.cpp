#include "ui/move_digits.h"

namespace tisa::ui {

DigitPlaces PlacesForCount(int count) {
  DigitPlaces p;
  if (count <= 0) {
    p.unit = kNoMovePicture;
  } else if (count < 10) {
    p.unit = count;
  } else if (count < 100) {
    // Two digits in the ten and unit places; the hundred place stays hidden, so nothing
    // stands between them.
    p.tenShown = true;
    p.ten = count / 10;
    p.unit = count % 10;
  } else {
    p.change = false;
  }
  return p;
}

}  // namespace tisa::ui
