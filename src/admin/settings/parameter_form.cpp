#include "admin/settings/parameter_form.h"

#include "platform/code_page.h"
#include "platform/text.h"

namespace phone::admin {

const std::array<FixedFee, 6> fixedFees{{
    {"gnfw", "国内", &SystemParams::domesticFee},
    {"gjfw", "国际", &SystemParams::intlFee},
    {"gafw", "港澳", &SystemParams::hkMacaoFee},
    {"twfw", "台湾", &SystemParams::taiwanFee},
    {"shfw", "市话", &SystemParams::localFee},
    {"nhfw", "农话", &SystemParams::ruralFee},
}};

namespace {

bool isAmount(const QString& text) {
    const QString amount = withoutDigitGrouping(text);
    return isNonNegative(amount) && Money::parse(amount);
}

Value amountOf(const QString& text) {
    return Money::parse(withoutDigitGrouping(text));
}

bool isPercentage(const QString& text) {
    return isNonNegative(text) && toFloat(text) <= 100;
}

Check::Rule wholeNumberUpTo(qint16 most) {
    return [most](const QString& text) {
        const auto number = toInteger<qint16>(text);
        return number && *number >= 0 && *number <= most;
    };
}

void check(const ParameterForm& form) {
    if (toAnsi(form.userName).size() > 50) throw Refusal{"输入的用户名称太长!"};
    std::vector<Check> checks{{"ajxx", isAmount, "按金下限有错误!"}};
    if (form.fixedFees) {
        for (const FixedFee& fee : fixedFees) checks.push_back({fee.column, isAmount, fee.caption + "服务费有错误!"});
    } else {
        checks.push_back({"fwl", isPercentage, "服务费百分比有错误!"});
    }
    checks.push_back({"qsmz", wholeNumberUpTo(std::numeric_limits<qint16>::max()), "起始秒钟有错误!"});
    checks.push_back({"ycrq", wholeNumberUpTo(28), "月初日期有错误!"});
    checkInput(form.texts, checks);
}

// The fees of the rule that is not chosen keep their stored values.
Database::Columns columnsOf(const ParameterForm& form, bool exporting) {
    const Input& texts = form.texts;
    Database::Columns columns{{"yhmc", trim(form.userName)},
                              {"jxcs", texts["jxcs"]},
                              {"jxcs2", texts["jxcs2"]},
                              {"sybb", form.hotel ? 1 : 0},
                              {"shcd", form.storeLocalCalls},
                              {"bj", form.useDiscount},
                              {"multiRate", form.multiRateOn},
                              {"multiTime", form.multiTimeOn},
                              {"doublePort", form.doublePortOn},
                              {"Output", exporting},
                              {"fwff", form.fixedFees ? 1 : 0},
                              {"ajxx", amountOf(texts["ajxx"])},
                              {"qsmz", toInteger<qint16>(texts["qsmz"])},
                              {"ycrq", toInteger<qint16>(texts["ycrq"])}};
    if (form.fixedFees) {
        for (const FixedFee& fee : fixedFees) columns.emplace_back(fee.column, amountOf(texts[fee.column]));
    } else {
        columns.emplace_back("fwl", toNumber(texts["fwl"]));
    }
    return columns;
}

void store(Site& site, const Database::Columns& columns) {
    Transaction change{site.db};
    if (!site.db.update("xtcsb", site.db.value("select min(rowid) from xtcsb").integer(), columns))
        site.db.insert("xtcsb", columns);
    site.log("修改系统参数");
    change.commit();
}

}  // namespace

QStringList saveParameters(Site& site, const ParameterForm& form) {
    check(form);
    const bool exporting = form.useOutputDb && site.output.exists();
    store(site, columnsOf(form, exporting));

    QStringList warnings;
    site.MSComm2.close();
    try {
        if (form.doublePortOn) site.openPort(site.MSComm2);
    } catch (const Refusal& refusal) {
        warnings << refusal.text();
    }
    if (form.useOutputDb && !exporting) warnings << "找不到输出数据库，请与供应商联系！";
    site.loadSystemParams();
    return warnings;
}

}  // namespace phone::admin
