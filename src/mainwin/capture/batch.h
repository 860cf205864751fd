// One batch of received text on its way into the database: the day file, the parser of the port's model, the rating.
#pragma once

#include "core/day_file.h"
#include "core/site.h"
#include "mainwin/activity.h"
#include "parsers/batch_reader.h"

namespace phone {

class Batch : private Directory {
public:
    // Writes the batch to the day file.
    Batch(Site& site, Activity& activity, int port, const QByteArray& received);

    // Rates one record; false when none is left. A call that cannot be stored does not stop those behind it.
    bool rateNext();

private:
    void store(const CutRecord& record);
    void report();

    QString extensionOfCode(const QString& code) override;
    void addRegistration(const QString& fjh, const QString& xh, const QString& dhhm) override;
    std::optional<QString> takeRegistration(const QString& xh) override;

    Site& site_;
    Activity& activity_;
    const QString model_;
    DayFile dayFile_;
    std::optional<BatchReader> reader_;
    QStringList unstored_;    // for each such call, the cause
    QStringList unexported_;  // likewise
    QObject listener_;        // ends the connection to the site with the batch
};

}  // namespace phone
