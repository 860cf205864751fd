#include "platform/termination.h"

#include <csignal>

#include "platform/failure.h"

#ifdef Q_OS_WIN
#include <QTimer>
#else
#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>

#include <cerrno>
#endif

namespace phone {

#ifdef Q_OS_WIN

void onTermination(QObject* context, std::function<void()> handler) {
    static volatile std::sig_atomic_t requested = 0;
    for (const int number : {SIGTERM, SIGINT}) std::signal(number, [](int) { requested = 1; });
    auto* timer = new QTimer{context};
    QObject::connect(timer, &QTimer::timeout, context, [handler = std::move(handler)] {
        if (requested) handler();
    });
    timer->start(500);
}

#else

void onTermination(QObject* context, std::function<void()> handler) {
    // Writing to a pipe is about all that a signal handler may do.
    static int ends[2];
    if (::pipe(ends) != 0) throw Failure{qt_error_string()};
    for (const int end : ends) ::fcntl(end, F_SETFD, FD_CLOEXEC);

    struct sigaction action {};
    action.sa_flags = SA_RESTART;
    action.sa_handler = [](int) {
        const int interrupted = errno;
        [[maybe_unused]] const auto written = ::write(ends[1], "", 1);
        errno = interrupted;
    };
    for (const int number : {SIGTERM, SIGINT}) ::sigaction(number, &action, nullptr);

    auto* notifier = new QSocketNotifier{ends[0], QSocketNotifier::Read, context};
    QObject::connect(notifier, &QSocketNotifier::activated, context, [handler = std::move(handler)] {
        char request = 0;
        if (::read(ends[0], &request, 1) == 1) handler();
    });
}

#endif

}  // namespace phone
