// One of the two serial lines on which exchanges print their calls.
#pragma once

#include <QObject>

#include <optional>

#include "platform/failure.h"
#include "platform/settings.h"

class QSerialPort;

namespace phone {

struct LineSettings {
    int speed = 9600;
    char parity = 'n';  // e, o, n, m or s
    int dataBits = 8;
    QString stopBits = "1";  // 1, 1.5 or 2

    // From a text such as "4800,n,8,1", with the letter in either case; nothing for a malformed one.
    static std::optional<LineSettings> parse(const QString& text);
    QString text() const;
    bool operator==(const LineSettings&) const = default;
};

struct PortSetup {
    static constexpr int mostPorts = 16;

    int commPort = 1;
    LineSettings line;
    int handshaking = 0;  // 0 none, 1 XON/XOFF, 2 RTS/CTS, 3 both

    bool operator==(const PortSetup&) const = default;
};

class SerialPort : public QObject {
    Q_OBJECT

public:
    // `ordinal` is 1 for the first port and 2 for the second.
    SerialPort(Settings& settings, int ordinal);

    int ordinal() const { return ordinal_; }
    // What the port runs with, or was last asked to open with.
    const PortSetup& setup() const { return setup_; }
    bool isOpen() const;

    // The port's three keys in the settings store. A missing key gives its default, and a malformed one the value
    // that the port is built with.
    PortSetup storedSetup() const;
    void store(const PortSetup& setup);

    // Opens the port, or adjusts it without a break when it is open on that number already. On a Failure an open port
    // goes on as it was.
    void open(const PortSetup& setup);
    void close();

    // Hands on at once whatever has arrived and not been handed on yet.
    void poll();

signals:
    void received(const QByteArray& bytes);
    // The device went away; the port is closed.
    void lost(const QString& cause);

private:
    QString key(const char* name) const;
    void openDevice(const PortSetup& setup);
    void configure(const PortSetup& setup);
    void readAll();
    Failure deviceFailure() const;

    Settings& settings_;
    const int ordinal_;
    PortSetup setup_;
    QSerialPort* device_;
    bool adjusting_ = false;
};

}  // namespace phone
