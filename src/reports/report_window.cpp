#include "reports/report_window.h"

#include "reports/preview.h"
#include "ui/controls.h"

namespace phone::reports {

using namespace ui;

ReportWindow::ReportWindow(QWidget* parent, Site& site, Description description)
    : Dialog{parent, description.name, description.caption},
      site_{site},
      description_{std::move(description)},
      grid_{new DataGrid{description_.grid, description_.columns}} {
    grid_->setParent(this);
}

void ReportWindow::arrange(const Extras& extras) {
    const auto print = [this] { showPreview(this, site_, description_.layout, description_.command, captions_); };
    std::vector<Item> buttons = extras.controls;
    buttons.insert(buttons.end(),
                   {stretch, button({description_.printButton, "打印", "打印预览", "print"}, print),
                    button({"FlatBttn2", "关闭  ", description_.closeTip, "close"}, [this] { reject(); })});

    std::vector<Item> lines{heading(description_.title)};
    if (extras.aboveGrid) lines.emplace_back(extras.aboveGrid);
    lines.push_back(grow(grid_));
    if (extras.belowGrid) lines.emplace_back(extras.belowGrid);
    lines.emplace_back(row(buttons));
    setContent(column(lines), description_.size);
}

std::vector<Item> ReportWindow::withFilterButtons(std::vector<Item> controls, std::function<void()> narrow,
                                                  std::function<void()> widen) {
    controls.insert(controls.end(), {button({"SSCommand1", "确定", "开始查询", "search", true},
                                            [this, narrow = std::move(narrow)] { attempt(this, narrow); }),
                                     button({"SSCommand2", "复原", "刷新数据", "refresh"},
                                            [this, widen = std::move(widen)] { attempt(this, widen); })});
    return controls;
}

void ReportWindow::showRows(Report::Captions captions) {
    // The table has changed: should it not be readable, the grid must not go on showing rows under their old keys.
    grid_->clearRows();
    captions_ = std::move(captions);
    grid_->showRows(site_.db, description_.command);
}

}  // namespace phone::reports
