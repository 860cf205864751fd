#include "rates/rules/fields.h"

#include "platform/money.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace phone::rates {

int codeOf(const QString& text) {
    return !text.isEmpty() && isDigit(text.front()) ? text.front().digitValue() : -1;
}

Check::Rule isCode(int lowest, int highest) {
    return [=](const QString& text) { return codeOf(text) >= lowest && codeOf(text) <= highest; };
}

bool isRate(const QString& text) {
    const QString rate = withoutDigitGrouping(text);
    return isNonNegative(rate) && Money::parse(rate);
}

Check companyCheck() {
    return {"id", isCode(1, 6), "公司代号输入有误！"};
}

Check categoryCheck(const QString& caption) {
    return {"nb", isCode(0, 1), caption + "输入有误！"};
}

Check secondRateCheck() {
    return {"Rate", [](const QString& text) { return text == "是" || text == "否"; }, "第二费率有误！"};
}

}  // namespace phone::rates
