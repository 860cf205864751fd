#include "platform/slices.h"

#include <QDeadlineTimer>

#include <optional>
#include <utility>

namespace phone {
namespace {

constexpr std::chrono::milliseconds sliceLength{20};

}  // namespace

Slices::Slices() {
    QObject::connect(&timer_, &QTimer::timeout, [this] { runSlice(); });
}

void Slices::start(Work work) {
    work_ = std::move(work);
    timer_.start(0);
}

void Slices::cancel() {
    timer_.stop();
    work_ = {};
}

void Slices::finishNow() {
    while (isRunning()) runSlice();
}

void Slices::runSlice() {
    std::optional<Failure> failure;
    try {
        const QDeadlineTimer deadline{sliceLength};
        while (work_.step()) {
            if (deadline.hasExpired()) return;
        }
    } catch (const Failure& caught) {
        failure = caught;
    }
    timer_.stop();
    const Work work = std::exchange(work_, {});
    failure ? work.failed(*failure) : work.done();
}

}  // namespace phone
