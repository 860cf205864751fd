// Replacing one rate table, for all companies, with that of the supplier's upflb.mdb.
//
// The rows are converted a few at a time into a temporary table while calls go on being rated with the old ones. Only
// the last step touches the rate table, so a call sees the old rates or the new ones and never a part of them.
#pragma once

#include <limits>

#include "rates/rules/rate_tables.h"

namespace phone::rates {

// The rate database is there, but is damaged, under another password, or lacks the table or one of its columns.
class UnreadableRates : public Refusal {
public:
    UnreadableRates() : Refusal{"数据库UPFLB.MDB无法打开，更新无法继续！", "出错"} {}
};

class RateImport {
public:
    // Opens the rate database, and changes nothing yet. A site can have one import at a time.
    RateImport(Site& site, const RateTable& table);
    ~RateImport();

    int rowCount() const { return rowCount_; }
    int rowsStaged() const { return rowsStaged_; }

    // Does a small piece of the work and says whether more is left. Throws a Failure, which names a row that cannot be
    // converted, and then the table is as it was.
    bool step();

private:
    bool stageMore();
    void replaceTable();
    Values converted(const Record& row) const;

    Site& site_;
    const RateTable& table_;
    const QString columns_;
    Database source_;
    int rowCount_ = 0;
    int rowsStaged_ = 0;
    qint64 lastKey_ = std::numeric_limits<qint64>::min();
};

}  // namespace phone::rates
