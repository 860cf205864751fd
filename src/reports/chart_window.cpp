#include "reports/chart_window.h"

#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChartView>
#include <QGuiApplication>
#include <QValueAxis>

#include "reports/summaries.h"
#include "ui/controls.h"
#include "ui/layouts.h"
#include "ui/look.h"

namespace phone::reports {
namespace {

using Days = std::vector<DayTotal>;

QBarSeries* barsOf(const Days& days) {
    QList<qreal> totals;
    for (const DayTotal& day : days) totals << day.zhf.yuan();
    auto* bars = new QBarSet{"总话费"};
    bars->append(totals);
    bars->setColor(ui::accentColor);
    // With years of days a bar is thinner than a pixel, and only its outline keeps it in sight.
    bars->setPen(QPen{ui::accentColor, 0});
    auto* series = new QBarSeries;
    series->append(bars);
    series->setBarWidth(0.7);
    return series;
}

// Only as many days are named as can be read, and a few days do not swell to fill the window.
QAbstractAxis* dayAxis(const Days& days) {
    constexpr int mostLabels = 8, fewestPlaces = 7;
    const int count = static_cast<int>(days.size());
    const int stride = std::max(1, (count + mostLabels - 1) / mostLabels);
    const double spare = std::max(0, fewestPlaces - count) / 2.0;
    auto* axis = new QCategoryAxis;
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    axis->setStartValue(-1 - spare);
    for (int day = stride / 2; day < count; day += stride) axis->append(days[day].rq.toHtmlEscaped(), day);
    axis->setRange(-0.5 - spare, count - 0.5 + spare);
    axis->setGridLineVisible(false);
    return axis;
}

QAbstractAxis* amountAxis(const Days& days) {
    double least = 0, most = 1;
    for (const DayTotal& day : days) {
        least = std::min(least, day.zhf.yuan());
        most = std::max(most, day.zhf.yuan());
    }
    auto* axis = new QValueAxis;
    axis->setRange(least, most);
    axis->applyNiceNumbers();
    axis->setLabelFormat("%.2f");
    return axis;
}

QChart* chartOf(const Days& days, const QFont& font) {
    auto* chart = new QChart;
    QBarSeries* bars = barsOf(days);
    chart->addSeries(bars);
    for (const auto& [axis, side] : {std::pair{dayAxis(days), Qt::AlignBottom}, {amountAxis(days), Qt::AlignLeft}}) {
        axis->setLabelsFont(font);
        axis->setTruncateLabels(false);
        chart->addAxis(axis, side);
        bars->attachAxis(axis);
    }
    QFont titleFont = font;
    titleFont.setPixelSize(18);
    titleFont.setBold(true);
    chart->setTitleFont(titleFont);
    chart->setTitle("统计日报表分析图");
    chart->legend()->setFont(font);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setBackgroundRoundness(0);
    return chart;
}

}  // namespace

ChartWindow::ChartWindow(QWidget* parent, Site& site) : Dialog{parent, "Frmchart", "统计日报表图表"} {
    const Days days = dayTotals(site.db);
    ui::showBox(parent, QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(), QString::number(days.size()));

    auto* view = ui::named("MSChart1", new QChartView{chartOf(days, font())});
    view->setBackgroundBrush(palette().base());
    QLabel* footnote = ui::note("我的图表 ");
    footnote->setAlignment(Qt::AlignCenter);
    setContent(ui::column({ui::grow(view), footnote}), {960, 660});
    setWindowFlags(Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setWindowState(Qt::WindowMaximized);
}

}  // namespace phone::reports
