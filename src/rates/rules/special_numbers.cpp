#include "rates/rules/special_numbers.h"

#include "rates/rules/fields.h"

namespace phone::rates {

RowQuery specialNumberRows() {
    return {.from = "tshmb", .order = "id, hm"};
}

void addSpecialNumber(Database& db, const Input& input) {
    checkInput(
        input,
        {{"hm", isFilled, "号码有误！"}, {"hm", atMostBytes(10), "号码有误！"}, secondRateCheck(), companyCheck()});
    Transaction change{db};
    // A prefix cannot belong to two companies.
    if (db.exists("select 1 from tshmb where trim(hm) = ?", input["hm"])) throw Refusal{"该号码已经存在，请检查！"};
    db.insert("tshmb", {{"hm", input["hm"]}, {"Rate", input["Rate"]}, {"id", codeOf(input["id"])}});
    change.commit();
}

void deleteSpecialNumber(Database& db, qint64 key) {
    db.remove("tshmb", key);
}

}  // namespace phone::rates
