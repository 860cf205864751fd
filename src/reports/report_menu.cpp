#include "reports/report_menu.h"

#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>

#include "reports/call_query_window.h"
#include "reports/chart_window.h"
#include "reports/daily_window.h"
#include "reports/running_charges_window.h"
#include "ui/look.h"
#include "ui/reflowing.h"

namespace phone::reports {
namespace {

using namespace ui;

constexpr int firstYear = 2001;

QComboBox* numberList(const QString& name, int first, int last, int shown, const QString& tip) {
    QStringList numbers;
    for (int number = first; number <= last; ++number) numbers << QString::number(number);
    QComboBox* list = comboBox(name, numbers, tip);
    showText(list, QString::number(shown));
    return list;
}

// However long its longest name is, the list keeps to its place in the form. In the conditions it may be narrower,
// so that four of them stand in a line on the least screen; there they are as wide as the pickers.
QComboBox* nameList(const QString& name, const QStringList& items, const QString& tip, int letters = 7) {
    QComboBox* list = comboBox(name, items, tip);
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    list->setMinimumContentsLength(letters);
    list->setCurrentIndex(-1);
    return list;
}

// A list that shows `choice`, and keeps it equal to what it shows.
QComboBox* keeping(QString& choice, QComboBox* list) {
    list->setEditText(choice);
    QObject::connect(list, &QComboBox::editTextChanged, list, [&choice](const QString& text) { choice = text; });
    return list;
}

}  // namespace

ReportMenu::ReportMenu(QWidget* parent, Site& site)
    : Dialog{parent, "frmreport", "综合查询报表"}, site_{site}, lastBackup_{site.reportChoices.lshdBakFile} {
    const PickLists lists = pickLists(site.db);
    QLayout* months = monthForm(lists);
    months->setContentsMargins(0, margin, 0, 0);
    bar_ = progressBar("PBarlshd");
    choices_ = {group("查询条件", column({conditionsForm(lists), months})),
                group("查询流水话单数据库选择", sourceForm())};

    setShrinkingContent(column(
        {choices_[0],
         row({grow(choices_[1]), grow(group("系统读取数据进度显示", row({label("0%"), grow(bar_), label("100%")})))}),
         row({otherReports(), stretch, button({"FlatBttn2", "关闭  ", "退出", "close"}, [this] { reject(); })})}));
    resetConditions();
}

void ReportMenu::done(int result) {
    querying_.cancel();
    Dialog::done(result);
}

QLayout* ReportMenu::conditionsForm(const PickLists& lists) {
    using C = CallConditions;
    const auto date = [this](QDate C::*value, const QString& name, const QString& tip) {
        return dates_.emplace_back(value, datePicker(name, {}, tip)).second;
    };
    const auto time = [this](QTime C::*value, const QString& name, const QString& tip) {
        return times_.emplace_back(value, timePicker(name, {}, tip)).second;
    };
    const auto text = [this](QString C::*value, const QString& name, const QString& tip) {
        return texts_.emplace_back(value, textBox(name, 0, tip)).second;
    };
    const auto pick = [this](QString C::*value, const QString& name, const QStringList& items, const QString& tip) {
        QComboBox* list = nameList(name, items, tip, 5);
        texts_.emplace_back(value, list->lineEdit());
        return list;
    };
    const auto tick = [this](bool C::*value, const QString& name, const QString& caption) {
        return classes_.emplace_back(value, checkBox(name, caption, "参加/不参加查询")).second;
    };
    return column({
        form({{"开始日期:", date(&C::qryStartDate, "DTPicker1", "开始日期")},
              {"开始时间:", time(&C::qryStartTime, "DTPicker2", "开始时间")},
              {"结束日期:", date(&C::qryEndDate, "DTPicker3", "结束日期")},
              {"结束时间:", time(&C::qryEndTime, "DTPicker4", "结束时间")},
              {"分机姓名:", pick(&C::qryXm, "DataCmbfjxm", lists.xm, "输入或选择分机姓名")},
              {"分机号:", pick(&C::qryFjh, "DataCmbfjh", lists.fjh, "输入或选择分机号")},
              {"部门名称:", pick(&C::qryBmmc, "DataCmbbmmc", lists.bmmc, "输入或选择部门名称")},
              {"部门号;", pick(&C::qryBmh, "DataCmbbmh", lists.bmh, "输入或选择部门号")},
              {"电话号码:", text(&C::qryDhhm, "Textfjh", "输入查询的电话号码(被叫号码)")},
              {"通话时长大于:", time(&C::qryThsc, "DTPicker5", "输入通话时长")},
              {"话费大于:", text(&C::qryZhf, "Texthf", "输入话费")}},
             4),
        row({tick(&C::qryLoca, "Checkloca", "本地电话:"), tick(&C::qryNdd, "Checkndd", "国内长途:"),
             tick(&C::qryIdd, "Checkidd", "国际长途:"), tick(&C::qryIp, "Checkip", "IP电话:"), stretch,
             button({"FlatBttn7", "开始查询    ", "根据选择条件开始查询", "search", true},
                    [this] { attempt(this, [this] { startQuery(); }); }),
             button({"FlatBtjrreload", "条件复原    ", {}, "refresh"}, [this] { resetConditions(); })}),
    });
}

QLayout* ReportMenu::monthForm(const PickLists& lists) {
    const QDate today = site_.clock.today();
    QComboBox* year = numberList("Cmbyear", firstYear, today.year(), today.year(), "选择年份");
    QComboBox* month = numberList("Cmbmonth", 1, 12, today.month(), "选择月份");
    QComboBox* extension =
        keeping(site_.reportChoices.rptFjh, nameList("DataCmbfjyb1", lists.fjh, "输入或选择分机号进行分机月报查询"));
    QComboBox* department = keeping(site_.reportChoices.rptBmh,
                                    nameList("DataCmbfjyb2", lists.bmh, "输入或选择部门号进行部门月报/部门分机查询"));
    const auto opens = [=, this](const Button& description, MonthReport (*report)(), const QComboBox* only) {
        return button(description, [=, this] {
            openModal<MonthWindow>(this, site_, report(), reportMonth(year->currentText(), month->currentText()),
                                   only->currentText());
        });
    };
    return wrappingRow(
        {{year, label("年"), month, label("月")},
         {stretch, label("分机号:"), extension,
          opens({"FlatBttn4", "分机月报    ", "电脑自动结算分机月报表", "report"}, extensionMonthReport, extension)},
         {stretch, label("部门号："), department,
          opens({"FlatBttn5", "部门月报    ", "电脑自动结算部门月报表", "report"}, departmentMonthReport, department),
          opens({"FlatBttn6", "部门分机    ", "电脑自动结算部门/分机月报表", "report"}, departmentExtensionsMonthReport,
                department)}});
}

QLayout* ReportMenu::sourceForm() {
    live_ = option("optlshd", "系统默认");
    backup_ = option("optlshdbak", "选择备份数据库");
    backupName_ = label({}, "labdisplshdfile");
    backupName_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    useSource(lastBackup_);

    connect(live_, &QRadioButton::toggled, this, [this](bool chosen) {
        if (chosen) useSource({});
    });
    // An arrow key only toggles the option, a click on the chosen option only clicks it, and any other click does
    // both. Each of them asks for the file, once.
    backupAsked_.setSingleShot(true);
    connect(&backupAsked_, &QTimer::timeout, this, [this] { chooseBackup(); });
    const auto ask = [this](bool chosen) {
        if (chosen) backupAsked_.start();
    };
    connect(backup_, &QRadioButton::toggled, this, ask);
    connect(backup_, &QRadioButton::clicked, this, ask);
    return row({live_, backup_, grow(backupName_)});
}

QWidget* ReportMenu::otherReports() {
    auto* buttons = choices_.emplace_back(new QWidget);
    buttons->setLayout(row({
        button({"FlatBttn3", "实时话费    ", "上次结算至今分机实时话费", "bill"},
               [this] { openModal<RunningChargesWindow>(this, site_); }),
        button({"FlatBttn8", "统计日报    ", "单位话费日统计表", "calendar"},
               [this] { openModal<DailyWindow>(this, site_); }),
        button({"FlatBttn9", "图表分析    ", {}, "chart"}, [this] { openModal<ChartWindow>(this, site_); }),
    }));
    return buttons;
}

CallConditions ReportMenu::conditions() const {
    CallConditions shown{.lshdBakFile = site_.reportChoices.lshdBakFile};
    for (const auto& [value, picker] : dates_) shown.*value = picker->date();
    for (const auto& [value, picker] : times_) shown.*value = picker->time();
    for (const auto& [value, box] : texts_) shown.*value = box->text();
    for (const auto& [value, box] : classes_) shown.*value = box->isChecked();
    return shown;
}

void ReportMenu::resetConditions() {
    const CallConditions standard = defaultConditions(site_.clock.today());
    for (const auto& [value, picker] : dates_) picker->setDate(standard.*value);
    for (const auto& [value, picker] : times_) picker->setTime(standard.*value);
    for (const auto& [value, box] : texts_) box->setText(standard.*value);
    for (const auto& [value, box] : classes_) box->setChecked(standard.*value);
}

// Cancelling takes the backup last chosen in this window again, or the live log where there is none.
void ReportMenu::chooseBackup() {
    QFileDialog dialog{this, {}, site_.folder.path(), "数据库文件(bak*.mdb)"};
    dialog.setObjectName("CommonDialoglshdbak");
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::ReadOnly);
    if (dialog.exec() == QDialog::Accepted) lastBackup_ = dialog.selectedFiles().value(0);
    useSource(lastBackup_);
    if (!lastBackup_.isEmpty()) attempt(this, [this] { checkBackup(lastBackup_); });
}

