#pragma once
#include <QStringList>

class QWidget;

namespace testy {

// The grids' fixed rows and columns of a shown window, as Qt draws them: every
// column title (and every fixed cell of a fixed column) stands on the fixed
// colour, flat. Each title must hold a line of pixels of that very colour from
// just under its top edge to just over its bottom edge, which a gradient never
// does. One line per fault; empty when all are flat.
QStringList BledyTlaTytulow(const QWidget* okno);

} // namespace testy
