#include "support/pseudo_terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <QCoreApplication>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <utility>

namespace phone::test {

PseudoTerminal::PseudoTerminal(Settings& settings, int commPort)
    : descriptor_{::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC)} {
    if (descriptor_ < 0 || ::grantpt(descriptor_) != 0 || ::unlockpt(descriptor_) != 0) {
        throw std::runtime_error{"no pseudo-terminal"};
    }
    settings.store({{QString{"Ports/COM%1"}.arg(commPort), ::ptsname(descriptor_)}});
}

PseudoTerminal::~PseudoTerminal() {
    unplug();
}

bool PseudoTerminal::isListenedTo() const {
    termios line{};
    return ::tcgetattr(descriptor_, &line) == 0 && !(line.c_lflag & ICANON);
}

void PseudoTerminal::send(const QByteArray& bytes) {
    for (qsizetype sent = 0; sent < bytes.size();) {
        const auto written = ::write(descriptor_, bytes.constData() + sent, bytes.size() - sent);
        if (written >= 0) {
            sent += written;
        } else if (errno == EAGAIN) {
            QCoreApplication::processEvents();
            pollfd line{descriptor_, POLLOUT, 0};
            ::poll(&line, 1, 1);
        } else {
            throw std::runtime_error{"cannot write to the pseudo-terminal"};
        }
    }
}

void PseudoTerminal::unplug() {
    if (descriptor_ >= 0) ::close(std::exchange(descriptor_, -1));
}

QByteArray bh01Record(const QString& start, const QString& extension, const QString& duration, const QString& number) {
    return QString{"%1      %2 %3  %4 \r\n"}
        .arg(start, extension.rightJustified(5), duration, number.leftJustified(18))
        .toLatin1();
}

}  // namespace phone::test
