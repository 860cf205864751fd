#include "support/memory.h"

#include <QFile>

#include <cstdlib>

namespace phone::bench {

void forgetPeakMemory() {
    QFile control{"/proc/self/clear_refs"};
    if (control.open(QIODevice::WriteOnly)) control.write("5");
}

double peakMegabytes() {
    QFile status{"/proc/self/status"};
    if (!status.open(QIODevice::ReadOnly)) qFatal("the peak memory cannot be read on this system");
    const QByteArray text = status.readAll();
    return std::strtod(text.constData() + text.indexOf("VmHWM:") + 6, nullptr) / 1024;
}

}  // namespace phone::bench
