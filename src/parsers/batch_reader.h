// The record engine: cuts one received batch into calls, one at a time, by the layout of the port's exchange model.
#pragma once

#include "parsers/record_finder.h"

namespace phone {

struct CutRecord {
    QString text;                    // as the status bar shows it
    std::optional<CallRecord> call;  // nothing for a record that is no call, such as a registration, or is not billed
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
    CutRecord use(parsers::Finding& found);

    const parsers::Layout& layout_;
    parsers::RecordFinder finder_;
    Directory& directory_;
    qsizetype dismissed_ = 0;  // the end of the last text that was turned away, whose further markers tell nothing new
    bool metReadable_ = false;
    bool metUnreadable_ = false;
};

}  // namespace phone
