#include "platform/files.h"
#include "support/site_test.h"

namespace phone::test {

TEST(Settings, AHandEditedFileIsReadAndKept) {
    const QTemporaryDir home;
    const ProgramFolder folder{home.path()};
    writeFile(
        folder.file("phone.ini"),
        "; ours\r\n[Properties]\r\nSettings = 1200,e,7,1\r\nSettings2=\"2400,o,8,2\"\r\n\r\n[Ports]\r\nCOM2=\\\\.\\COM12\r\n");
    Settings settings{folder};
    EXPECT_EQ(settings.text("Properties/Settings"), "1200,e,7,1");
    EXPECT_EQ(settings.text("Properties/Settings2"), "2400,o,8,2");
    EXPECT_EQ(settings.portDevice(2), R"(\\.\COM12)");
    EXPECT_EQ(settings.portDevice(1), "/dev/ttyS0");

    settings.store(
        {{"Properties/Settings", "4800,n,8,1"}, {"Properties/CommPort", "2"}, {"Setup/FirstPassword", "a=b"}});
    EXPECT_EQ(
        readFile(folder.file("phone.ini")),
        "; ours\n[Properties]\nSettings=4800,n,8,1\nSettings2=\"2400,o,8,2\"\nCommPort=2\n\n[Ports]\nCOM2=\\\\.\\COM12\n"
        "[Setup]\nFirstPassword=a=b\n");
    EXPECT_EQ(settings.firstPassword(), "a=b");
}

TEST(InstanceLock, BlocksOnlyWhileItsHolderLives) {
    const QTemporaryDir home;
    const ProgramFolder folder{home.path()};
    writeFile(folder.file("phone.lock"), "");
    {
        InstanceLock first{folder};
        EXPECT_TRUE(first.acquire());
        EXPECT_FALSE(InstanceLock{folder}.acquire());
    }
    EXPECT_TRUE(InstanceLock{folder}.acquire());
}

}  // namespace phone::test
