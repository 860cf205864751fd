// The record engine: cuts one received batch into calls, one at a time, by the layout of the port's exchange model.
#pragma once

#include "parsers/layout.h"

namespace phone {

struct CutRecord {
    QString text;                    // as the status bar shows it
    std::optional<CallRecord> call;  // nothing for a record that is no call, such as a registration
};

class BatchReader {
public:
    BatchReader(const parsers::Layout& layout, QString batch, QDateTime now, Directory& directory);

    // The next record, or nothing at the end of the batch. Look-ups happen here, so rate each call before asking for
    // the next: it may create the extension that the next one's access code names. After a Failure from the directory
    // the reader stands behind the record that met it.
    std::optional<CutRecord> next();

    // Once the batch is read: whether it seems to come from another model, or at another line speed.
    bool wrongFormat() const;

private:
    std::optional<QString> windowAt(qsizetype marker) const;

    const parsers::Layout& layout_;
    const QString strWork_;
    const parsers::Context context_;
    qsizetype position_ = 0;  // where the search goes on
    qsizetype consumed_ = 0;  // no window reaches back before this
    bool understoodOne_ = false;
};

}  // namespace phone
