#include "admin/settings/parameters_tab.h"

#include "parsers/models.h"
#include "ui/layouts.h"
#include "ui/messages.h"

namespace phone::admin {
namespace {

using namespace ui;

const QString minSecondsTip = "定义计费起算秒数（大于定义秒数的话单才开始计费），有反极信号中继线可将其定义为0";

struct FeeBox {
    QString name;
    QString tip;
};

const QHash<QString, FeeBox> feeBoxes{
    {"gnfw", {"txtGnSvr", "定义国内服务费，"}},
    {"gjfw", {"txtGjSvr", "定义国际服务费"}},
    {"gafw", {"txtGaSvr", "定义港澳台服务费"}},
    {"twfw", {"txtTwSvr", "定义港澳台服务费"}},
    {"shfw", {"txtShSvr", {}}},
    {"nhfw", {"txtNhSvr", "定义农话服务费"}},
};

QComboBox* eitherOf(const QString& name, const QStringList& two, bool second, const QString& tip = {}) {
    QComboBox* list = pickList(name, two, tip);
    list->setCurrentIndex(second ? 1 : 0);
    return list;
}

}  // namespace

ParametersTab::ParametersTab(Site& site) : site_{site} {
    const Button saveButton{"cmdEnvOk", "确 定", "保存参数", "save", true};
    auto* groups = new QWidget;
    groups->setLayout(
        column({row({grow(siteGroup()), grow(exchangeGroup())}), billingGroup(), serviceFeeGroup(), stretch}));
    // The tallest page of the settings: on the least screen the groups scroll, and the button stays in sight.
    setLayout(column({grow(scrolling(groups)), row({stretch, button(saveButton, [this] { save(); })})}));
}

QWidget* ParametersTab::field(const QString& column, QWidget* control, const QString& shown) {
    showText(control, shown);
    return fields_[column] = control;
}

QCheckBox* ParametersTab::tick(bool ParameterForm::*value, QCheckBox* box, bool shown) {
    box->setChecked(shown);
    ticks_.emplace_back(value, box);
    return box;
}

QWidget* ParametersTab::siteGroup() {
    const SystemParams& params = site_.params;
    userName_ = textBox("txtUserName", 0, "用户名称");
    userName_->setText(params.userName);
    version_ = eitherOf("cboAppver", {"企业", "酒店"}, params.useVersion != 0, "选择企业/酒店管理版本");
    QWidget* depositFloor = field("ajxx", textBox("txtajxx"), params.depositFloor.plainText());
    return group("用户", ui::form({{"用户名称:", userName_, "输入用户名称"},
                                   {"适用版本", version_},
                                   {"按金下限", depositFloor, "按金下限"}}));
}

QWidget* ParametersTab::exchangeGroup() {
    const SystemParams& params = site_.params;
    const auto models = [this](const QString& column, QComboBox* list, const QString& stored) {
        field(column, list, stored);
        // The capture compares names exactly, so "NEC 2400" must not turn into the item that begins with it.
        list->setEditText(stored);
        return list;
    };
    QWidget* first = models("jxcs", comboBox("cboModel", modelNames(1), "选择第一端口连接设备类型"), params.pbxModel1);
    QWidget* second =
        models("jxcs2", comboBox("cboModel2", modelNames(2), "选择第二端口所接的设备型号"), params.pbxModel2);
    doublePort_ = eitherOf("cboDbPort", {"否", "是"}, params.doublePortOn, "选择是否执行双端口通讯");
    QGridLayout* lines = ui::form({
        {"机型参数:", first,
         "选择机型，选择自定义机型请到“其他”菜单定义话单格式，如所使用的机型未被列出，请将话单格式电邮给系统开发商，以便增添到机型格式中"},
        {"双端口通讯", doublePort_, "连接2台交换机或1太交换机及1太其他计费设备"},
        {"第二端口", second, "双端口通讯被选时才有效"},
    });

    QWidget* secondCaption = lines->itemAtPosition(2, 0)->widget();
    secondCaption->setObjectName("Label34");
    const auto enableSecond = [second, secondCaption](int position) {
        for (QWidget* control : {second, secondCaption}) control->setEnabled(position != 0);
    };
    connect(doublePort_, &QComboBox::currentIndexChanged, this, enableSecond);
    enableSecond(doublePort_->currentIndex());
    return group("交换机", lines);
}

QWidget* ParametersTab::billingGroup() {
    const SystemParams& params = site_.params;
    QWidget* minSeconds =
        field("qsmz", textBox("txtQsmz", 0, "超级起算秒数才计费"), QString::number(params.minSeconds));
    QWidget* monthStart =
        field("ycrq", textBox("txtYcrq", 0, "系统月初月报表日期"), QString::number(params.monthStartDay));
    output_ = eitherOf("cboOutput", {"否", "是"}, params.useOutputDb);
    QLayout* numbers = ui::form(
        {{"起算秒数", minSeconds, minSecondsTip},
         {"月初日期", monthStart, "系统月初结帐日期，为保持通当地电信局同步，请修改此日期为当地电信局的结算月初日期"},
         {"第三方软件数据交换文件输出", output_, minSecondsTip}},
        3);
    QLayout* switches = row({
        grow(tick(&ParameterForm::storeLocalCalls,
                  checkBox("chkLocalSave", "市话存单", "定义市话存/不存话单，不影响市话计费"), params.storeLocalCalls)),
        grow(tick(&ParameterForm::useDiscount, checkBox("chkHalfPrice", "执行折价", "系统是否执行折扣计费"),
                  params.useDiscount)),
        grow(tick(&ParameterForm::multiRateOn,
                  checkBox("chkMultiRate", "使用多重汇率", "使用多种出局号对应不同的电信公司"), params.multiRateOn)),
        grow(tick(&ParameterForm::multiTimeOn,
                  checkBox("chkMultiTime", "使用分段汇率",
                           "选择企业版（根据月初日期，自动结帐），酒店版（可随时对分机/部门进行结算）"),
                  params.multiTimeOn)),
    });
    return group("计费", column({numbers, switches}));
}

QWidget* ParametersTab::serviceFeeGroup() {
    const SystemParams& params = site_.params;
    QRadioButton* share = option("optSvrPer", "按话费百分之");
    fixedFees_ = option("optSvrPrc", "按固定服务费进行收取；", "按每次通话收取固定的服务费");
    (params.serviceFeeMode == 0 ? share : fixedFees_)->setChecked(true);

    QWidget* percentage = field("fwl", textBox("txtSvrRate", 0, "按通话总话费按比例计算服务费"),
                                QString::number(params.serviceRate * 100));
    percentage->setMaximumWidth(80);
    std::vector<Labelled> fees;
    for (const FixedFee& fee : fixedFees) {
        const FeeBox box = feeBoxes[fee.column];
        fees.push_back({fee.caption, field(fee.column, textBox(box.name), (params.*fee.value).plainText()), box.tip});
    }
    QLayout* feeLines = ui::form(fees, 3);
    feeLines->setContentsMargins(22, 0, 0, 0);
    return group("服务费率", column({row({share, percentage, label("进行收取；"), stretch}), fixedFees_, feeLines}));
}

ParameterForm ParametersTab::form() const {
    ParameterForm entered{.userName = userName_->text(),
                          .hotel = version_->currentIndex() == 1,
                          .fixedFees = fixedFees_->isChecked(),
                          .doublePortOn = doublePort_->currentIndex() == 1,
                          .useOutputDb = output_->currentIndex() == 1};
    for (const auto [column, control] : fields_.asKeyValueRange()) entered.texts[column] = textOf(control);
    for (const auto& [value, box] : ticks_) entered.*value = box->isChecked();
    return entered;
}

void ParametersTab::save() {
    QStringList warnings;
    if (!attempt(this, [&] { warnings = saveParameters(site_, form()); })) return;
    output_->setCurrentIndex(site_.params.useOutputDb ? 1 : 0);
    for (const QString& warning : warnings) showError(this, warning);
    showSuccess(this, "保存完毕", "完成");
}

}  // namespace phone::admin
