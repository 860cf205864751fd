// The banded report engine: lays the rows of a query out over pages, and paints a page when it is asked for.
#pragma once

#include <QDateTime>
#include <QHash>

#include "platform/row_set.h"
#include "ui/print/report_layout.h"

namespace phone::ui {

class Report final : public Document {
public:
    using Captions = QHash<QString, QString>;

    // The rows are read through once, unless the layout has no groups, sums or growing fields: then any number of
    // them opens at once.
    Report(report::Layout layout, Database& db, RowQuery rows, Captions captions, QDateTime printedAt);

    const report::Layout& layout() const { return layout_; }
    QString title() const override { return layout_.caption; }
    int pageCount() const override { return static_cast<int>(pages_.size()); }
    void paint(Paper& paper, int page) const override;

private:
    using Sums = QHash<QString, Money>;

    // A band that is printed once, or the detail band for `rowCount` rows on end.
    struct Run {
        report::Band report::Layout::*band;
        int row = 0;
        int rowCount = 1;
        Sums sums;
    };

    void paginate();
    int detailHeight(const std::optional<Record>& row) const;
    void paintBand(Paper& paper, const report::Band& band, int top, const std::optional<Record>& row, const Sums& sums,
                   int page) const;
    QString withPageCodes(QString text, int page) const;

    const report::Layout layout_;
    const RowSet rows_;
    const Captions captions_;
    const QDateTime printedAt_;
    std::vector<std::vector<Run>> pages_;
};

}  // namespace phone::ui
