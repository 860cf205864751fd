#include "reports/call_conditions.h"

#include "core/call_class.h"
#include "platform/clock.h"
#include "platform/failure.h"

namespace phone::reports {
namespace {

struct TextCondition {
    QString CallConditions::*typed;
    const char* test;
    const char* wildcard;
    const char* caption;
};

constexpr TextCondition textConditions[]{
    {&CallConditions::qryXm, "xm=", "", "姓名:"},
    {&CallConditions::qryFjh, "fjh=", "", " 分机:"},
    {&CallConditions::qryBmmc, "bmmc=", "", " 部门名:"},
    {&CallConditions::qryBmh, "bmh=", "", " 部门号;"},
    {&CallConditions::qryDhhm, "dhhm like ", "%", " 电话号码:"},
};

struct ClassCondition {
    bool CallConditions::*included;
    CallClass callClass;
    const char* caption;
    const char* exclusion;
};

constexpr ClassCondition classConditions[]{
    {&CallConditions::qryLoca, CallClass::Local, "  市话 √", " and ( mid(dhhm,1,1)=0 or mid(dhhm,1,3)=179 )"},
    {&CallConditions::qryNdd, CallClass::Domestic, "  国内长途 √", " and  ( mid(dhhm,1,1)<>0 or mid(dhhm,1,2)=00 )"},
    {&CallConditions::qryIdd, CallClass::International, "  国际长途 √", "and  mid(dhhm,1,2)<>00 "},
    {&CallConditions::qryIp, CallClass::Ip, "  IP电话 √", "and  mid(dhhm,1,3)<>179 "},
};

QString minimumCharge(const CallConditions& conditions) {
    const QString typed = withoutDigitGrouping(conditions.qryZhf);
    const auto whole = toInteger<qint16>(typed);
    return whole ? QString::number(*whole) : typed;
}

}  // namespace

CallConditions defaultConditions(QDate today) {
    return {.qryStartDate = today.addDays(-3), .qryEndDate = today};
}

CallFilter filterOf(const CallConditions& conditions) {
    CallFilter filter{"rq || qssj between ? and ?",
                      {dateText(conditions.qryStartDate) + timeText(conditions.qryStartTime),
                       dateText(conditions.qryEndDate) + timeText(conditions.qryEndTime)}};
    const auto require = [&](const QString& test, const Value& value) {
        filter.where += " and " + test + '?';
        filter.values.push_back(value);
    };
    for (const TextCondition& text : textConditions) {
        if (!(conditions.*text.typed).isEmpty()) require(text.test, conditions.*text.typed + text.wildcard);
    }
    for (const ClassCondition& kind : classConditions) {
        if (!(conditions.*kind.included)) require(callClassSql + " <> ", static_cast<int>(kind.callClass));
    }
    require("thsc > ", conditions.qryThsc);
    if (!conditions.qryZhf.isEmpty()) {
        const auto least = toNumber(minimumCharge(conditions));
        if (!least) throw Refusal{"话费必须是数字！"};
        require("zhf > ", *least);
    }
    return filter;
}

ConditionTexts textsOf(const CallConditions& conditions) {
    QString extra, types;
    for (const TextCondition& text : textConditions) {
        if (!(conditions.*text.typed).isEmpty()) extra += text.caption + conditions.*text.typed;
    }
    if (!conditions.qryZhf.isEmpty()) extra += " 话费大于" + minimumCharge(conditions);
    for (const ClassCondition& kind : classConditions) {
        if (conditions.*kind.included) types += kind.caption;
    }
    return {QString{"【基本条件:开始时间 %1/%2 结束时间:%3/%4】"}.arg(
                dateText(conditions.qryStartDate), timeText(conditions.qryStartTime), dateText(conditions.qryEndDate),
                timeText(conditions.qryEndTime)),
            "【" + extra + " 】", "【话单类型: " + types + " 】"};
}

QString statementOf(const CallConditions& conditions) {
    QString statement = conditions.useLshdBak() ? "" : "insert into lshdbtemp ";
    statement += QString{"SELECT * FROM   lshdb  where rq&qssj between  #%1 # & #%2 # and #%3 # & #%4 # "}.arg(
        dateText(conditions.qryStartDate), timeText(conditions.qryStartTime), dateText(conditions.qryEndDate),
        timeText(conditions.qryEndTime));
    for (const TextCondition& text : textConditions) {
        const QString& typed = conditions.*text.typed;
        if (!typed.isEmpty()) statement += QString{"and %1'%2' "}.arg(text.test, typed + text.wildcard);
    }
    for (const ClassCondition& kind : classConditions) {
        if (!(conditions.*kind.included)) statement += kind.exclusion;
    }
    statement += "and thsc > '" + timeText(conditions.qryThsc) + "' ";
    if (!conditions.qryZhf.isEmpty()) statement += "and zhf >" + minimumCharge(conditions);
    return statement + " order by rq&qssj ";
}

}  // namespace phone::reports
