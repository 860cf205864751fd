#include "admin/settings/port_form.h"

namespace phone::admin {
namespace {

void restore(SerialPort& port, const PortSetup& before, bool wasOpen) {
    if (!wasOpen) port.close();
    try {
        port.open(before);
    } catch (const Failure&) {
        // A port that was closed seldom opens now, and the operator is about to hear of the first failure.
    }
}

}  // namespace

void savePortSettings(Site& site, SerialPort& port, const PortForm& form) {
    const auto line = LineSettings::parse(form.line);
    if (!line) throw Refusal{"通讯参数无效：" + form.line};
    const PortSetup wanted{form.commPort, *line, form.handshaking}, before = port.setup();
    const bool wasOpen = port.isOpen();
    try {
        port.open(wanted);
        Transaction change{site.db};
        site.log("修改通讯参数");
        const PortSetup stored = port.storedSetup();
        port.store(wanted);
        try {
            change.commit();
        } catch (const Failure&) {
            port.store(stored);
            throw;
        }
    } catch (const Failure&) {
        restore(port, before, wasOpen);
        throw;
    }
}

}  // namespace phone::admin
