#include "rates/import_panel.h"

#include "ui/controls.h"
#include "ui/layouts.h"
#include "ui/look.h"
#include "ui/messages.h"

namespace phone::rates {
namespace {

struct Choice {
    const char* name;
    const char* caption;
    const RateTable& (*table)();
};

constexpr Choice choices[]{
    {"Optloca", "本地", localRates}, {"Optndd", "国内长途", domesticRates}, {"Optidd", "国际长途", internationalRates}};

}  // namespace

ImportPanel::ImportPanel(Site& site) : site_{site}, progress_{ui::progressBar("ProgressBarupflb")} {
    using namespace ui;
    QBoxLayout* line = row({});
    line->setSpacing(2 * spacing);
    for (int i = 0; const Choice& choice : choices) {
        QRadioButton* offered = option(choice.name, choice.caption);
        options_.addButton(offered, i++);
        line->addWidget(offered);
    }
    options_.button(0)->setChecked(true);
    line->addWidget(progress_, 1);
    line->addWidget(button({"Cmdupdafl", "更新", {}, "import"}, [this] { attempt(this, [this] { start(); }); }));
    setLayout(column({group("导入更新费率表", line)}));
}

void ImportPanel::start() {
    if (isRunning()) return;
    try {
        import_.emplace(site_, choices[options_.checkedId()].table());
    } catch (const UnreadableRates& refusal) {
        return ui::showBox(this, QMessageBox::Information, refusal.title(), refusal.text());
    }
    if (!ui::confirm(this, "将删除现在的费率表，使用新导入的费率表\n你确定要导入更新费率表吗?")) return import_.reset();

    // A bar without a range would show work going on for ever.
    progress_->setRange(0, std::max(1, import_->rowCount()));
    slices_.start({.step = [this] { return step(); },
                   .done =
                       [this] {
                           progress_->setValue(progress_->maximum());
                           emit imported();
                           end();
                           ui::showSuccess(this, "成功导入更新费率表！");
                           progress_->setValue(0);
                       },
                   .failed =
                       [this](const Failure& failure) {
                           end();
                           ui::showError(this, failure.text());
                           progress_->setValue(0);
                       }});
    emit runningChanged(true);
}

bool ImportPanel::step() {
    const bool more = import_->step();
    progress_->setValue(import_->rowsStaged());
    return more;
}

void ImportPanel::end() {
    import_.reset();
    emit runningChanged(false);
}

}  // namespace phone::rates
