#include "reports/running_charges_window.h"

#include "reports/data_environment.h"
#include "reports/printed_layouts.h"
#include "reports/summaries.h"
#include "ui/controls.h"

namespace phone::reports {

RunningChargesWindow::RunningChargesWindow(QWidget* parent, Site& site)
    : ReportWindow{
          parent,
          site,
          {.name = "frmfjhfb",
           .caption = "分机实时话费表",
           .title = "分机话费",
           .grid = "Datafjhfb",
           .columns = aroundClasses(
               {{"fjh", "分机号", 800, Qt::AlignLeft}, {"xm", "姓名", 1000}, moneyColumn("zhf", "总话费", 900)}, "bdhf",
               800,
               {moneyColumn("yzf", "月租费", 800),
                {"bmh", "部门号", 600, Qt::AlignRight},
                {"bmmc", "部门名称", 1300, Qt::AlignRight}}),
           .command = DataEnvironment1::Cmdfjhfbtemp,
           .layout = DRfjhfb(),
           .size = {900, 620},
           .printButton = "SSCommand3"}} {
    QLineEdit* prefix = ui::textBox("Textfjh", 0, "输入查询分机号");
    arrange({.controls = withFilterButtons(
                 {ui::label("分机号:"), prefix}, [this, prefix] { showExtensions(prefix->text()); },
                 [this] { showExtensions({}); })});
    prefix->setFocus();
    showExtensions({});
}

void RunningChargesWindow::showExtensions(const QString& prefix) {
    fillRunningCharges(site_.db, prefix);
    showRows();
}

}  // namespace phone::reports
