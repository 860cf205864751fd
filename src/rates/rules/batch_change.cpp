#include "rates/rules/batch_change.h"

#include "rates/rules/fields.h"
#include "rates/rules/rate_tables.h"

namespace phone::rates {

void changeRates(Site& site, const BatchChange& batch) {
    static constexpr std::array assignmentOfPair{"fl = ?, scms = ?", "fl2 = ?, scms2 = ?", "ipfl = ?, ipsc = ?"};
    QStringList assignments;
    Values values;
    for (size_t i = 0; i < batch.pairs.size(); ++i) {
        if (!batch.pairs[i]) continue;
        const auto& [rate, period] = *batch.pairs[i];
        if (!isRate(rate) || !isPositiveInt(period)) throw Refusal{QString{"费率%1或时长%1有误！"}.arg(i + 1)};
        assignments << assignmentOfPair[i];
        values.emplace_back(*toNumber(withoutDigitGrouping(rate)));
        values.emplace_back(*toInteger<qint16>(period));
    }
    if (assignments.isEmpty()) throw Refusal{"请选择要改变的费率及时长项！"};
    if (batch.company < 0) throw Refusal{companyCheck().message};

    QStringList conditions{"1"};
    const auto only = [&](const QString& condition, const Value& value) {
        conditions << condition;
        values.push_back(value);
    };
    if (batch.numbers == BatchChange::Numbers::Mobile) only("dm like ?", "013%");
    if (!batch.codeStart.isEmpty()) only("dm like ?", QString{batch.codeStart + '%'});
    if (batch.company != 0) only("id = ?", batch.company);
    const RateTable& table =
        batch.numbers == BatchChange::Numbers::International ? internationalRates() : domesticRates();

    Transaction change{site.db};
    site.db.run(QString{"update %1 set %2 where %3"}.arg(table.name, assignments.join(", "), conditions.join(" and ")),
                values);
    site.log("进行费率批量修改");
    change.commit();
}

}  // namespace phone::rates
