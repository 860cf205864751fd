#include "core/day_file.h"

#include "core/site.h"
#include "platform/code_page.h"
#include "platform/files.h"
#include "platform/text.h"

namespace phone {

DayFile::DayFile(Site& site) : site_{site}, name_{site.clock.getToday() + ".txt"} {}

void DayFile::writeBatch(const QByteArray& received) {
    // Until its calls are stored, this is the only copy of the batch.
    write(QByteArray(72, '_') + "\r\n" + received, true);
}

void DayFile::writeCall(const CallRecord& call) {
    write(toAnsi(QString{"EXT: " + trim(call.fjh) + " Start Date&Time: " + dateText(call.qsrq) + ' ' +
                         timeText(call.qssj) + " End Date&Time: " + dateText(call.jsrq) + ' ' + timeText(call.jssj) +
                         " Phone Num: " + trim(call.dhhm) + " Time Last: " + QString::number(call.timeLast)}),
          false);
}

void DayFile::write(const QByteArray& line, bool durably) {
    try {
        if (!file_.isOpen()) {
            file_.setFileName(site_.recordDir() + '/' + name_);
            if (!file_.open(QIODevice::Append | QIODevice::Unbuffered))
                throw fileFailure(file_.fileName(), file_.errorString());
        }
        const QByteArray bytes = line + "\r\n";
        if (file_.write(bytes) != bytes.size()) throw fileFailure(file_.fileName(), file_.errorString());
        if (durably) flushToDisk(file_);
    } catch (const Failure& failure) {
        emit site_.notice(failure.text());
    }
}

}  // namespace phone
