#include "mainwin/session/password_window.h"

#include "mainwin/session/session.h"
#include "ui/controls.h"
#include "ui/layouts.h"

namespace phone {

using namespace ui;

PasswordWindow::PasswordWindow(QWidget* parent, Site& site) : Dialog{parent, "frmChangePwd", "更改密码"} {
    QLineEdit* number = textBox("Text1", 4, "输入工号");
    QLineEdit* oldPassword = passwordBox("Text2", 8, "输入原来的密码");
    QLineEdit* newPassword = passwordBox("Text3", 8, "输入新的密码");
    QLineEdit* confirmation = passwordBox("Text4", 8, "再次输入密码");
    number->setMinimumWidth(190);

    const auto change = [=, this, &site] {
        const Input input{{"gh", textOf(number)},
                          {"old", textOf(oldPassword)},
                          {"new", textOf(newPassword)},
                          {"confirmed", textOf(confirmation)}};
        if (attempt(this, [&] { changePassword(site, input); }))
            showBox(this, QMessageBox::Warning, "成功", "成功修改密码！");
    };
    setContent(column({
        group({}, form({{"工    号:", number, "输入工号"},
                        {"旧 密 码:", oldPassword, "原来的密码"},
                        {"新 密 码:", newPassword, "新密码"},
                        {"确认密码:", confirmation, "再次确认密码"}})),
        row({stretch, button({"Command1", "确 认", "确认修改密码", "save", true}, change),
             button({"Command2", "取  消", "取消修改密码", "close"}, [this] { reject(); })}),
    }));
}

}  // namespace phone
