#include "mainwin/main_window.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QScreen>

#include "admin/settings/settings_window.h"
#include "admin/tools/tools_window.h"
#include "core/help.h"
#include "hotel/front_desk_menu.h"
#include "mainwin/call_log_view.h"
#include "mainwin/session/login_window.h"
#include "mainwin/session/logout_window.h"
#include "mainwin/session/session.h"
#include "mainwin/status_bar.h"
#include "rates/rate_window.h"
#include "reports/report_menu.h"
#include "ui/controls.h"
#include "ui/icons.h"
#include "ui/layouts.h"

namespace phone {
namespace {

using namespace ui;
using namespace std::chrono_literals;

// A tool button that Enter presses too.
class FlatButton : public QToolButton {
protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return click();
        QToolButton::keyPressEvent(event);
    }
};

template <class Window>
std::function<void()> opens(QWidget* parent, Site& site) {
    return [parent, &site] { openModal<Window>(parent, site); };
}

}  // namespace

MainWindow::MainWindow(Site& site)
    : site_{site}, statusBar_{new StatusBar{site, activity_}}, callLog_{new CallLogView{site}} {
    setObjectName("frmMain");
    setWindowTitle("电话计费系统");
    setStatusBar(statusBar_);
    setCentralWidget(new QWidget);
    centralWidget()->setLayout(column({makeToolBar(), grow(callLog_)}));
    centralWidget()->layout()->setSpacing(0);
    setTabOrderByLayout(centralWidget());
    resize(QSize{1280, 800}.boundedTo(screen()->availableSize() - windowFrame));

    connect(&site, &Site::parametersChanged, this, &MainWindow::enableButtons);
    connect(&eipMatcher_, &EipMatcher::queryComposed, this,
            [](const QString& text) { QApplication::clipboard()->setText(text); });
    connect(&schedule_, &SettlementSchedule::running, this, [](bool yes) {
        yes ? QApplication::setOverrideCursor(Qt::WaitCursor) : QApplication::restoreOverrideCursor();
    });

    callLog_->displayLshdb();
    try {
        recordStartUp(site);
    } catch (const Failure& failure) {
        emit site.notice(failure.text());
    }
    enableButtons();
    findChild<QWidget*>("cmdLogin")->setFocus();
    startTimers();
}

MainWindow::~MainWindow() {
    capture_.drain();
}

void MainWindow::startCapture() {
    // Both ports are tried before any box is shown: nobody may be there to close it.
    QStringList failures;
    for (SerialPort* port : {&site_.MSComm1, &site_.MSComm2}) {
        try {
            if (port->ordinal() == 1 || site_.params.doublePortOn) site_.openPort(*port);
        } catch (const Refusal& refusal) {
            failures << refusal.text();
        }
    }
    for (const QString& text : failures) showError(this, text);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    if (!site_.login.isActive()) return showError(this, "请先登入系统！");
    if (LogoutWindow{this, site_}.exec() != QDialog::Accepted) return;
    event->accept();
    emit site_.exitRequested();
}

QWidget* MainWindow::makeToolBar() {
    using enum Access;
    const std::vector<Command> groups[] = {
        {
            {"cmdLogin", "登录", {}, "login", LoggedOut, [this] { openLogin(); }},
            {"cmdLock", "加锁", "加锁", "lock", Operator, [this] { lockWindow(); }},
        },
        {
            {"FlatBthotelmain", "分机结帐", {}, "hotel", HotelOperator, opens<hotel::FrontDeskMenu>(this, site_)},
            {"cmdReports", "查询报表", {}, "report", Operator, opens<reports::ReportMenu>(this, site_)},
            {"cmdflb", "费率设置", {}, "rates", HighLevel, opens<rates::RateWindow>(this, site_)},
            {"cmdSystem", "系统设置", {}, "settings", HighLevel, opens<admin::SettingsWindow>(this, site_)},
            {"cmdTools", "其它选项", {}, "tools", Operator, opens<admin::ToolsWindow>(this, site_)},
        },
        {
            {"cmdRefresh", "刷新", "刷新", "refresh", Everyone, [this] { callLog_->displayLshdb(); }},
            {"cmdhelp", "帮助", "系统操作说明", "help", Everyone, [] { QDesktopServices::openUrl(manualUrl()); }},
            {"cmdUnload", "退出", "退出系统", "exit", Everyone, [this] { close(); }},
        },
    };

    QBoxLayout* strip = row({});
    strip->setSpacing(4);
    strip->setContentsMargins(spacing, 6, spacing, 6);
    for (const auto& commands : groups) {
        if (&commands == &groups[1]) strip->addWidget(named("toolBarRule", new QFrame));
        if (&commands == &groups[2]) strip->addStretch();
        for (const Command& command : commands) strip->addWidget(makeButton(command));
    }
    auto* panel = named("SSPanel1", new QWidget);
    panel->setLayout(strip);
    return panel;
}

QToolButton* MainWindow::makeButton(const Command& command) {
    auto* button = named(command.name, new FlatButton, command.tip);
    button->setText(command.caption);
    button->setIcon(icon(command.icon));
    button->setIconSize({28, 28});
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    connect(button, &QToolButton::clicked, this, command.run);
    buttons_.emplace_back(button, command.access);
    return button;
}

void MainWindow::startTimers() {
    const auto every = [this](std::chrono::milliseconds interval, std::function<void()> tick) {
        auto* timer = new QTimer{this};
        connect(timer, &QTimer::timeout, this, std::move(tick));
        timer->start(interval);
    };
    every(1s, [this] { capture_.tick(); });
    every(15s, [this] {
        if (site_.params.eipMode()) eipMatcher_.tick();
    });
    every(60s, [this] { schedule_.tick(); });
}

bool MainWindow::isAllowed(Access access) const {
    const Login& login = site_.login;
    if (access == Access::Everyone) return true;
    if (access == Access::LoggedOut) return !login.isActive();
    if (access == Access::HighLevel) return login.isHighLevel();
    return login.isActive() && (access == Access::Operator || site_.params.isHotel());
}

void MainWindow::enableButtons() {
    for (const auto& [button, access] : buttons_) button->setEnabled(isAllowed(access));
}

void MainWindow::openLogin() {
    openModal<LoginWindow>(this, site_);
    if (site_.login.isActive()) statusBar_->showOperator(site_.login.loginGh);
    enableButtons();
    findChild<QWidget*>("cmdRefresh")->setFocus();
}

void MainWindow::lockWindow() {
    if (!attempt(this, [this] { lock(site_); })) return;
    enableButtons();
    findChild<QWidget*>("cmdLogin")->setFocus();
}

}  // namespace phone
