#include "mainwin/main_window.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include "mainwin/splash_window.h"
#include "platform/files.h"
#include "support/pseudo_terminal.h"
#include "support/site_test.h"
#include "support/windows.h"

namespace phone::test {

class MainWindowTest : public SiteTest {
protected:
    MainWindowTest() { present(window); }

    void logIn(const QString& gh, const QString& password) {
        WhenShown login{"frmLogin", [&](QWidget& dialog) {
                            enter(dialog, {{"txtUserName", gh}, {"txtPassword", password}});
                            QTest::keyClick(&find(dialog, "txtPassword"), Qt::Key_Return);
                        }};
        click(window, "cmdLogin");
    }

    QString enabledButtons() {
        QStringList names;
        for (const char* name :
             {"cmdLogin", "cmdLock", "cmdflb", "cmdSystem", "cmdTools", "cmdReports", "FlatBthotelmain"}) {
            if (find(window, name).isEnabled()) names << name;
        }
        return names.join(' ');
    }

    Boxes boxes;
    MainWindow window{site};
};

TEST_F(MainWindowTest, ButtonsFollowTheLevelTheVersionAndTheLock) {
    db.insert("ygxxb", {{"gh", "7"}, {"mm", hashPassword("secret")}, {"jb", "低"}});
    EXPECT_EQ(enabledButtons(), "cmdLogin");
    EXPECT_EQ(textOf(window, "stBar_3"), "操作员：未知");

    logIn("0000", "0000");
    EXPECT_EQ(enabledButtons(), "cmdLock cmdflb cmdSystem cmdTools cmdReports");
    click(window, "cmdLock");
    EXPECT_EQ(enabledButtons(), "cmdLogin");
    EXPECT_EQ(textOf(window, "stBar_3"), "操作员：0000");

    logIn("7", " secret");
    EXPECT_EQ(enabledButtons(), "cmdLock cmdTools cmdReports");
    setParams("sybb = 1");
    EXPECT_EQ(enabledButtons(), "cmdLock cmdTools cmdReports FlatBthotelmain");
    EXPECT_THAT(runLog(), ElementsAre("系统启动", "由0000登入系统", "由0000对系统加锁", "由7登入系统"));
}

TEST_F(MainWindowTest, ARefusedOrFailedLoginChangesNothing) {
    const std::tuple<const char*, const char*, QMessageBox::Icon> cases[] = {{"0000", " ", QMessageBox::Critical},
                                                                             {"'--", "0000", QMessageBox::Critical},
                                                                             {"0000", "1", QMessageBox::Information}};
    for (const auto& [gh, password, icon] : cases) {
        logIn(gh, password);
        EXPECT_THAT(boxes.take(), ElementsAre("登录: 错误的密码，请重试!"));
        EXPECT_EQ(boxes.lastIcon, icon);
    }
    failWrites("yxrzb");
    logIn("0000", "0000");
    EXPECT_THAT(boxes.take(), ElementsAre(HasText("错误: 数据库错误")));
    EXPECT_EQ(enabledButtons(), "cmdLogin");
}

TEST_F(MainWindowTest, APasswordIsChangedAfterItsChecksInOrder) {
    WhenShown change{"frmChangePwd", [&](QWidget& dialog) {
                         const std::tuple<const char*, const char*, const char*> steps[] = {
                             {"Text1", " ", "错误: 你必需输入工号！"},
                             {"Text1", "9", "错误: 你必需输入旧密码！"},
                             {"Text2", "x", "错误: 你必需输入新密码！"},
                             {"Text3", "it's", "错误: 你必需输入确认密码！"},
                             {"Text4", "y", "错误: 数据库中找不到所输工号！"},
                             {"Text1", "0000", "错误: 所输密码错误！"},
                             {"Text2", "0000", "错误: 所输的新密码与确认密码不等！"},
                             {"Text4", "it's ", "成功: 成功修改密码！"}};
                         for (const auto& [box, text, message] : steps) {
                             enter(dialog, box, text);
                             click(dialog, "Command1");
                             EXPECT_THAT(boxes.take(), ElementsAre(message));
                         }
                     }};
    WhenShown login{"frmLogin", [&](QWidget& dialog) {
                        enter(dialog, "txtUserName", "0000");
                        EXPECT_TRUE(find(dialog, "txtPassword").hasFocus());
                        click(dialog, "SSCommand1");
                    }};
    click(window, "cmdLogin");
    EXPECT_EQ(checkPassword(db, "0000", "it's"), PasswordCheck::Accepted);
}

TEST_F(MainWindowTest, LeavingTakesALoginAndThePasswordAgain) {
    int exits = 0;
    QObject::connect(&site, &Site::exitRequested, [&] { ++exits; });
    EXPECT_FALSE(window.close());
    EXPECT_THAT(boxes.take(), ElementsAre("错误: 请先登入系统！"));

    logIn("0000", "0000");
    for (const auto& [password, expectedBoxes, expectedExits] : {std::tuple{"", 0, 0}, {"1", 1, 0}, {"0000", 0, 1}}) {
        WhenShown question{"frmLogout", [typed = password](QWidget& dialog) {
                               enter(dialog, "txtPassword", typed);
                               click(dialog, "Command1");
                           }};
        click(window, "cmdUnload");
        EXPECT_EQ(boxes.take().size(), expectedBoxes);
        EXPECT_EQ(exits, expectedExits);
    }
    EXPECT_THAT(runLog(), ElementsAre("系统启动", "由0000登入系统", "由0000退出计费系统"));
}

// Operators log in with the keyboard alone: each window opens in its first box, and Tab goes on in the order given.
TEST_F(MainWindowTest, TheSessionWindowsTakeTheKeyboardInTheirOrder) {
    const auto tabOrder = [](QWidget& dialog) {
        QStringList names{dialog.focusWidget()->objectName()};
        for (int presses = 0; presses < 6; ++presses) {
            QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab);
            names << dialog.focusWidget()->objectName();
        }
        return names.join(' ');
    };
    QStringList seen;
    WhenShown change{"frmChangePwd", [&](QWidget& dialog) { seen << tabOrder(dialog); }};
    WhenShown login{"frmLogin", [&](QWidget& dialog) {
                        seen << tabOrder(dialog);
                        click(dialog, "SSCommand1");
                    }};
    click(window, "cmdLogin");
    logIn("0000", "0000");
    WhenShown question{"frmLogout", [&](QWidget& dialog) { seen << tabOrder(dialog); }};
    click(window, "cmdUnload");
    EXPECT_THAT(seen, ElementsAre("txtUserName txtPassword cmdOk cmdCancel SSCommand1 txtUserName txtPassword",
                                  "Text1 Text2 Text3 Text4 Command1 Command2 Text1",
                                  "txtPassword Command1 Command2 txtPassword Command1 Command2 txtPassword"));
}

