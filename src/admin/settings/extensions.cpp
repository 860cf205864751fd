#include "admin/settings/extensions.h"

#include "platform/text.h"

namespace phone::admin {
namespace {

bool isRent(const QString& text) {
    return text.isEmpty() || Money::parse(withoutDigitGrouping(text));
}

void checkFjxxbInput(const Input& input) {
    const QString allNeeded = "分机号、姓名、部门号、控制不能为空!";
    checkInput(input, {{"fjh", isFilled, allNeeded},
                       {"xm", isFilled, allNeeded},
                       {"bmh", isFilled, allNeeded},
                       {"kz", isFilled, allNeeded},
                       {"fjh", atMostBytes(8), "输入的分机号太长，请重新输入!"},
                       {"xm", atMostBytes(20), "输入的姓名太长，请重新输入!"},
                       {"mm", atMostBytes(10), "输入的密码太长，请重新输入!"},
                       {"yzf", isRent, "输入的月租费有误，请重新输入!"}});
}

QString nextNumber(Database& db, const RowQuery& shown) {
    const QString last = extensions.lastNumber(db, shown).value_or("");
    if (last == "99999999") throw Refusal{"分机号已有最大值，请自行输入！"};
    const auto number = toInteger<qint16>(last);
    if (!number || number == std::numeric_limits<qint16>::max()) throw Refusal{"分机号有误，请自行清添加！"};
    return QString::number(*number + 1);
}

// The rating takes a code that is no digit for 0, and would drop every call of the extension without a word.
int controlCode(const QString& text) {
    if (text.isEmpty() || !isDigit(text.front())) throw Refusal{"输入的控制有误，请重新输入!"};
    return text.front().digitValue();
}

Database::Columns columnsOf(const Input& input) {
    Database::Columns columns{{"fjh", input["fjh"]},
                              {"xm", input["xm"]},
                              {"bmh", input["bmh"]},
                              {"kz", controlCode(input["kz"])},
                              {"mm", input["mm"]}};
    // An empty box leaves the rent as it is.
    if (const auto rent = toFloat(withoutDigitGrouping(input["yzf"])))
        columns.emplace_back("yzf", Money::fromYuan(roundToCents(*rent)).rounded());
    return columns;
}

// Null for a number that is not listed.
Value departmentName(Database& db, const QString& bmh) {
    return db.value("select bmmc from bmxxb where trim(bmh) = ?", bmh);
}

}  // namespace

void addExtension(Site& site, const Input& input, const RowQuery& shown) {
    Input extension = input;
    if (isFilled(input["fjh"] + input["xm"] + input["mm"])) {
        checkFjxxbInput(input);
    } else {
        const QString next = nextNumber(site.db, shown);
        extension.insert({{"fjh", next}, {"xm", next}, {"yzf", "0"}});
    }
    const QString fjh = extension["fjh"], bmh = extension["bmh"];

    Transaction change{site.db};
    if (extensions.holds(site.db, fjh)) throw Refusal{"分机号已经存在，请重新输入！"};
    site.db.insert("fjxxb", columnsOf(extension));
    if (!site.db.exists("select 1 from fjhfb where trim(fjh) = ?", fjh)) {
        site.db.insert(
            "fjhfb",
            {{"fjh", fjh}, {"xm", extension["xm"]}, {"bmh", bmh}, {"bmmc", departmentName(site.db, bmh).text()}});
    }
    site.log("增加分机记录");
    change.commit();
}

void updateExtension(Site& site, qint64 key, const Input& input) {
    checkFjxxbInput(input);
    Transaction change{site.db};
    if (trim(site.db.row(extensions.table, key)["fjh"].text()) != input["fjh"]) throw Refusal{"不能修改分机号！"};
    site.db.update("fjxxb", key, columnsOf(input));
    for (const QString table : {"lshdb", "fjhfb"}) {
        // Under a number that is not listed, a row keeps its department's name only if it keeps its department.
        site.db.run("update " + table +
                        " set xm = ?1, bmh = ?2, bmmc = coalesce(?3, case when bmh = ?2 then bmmc else '' end)"
                        " where fjh = ?4",
                    input["xm"], input["bmh"], departmentName(site.db, input["bmh"]), input["fjh"]);
    }
    site.log("修改分机记录");
    change.commit();
}

void deleteExtension(Site& site, qint64 key) {
    Transaction change{site.db};
    site.db.run("delete from fjhfb where fjh = ?", trim(site.db.row(extensions.table, key)["fjh"].text()));
    site.db.remove(extensions.table, key);
    site.log("删除分机记录");
    change.commit();
}

RowQuery searchExtensions(const Input& input) {
    for (const char* column : {"fjh", "xm"}) {
        if (isFilled(input[column])) return extensions.beginningWith(column, input[column]);
    }
    if (!isFilled(input["bmh"])) throw Refusal{"请输入分机号或姓名或部门号！", "输入"};
    return extensions.equalTo("bmh", input["bmh"]);
}

}  // namespace phone::admin
