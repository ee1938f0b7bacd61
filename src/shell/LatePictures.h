#pragma once
// Pictures start-up leaves until they are first seen. The time-zone map of the Location page
// (a good part of the whole start-up to decode, for a page seldom opened) has its size read
// at the start, which lays the page out, and its picture when the page first comes up.
class TForm1;

namespace shell {

// Reads the time-zone map into Image7 if start-up left it, as the Location page comes up (by
// its tab or by code) for the first time. Nothing once it is read.
void ShowZoneMapPicture(TForm1& form);

}  // namespace shell
