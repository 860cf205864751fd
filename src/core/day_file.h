// Today's file in the folder "记录": the raw text of every batch and a line for every call, by which a call can be
// traced whatever became of it. Any number of these may be open at once.
#pragma once

#include <QFile>

#include "parsers/call_record.h"

namespace phone {

class Site;

// A file that cannot be written is reported through Site::notice and stops nothing: the calls are still rated.
class DayFile {
public:
    explicit DayFile(Site& site);

    void writeBatch(const QByteArray& received);
    void writeCall(const CallRecord& call);

private:
    void write(const QByteArray& line, bool durably);

    Site& site_;
    const QString name_;
    QFile file_;
};

}  // namespace phone
