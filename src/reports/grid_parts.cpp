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

GridColumns callColumns(const GridColumns& after) {
    GridColumns columns{
        {"fjh", "分机号", 800, Qt::AlignLeft},
        {"xm", "姓名", 800},
        {"dhhm", "电话号码", 1500},
        {"dqmc", "地区名称", 800},
        moneyColumn("zhf", "总话费", 700),
        {"rq", "日期", 1100, Qt::AlignHCenter},
        {"qssj", "起算时间", 900},
        {"thsc", "通话时长", 900},
        {"jfcs", "次数", 700, Qt::AlignRight, "0"},
        moneyColumn("fl", "费率", 700),
        moneyColumn("fwf", "服务费", 700),
        {"zjh", "中继号", 500},
        {"bmh", "部门号", 600},
        {"bmmc", "部门名称", 800},
    };
    columns.insert(columns.end(), after.begin(), after.end());
    return columns;
}

}  // namespace phone::reports
