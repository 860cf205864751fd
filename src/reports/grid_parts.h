// The columns that the grids of charges have in common.
#pragma once

#include "ui/data_grid.h"

namespace phone::reports {

using GridColumns = std::vector<ui::Column>;

ui::Column moneyColumn(const QString& field, const QString& caption, int twips);

// The four classes of call and the service fee, between the grid's own columns. The tables differ in what they call
// the local calls.
GridColumns aroundClasses(GridColumns before, const QString& localField, int twips, const GridColumns& after = {});

// A list of calls, and behind it the grid's own columns.
GridColumns callColumns(const GridColumns& after = {});

}  // namespace phone::reports
