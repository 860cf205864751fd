#include "platform/clock.h"
#include "reports/call_source.h"

namespace phone::reports {
namespace {

// Walks the log's index of start times, so that a day costs a day's calls however long the log is.
class LiveSource final : public CallSource {
public:
    LiveSource(Database& db, const CallConditions& conditions)
        : db_{db},
          filter_{filterOf(conditions)},
          firstDay_{conditions.qryStartDate},
          newestId_{db.value("select max(id) from lshdb")},
          copiedUpTo_{dateText(firstDay_), ""},
          end_{dateText(conditions.qryEndDate), timeText(conditions.qryEndTime)} {}

    bool copySome() override {
        const QString between = "from lshdb indexed by lshdb_start where (rq, qssj) > (?, ?) and (rq, qssj) <= (?, ?)";
        const auto last = db_.first("select rq, qssj " + between + " order by rq, qssj limit 1 offset ?",
                                    copiedUpTo_.rq, copiedUpTo_.qssj, end_.rq, end_.qssj, callsPerStep);
        const Start upTo = last ? Start{(*last)[0].text(), (*last)[1].text()} : end_;

        Values values{copiedUpTo_.rq, copiedUpTo_.qssj, upTo.rq, upTo.qssj, newestId_};
        values.insert(values.end(), filter_.values.begin(), filter_.values.end());
        db_.run("insert into lshdbdraft select * " + between + " and id <= ? and " + filter_.where, values);
        copiedUpTo_ = upTo;
        return last.has_value();
    }

    // The copy is the bar's stretch from 20 to 40.
    Progress progress() const override {
        const qint64 days = firstDay_.daysTo(toDate(end_.rq));
        return {days <= 0 ? 40 : 20 + static_cast<int>(20 * firstDay_.daysTo(toDate(copiedUpTo_.rq)) / days)};
    }

private:
    struct Start {
        QString rq;
        QString qssj;
    };

    Database& db_;
    const CallFilter filter_;
    const QDate firstDay_;
    const Value newestId_;
    Start copiedUpTo_;
    const Start end_;
};

}  // namespace

std::unique_ptr<CallSource> liveSource(Database& db, const CallConditions& conditions) {
    return std::make_unique<LiveSource>(db, conditions);
}

}  // namespace phone::reports
