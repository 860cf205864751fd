#include "platform/serial_port.h"

#include <QTemporaryDir>

#include "support/pseudo_terminal.h"
#include "support/windows.h"

namespace phone::test {

class SerialPortTest : public testing::Test {
protected:
    SerialPortTest() {
        QObject::connect(&port, &SerialPort::received, [this](const QByteArray& bytes) { received += bytes; });
    }

    QTemporaryDir home;
    Settings settings{ProgramFolder{home.path()}};
    PseudoTerminal exchange{settings, 1};
    QByteArray received;
    SerialPort port{settings, 1};
};

TEST_F(SerialPortTest, MissingKeysGiveDefaultsAndMalformedOnesTheBuiltInValues) {
    const SerialPort second{settings, 2};
    EXPECT_EQ(second.storedSetup(), (PortSetup{3, {.speed = 4800}, 0}));
    settings.store({{"Properties/Settings2", "fast"}, {"Properties/CommPort2", "x"}, {"Properties/Handshaking2", "9"}});
    EXPECT_EQ(second.storedSetup(), (PortSetup{2, {.speed = 9600}, 0}));

    port.store({5, *LineSettings::parse("1200,E,7,1.5"), 2});
    EXPECT_EQ(port.storedSetup(), (PortSetup{5, {1200, 'e', 7, "1.5"}, 2}));
}

TEST_F(SerialPortTest, AFailedChangeLeavesThePortWorking) {
    port.open(port.storedSetup());
    settings.store({{"Ports/COM2", home.filePath("nothing")}});
    EXPECT_THROW(port.open({.commPort = 2}), Failure);
    EXPECT_THROW(port.open({.commPort = 1, .line = {.dataBits = 4}}), Failure);
    EXPECT_THROW(SerialPort(settings, 2).open({.commPort = 1}), Failure);

    EXPECT_EQ(port.setup(), port.storedSetup());
    exchange.send("still here");
    EXPECT_TRUE(waitUntil([&] { return received == "still here"; }));
}

TEST_F(SerialPortTest, APulledAdapterClosesThePortOnce) {
    port.open(port.storedSetup());
    int losses = 0;
    QObject::connect(&port, &SerialPort::lost, [&] { ++losses; });
    exchange.unplug();
    EXPECT_TRUE(waitUntil([&] { return !port.isOpen(); }));
    EXPECT_EQ(losses, 1);
}

}  // namespace phone::test
