#include "hotel/printed_layouts.h"

#include "reports/layout_parts.h"

namespace phone::hotel {

using namespace reports;
using namespace ui::report;

Layout DRhotelfjbj() {
    const PrintColumns columns{
        {"分机号码", "fjh", 567, 1000, look::left},
        {"押金金额", "hotel_yj", 1701, 900, look::money},
        {"发生话费", "hotel_hf", 2835, 900, look::money},
        {"欠报金额", "hotel_qf", 3969, 900, look::money},
        {"入住日期时间", "hotel_rzrq", 5102, 1000, look::left, {}, Qt::AlignRight, 1440},
        {{}, "hotel_rzsj", 6100, 800, look::left},
    };
    const QString title = "分机话费报(超)警清单";
    return {
        .name = "DRhotelfjbj",
        .caption = title,
        .pageHeader = {885,
                       joined({{label(title, {2268, 0, 3405, 405}, {.font = {.points = 15}}), rule(480, 850, 6240)},
                               headings(columns, 600)})},
        .detail = {270, fields(columns)},
        .reportFooter = {165, {rule(480, 100, 6149)}},
        .pageFooter = {255, joined({pageNumbers(567, 1400, 1900, 2900),
                                    {label("%D", {4800, 0, 1280, 240}), label("%t", {6100, 0, 705, 240})}})},
    };
}

Layout DRfjjsb() {
    const PrintColumns columns{
        {"日期", "jsrq", 0, 1000, look::left},
        {"时间", "jssj", 1001, 800, look::left},
        {"分机", "fjh", 1801, 700, look::left},
        {"姓名", "xm", 2501, 800, look::name},
        {"总话费", "zhf", 3301, 900, look::money, look::money},
        {"市话费", "shf", 4201, 800, look::money, look::right},
        {"国内长途", "gnct", 5001, 850, look::money, look::money},
        {"国际长途", "gjct", 5851, 850, look::money, look::money},
        {"IP话费", "ip", 6701, 850, look::money, look::money},
        {"服务费", "fwf", 7600, 800, look::right, look::money},
        {"月租", "yzf", 8402, 700, look::right, look::money},
        {"房租", "hotel_fz", 9200, 850, look::money, look::money},
        {"其他收费", "hotel_qtsf", 10100, 850, look::money, look::money},
    };
    const QString title = "分机结算帐单";
    return {
        .name = "DRfjjsb",
        .caption = title,
        .pageHeader = {1400, joined({{label(title, {3969, 0, 2267, 350}, {.font = {.points = 15, .bold = true}}),
                                      caption("Label2", {0, 567, 4535, 240}), rule(0, 1360, 10900)},
                                     headings(columns, 1134)})},
        .detail = {240, fields(columns)},
        .reportFooter = {360, joined({{rule(0, 0, 10900), label("总计:", {2268, 50, 555, 240})}, sums(columns, 50)})},
        .pageFooter = {270, joined({pageNumbers(1134, 1867, 2268, 3167),
                                    {label("打印时间:", {7500, 0, 1000, 240}), label("%D", {8500, 0, 1130, 240}),
                                     label("%T", {9638, 0, 873, 240})}})},
    };
}

}  // namespace phone::hotel
