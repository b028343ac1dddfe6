#pragma once

class QFont;

namespace platforma {

// How far below the top of a line of text its baseline lies, as the windows
// were laid out for: the face's own ascent for the system's text cells
// (usWinAscent of its OS/2 table) at the font's pixel size. Qt measures from
// the typographic ascender where a face asks for it, and fonts-wine's Tahoma
// does: 10 pixels where the cell's is 13 at 10 points, so a text written "at
// the top + 1" of a rectangle would stand 3 pixels higher than it was placed.
// A face without the table gives Qt's own ascent.
int WzniesienieKomorki(const QFont& czcionka);

} // namespace platforma
