#pragma once
// The colours of the app's night-sky look that the window adds of its own: the letterbox, the
// frames of fields and lists, and the gold of focus, marks and knobs.
#include "platform/core/Math.h"

namespace zuvo::theme {

inline const Color kLetterbox = Color::rgb8(4, 3, 14);
inline const Color kGold = Color::rgb8(231, 182, 74);
inline const Color kPaleGold = Color::rgb8(255, 224, 138);
inline const Color kFieldFace = Color::rgb8(14, 10, 40, 225);
inline const Color kFieldEdge = Color::rgb8(120, 100, 190);
inline const Color kTrack = Color::rgb8(10, 7, 30, 230);
inline const Color kListFace = Color::rgb8(26, 17, 70);  // opaque: nothing shows through a list
inline const Color kListHover = Color::rgb8(70, 50, 140);
inline const Color kRefused = Color::rgb8(255, 110, 120);  // a field that refused a character

}  // namespace zuvo::theme