TEST_F(MainWindowTest, CallsAppearInTheLogBehindAModalWindow) {
    PseudoTerminal exchange{site.settings, 1};
    site.settings.store({{"Properties/CommPort2", "1"}});
    setParams("doublePort = -1, fwl = 10");
    window.startCapture();
    EXPECT_THAT(boxes.take(), ElementsAre("错误: 设定第二通讯端口已被其它设备打开或不存在，请检查或重新设定端口值！"));

    WhenShown login{"frmLogin", [&](QWidget&) {
                        exchange.send(bh01Record("03/07  09:15:00", "801", "00:02:05", "01012345678") +
                                      bh01Record("03/07  09:20:00", "802", "00:00:30", "66668888"));
                        ASSERT_TRUE(waitUntil([&] { return textOf(window, "lbllshdb") == "话单总数:2条"; }));
                    }};
    click(window, "cmdLogin");
    EXPECT_THAT(
        gridRows(window, "grdlshd"),
        ElementsAre("802|姓名|66668888|市话|0.24 |2024-03-07|09:20:00|00:00:30|1 |0.22 |0.02||XXX|其它部门|||",
                    "801|姓名|01012345678|国内长途|1.62 |2024-03-07|09:15:00|00:02:05|0 |0.07 |0.15||XXX|其它部门|||"));
    EXPECT_THAT(textOf(window, "stBar_1"), HasText("66668888"));
    EXPECT_EQ(textOf(window, "stBar_2"), "等待中");
    chooseRow(window, "grdlshd", 1);
    EXPECT_EQ(textOf(window, "datlshd"), "2/2");
}

TEST_F(MainWindowTest, EachDisplayFileCountsOnItsOwn) {
    const auto& grid = find<QTableView>(window, "grdlshd");
    const QColor textColour = grid.palette().color(QPalette::Text);
    writeFile(home.filePath("syslshdback.txt"), "16711680\r\n");
    writeFile(home.filePath("syslshcolor.txt"), "\xFF garbled");
    writeFile(home.filePath("syslshdsize.txt"), "10.5\r\n");
    click(window, "cmdRefresh");
    EXPECT_EQ(window.grab().toImage().pixelColor(window.rect().center()), QColor{Qt::blue});
    EXPECT_EQ(grid.palette().color(QPalette::Text), textColour);
    EXPECT_EQ(grid.font().pointSizeF(), 10.5);
}

TEST_F(MainWindowTest, AllSeventeenColumnsFitAScreen1024Wide) {
    // A wide row: a long IP number, a large amount, a settled call.
    db.run(
        R"(insert into lshdb values (1, '8106', '01', '客房部', '王小明', '2026-12-29', '09:03:19', 1448.25, 12.5, '12',
        '01:21:44', 0.3, 30, '17951021345678', 'IP 国内长途', '2026-12-29', '00:06:00', '#9999', '2026-12'))");
    window.resize(1016, 728);
    click(window, "cmdRefresh");
    const auto& grid = find<QTableView>(window, "grdlshd");
    const QHeaderView& header = *grid.horizontalHeader();
    EXPECT_LE(header.length(), grid.viewport()->width());
    // Neither a caption nor a value is cut short: each has its padding besides.
    for (int x = 0; x < 17; ++x) {
        const QString caption = grid.model()->headerData(x, Qt::Horizontal).toString();
        EXPECT_GE(header.sectionSize(x), header.fontMetrics().horizontalAdvance(caption) + 9) << caption.toStdString();
        EXPECT_GE(header.sectionSize(x),
                  grid.fontMetrics().horizontalAdvance(grid.model()->index(0, x).data().toString()) + 12)
            << caption.toStdString();
    }
}

TEST(Splash, ClicksStartTheProgramOnce) {
    int starts = 0;
    SplashWindow splash{[&] { ++starts; }};
    QTest::mouseClick(&splash, Qt::LeftButton);
    QTest::mouseClick(&splash, Qt::LeftButton);
    EXPECT_EQ(starts, 1);
}

}  // namespace phone::test
