#pragma once
// Pictures start-up leaves until they are first seen. The time-zone map of the Location page
// (a good part of the whole start-up to decode, for a page seldom opened) has its size read
// at the start, which lays the page out, and its picture when the page first comes up. The
// pictures of On This Day, Planets (with the clouds), About and the Catalog tab's template,
// and the user's pictures of Moon Phases, Events and Sun & Moon, are checked at the start (a
// missing or damaged one stops the program or gives way to its standard picture then, as
// before) and decoded as their page first comes up or a printout needs them: until then only
// their files' bytes are held. One found damaged only then is told of and left out (a user's
// picture gives way to its standard one); the program goes on. The nine map layers, shown on
// the Location page alone, are read as it first comes up too (their files checked at start).
class TForm1;

namespace shell {

// Decodes the pictures start-up left for `page` as it comes up (by its tab or by code) for
// the first time; nothing for other pages or once they are decoded.
void ShowLatePictures(TForm1& form, int page);

// Reads the time-zone map into Image7 if start-up left it, as the Location page comes up (by
// its tab or by code) for the first time. Nothing once it is read.
void ShowZoneMapPicture(TForm1& form);

}  // namespace shell
