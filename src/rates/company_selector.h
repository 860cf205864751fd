// The list with which a tab chooses whose rows it shows.
#pragma once

#include <QComboBox>

#include "platform/database.h"

namespace phone::rates {

class CompanySelector : public QObject {
    Q_OBJECT

public:
    // Lives as long as the list does.
    explicit CompanySelector(QComboBox* list);

    QComboBox* list() const { return list_; }
    // The company last picked from the list; typing into it picks none.
    int company() const { return position_ + 1; }

    // Reads the names again and shows the picked company.
    void refill(Database& db);

signals:
    void companyChanged();

private:
    QComboBox* list_;
    int position_ = 0;
};

// Gives the list the companies' present names, and goes to `position`.
void fillWithCompanies(QComboBox* list, Database& db, int position = 0);

}  // namespace phone::rates
