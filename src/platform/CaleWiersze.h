#pragma once

class QTableView;

namespace platforma {

// Makes a grid that scrolls by rows show whole rows from its top row down,
// however it reaches the end of its list (End, Page Down, the scroll bar, the
// wheel, a row chosen by code) and however the view lays itself out there
// again (a model reset, rows added, a resize, a show). Qt lines the last row up with the grid's
// bottom there and cuts the top row under the titles; here the top row keeps
// to the top, and the room under the last row, less than a row, stays empty.
// The rules that count on the top row and on the visible rows then see the
// rows the cashier sees.
void TrzymajCaleWiersze(QTableView* siatka);

} // namespace platforma
