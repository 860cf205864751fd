#include "mainwin/settlement/schedule.h"

#include "mainwin/settlement/settlement.h"

namespace phone {
namespace {

constexpr int ticksAfterMidnight = 5;
constexpr std::chrono::milliseconds pause{50};

}  // namespace

SettlementSchedule::SettlementSchedule(Site& site, Activity& activity)
    : site_{site}, activity_{activity}, lastCheckDate_{site.clock.today()} {}

void SettlementSchedule::tick() {
    if (site_.clock.today() == lastCheckDate_ || checkTicks_++ < ticksAfterMidnight) return;
    lastCheckDate_ = site_.clock.today();
    checkTicks_ = 0;
    if (!std::exchange(activity_.checkingOut, true)) waitForTurn();
}

void SettlementSchedule::waitForTurn() {
    if (activity_.portPending || activity_.eipBusy)
        return QTimer::singleShot(pause, this, &SettlementSchedule::waitForTurn);
    emit activity_.message("进行每日/月的话务结算！");
    emit activity_.processing(true);
    emit running(true);
    // The pause lets the window show that.
    QTimer::singleShot(pause, this, &SettlementSchedule::run);
}

void SettlementSchedule::run() {
    const auto settle = [this](const QString& what, const std::function<void()>& settlement) {
        try {
            settlement();
        } catch (const Failure& failure) {
            emit site_.notice(what + "失败：" + failure.text());
        }
    };
    settle("日结算", [this] { forDayCheckOut(site_); });
    if (site_.clock.today().day() == site_.params.monthStartDay) {
        settle("月结算", [this] {
            if (forMonthCheckOut(site_)) emit site_.callLogChanged();
        });
    }
    activity_.checkingOut = false;
    emit activity_.message({});
    emit activity_.processing(false);
    emit running(false);
}

}  // namespace phone
