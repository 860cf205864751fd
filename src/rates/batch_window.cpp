#include "rates/batch_window.h"

#include "rates/rules/companies.h"
#include "ui/layouts.h"

namespace phone::rates {

using namespace ui;

BatchWindow::BatchWindow(QWidget* parent, Site& site, const std::function<void()>& changed)
    : Dialog{parent, "frmFlbChg", "长途费率批量修改"} {
    const QStringList companies = QStringList{"所有电信公司"} + companyItems(site.db);
    company_ = comboBox("cbogs", companies);
    codeStart_ = textBox("txtdm", 10);
    QPushButton* confirm = button({"cmdConfirm", "确 定", {}, "save", true}, [this, &site, changed] {
        if (!attempt(this, [&] { changeRates(site, entered()); })) return;
        changed();
        showSuccess(this, "修改成功！");
    });
    QLayout* scope = column({numberOptions(), form({{"起始数字", codeStart_}, {"公司名称", company_}})});
    setContent(column({row({group("新费率", pairLines()), group("修改范围", scope)}), row({stretch, confirm})}));
}

QLayout* BatchWindow::pairLines() {
    struct Names {
        const char *tick, *rateCaption, *rate, *periodCaption, *period;
    };
    constexpr Names described[]{{"chk1", "费率1：", "txtfl1", "时长1：", "txtsc1"},
                                {"chk2", "费率2：", "txtfl2", "时长2：", "txtsc2"},
                                {"chk3", "IP费率", "txtipfl", "IP时长", "txtipsc"}};
    std::vector<std::vector<Item>> lines;
    for (const Names& names : described) {
        const PairBoxes boxes{checkBox(names.tick, {}), textBox(names.rate, 6), textBox(names.period, 4)};
        boxes.ticked->setAccessibleName(names.rateCaption);
        for (QLineEdit* box : {boxes.rate, boxes.period})
            box->setMaximumWidth(box->fontMetrics().averageCharWidth() * 6 + 24);
        pairs_.push_back(boxes);
        lines.push_back({boxes.ticked, label(names.rateCaption), boxes.rate, label(names.periodCaption), boxes.period});
    }
    return table(lines);
}

QLayout* BatchWindow::numberOptions() {
    using enum BatchChange::Numbers;
    const auto offer = [this](BatchChange::Numbers numbers, const QString& name, const QString& caption) {
        QRadioButton* offered = option(name, caption);
        numbers_.addButton(offered, static_cast<int>(numbers));
        offered->setChecked(numbers == Mobile);
        return offered;
    };
    return row({offer(Mobile, "optmobil", "手机"), stretch, offer(Domestic, "optgnct", "普通国内长途"), stretch,
                offer(International, "optgjct", "国际长途")});
}

BatchChange BatchWindow::entered() const {
    BatchChange batch{.numbers = static_cast<BatchChange::Numbers>(numbers_.checkedId()),
                      .codeStart = textOf(codeStart_),
                      .company = company_->findText(company_->currentText())};
    for (size_t i = 0; i < pairs_.size(); ++i) {
        if (pairs_[i].ticked->isChecked()) batch.pairs[i] = {textOf(pairs_[i].rate), textOf(pairs_[i].period)};
    }
    return batch;
}

}  // namespace phone::rates