void ReportMenu::useSource(const QString& backup) {
    site_.reportChoices.lshdBakFile = backup;
    (backup.isEmpty() ? live_ : backup_)->setChecked(true);
    backupName_->setText(QFileInfo{backup}.fileName());
    backupName_->setToolTip(QDir::toNativeSeparators(backup));
}

void ReportMenu::startQuery() {
    const CallConditions chosen = conditions();
    QGuiApplication::clipboard()->setText(statementOf(chosen));
    const auto query = std::make_shared<CallQuery>(site_.db, chosen);
    setQuerying(true);
    querying_.start({.step =
                         [this, query] {
                             const bool more = query->step();
                             const auto [value, maximum] = query->progress();
                             bar_->setMaximum(maximum);
                             bar_->setValue(value);
                             return more;
                         },
                     .done =
                         [this, query, chosen] {
                             setQuerying(false);
                             openModal<CallQueryWindow>(this, site_, textsOf(chosen), query->totals());
                         },
                     .failed =
                         [this](const Failure& failure) {
                             setQuerying(false);
                             showError(this, failure.text());
                         }});
}

void ReportMenu::setQuerying(bool querying) {
    if (querying) focusBeforeQuery_ = focusWidget();
    for (QWidget* part : choices_) part->setEnabled(!querying);
    if (!querying && focusBeforeQuery_) focusBeforeQuery_->setFocus();
    setCursor(querying ? Qt::WaitCursor : Qt::ArrowCursor);
    bar_->setValue(0);
}

}  // namespace phone::reports
