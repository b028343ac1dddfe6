#pragma once
#include "core/Ladowanie.h"
#include "platform/Siatka.h"

#include <vector>

namespace kredana {

// The columns of the client register's grid: surname, first name, street and
// city (their copies cut to the column), the client's rate, and the pictures
// of a comment and of "do not contract". A client not to be contracted with
// is written in red.
std::vector<platforma::TKolumna<TKlient>> KolumnyRejestruKlientow();

// The columns of the client search's grid: every text field of the client,
// the comment (its text, or the comment picture when it is blank) and the
// "do not contract" picture, which also heads its column; red as above.
std::vector<platforma::TKolumna<TKlient>> KolumnyWyszukiwaniaKlientow();

// The two pictures of the client grids, 16 x 16: a comment and "do not
// contract".
QPixmap ObrazekOstrzezenie();
QPixmap ObrazekStop();

} // namespace kredana
