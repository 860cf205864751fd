#include <QCoreApplication>
#include <QDesktopServices>
#include <QEnterEvent>
#include <QTabWidget>

#include "admin/tools/tools_window.h"
#include "core/help.h"
#include "platform/files.h"
#include "window_test.h"

namespace phone::test {

class Browser : public QObject {
    Q_OBJECT

public:
    QStringList opened;

public slots:
    void open(const QUrl& url) { opened << url.toString(); }
};

class ToolsTest : public WindowTest<admin::ToolsWindow> {
protected:
    enum Page { Help, Upkeep, RunLog, HandEntry };

    ToolsTest() {
        QObject::connect(&site, &Site::exitRequested, [this] { signalled << "exit"; });
        QObject::connect(&site, &Site::callLogChanged, [this] { signalled << "calls"; });
    }

    QStringList signalled;
};

TEST_F(ToolsTest, TheDatabasePageIsForTheHighLevelOnly) {
    site.login.loginJb = "低";
    open(Upkeep);
    EXPECT_EQ(find<QTabWidget>(*window, "SSTab1").currentIndex(), Help);
    EXPECT_FALSE(find(*window, "cmdInit").isEnabled());
}

TEST_F(ToolsTest, TheHelpPageOpensTheManualAndTheSuppliersPages) {
    Browser browser;
    for (const char* scheme : {"file", "https"}) QDesktopServices::setUrlHandler(scheme, &browser, "open");
    site.settings.store({{"Supplier/Download", "https://example.org/new.zip"}});
    open(Help);
    for (const char* name : {"lblHelp", "FlatBdown", "FlatBquest"}) click(*window, name);
    const QString manual = manualUrl().toString();
    EXPECT_THAT(browser.opened, ElementsAre(manual, "https://example.org/new.zip", manual + "#support"));
    for (const char* scheme : {"file", "https"}) QDesktopServices::unsetUrlHandler(scheme);

    QWidget& link = find(*window, "lblHelp");
    QEnterEvent pointerEnters{{}, {}, {}};
    QCoreApplication::sendEvent(&link, &pointerEnters);
    EXPECT_TRUE(link.font().underline());
    QEvent pointerLeaves{QEvent::Leave};
    QCoreApplication::sendEvent(&link, &pointerLeaves);
    EXPECT_FALSE(link.font().underline());
}

TEST_F(ToolsTest, TheInitialisationEmptiesTheAccountsAndKeepsTheSetup) {
    const QStringList emptied{"lshdb", "fjhfb", "fjybb", "fjjsb", "bmybb", "tjrbb", "eip", "eip_pbx"};
    const QStringList kept{"fjxxb", "bmxxb", "nrtel", "tshmb"};
    for (const QString& table : emptied + kept) db.run("insert into " + table + " default values");
    const auto filled = [&] {
        QStringList tables = emptied + kept;
        tables.removeIf([&](const QString& table) { return !db.exists("select 1 from " + table); });
        return tables;
    };
    db.run(
        "insert into yxrzb values ('2024-03-02', '08:00:00', 'b'), ('2024-03-01', '09:00:00', 'c'), ('2024-03-02', '08:00:00', 'a')");
    open(RunLog);
    EXPECT_THAT(gridRows(*window, "grdyxrzb"),
                ElementsAre("2024-03-02|08:00:00|a", "2024-03-02|08:00:00|b", "2024-03-01|09:00:00|c"));

    chooseTab(*window, Upkeep);
    boxes.answer = QMessageBox::Cancel;
    press("cmdInit");
    boxes.answer = QMessageBox::Ok;
    failWrites("eip_pbx");
    EXPECT_THAT(press("cmdInit"), HasText("disk is full"));
    EXPECT_EQ(filled(), emptied + kept);

    healWrites();
    EXPECT_EQ(press("cmdInit"), "警告: 该操作会将所有的话单记录删除，你确认吗?\n成功: 初始化完成！");
    EXPECT_EQ(filled(), kept);
    EXPECT_THAT(signalled, ElementsAre("calls"));
    chooseTab(*window, RunLog);
    EXPECT_THAT(gridRows(*window, "grdyxrzb"), ElementsAre("2024-03-07|10:00:00|由0000进行系统初始化"));
}

TEST_F(ToolsTest, TheCompactionEndsTheProgramOnlyWhenItHasSucceeded) {
    const QString copy = home.filePath("a_000.mdb");
    const QStringList schema = rows("select name, sql from sqlite_master order by name");
    open(Upkeep);
    boxes.answer = QMessageBox::Cancel;
    press("cmdcompress");
    EXPECT_THAT(runLog(), IsEmpty());

    boxes.answer = QMessageBox::Ok;
    QDir{}.mkdir(copy);
    EXPECT_THAT(press("cmdcompress"), HasText("错误: 操作时出现错误，靖检查本系统运行路径下的文件！"));
    QDir{}.rmdir(copy);
    {
        const Database otherProgram{site.folder.accountDatabase(), site.settings.databasePassword()};
        EXPECT_THAT(press("cmdcompress"), HasText("错误: 操作时出现错误，错误原因可能为：数据库正被其它程序使用"));
    }
    EXPECT_THAT(signalled, IsEmpty());
    db.run("insert into lshdb (fjh) values ('8001')");

    writeFile(copy, "left over");
    EXPECT_THAT(press("cmdcompress").split('\n'), ElementsAre(HasText("注意: ")));
    EXPECT_THAT(signalled, ElementsAre("exit"));
    EXPECT_FALSE(QFile::exists(copy));
    EXPECT_THAT(rows("select fjh from lshdb"), ElementsAre("8001"));
    EXPECT_EQ(rows("select name, sql from sqlite_master order by name"), schema);
    EXPECT_ANY_THROW(Database(site.folder.accountDatabase(), {}).value("select count(*) from sqlite_master"));
    EXPECT_EQ(runLog().last(), "由0000压缩/修复数据库");
}

TEST_F(ToolsTest, ACallEnteredByHandIsRatedLikeAnyOther) {
    open(HandEntry);
    fill({{"txtext", " 8001"},
          {"dtdatetime_0", "2024-02-29"},
          {"dtdatetime_1", "23:59:30"},
          {"dtdatetime_2", "2024-03-01"},
          {"dtdatetime_3", "00:00:30"},
          {"txtPhone", "01062345678"}});
    EXPECT_EQ(press("cmdInput"), "成功: 记录完毕！");
    EXPECT_THAT(rows("select fjh, rq, qssj, thsc, dhhm, zhf from lshdb"),
                ElementsAre("8001|2024-02-29|23:59:30|00:01:00|01062345678|0.7"));
    EXPECT_TRUE(dayFileBytes().contains("End Date&Time: 2024-03-01 00:00:30 Phone Num: 01062345678 Time Last: 60"));
    EXPECT_THAT(signalled, ElementsAre("calls"));
    EXPECT_THAT(runLog(), IsEmpty());

    failWrites("fjhfb");
    EXPECT_THAT(press("cmdInput").split('\n'), ElementsAre(HasText("disk is full")));
}

TEST_F(ToolsTest, ABadHandEntryWritesNothing) {
    const std::array<QString, 4> cases[]{{"", "09:59:59", "", "分机号有误！"},
                                         {"8e1", "10:00:00", "114", "分机号有误！"},
                                         {"12345678", "09:59:59", "", "结束日期应大于开始日期！"},
                                         {"8001", "10:00:00", "010-114", "被叫号码有误！"}};
    open(HandEntry);
    for (const auto& [extension, end, number, message] : cases) {
        fill({{"txtext", extension}, {"dtdatetime_3", end}, {"txtPhone", number}});
        EXPECT_EQ(press("cmdInput"), "错误: " + message);
    }
    fill({{"txtPhone", "114"}, {"dtdatetime_0", "1924-03-07"}});
    EXPECT_EQ(press("cmdInput"), "错误: 通话时长太长！");
    EXPECT_TRUE(dayFileBytes().isEmpty());
}

}  // namespace phone::test

#include "tools_test.moc"
