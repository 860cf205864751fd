#include "mainwin/session/login_window.h"

#include "mainwin/session/password_window.h"
#include "mainwin/session/session.h"
#include "ui/controls.h"
#include "ui/layouts.h"

namespace phone {

using namespace ui;

LoginWindow::LoginWindow(QWidget* parent, Site& site)
    : Dialog{parent, "frmLogin", "登录"},
      site_{site},
      userName_{textBox("txtUserName", 4)},
      password_{passwordBox("txtPassword", 10)} {
    connect(userName_, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (text.size() == userName_->maxLength()) password_->setFocus();
    });
    userName_->setMinimumWidth(190);
    setContent(column({
        row({picture("phone-app", {56, 56}), grow(group({}, form({{"用户", userName_}, {"   密码", password_}})))}),
        row({stretch,
             button({.name = "cmdOk", .caption = "确 定", .icon = "save", .primary = true}, [this] { tryLogin(); }),
             button({.name = "cmdCancel", .caption = "取 消", .icon = "close"}, [this] { reject(); }),
             button({.name = "SSCommand1", .caption = "更改密码", .icon = "key"},
                    [this] { openModal<PasswordWindow>(this, site_); })}),
    }));
}

void LoginWindow::tryLogin() {
    PasswordCheck check{};
    if (!attempt(this, [&] { check = logIn(site_, userName_->text(), password_->text()); })) return;
    if (check == PasswordCheck::Accepted) return accept();
    showBox(this, check == PasswordCheck::WrongPassword ? QMessageBox::Information : QMessageBox::Critical, "登录",
            "错误的密码，请重试!");
    password_->setFocus();
    password_->selectAll();
}

}  // namespace phone
