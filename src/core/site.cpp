#include "core/site.h"

#include "core/account_database.h"

namespace phone {

Site::Site(const ProgramFolder& programFolder, const Clock& siteClock)
    : folder{programFolder},
      clock{siteClock},
      settings{folder},
      output{folder},
      MSComm1{settings, 1},
      MSComm2{settings, 2} {
    connect(this, &Site::exportFailed, this, [this](const QString& cause) { emit notice("话单输出失败：" + cause); });
    openAccountDatabase(db, folder);
    loadSystemParams();
    loadDefaultCompanies();
    nextLshdbId = db.value("select max(id) + 1 from lshdb").integer();
}

void Site::loadSystemParams() {
    params.load(db);
    output.close();
    emit parametersChanged();
}

void Site::openPort(SerialPort& port) {
    try {
        port.open(port.storedSetup());
    } catch (const Failure& failure) {
        emit notice(failure.text());
        throw Refusal{port.ordinal() == 1 ? "设定通讯端口已被其它设备打开或不存在，请检查或重新设定端口值！"
                                          : "设定第二通讯端口已被其它设备打开或不存在，请检查或重新设定端口值！"};
    }
}

void Site::logEvent(const QString& text) {
    const QDateTime now = clock.now();
    db.run("insert into yxrzb (rq, sj, zt) values (?, ?, ?)", now.date(), now.time(), text);
}

}  // namespace phone
