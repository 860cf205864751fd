#include "mainwin/capture/eip_matcher.h"

#include "core/rating/rate_call.h"
#include "platform/text.h"

namespace phone {
namespace {

// The exchange's own record of the call may still be on its way.
constexpr int settleSeconds = 10;
constexpr int expirySeconds = 168'000;

// The device may dial an access code of its own in front of the number that the exchange saw.
QString comparisonNumber(const Record& eip) {
    const auto flag = eip["Flag"].number();
    return trim(eip["dhhm"].text().mid(flag == 1.0 ? 5 : flag == 2.0 ? 3 : 0));
}

QString failureText(const Failure& failure) {
    return "EIP数据处理失败：" + failure.text();
}

}  // namespace

void EipMatcher::tick() {
    if (!activity_.isIdle()) return;
    activity_.eipBusy = true;
    const auto step = [this, listed = false]() mutable {
        if (!std::exchange(listed, true)) {
            pending_ = site_.db.integers("select id from eip where r_date < ? and isdelete <> 1 order by id desc",
                                         {site_.clock.now().addSecs(-settleSeconds)});
            if (!pending_.empty()) emit activity_.message("正在处理EIP数据......");
            dayFile_.emplace(site_);
        }
        if (pending_.empty()) {
            purge();
            return false;
        }
        try {
            match(pending_.back());
        } catch (const Failure& failure) {
            // Both rows are still there, and the next run tries again.
            emit site_.notice(failureText(failure));
        }
        pending_.pop_back();
        return true;
    };
    matching_.start({.step = step,
                     .done = [this] { finish(); },
                     .failed =
                         [this](const Failure& failure) {
                             emit site_.notice(failureText(failure));
                             finish();
                         }});
}

void EipMatcher::match(qint64 id) {
    Database& db = site_.db;
    const auto found = db.first("select * from eip where id = ?", id);
    if (!found) return;
    const Record& eip = *found;
    const QString number = comparisonNumber(eip);
    emit queryComposed("select * from eip_pbx where zjh = '" + eip["zjh"].text() + "' and trim(dhhm) = '" + number +
                       "'  and (timelast - " + eip["timeLast"].text() + ") >= 0  and isdelete<>1 order by id, r_date");
    const auto parked = db.first(
        "select id, fjh, password from eip_pbx where zjh = ? and trim(dhhm) = ? and timeLast >= ? and isdelete <> 1 order by id",
        eip["zjh"], number, eip["timeLast"]);
    if (!parked) return;

    const CallRecord call{.fjh = (*parked)["fjh"].text(),
                          .qsrq = eip["qsrq"].date(),
                          .qssj = eip["qssj"].time(),
                          .jsrq = eip["jsrq"].date(),
                          .jssj = eip["jssj"].time(),
                          .timeLast = eip["timeLast"].as<int>().value_or(0),
                          .dhhm = eip["dhhm"].text(),
                          .zjh = eip["zjh"].text(),
                          .password = (*parked)["password"].text()};
    Transaction change{db};
    db.run("update eip_pbx set isdelete = 1 where id = ?", (*parked)["id"]);
    rateCall(site_, call, *dayFile_, EipParking::AlreadyMatched);
    db.run("update eip set isdelete = 1 where id = ?", id);
    change.commit();
}

void EipMatcher::purge() {
    Transaction change{site_.db};
    for (const QString table : {"eip", "eip_pbx"}) {
        site_.db.run("delete from " + table + " where isdelete = 1 or r_date < ?",
                     site_.clock.now().addSecs(-expirySeconds));
    }
    change.commit();
}

void EipMatcher::finish() {
    dayFile_.reset();
    emit site_.callLogChanged();
    activity_.eipBusy = false;
    emit activity_.message({});
}

}  // namespace phone
