#include "rates/switch_panel.h"

#include "ui/controls.h"
#include "ui/layouts.h"
#include "ui/messages.h"

namespace phone::rates {
namespace {

ByClass<QString> textsOf(const ByClass<QComboBox*>& lists) {
    return {ui::textOf(lists[0]), ui::textOf(lists[1]), ui::textOf(lists[2])};
}

}  // namespace

SwitchPanel::SwitchPanel(Site& site) : site_{site}, selector_{new CompanySelector{ui::pickList("cbokgcompany")}} {
    using namespace ui;
    for (int i = 0; i < std::ssize(secondRates_); ++i) {
        defaultCompanies_[i] = pickList(member("cbodefcom", i));
        secondRates_[i] = comboBox(member("cbosedrate", i), {"是", "否"});
    }
    QLayout* companies = form({{"本地通话使用的电信公司", defaultCompanies_[0]},
                               {"国内长途使用的电信公司", defaultCompanies_[1]},
                               {"国际长途使用的电信公司", defaultCompanies_[2]}});
    QLayout* switches = form({{"公司代号", selector_->list()},
                              {"本地通话使用第二费率", secondRates_[0]},
                              {"国内长途使用第二费率", secondRates_[1]},
                              {"国际长途使用第二费率", secondRates_[2]}});
    setLayout(
        column({row({grow(group("默认电信公司", column({companies, stretch}))), grow(group("第二费率", switches))}),
                row({stretch, button({"cmdgateconfirm", "确  定", "确认", "save"}, [this] { confirm(); })})}));
    connect(selector_, &CompanySelector::companyChanged, this, [this] { attempt(this, [this] { showStored(); }); });
}

void SwitchPanel::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (filled_) return;
    filled_ = ui::attempt(this, [this] {
        fillLists();
        showStored();
    });
}

void SwitchPanel::fillLists() {
    for (QComboBox* list : defaultCompanies_) fillWithCompanies(list, site_.db);
    selector_->refill(site_.db);
}

void SwitchPanel::showStored() {
    const auto stored = secondRatesOf(site_.db, selector_->company());
    for (size_t i = 0; i < secondRates_.size(); ++i) {
        defaultCompanies_[i]->setCurrentIndex(defaultCompanies(site_)[i] - 1);
        if (stored) ui::showText(secondRates_[i], (*stored)[i]);
    }
}

void SwitchPanel::confirm() {
    const bool saved = ui::attempt(this, [this] {
        saveSwitches(site_, {textsOf(defaultCompanies_), selector_->company(), textsOf(secondRates_)});
        showStored();
    });
    if (saved) ui::showSuccess(this, "修改成功！");
}

}  // namespace phone::rates
