#include "admin/settings/serial_tab.h"

#include "admin/settings/port_form.h"
#include "ui/layouts.h"
#include "ui/messages.h"

namespace phone::admin {
namespace {

using namespace ui;

const QStringList speeds{"110",   "300",   "600",   "1200",  "2400",  "4800",   "9600",   "14400",
                         "19200", "28800", "38400", "56000", "57600", "115200", "128000", "256000"};

QStringList portNames() {
    QStringList names;
    for (int number = 1; number <= PortSetup::mostPorts; ++number) names << "Com" + QString::number(number);
    return names;
}

// Each option's id in `choice` is its position.
QLayout* options(QButtonGroup& choice, const QString& name, const QStringList& captions) {
    std::vector<Item> items;
    for (int id = 0; id < captions.size(); ++id) {
        QRadioButton* added = option(member(name, id), captions[id]);
        choice.addButton(added, id);
        items.emplace_back(added);
    }
    items.push_back(stretch);
    return column(items);
}

}  // namespace

SerialTab::SerialTab(Site& site)
    : site_{site},
      whichPort_{pickList("cboComSeq", {"第一端口", "第二端口"}, "选择第一/第二端口")},
      number_{pickList("cboPort", portNames(), "通讯端口")},
      device_{valueBox("txtDevice", Qt::AlignLeft, "端口号所对应的设备，可在 phone.ini 的 [Ports] 一节中指定")},
      speed_{comboBox("cboSpeed", speeds, "速率选择")},
      dataBits_{comboBox("cboDataBits", {"4", "5", "6", "7", "8"})},
      parity_{pickList("cboParity", {"Even", "Odd", "None", "Mark", "Space"})},
      stopBits_{comboBox("cboStopBits", {"1", "1.5", "2"})} {
    QLayout* port = form({{"端口选择", whichPort_}, {"通讯端口", number_}, {"对应设备", device_}});
    QLayout* line = form({{"速率", speed_}, {"数据位", dataBits_}, {"校验位", parity_}, {"停止位", stopBits_}});
    QLayout* flow =
        options(handshaking_, "optFlow", {"不使用(None)", "握手协议(Xon/Xoff)", "请求/清除(RTS)", "两者(Xon/RTS)"});
    setLayout(column({
        table({{grow(group("端口", column({port, stretch}))), grow(group("连接参数", line))},
               {group("流量控制", flow), group("回显", options(echo_, "optEcho", {"On", "Off"}))}}),
        grow({}, 100),
        row({stretch, button({"cmdComOk", "确 定", "保存", "save", true}, [this] { save(); })}),
    }));

    connect(whichPort_, &QComboBox::currentIndexChanged, this, &SerialTab::displayComStatus);
    connect(number_, &QComboBox::currentIndexChanged, this, &SerialTab::showDevice);
    connect(&site_, &Site::parametersChanged, this, &SerialTab::followParameters);
    followParameters();
    displayComStatus();
}

SerialPort& SerialTab::chosenPort() const {
    return whichPort_->currentIndex() == 1 ? site_.MSComm2 : site_.MSComm1;
}

void SerialTab::followParameters() {
    whichPort_->setEnabled(site_.params.doublePortOn);
    if (!site_.params.doublePortOn) whichPort_->setCurrentIndex(0);
}

void SerialTab::displayComStatus() {
    const auto& [commPort, line, handshaking] = chosenPort().setup();
    number_->setCurrentIndex(commPort - 1);
    showText(speed_, QString::number(line.speed));
    showText(dataBits_, QString::number(line.dataBits));
    parity_->setCurrentIndex(parity_->findText(QChar{line.parity}, Qt::MatchStartsWith));
    showText(stopBits_, line.stopBits);
    handshaking_.button(handshaking)->setChecked(true);
    echo_.button(0)->setChecked(true);
    showDevice();
}

void SerialTab::showDevice() {
    device_->setText(site_.settings.portDevice(number_->currentIndex() + 1));
}

void SerialTab::save() {
    const QStringList line{textOf(speed_), textOf(parity_).left(1), textOf(dataBits_), textOf(stopBits_)};
    const PortForm wanted{number_->currentIndex() + 1, line.join(','), handshaking_.checkedId()};
    try {
        savePortSettings(site_, chosenPort(), wanted);
    } catch (const Failure& failure) {
        showBox(this, QMessageBox::Warning, "错误", failure.text());
        // The boxes must not go on naming a port on which no calls are read.
        if (wanted.commPort != chosenPort().setup().commPort) displayComStatus();
        return;
    }
    showBox(this, QMessageBox::Warning, "完成", "保存完毕");
}

}  // namespace phone::admin
