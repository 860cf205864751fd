#include "mainwin/call_log_view.h"

#include <QApplication>

#include "core/display_settings.h"
#include "mainwin/call_log.h"
#include "ui/controls.h"
#include "ui/layouts.h"
#include "ui/look.h"

namespace phone {
namespace {

using namespace ui;

const std::vector<Column> columns{
    {"fjh", " 分机号", 850, Qt::AlignLeft},
    {"xm", "  姓 名", 900},
    {"dhhm", "     电话号码", 1800},
    {"dqmc", " 地区名称", 950},
    {"zhf", "  话费", 800, Qt::AlignRight, "0.00 "},
    {"rq", "  起始日期", 1200, Qt::AlignHCenter},
    {"qssj", " 起算时间", 900, Qt::AlignHCenter},
    {"thsc", " 通话时长", 900, Qt::AlignHCenter},
    {"jfcs", " 次数", 700, Qt::AlignRight, "0 "},
    {"fl", " 费率", 700, Qt::AlignRight, "0.00 "},
    {"fwf", "服务费", 700, Qt::AlignRight, "0.00"},
    {"zjh", "中继号", 450, Qt::AlignHCenter},
    {"bmh", "部门号", 600},
    {"bmmc", "部门名称", 800},
    {"jsrq", "结算日期", 1200},
    {"jssj", "结算时间", 800},
    {"gh", "工号", 800},
};

}  // namespace

CallLogView::CallLogView(Site& site)
    : site_{site}, grid_{new DataGrid{"grdlshd", columns}}, count_{label({}, "lbllshdb")} {
    setLayout(column({row({heading("流  水  话  单  表"), stretch, count_}), grow(grid_),
                      row({grid_->navigator("datlshd"), stretch})}));
    // In line with the buttons above.
    layout()->setContentsMargins(spacing, spacing, spacing, spacing / 2);
    // Nine points, a little smaller than the windows' own text, so that all seventeen columns fit a screen 1024 wide.
    // The captions get theirs from the look; a size chosen in the settings is for the cells alone.
    QFont design = QApplication::font();
    design.setPixelSize(12);
    grid_->setFont(design);
    connect(&site, &Site::callLogChanged, this, &CallLogView::displayLshdb);
}

void CallLogView::displayLshdb() {
    applyDisplaySettings();
    try {
        grid_->showRows(site_.db, callLogRows());
    } catch (const Failure& failure) {
        emit site_.notice("无法读取流水话单：" + failure.text());
    }
    count_->setText(QString{"话单总数:%1条"}.arg(grid_->rowCount()));
}

void CallLogView::applyDisplaySettings() {
    const DisplaySettings display{site_.folder};
    const auto colour = [&](DisplaySettings::Colour which) -> std::optional<QColor> {
        const auto rgb = display.colour(which);
        if (!rgb) return {};
        return QColor{rgb->red, rgb->green, rgb->blue};
    };
    grid_->setColours(colour(DisplaySettings::Colour::Back), colour(DisplaySettings::Colour::Text));
    if (const auto points = display.fontSize()) {
        QFont font = grid_->font();
        font.setPointSizeF(*points);
        grid_->setFont(font);
    }
}

}  // namespace phone
