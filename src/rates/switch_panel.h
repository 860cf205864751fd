// The billing switches: the default company of each class of call, and one company's second-rate switches.
#pragma once

#include "rates/company_selector.h"
#include "rates/rules/switches.h"

namespace phone::rates {

class SwitchPanel : public QWidget {
public:
    explicit SwitchPanel(Site& site);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fillLists();
    void showStored();
    void confirm();

    Site& site_;
    ByClass<QComboBox*> defaultCompanies_{};
    CompanySelector* selector_;
    ByClass<QComboBox*> secondRates_{};
    bool filled_ = false;
};

}  // namespace phone::rates
