// Every box in which an operator types money takes the amount as the program shows it, grouped with commas.
#include "admin/settings/extensions.h"
#include "admin/settings/parameter_form.h"
#include "hotel/check_out.h"
#include "hotel/deposits.h"
#include "rates/rules/batch_change.h"
#include "rates/rules/rate_tables.h"
#include "reports/call_conditions.h"
#include "support/site_test.h"

namespace phone::test {
namespace {

class TypedAmounts : public SiteTest {
protected:
    // What the box's own check makes of the text: what is stored or asked for, or the refusal.
    using Outcome = std::function<QString(const QString& typed)>;

    static QString outcomeOf(const std::function<QString()>& enter) {
        try {
            return enter();
        } catch (const Refusal& refusal) {
            return "refused: " + refusal.text();
        }
    }

    std::vector<std::pair<QString, Outcome>> boxes() {
        db.runScript(
            "insert into bmxxb (bmh, bmmc) values ('A', '客房');"
            "insert into fjxxb (fjh, xm, bmh, kz) values ('801', '王建国', 'A', 3)");
        const auto stored = [this](const QString& sql, const std::function<void()>& enter) {
            return outcomeOf([&] {
                enter();
                return rows(sql).join(' ');
            });
        };
        return {
            {"押金",
             [=, this](const QString& typed) {
                 db.run("update fjxxb set hotel_yj = 0");
                 return stored("select hotel_yj from fjxxb", [&] { hotel::takeDeposit(site, "801", typed); });
             }},
            {"房租",
             [](const QString& typed) {
                 return outcomeOf([&] { return hotel::DeskCharges::parse(typed, "").hotelFz.plainText(); });
             }},
            {"其他收费",
             [](const QString& typed) {
                 return outcomeOf([&] { return hotel::DeskCharges::parse("", typed).hotelQtsf.plainText(); });
             }},
            {"话费大于",
             [this](const QString& typed) {
                 reports::CallConditions conditions = reports::defaultConditions(clock.today());
                 conditions.qryZhf = typed;
                 return outcomeOf([&] {
                     return reports::filterOf(conditions).values.back().text() +
                            reports::textsOf(conditions).qryExtraCond;
                 });
             }},
            {"月租费",
             [=, this](const QString& typed) {
                 const Input extension{{"fjh", "801"}, {"xm", "王建国"}, {"bmh", "A"},
                                       {"kz", "3"},    {"mm", ""},       {"yzf", typed}};
                 const qint64 key = db.value("select rowid from fjxxb").integer();
                 return stored("select yzf from fjxxb", [&] { admin::updateExtension(site, key, extension); });
             }},
            {"按金下限和服务费",
             [=, this](const QString& typed) {
                 admin::ParameterForm form{.texts = {{"ajxx", typed}, {"qsmz", "0"}, {"ycrq", "1"}}, .fixedFees = true};
                 for (const admin::FixedFee& fee : admin::fixedFees) form.texts[fee.column] = typed;
                 return stored("select ajxx, gnfw, gjfw, gafw, twfw, shfw, nhfw from xtcsb",
                               [&] { admin::saveParameters(site, form); });
             }},
            {"费率",
             [=, this](const QString& typed) {
                 const qint64 key = db.value("select min(rowid) from bdflb").integer();
                 Input rate;
                 for (const auto& [name, kind] : rates::localRates().columns)
                     rate[name] = db.value("select " + name + " from bdflb where rowid = ?", key).text();
                 rate["fl"] = rate["fl2"] = rate["tsfl"] = typed;
                 return stored("select fl, fl2, tsfl from bdflb where rowid = " + QString::number(key),
                               [&] { rates::updateRate(site, rates::localRates(), key, rate); });
             }},
            {"批量修改费率",
             [=, this](const QString& typed) {
                 const rates::BatchChange batch{.pairs = {rates::BatchChange::Pair{typed, "60"}},
                                                .numbers = rates::BatchChange::Numbers::Domestic};
                 return stored("select distinct fl from gnflb where dm not like '013%'",
                               [&] { rates::changeRates(site, batch); });
             }},
        };
    }
};

TEST_F(TypedAmounts, CommasBetweenGroupsOfThreeDigitsAreTakenAndAnyOtherCommaIsRefused) {
    const std::pair<QString, QString> grouped[] = {{"1,000", "1000"}, {"1,000.00", "1000.00"}, {"12,345.6", "12345.6"}};
    for (const auto& [box, outcome] : boxes()) {
        SCOPED_TRACE(box);
        for (const auto& [typed, plain] : grouped) {
            EXPECT_FALSE(outcome(plain).startsWith("refused")) << plain;
            EXPECT_EQ(outcome(typed), outcome(plain)) << typed;
        }
        const QString refusal = outcome("abc");
        EXPECT_TRUE(refusal.startsWith("refused: ")) << refusal;
        for (const QString typed : {"1,00", "10,00.5", "1,,000", ",100", "1,000,0"})
            EXPECT_EQ(outcome(typed), refusal) << typed;
    }
}

}  // namespace
}  // namespace phone::test
