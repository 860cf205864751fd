#include "rates/rules/rate_tables.h"

#include "platform/text.h"
#include "rates/rules/fields.h"

namespace phone::rates {
namespace {

using enum RateColumn::Kind;

// 0 is a period too: it charges nothing.
bool isPeriod(const QString& text) {
    return toInteger<qint16>(text).value_or(-1) >= 0;
}

std::vector<Check> inTurn(std::initializer_list<std::vector<Check>> chains) {
    std::vector<Check> all;
    for (const auto& chain : chains) all.insert(all.end(), chain.begin(), chain.end());
    return all;
}

std::vector<Check> areaChecks() {
    return {{"dm", isFilled, "代码不能为空！"},
            {"dm", atMostBytes(20), "代码的长度太长！"},
            {"dqmc", isFilled, "地区名称不能为空！"},
            {"dqmc", atMostBytes(40), "地区名称的长度太长！"}};
}

std::vector<Check> periodChecks() {
    return {{"fl", isRate, "费率1输入有误！"},
            {"scms", isPeriod, "时长1输入有误！"},
            {"fl2", isRate, "费率2输入有误！"},
            {"scms2", isPeriod, "时长2输入有误！"}};
}

Value typedValue(RateColumn::Kind kind, const QString& text) {
    if (kind == Text) return text;
    if (kind == Mode) return text.left(1);
    if (kind == Rate || kind == IpRate) return toNumber(withoutDigitGrouping(text));
    if (kind == Period) return toInteger<qint16>(text);
    return codeOf(text);
}

Database::Columns typedColumns(const RateTable& table, const Input& input) {
    Database::Columns columns;
    for (const auto& [name, kind] : table.columns) columns.emplace_back(name, typedValue(kind, input[name]));
    return columns;
}

bool companyHasCode(Database& db, const RateTable& table, const Input& input) {
    return db.exists("select 1 from " + table.name + " where trim(dm) = ? and id = ?", input["dm"],
                     codeOf(input["id"]));
}

}  // namespace

const RateTable& localRates() {
    static const RateTable table{
        .name = "bdflb",
        .columns = {{"dm", Text},
                    {"dqmc", Text},
                    {"dh", Mode},
                    {"fl", Rate},
                    {"scms", Period},
                    {"fl2", Rate},
                    {"scms2", Period},
                    {"tsfl", Rate},
                    {"tssc", Period},
                    {"jffl", Mode},
                    {"id", Company}},
        .checks = inTurn({areaChecks(),
                          {{"dh", isFilled, "类型不能为空！"}, {"dh", isCode(1, 3), "类型输入有误！"}},
                          periodChecks(),
                          {{"tsfl", isRate, "特殊费率输入有误！"},
                           {"tssc", isPeriod, "特殊时长输入有误！"},
                           {"jffl", isFilled, "计费方式不能为空！"},
                           {"jffl", isCode(1, 4), "计费方式输入有误！"},
                           companyCheck()}}),
        .logged = "本地费率"};
    return table;
}

const RateTable& domesticRates() {
    static const RateTable table{
        .name = "gnflb",
        .columns = {{"dm", Text},
                    {"dqmc", Text},
                    {"fl", Rate},
                    {"scms", Period},
                    {"fl2", Rate},
                    {"scms2", Period},
                    {"ipfl", IpRate},
                    {"ipsc", Period},
                    {"id", Company}},
        .checks =
            inTurn({areaChecks(),
                    periodChecks(),
                    {{"ipfl", isRate, "IP费率输入有误！"}, {"ipsc", isPeriod, "IP时长输入有误！"}, companyCheck()}}),
        .logged = "话费费率"};
    return table;
}

const RateTable& internationalRates() {
    static const RateTable table = [] {
        RateTable withCategory = domesticRates();
        withCategory.name = "gjflb";
        withCategory.columns.push_back({"nb", Category});
        withCategory.checks.push_back(categoryCheck("折扣类别"));
        return withCategory;
    }();
    return table;
}

RateSearch searchFor(const Input& input) {
    for (const char* column : {"dm", "dqmc"}) {
        if (isFilled(input[column])) return {column, input[column]};
    }
    throw Refusal{"请输入代码或或者地区名称！"};
}

RowQuery rateRows(const RateTable& table, int company, const std::optional<RateSearch>& search) {
    RowQuery query{.from = table.name, .where = "id = ?", .values = {company}, .order = "dm"};
    if (search) {
        query.where += " and " + search->column + " like ?";
        query.values.emplace_back(QString{search->start + '%'});
    }
    return query;
}

void addRate(Site& site, const RateTable& table, const Input& input) {
    checkInput(input, table.checks);
    Transaction change{site.db};
    if (companyHasCode(site.db, table, input)) throw Refusal{"您所输入的代码已存在，请重新输入！"};
    site.db.insert(table.name, typedColumns(table, input));
    site.log("增加" + table.logged);
    change.commit();
}

void updateRate(Site& site, const RateTable& table, qint64 key, const Input& input) {
    checkInput(input, table.checks);
    Transaction change{site.db};
    const Record before = site.db.row(table.name, key);
    // An import may have brought a code twice; such a row can still be edited where it is.
    const bool moves = trim(before["dm"].text()) != input["dm"] || before["id"].integer() != codeOf(input["id"]);
    if (moves && companyHasCode(site.db, table, input)) throw Refusal{"代码已经存在，请重新输入！"};
    site.db.update(table.name, key, typedColumns(table, input));
    site.log("修改" + table.logged);
    change.commit();
}

void deleteRate(Site& site, const RateTable& table, qint64 key) {
    Transaction change{site.db};
    site.db.remove(table.name, key);
    site.log("删除" + table.logged);
    change.commit();
}

}  // namespace phone::rates
