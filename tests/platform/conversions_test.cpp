#include "platform/clock.h"
#include "platform/code_page.h"
#include "platform/failure.h"
#include "platform/numbers.h"
#include "support/printers.h"

namespace phone::test {

TEST(Money, HalvesGoToTheEvenCent) {
    const std::pair<double, const char*> cases[] = {{0.125, "0.12"},   {0.135, "0.14"},  {0.1251, "0.13"},
                                                    {-0.125, "-0.12"}, {-0.004, "0.00"}, {123456.78, "123456.78"}};
    for (const auto& [yuan, text] : cases) EXPECT_EQ(Money::fromYuan(yuan).text(), text);
    EXPECT_EQ(Money::fromYuan(-123456.5).groupedText(), "-123,456.50");
    EXPECT_EQ(Money::fromYuan(999.995).groupedText(), "1,000.00");
    EXPECT_EQ(Money::fromYuan(100).plainText(), "100");
    EXPECT_EQ(Money::fromYuan(0.112).plainText(), "0.112");
}

TEST(Money, WhatIsNoAmountIsRefused) {
    for (const QString text : {"", " ", "12a", "1,5", "nan", "inf", "1e30", "1\n"})
        EXPECT_FALSE(Money::parse(text)) << text;
    EXPECT_EQ(Money::parse(u" -.5 "), Money::fromUnits(-5000));
    EXPECT_THROW(Money::fromYuan(1e30), Failure);
}

TEST(Numbers, ChecksOfPeriodsAndRates) {
    for (const QString text : {"1", " 7 ", "1.5", "32767"}) EXPECT_TRUE(isPositiveInt(text)) << text;
    for (const QString text : {"0", "-3", "32768", "abc", "", "0.5"}) EXPECT_FALSE(isPositiveInt(text)) << text;
    for (const QString text : {"0", "3.5"}) EXPECT_TRUE(isNonNegative(text)) << text;
    for (const QString text : {"-0.01", "x", "", "1e39"}) EXPECT_FALSE(isNonNegative(text)) << text;
}

TEST(Clock, TextsArePadded) {
    EXPECT_EQ(dateTimeText(wallTime({2005, 3, 7}, {21, 5, 3})), "2005-03-07 21:05:03");
    EXPECT_EQ(durationText(3725), "01:02:05");
    EXPECT_EQ(durationText(360000), "100:00:00");
    EXPECT_EQ(toTime(u"7:00:00"), QTime(7, 0));
}

TEST(CodePage, ChineseCountsTwo) {
    EXPECT_EQ(ansiLen(u"  电话ab "), 6);
    EXPECT_EQ(toAnsi(u"电a"), "\xB5\xE7\x61");
}

TEST(CodePage, NoiseTakesNoNeighbourAlong) {
    const std::pair<QByteArray, const char*> cases[] = {
        {"\xB5\xE7\xBB\xB0 1", "电话 1"},
        {QByteArray{"8\0"
                    "0\x11\x13"
                    "1",
                    6},
         "801"},
        {"\xB5"
         "05/12",
         "�05/12"},
        {"a\xFE\r\nb", "a�\r\nb"},
        {"\r\n\xB5"
         "EXT",
         "\r\n�EXT"},
        {"\xFF\x80"
         "1\xB5",
         "��1�"},
    };
    for (const auto& [bytes, text] : cases) EXPECT_EQ(fromSerialBytes(bytes), text);
}

}  // namespace phone::test
