#include "rates/company_selector.h"

#include "rates/rules/companies.h"

namespace phone::rates {

CompanySelector::CompanySelector(QComboBox* list) : QObject{list}, list_{list} {
    connect(list, &QComboBox::currentIndexChanged, this, [this](int position) {
        if (position < 0 || position == position_) return;
        position_ = position;
        emit companyChanged();
    });
}

void CompanySelector::refill(Database& db) {
    fillWithCompanies(list_, db, position_);
}

void fillWithCompanies(QComboBox* list, Database& db, int position) {
    const QStringList items = companyItems(db);
    const QSignalBlocker notTheOperator{list};
    // The names come after the window is shown, and must not lose their heads on a narrow screen.
    list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    list->clear();
    list->addItems(items);
    list->setCurrentIndex(position);
}

}  // namespace phone::rates
