#include "admin/tools/help_page.h"

#include <QDesktopServices>
#include <QKeyEvent>

#include "core/help.h"
#include "ui/controls.h"
#include "ui/icons.h"
#include "ui/layouts.h"

namespace phone::admin {
namespace {

using namespace ui;

const QString manualTip = "系统操作说明";

// Underlined while the pointer or the keyboard is on it.
class ManualLink : public QLabel {
public:
    ManualLink() : QLabel{"帮 助"} {
        setProperty("role", "link");
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::TabFocus);
    }

protected:
    void enterEvent(QEnterEvent*) override { underline(true); }
    void leaveEvent(QEvent*) override { underline(false); }
    void focusInEvent(QFocusEvent*) override { underline(true); }
    void focusOutEvent(QFocusEvent*) override { underline(false); }

    void mousePressEvent(QMouseEvent*) override {}
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->pos())) QDesktopServices::openUrl(manualUrl());
    }

    void keyPressEvent(QKeyEvent* event) override {
        const int key = event->key();
        if (key != Qt::Key_Space && key != Qt::Key_Return && key != Qt::Key_Enter) return QLabel::keyPressEvent(event);
        QDesktopServices::openUrl(manualUrl());
    }

private:
    void underline(bool on) {
        QFont changed = font();
        changed.setUnderline(on);
        setFont(changed);
    }
};

QLabel* picture(const QString& name, int size) {
    auto* shown = new QLabel;
    shown->setPixmap(icon(name).pixmap(QSize{size, size}, shown->devicePixelRatioF()));
    return shown;
}

QLayout* centred(std::vector<Item> items) {
    items.insert(items.begin(), stretch);
    items.push_back(stretch);
    return row(items);
}

}  // namespace

QWidget* helpPage(const Settings& settings) {
    const auto supplierButton = [&settings](const Button& description, const QString& key) {
        return button(description, [&settings, key] { QDesktopServices::openUrl(supplierUrl(settings, key)); });
    };
    QLabel* address = named("Label8", label(QUrl::fromUserInput(settings.text("Supplier/Questions")).host()), "网址");
    QLayout* content = column({
        grow({}, 2),
        centred({picture("phone-app", 72)}),
        centred({heading("电话计费系统", "Label5")}),
        centred({label("Telephone Call Accounting", "Label4")}),
        centred({named("Label7", label("版本：" PHONE_VERSION), "软件版本")}),
        stretch,
        centred({named("Picture1", picture("help", 20), manualTip), named("lblHelp", new ManualLink, manualTip)}),
        stretch,
        centred({supplierButton({"FlatBdown", "下载升级    ", "Internet下载最新版本文件", "import"}, "Download"),
                 supplierButton({"FlatBquest", "问题处理    ", "Internet在线提交问题", "web"}, "Questions")}),
        centred({label("升级与技术支持由本系统的供应商提供", "Label6")}),
        centred({address}),
        stretch,
    });
    return page(column({named("SSFrame1", group({}, content))}));
}

}  // namespace phone::admin
