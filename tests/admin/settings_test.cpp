#include <QColorDialog>
#include <QComboBox>
#include <QFontDialog>
#include <QRadioButton>
#include <QTest>

#include "admin/settings/settings_window.h"
#include "platform/files.h"
#include "support/pseudo_terminal.h"
#include "window_test.h"

namespace phone::test {

const QString saved = "完成: 保存完毕";

using ParametersTest = WindowTest<admin::SettingsWindow>;

TEST_F(ParametersTest, SavedValuesAreInForceAndShownAgain) {
    open(0);
    EXPECT_EQ(find<QComboBox>(*window, "cboModel").count(), 101);
    EXPECT_EQ(find<QComboBox>(*window, "cboModel2").count(), 56);
    EXPECT_FALSE(find(*window, "cboModel2").isEnabled());
    const std::initializer_list<std::pair<QString, QString>> texts{{"txtUserName", "O'Neil 酒店"},
                                                                   {"cboModel", "NEC 2400"},
                                                                   {"cboAppver", "酒店"},
                                                                   {"txtajxx", "50.5"},
                                                                   {"txtQsmz", "6"},
                                                                   {"txtYcrq", "28"},
                                                                   {"txtGnSvr", "1.5"},
                                                                   {"txtGjSvr", "2"},
                                                                   {"txtGaSvr", "3"},
                                                                   {"txtTwSvr", "4"},
                                                                   {"txtShSvr", "0.05"},
                                                                   {"txtNhSvr", "6"}};
    fill(texts);
    fill({{"txtSvrRate", "not looked at"}});
    for (const char* name : {"optSvrPrc", "chkLocalSave", "chkHalfPrice", "chkMultiTime"}) click(*window, name);
    QTest::keyClick(&find(*window, "txtQsmz"), Qt::Key_Return);

    EXPECT_THAT(boxes.take(), ElementsAre(saved));
    EXPECT_THAT(rows("select * from xtcsb"),
                ElementsAre("O'Neil 酒店|NEC 2400|BH-01|0|-1|1|0|-1|0|1|0|0.05|1.5|2|3|4|6|6|28|50.5|0"));
    EXPECT_TRUE(site.params.isHotel());
    EXPECT_THAT(runLog(), ElementsAre("由0000修改系统参数"));
    open(0);
    for (const auto& [name, text] : texts) EXPECT_EQ(shown(name), text);

    click(*window, "optSvrPer");
    fill({{"txtSvrRate", "15"}, {"txtGnSvr", "-1"}});
    EXPECT_EQ(press("cmdEnvOk"), saved);
    EXPECT_THAT(rows("select fwff, fwl, gnfw from xtcsb"), ElementsAre("0|15|1.5"));
    open(0);
    EXPECT_EQ(shown("txtSvrRate"), "15");
}

TEST_F(ParametersTest, ChecksComeInOrderAndStoreNothing) {
    struct Case {
        QString box, bad, good, message;
    };
    const Case cases[]{{"txtUserName", ' ' + QString(50, 'a'), QString(25, u'店'), "输入的用户名称太长!"},
                       {"txtajxx", "", "0", "按金下限有错误!"},
                       {"txtGnSvr", "-1", "0", "国内服务费有错误!"},
                       {"txtGaSvr", "1e30", "1", "港澳服务费有错误!"},
                       {"txtNhSvr", "x", "1", "农话服务费有错误!"},
                       {"txtQsmz", "32768", "0", "起始秒钟有错误!"},
                       {"txtYcrq", "29", "0", "月初日期有错误!"}};
    open(0);
    click(*window, "optSvrPrc");
    for (const Case& c : cases) enter(*window, c.box, c.bad);
    for (const Case& c : cases) {
        EXPECT_EQ(press("cmdEnvOk"), "错误: " + c.message);
        enter(*window, c.box, c.good);
    }
    click(*window, "optSvrPer");
    fill({{"txtSvrRate", "100.5"}});
    EXPECT_EQ(press("cmdEnvOk"), "错误: 服务费百分比有错误!");
    fill({{"txtSvrRate", "100"}});
    failWrites("yxrzb");
    EXPECT_THAT(press("cmdEnvOk"), HasText("disk is full"));
    EXPECT_THAT(rows("select yhmc, fwl from xtcsb"), ElementsAre("|0"));
    healWrites();
    EXPECT_EQ(press("cmdEnvOk"), saved);
}

TEST_F(ParametersTest, TheSecondPortAndTheExportFollowTheSave) {
    site.settings.store({{"Ports/COM3", home.filePath("nothing")}});
    open(0);
    fill({{"cboDbPort", "是"}, {"cboModel2", "EIP"}, {"cboOutput", "是"}});
    EXPECT_EQ(press("cmdEnvOk"),
              "错误: 设定第二通讯端口已被其它设备打开或不存在，请检查或重新设定端口值！\n"
              "错误: 找不到输出数据库，请与供应商联系！\n" +
                  saved);
    EXPECT_TRUE(site.params.eipMode());
    EXPECT_FALSE(site.params.useOutputDb);

    const PseudoTerminal device{site.settings, 3};
    writeFile(home.filePath("output.mdb"), {});
    fill({{"cboOutput", "是"}});
    EXPECT_EQ(press("cmdEnvOk"), saved);
    EXPECT_TRUE(site.MSComm2.isOpen() && site.params.useOutputDb);

    chooseTab(*window, 1);
    fill({{"cboComSeq", "第二端口"}, {"cboSpeed", "1200"}});
    EXPECT_EQ(press("cmdComOk"), saved);
    EXPECT_EQ(site.settings.text("Properties/Settings2"), "1200,n,8,1");
    EXPECT_EQ(site.settings.text("Properties/Settings"), "");

    chooseTab(*window, 0);
    fill({{"cboDbPort", "否"}});
    EXPECT_EQ(press("cmdEnvOk"), saved);
    EXPECT_FALSE(site.MSComm2.isOpen() || find(*window, "cboComSeq").isEnabled());
    EXPECT_EQ(shown("cboComSeq") + shown("cboPort") + shown("cboSpeed"), "第一端口Com14800");
}

class SerialTabTest : public WindowTest<admin::SettingsWindow> {
protected:
    SerialTabTest() {
        site.settings.store({{"Ports/COM5", home.filePath("nothing")}});
        QObject::connect(&site.MSComm1, &SerialPort::received, [this](const QByteArray& bytes) { received += bytes; });
    }

