// What the printed layouts have in common: their fonts, the looks of their values, their columns and their page
// numbers.
#pragma once

#include <optional>

#include "ui/print/report_layout.h"

namespace phone::reports {

inline const ui::PrintFont titleFont{.points = 14.25, .bold = true};
inline const ui::PrintFont totalFont{.points = 10.5, .bold = true};

namespace look {

inline const ui::report::Look left;
inline const ui::report::Look centred{.alignment = Qt::AlignHCenter};
inline const ui::report::Look right{.alignment = Qt::AlignRight};  // an amount in this look reads 12.5
inline const ui::report::Look name{.grows = true};
inline const ui::report::Look money{.alignment = Qt::AlignRight, .format = "0.00"};
inline const ui::report::Look yuan{.alignment = Qt::AlignRight, .format = "￥#,##0.00"};

}  // namespace look

inline constexpr int lineTwips = 240;

using Elements = std::vector<ui::report::Element>;
Elements joined(std::initializer_list<Elements> parts);

// One column of a printed table: its heading, its field and its sum stand under one another.
struct PrintColumn {
    QString heading;
    QString field;
    int left;
    int width;
    ui::report::Look look;
    std::optional<ui::report::Look> sum;  // nothing for a column that is not summed
    // Where these are not given, the heading is aligned like the field and as wide.
    Qt::Alignment headingAlignment;
    int headingWidth = 0;
};
using PrintColumns = std::vector<PrintColumn>;

Elements headings(const PrintColumns& columns, int top);
Elements fields(const PrintColumns& columns, int top = 0);
Elements sums(const PrintColumns& columns, int top);

// "当前页: 2  总共页数: 3" for a page footer, from the left edges of its four parts.
Elements pageNumbers(int pageLabel, int page, int countLabel, int count);

}  // namespace phone::reports
