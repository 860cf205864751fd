#include "reports/printed_layouts.h"

#include "reports/layout_parts.h"

namespace phone::reports {
namespace {

using namespace ui::report;
using look::centred, look::money, look::right, look::yuan;

Look inTotalFont(Look look) {
    look.font = totalFont;
    return look;
}

// Wide enough for its bold letters; `right` is where it ends.
Element grandTotalLabel(int right, int top) {
    constexpr int width = 750;
    return label("总计：", {right - width, top, width, lineTwips}, inTotalFont(look::right));
}

// The list of extensions with their charges, which the running totals and the month report print alike.
PrintColumns extensionColumns(int left, const QString& localField, const Look& grandTotal) {
    PrintColumns columns{
        {"分机号", "fjh", 0, 1005},
        {"姓名", "xm", 1034, 1000, look::name},
        {"总话费", "zhf", 2068, 1005, money, inTotalFont(grandTotal)},
        {"市话", localField, 3102, 840, money, money},
        {"国内长途", "gnct", 3969, 855, money, money},
        {"国际长途", "gjct", 4920, 855, money, money},
        {"IP电话", "ip", 5850, 855, money, money},
        {"服务费", "fwf", 6803, 795, money, money},
        {"月租费", "yzf", 7600, 795, right, right},
        {"部门号", "bmh", 8504, 495, right, {}, Qt::AlignHCenter, 600},
        {"部门名称", "bmmc", 9071, 1005, right, {}, Qt::AlignHCenter},
    };
    for (PrintColumn& column : columns) column.left += left;
    return columns;
}

}  // namespace

Layout DRlshdb() {
    const PrintColumns columns{
        {"分机", "fjh", 0, 800},
        {"姓名", "xm", 801, 900},
        {"电话号码", "dhhm", 1701, 1600},
        {"地区名称", "dqmc", 3301, 900},
        {"总话费", "zhf", 4201, 700, money},
        {"日期", "rq", 4901, 1100, centred},
        {"起算时间", "qssj", 6001, 900},
        {"通话时长", "thsc", 6901, 900},
        {"次数", "jfcs", 7801, 700, right},
        {"费率", "fl", 8501, 700, money},
        {"服务费", "fwf", 9201, 690, money},
        {"部门号", "bmh", 9901, 600, right, {}, Qt::AlignHCenter},
    };
    // A total has all the room up to the next label, but for a blank.
    constexpr int blank = 60;
    const auto total = [](const QString& text, int left, const QString& name, int valueLeft, int end) {
        return Elements{label(text, {left, 50, valueLeft - left, lineTwips}),
                        caption(name, {valueLeft, 50, end - valueLeft - blank, lineTwips})};
    };
    return {
        .name = "DRlshdb",
        .caption = "流水话单查询表",
        .maximised = true,
        .pageHeader = {1380, joined({{label("流水话单查询报表", {3600, 0, 3036, 300},
                                            {.alignment = Qt::AlignHCenter, .font = titleFont}),
                                      caption("Label33", {0, 400, 9000, 195}),
                                      label("单位：元", {9200, 567, 1000, 240}, {.font = {.face = "仿宋_GB2312"}}),
                                      caption("Label34", {0, 600, 9150, 200}), caption("Label35", {0, 800, 10500, 200}),
                                      rule(0, 1350, 10500)},
                                     headings(columns, 1134)})},
        .detail = {240, fields(columns)},
        .reportFooter = {315, joined({{rule(0, 5, 10500)},
                                      total("合计:", 0, "Label19", 500, 1700),
                                      total("市话费:", 1700, "Label21", 2350, 3402),
                                      total("国内长途:", 3402, "Label24", 4300, 5100),
                                      total("国际长途:", 5100, "Label25", 6000, 6900),
                                      total("IP电话:", 6900, "Label28", 7700, 8500),
                                      total("其中服务费:", 8500, "Label29", 9600, 10500)})},
        .pageFooter = {240, joined({pageNumbers(1134, 1867, 2268, 3167),
                                    {label("%D", {7000, 0, 1400, 240}, right), label("%T", {8504, 0, 1440, 240})}})},
    };
}

Layout DRfjhfb() {
    const PrintColumns columns = extensionColumns(567, "bdhf", yuan);
    return {
        .name = "DRfjhfb",
        .caption = "分机话费表",
        .pageHeader = {1080,
                       joined({{label("分机话费表", {5102, 0, 1695, 300}, {.font = titleFont}), rule(400, 1050, 10450)},
                               headings(columns, 800)})},
        .detail = {255, fields(columns)},
        .reportFooter = {810, joined({{rule(400, 0, 10450), grandTotalLabel(2367, 100),
                                       label("注意：以上报表是上次结算后至今的话费累计数", {567, 567, 4545, 240})},
                                      sums(columns, 100)})},
        .pageFooter = {240, pageNumbers(1134, 1867, 2268, 3167)},
    };
}

Layout DRfjybb() {
    const PrintColumns columns = extensionColumns(0, "shf", money);
    return {
        .name = "DRfjybb",
        .caption = "分机月报表",
        .maximised = true,
        .pageHeader = {840, joined({{label("分 机 月 报 表", {3969, 0, 2265, 570}, {.font = titleFont}),
                                     caption("Label19", {0, 200, 2000, 240}), rule(0, 800, 10205)},
                                    headings(columns, 567)})},
        .detail = {255, fields(columns)},
        .reportFooter = {255, joined({{rule(0, 0, 10200), grandTotalLabel(1800, 0)}, sums(columns, 0)})},
        .pageFooter = {315, pageNumbers(567, 1300, 1701, 2600)},
    };
}

Layout DRbmybb() {
    const PrintColumns columns{
        {"部门号", "bmh", 450, 700},
        {"部门名称", "bmmc", 1200, 1435, look::name},
        {"总话费", "zhf", 2635, 1005, money, inTotalFont(money)},
        {"市话", "shf", 3669, 840, money, money},
        {"国内长途", "gnct", 4536, 855, money, money},
        {"国际长途", "gjct", 5487, 855, money, money},
        {"IP电话", "ip", 6417, 855, money, money},
        {"服务费", "fwf", 7370, 800, money, money},
        {"月租费", "yzf", 8167, 795, right, right},
        {"结算日期", "jsrq", 9071, 1134, right, {}, Qt::AlignHCenter},
    };
    return {
        .name = "DRbmybb",
        .caption = "部门月报表",
        .pageHeader = {840, joined({{label("部 门 月 报 表", {4535, 0, 2265, 570}, {.font = titleFont}),
                                     caption("Label19", {567, 200, 1995, 240}), rule(400, 800, 9800)},
                                    headings(columns, 567)})},
        .detail = {243, fields(columns, 3)},
        .reportFooter = {852, joined({{rule(400, 0, 9800), grandTotalLabel(2367, 2)}, sums(columns, 2)})},
        .pageFooter = {255, pageNumbers(900, 1800, 2268, 3200)},
    };
}

Layout DRbmfjybb() {
    const auto columnsWith = [](const Look& total) {
        return PrintColumns{
            {"分机号", "fjh", 1000, 1005},
            {"姓名", "xm", 2100, 1000, look::name},
            {"总话费", "zhf", 3100, 1005, money, total},
            {"市话", "shf", 4200, 840, money, money},
            {"国内长途", "gnct", 5200, 855, money, money},
            {"国际长途", "gjct", 6250, 855, money, money},
            {"IP电话", "ip", 7200, 855, money, money},
            {"服务费", "fwf", 8100, 795, money, money},
            {"月租费", "yzf", 9000, 795, right, right},
        };
    };
    const PrintColumns columns = columnsWith(yuan);
    const Look bold{.font = totalFont};
    return {
        .name = "DRbmfjybb",
        .caption = "部门/分机月报表",
        .maximised = true,
        .groupBy = "bmh",
        .pageHeader = {750,
                       {label("部 门 分 机 月 报 表", {4535, 0, 3402, 350}, {.font = titleFont}),
                        caption("Label19", {1134, 400, 1995, 240})}},
        .groupHeader = {600,
                        joined({{label("部门号:", {300, 0, 795, 240}, bold), field("bmh", {1134, 0, 800, 240}, bold),
                                 label("名称:", {2000, 0, 650, 240}, bold), field("bmmc", {2750, 0, 2834, 240}, bold),
                                 rule(1000, 567, 8800)},
                                headings(columns, 350)})},
        .detail = {270, fields(columns, 6)},
        .groupFooter = {720, joined({{rule(1000, 0, 8800), label("小计:", {2500, 50, 600, 240})}, sums(columns, 50)})},
        .reportFooter = {809, joined({{grandTotalLabel(2800, 10)}, sums(columnsWith(inTotalFont(yuan)), 10)})},
        .pageFooter = {255, pageNumbers(1467, 2367, 2835, 3767)},
    };
}

Layout DRtjrbb() {
    const PrintColumns columns{
        {"日期", "rq", 200, 1200},
        {"总话费", "zhf", 1500, 1000, money, yuan},
        {"市话费", "bdhf", 2600, 1000, money, yuan},
        {"国内长途", "gnct", 3700, 1000, money, yuan},
        {"国际长途", "gjct", 4800, 1000, money, yuan},
        {"IP话费", "ip", 5900, 1000, money, yuan},
        {"服务费", "fwf", 7000, 1000, money, yuan},
    };
    return {
        .name = "DRtjrbb",
        .caption = "统计日报表",
        .pageHeader = {1440, joined({{label("统计日报表", {3402, 0, 2280, 300}, {.font = titleFont}),
                                      caption("Label9", {200, 567, 4000, 240}), rule(0, 1400, 8205)},
                                     headings(columns, 1134)})},
        .detail = {255, fields(columns)},
        .reportFooter = {340, joined({{rule(0, 0, 8205)}, sums(columns, 100)})},
        .pageFooter = {255, pageNumbers(1701, 2434, 2835, 3734)},
    };
}

}  // namespace phone::reports