    QString line() {
        return QStringList{shown("cboPort"), shown("cboSpeed"), shown("cboParity"), shown("cboDataBits"),
                           shown("cboStopBits")}
            .join(' ');
    }

    bool isReadFrom(PseudoTerminal& exchange) {
        received.clear();
        exchange.send("call");
        return waitUntil([this] { return received == "call"; });
    }

    PseudoTerminal first{site.settings, 1};
    QByteArray received;
};

TEST_F(SerialTabTest, SavingOpensAClosedPortAndMovesARunningOne) {
    PseudoTerminal second{site.settings, 2};
    open(1);
    EXPECT_EQ(line(), "Com1 4800 None 8 1");
    EXPECT_EQ(press("cmdComOk"), saved);
    EXPECT_TRUE(isReadFrom(first));

    fill({{"cboPort", "Com2"}, {"cboSpeed", "9600"}, {"cboParity", "Odd"}, {"cboStopBits", "1.5"}});
    click(*window, "optFlow_1");
    EXPECT_EQ(shown("txtDevice"), site.settings.portDevice(2));
    EXPECT_EQ(press("cmdComOk"), saved);
    EXPECT_TRUE(isReadFrom(second));
    EXPECT_EQ(site.MSComm1.storedSetup(), (PortSetup{2, {9600, 'o', 8, "1.5"}, 1}));
    EXPECT_THAT(runLog(), ElementsAre("由0000修改通讯参数", "由0000修改通讯参数"));
    open(1);
    EXPECT_EQ(line(), "Com2 9600 Odd 8 1.5");
    EXPECT_TRUE(find<QRadioButton>(*window, "optFlow_1").isChecked());
}

TEST_F(SerialTabTest, AFailedSaveLeavesThePortAndTheStoreAsTheyWere) {
    open(1);
    for (const char* state : {"closed", "open"}) {
        SCOPED_TRACE(state);
        fill({{"cboPort", "Com5"}, {"cboSpeed", "300"}});
        EXPECT_THAT(press("cmdComOk"), HasText("错误: 通讯端口"));
        EXPECT_EQ(boxes.lastIcon, QMessageBox::Warning);
        EXPECT_EQ(line(), "Com1 4800 None 8 1");
    }
    fill({{"cboSpeed", "fast"}});
    EXPECT_EQ(press("cmdComOk"), "错误: 通讯参数无效：fast,N,8,1");
    EXPECT_EQ(shown("cboSpeed"), "fast");
    fill({{"cboSpeed", "300"}});
    failWrites("yxrzb");
    EXPECT_THAT(press("cmdComOk"), HasText("disk is full"));

    EXPECT_EQ(site.MSComm1.setup().line.speed, 4800);
    EXPECT_TRUE(isReadFrom(first));
    EXPECT_EQ(site.settings.text("Properties/Settings"), "");
    EXPECT_THAT(runLog(), IsEmpty());
}

using DisplayTabTest = WindowTest<admin::SettingsWindow>;

TEST_F(DisplayTabTest, StoresWhatIsChosenAndNothingThatIsCancelled) {
    const auto choose = [&](const QString& option, std::function<void(QWidget&)> work) {
        const WhenShown dialog{"CommonDialog1", std::move(work)};
        click(*window, option);
        return press("Cmdlshdset");
    };
    const auto colour = [](QColor chosen) {
        return [chosen](QWidget& dialog) {
            static_cast<QColorDialog&>(dialog).setCurrentColor(chosen);
            static_cast<QDialog&>(dialog).accept();
        };
    };
    const auto twelvePoints = [](QWidget& dialog) {
        static_cast<QFontDialog&>(dialog).setCurrentFont({dialog.fontInfo().family(), 12});
        static_cast<QDialog&>(dialog).accept();
    };
    const auto files = [&] {
        QByteArrayList contents;
        for (const char* name : {"syslshdback.txt", "syslshcolor.txt", "syslshdsize.txt"})
            contents << readFile(home.filePath(name));
        return contents.join('|');
    };
    open(5);
    EXPECT_EQ(choose("optlshdback", colour(Qt::red)), "设置成功: 已将 背景 颜色修改成功，\r 退出后点击 刷新 按钮！");
    EXPECT_THAT(choose("optlshdcolor", colour(Qt::blue)), HasText("已将 字体 颜色"));
    EXPECT_THAT(choose("optlshdsize", twelvePoints), HasText("已将 字体大小 修改成功"));
    for (const char* option : {"optlshdback", "optlshdsize"}) EXPECT_EQ(choose(option, [](QWidget&) {}), "");
    EXPECT_EQ(files(), "255\r\n|16711680\r\n|12\r\n");

    click(*window, "optlshdini");
    EXPECT_THAT(press("Cmdlshdset"), HasText("恢复成功: 已恢复为系统默认值！"));
    EXPECT_EQ(files(), "||");
}

}  // namespace phone::test
