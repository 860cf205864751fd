#include "mainwin/capture/capture.h"

#include <utility>

namespace phone {

Capture::Capture(Site& site, Activity& activity)
    : site_{site}, activity_{activity}, lines_{{{site.MSComm1}, {site.MSComm2}}} {
    for (Line& line : lines_) {
        connect(&line.port, &SerialPort::received, this, [&line](const QByteArray& bytes) {
            line.commBuf += bytes;
            line.quietTicks = 2;
        });
        connect(&line.port, &SerialPort::lost, this, [this](const QString& cause) {
            emit site_.notice("通讯中断，端口已关闭，请检查后重新保存通讯参数！" + cause);
        });
    }
}

// A closed port is looked after like an open one, so what it received last is still rated.
void Capture::tick() {
    for (Line& line : lines_) {
        // After something has held the event loop, text may be waiting unread: that line is not quiet.
        line.port.poll();
        if (line.quietTicks > 0) {
            --line.quietTicks;
        } else if (activity_.isIdle() && !line.commBuf.isEmpty()) {
            process(line);
        }
    }
}

void Capture::drain() {
    rating_.finishNow();
    for (Line& line : lines_) {
        line.port.close();
        if (!line.commBuf.isEmpty()) process(line);
        rating_.finishNow();
    }
}

void Capture::process(Line& line) {
    activity_.portPending = true;
    emit activity_.processing(true);
    batch_.emplace(site_, activity_, line.port.ordinal(), std::exchange(line.commBuf, {}));
    rating_.start({.step = [this] { return batch_->rateNext(); },
                   .done = [this] { finishBatch(); },
                   .failed =
                       [this](const Failure& failure) {
                           emit site_.notice(failure.text());
                           finishBatch();
                       }});
}

void Capture::finishBatch() {
    batch_.reset();
    activity_.portPending = false;
    emit site_.callLogChanged();
    emit activity_.processing(false);
}

}  // namespace phone
