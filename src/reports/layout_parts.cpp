#include "reports/layout_parts.h"

namespace phone::reports {

using namespace ui::report;

Elements joined(std::initializer_list<Elements> parts) {
    Elements all;
    for (const Elements& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

Elements headings(const PrintColumns& columns, int top) {
    Elements labels;
    for (const PrintColumn& column : columns) {
        const int width = column.headingWidth > 0 ? column.headingWidth : column.width;
        const Qt::Alignment alignment = column.headingAlignment ? column.headingAlignment : column.look.alignment;
        labels.push_back(label(column.heading, {column.left, top, width, lineTwips}, {.alignment = alignment}));
    }
    return labels;
}

Elements fields(const PrintColumns& columns, int top) {
    Elements values;
    for (const PrintColumn& column : columns) {
        values.push_back(field(column.field, {column.left, top, column.width, lineTwips}, column.look));
    }
    return values;
}

Elements sums(const PrintColumns& columns, int top) {
    Elements totals;
    for (const PrintColumn& column : columns) {
        if (column.sum) totals.push_back(sum(column.field, {column.left, top, column.width, lineTwips}, *column.sum));
    }
    return totals;
}

Elements pageNumbers(int pageLabel, int page, int countLabel, int count) {
    constexpr int countWidth = 800;
    return {label("当前页:", {pageLabel, 0, page - pageLabel, lineTwips}),
            label("%p", {page, 0, countLabel - page, lineTwips}),
            label("总共页数:", {countLabel, 0, count - countLabel, lineTwips}),
            label("%P", {count, 0, countWidth, lineTwips})};
}

}  // namespace phone::reports
