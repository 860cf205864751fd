#include "platform/serial_port.h"

#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QSerialPort>

#include "platform/numbers.h"

namespace phone {
namespace {

QSerialPort::Parity parityOf(char letter) {
    switch (letter) {
        case 'e':
            return QSerialPort::EvenParity;
        case 'o':
            return QSerialPort::OddParity;
        case 'm':
            return QSerialPort::MarkParity;
        case 's':
            return QSerialPort::SpaceParity;
        default:
            return QSerialPort::NoParity;
    }
}

QSerialPort::StopBits stopBitsOf(const QString& text) {
    if (text == "1") return QSerialPort::OneStop;
#ifdef Q_OS_WIN
    if (text == "1.5") return QSerialPort::OneAndHalfStop;
#endif
    // POSIX has one switch for more than one stop bit, and a receiver looks at the first alone.
    return QSerialPort::TwoStop;
}

// A port takes one kind of flow control. With both asked for the wires do the work, and XON and XOFF are dropped from
// the text like any other line control.
QSerialPort::FlowControl flowControlOf(int handshaking) {
    if (handshaking == 0) return QSerialPort::NoFlowControl;
    return handshaking == 1 ? QSerialPort::SoftwareControl : QSerialPort::HardwareControl;
}

int numberWithin(const QString& text, int least, int most, int fallback) {
    const auto number = toInteger<int>(text);
    return number && *number >= least && *number <= most ? *number : fallback;
}

}  // namespace

std::optional<LineSettings> LineSettings::parse(const QString& text) {
    static const QRegularExpression form{R"(^([1-9]\d{0,6}),([eonms]),([4-8]),(1|1\.5|2)$)"};
    const auto parts = form.match(text.toLower().remove(' '));
    if (!parts.hasMatch()) return {};
    return LineSettings{parts.captured(1).toInt(), parts.captured(2).at(0).toLatin1(), parts.captured(3).toInt(),
                        parts.captured(4)};
}

QString LineSettings::text() const {
    return QString{"%1,%2,%3,%4"}.arg(speed).arg(QLatin1Char{parity}).arg(dataBits).arg(stopBits);
}

SerialPort::SerialPort(Settings& settings, int ordinal)
    : settings_{settings}, ordinal_{ordinal}, setup_{storedSetup()}, device_{new QSerialPort{this}} {
    connect(device_, &QSerialPort::readyRead, this, &SerialPort::readAll);
    connect(device_, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError error) {
        if (adjusting_ || !isOpen() || error == QSerialPort::NoError || error == QSerialPort::TimeoutError) return;
        // A device that is gone stays readable for ever, and would keep the event loop spinning.
        const QString cause = deviceFailure().text();
        readAll();
        device_->close();
        emit lost(cause);
    });
}

bool SerialPort::isOpen() const {
    return device_->isOpen();
}

PortSetup SerialPort::storedSetup() const {
    return {
        .commPort =
            numberWithin(settings_.text(key("CommPort"), ordinal_ == 1 ? "1" : "3"), 1, PortSetup::mostPorts, ordinal_),
        .line = LineSettings::parse(settings_.text(key("Settings"), "4800,n,8,1")).value_or(LineSettings{}),
        .handshaking = numberWithin(settings_.text(key("Handshaking")), 0, 3, 0),
    };
}

void SerialPort::store(const PortSetup& setup) {
    settings_.store({{key("Settings"), setup.line.text()},
                     {key("CommPort"), QString::number(setup.commPort)},
                     {key("Handshaking"), QString::number(setup.handshaking)}});
}

void SerialPort::open(const PortSetup& setup) {
    poll();
    const QScopedValueRollback adjusting{adjusting_, true};
    if (!isOpen()) {
        setup_ = setup;
        return openDevice(setup);
    }
    const bool samePort = setup.commPort == setup_.commPort;
    const auto apply = [&](const PortSetup& wanted) { samePort ? configure(wanted) : openDevice(wanted); };
    try {
        apply(setup);
    } catch (const Failure&) {
        apply(setup_);
        throw;
    }
    setup_ = setup;
}

void SerialPort::close() {
    poll();
    if (isOpen()) device_->close();
}

void SerialPort::poll() {
    // Bounded, or a line that never pauses would hold the caller for ever.
    for (int reads = 0; reads < 256 && isOpen() && device_->waitForReadyRead(0); ++reads) {
    }
}

QString SerialPort::key(const char* name) const {
    return QString{"Properties/%1%2"}.arg(name, ordinal_ == 1 ? "" : "2");
}

void SerialPort::openDevice(const PortSetup& setup) {
    if (isOpen()) device_->close();
    device_->setPortName(settings_.portDevice(setup.commPort));
    configure(setup);
    if (!device_->open(QIODevice::ReadWrite)) throw deviceFailure();
}

void SerialPort::configure(const PortSetup& setup) {
    const LineSettings& line = setup.line;
    if (line.dataBits < QSerialPort::Data5) throw Failure{QString{"通讯端口不支持 %1 位数据位"}.arg(line.dataBits)};
    if (!device_->setBaudRate(line.speed) || !device_->setDataBits(static_cast<QSerialPort::DataBits>(line.dataBits)) ||
        !device_->setParity(parityOf(line.parity)) || !device_->setStopBits(stopBitsOf(line.stopBits)) ||
        !device_->setFlowControl(flowControlOf(setup.handshaking))) {
        throw deviceFailure();
    }
}

void SerialPort::readAll() {
    if (device_->bytesAvailable() > 0) emit received(device_->readAll());
}

Failure SerialPort::deviceFailure() const {
    return Failure{QString{"通讯端口 %1：%2"}.arg(device_->portName(), device_->errorString())};
}

}  // namespace phone
