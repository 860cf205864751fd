// The tab "系统环境参数": the system parameters.
#pragma once

#include <QHash>
#include <QWidget>

#include "admin/settings/parameter_form.h"
#include "ui/controls.h"

namespace phone::admin {

class ParametersTab : public QWidget {
public:
    explicit ParametersTab(Site& site);

private:
    // A control whose text goes into the form under `column`.
    QWidget* field(const QString& column, QWidget* control, const QString& shown);
    // A check box that goes into that switch of the form.
    QCheckBox* tick(bool ParameterForm::*value, QCheckBox* box, bool shown);

    QWidget* siteGroup();
    QWidget* exchangeGroup();
    QWidget* billingGroup();
    QWidget* serviceFeeGroup();
    ParameterForm form() const;
    void save();

    Site& site_;
    QHash<QString, QWidget*> fields_;
    std::vector<std::pair<bool ParameterForm::*, QCheckBox*>> ticks_;
    QLineEdit* userName_ = nullptr;
    QComboBox* version_ = nullptr;
    QComboBox* doublePort_ = nullptr;
    QComboBox* output_ = nullptr;
    QRadioButton* fixedFees_ = nullptr;
};

}  // namespace phone::admin
