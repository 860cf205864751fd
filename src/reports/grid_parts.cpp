#include "reports/grid_parts.h"

namespace phone::reports {

ui::Column moneyColumn(const QString& field, const QString& caption, int twips) {
    return {field, caption, twips, Qt::AlignRight, "0.00"};
}

GridColumns aroundClasses(GridColumns before, const QString& localField, int twips, const GridColumns& after) {
    before.insert(before.end(), {moneyColumn(localField, "市话费", twips), moneyColumn("gnct", "国内长途", twips),
                                 moneyColumn("gjct", "国际长途", twips), moneyColumn("ip", "IP电话", twips),
                                 moneyColumn("fwf", "服务费", twips)});
    before.insert(before.end(), after.begin(), after.end());
    return before;
}

}  // namespace phone::reports
