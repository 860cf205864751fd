#include "mainwin/capture/batch.h"

#include "core/rating/rate_call.h"
#include "parsers/eip.h"
#include "parsers/models.h"
#include "platform/code_page.h"
#include "platform/text.h"

namespace phone {

Batch::Batch(Site& site, Activity& activity, int port, const QByteArray& received)
    : site_{site},
      activity_{activity},
      model_{port == 1 ? site.params.pbxModel1 : site.params.pbxModel2},
      dayFile_{site} {
    QObject::connect(&site, &Site::exportFailed, &listener_, [this](const QString& cause) { unexported_ << cause; });
    dayFile_.writeBatch(received);
    if (const auto* layout = findLayout(model_)) {
        reader_.emplace(*layout, fromSerialBytes(received), site.clock.now(), static_cast<Directory&>(*this));
    }
}

bool Batch::rateNext() {
    if (!reader_) return false;
    try {
        const auto record = reader_->next();
        if (!record) {
            report();
            return false;
        }
        emit activity_.recordCut(record->text);
        store(*record);
    } catch (const Failure& failure) {
        unstored_ << failure.text();
    }
    return true;
}

void Batch::store(const CutRecord& record) {
    if (!record.call) return;
    if (model_ != eipModelName) return rateCall(site_, *record.call, dayFile_);
    auto columns = waitingCallColumns(*record.call, site_.clock.now());
    columns.emplace_back("Flag", eipFlag(record.text));
    site_.db.insert("eip", columns);
}

// Last of all, so that no later record of the batch pushes it out of the status bar.
void Batch::report() {
    if (!unstored_.isEmpty()) {
        emit site_.notice(
            QString{"%1 条话单未能保存，请按当日记录文件补录：%2"}.arg(unstored_.size()).arg(unstored_.last()));
    } else if (!unexported_.isEmpty()) {
        emit site_.notice(QString{"%1 条话单输出失败：%2"}.arg(unexported_.size()).arg(unexported_.last()));
    } else if (reader_->wrongFormat()) {
        emit activity_.message("可以通讯, 但通讯格式不对, 请检查机型参数及通讯格式!");
    }
}

QString Batch::extensionOfCode(const QString& code) {
    return trim(site_.db.value("select fjh from fjxxb where mm = ? order by rowid", code).text());
}

void Batch::addRegistration(const QString& fjh, const QString& xh, const QString& dhhm) {
    site_.db.insert("nrtel", {{"fjh", fjh}, {"xh", xh}, {"dhhm", dhhm}});
}

std::optional<QString> Batch::takeRegistration(const QString& xh) {
    const auto row = site_.db.first("select rowid, dhhm from nrtel where xh = ? order by rowid", xh);
    if (!row) return {};
    site_.db.run("delete from nrtel where rowid = ?", (*row)[0]);
    return trim((*row)["dhhm"].text());
}

}  // namespace phone
