#include "admin/settings/display_tab.h"

#include <QColorDialog>
#include <QFontDialog>

#include "ui/controls.h"
#include "ui/layouts.h"
#include "ui/look.h"
#include "ui/messages.h"

namespace phone::admin {
namespace {

using namespace ui;
using Colour = DisplaySettings::Colour;

void announceChange(QWidget* parent, const QString& change) {
    showSuccess(parent, change + "\r 退出后点击 刷新 按钮！", "设置成功");
}

}  // namespace

DisplayTab::DisplayTab(const ProgramFolder& folder) : settings_{folder} {
    QRadioButton* back = option("optlshdback", "背景色", "修改流水话单背景颜色");
    QRadioButton* text = option("optlshdcolor", "字体色", "修改流水话单字体颜色");
    QRadioButton* size = option("optlshdsize", "字体大小", "修改流水话单字体大小");
    QRadioButton* defaults = option("optlshdini", "系统默认值", "流水话单界面显示默认值");
    defaults->setChecked(true);

    QPushButton* carryOut = button({"Cmdlshdset", "确定", "执行", "save", true}, [=, this] {
        attempt(this, [&] {
            if (defaults->isChecked()) return restoreDefaults();
            if (size->isChecked()) return chooseFontSize();
            chooseColour(back->isChecked() ? Colour::Back : Colour::Text);
        });
    });
    setLayout(column({group("流水话单界面设置", row({grow(back), grow(text), grow(size), grow(defaults), carryOut}))}));
}

void DisplayTab::chooseColour(Colour which) {
    const bool isBack = which == Colour::Back;
    QColorDialog dialog{isBack ? QColor{Qt::white} : textColor, this};
    dialog.setObjectName("CommonDialog1");
    if (const auto stored = settings_.colour(which)) dialog.setCurrentColor({stored->red, stored->green, stored->blue});
    if (dialog.exec() != QDialog::Accepted) return;

    const QColor chosen = dialog.selectedColor();
    settings_.setColour(which, {chosen.red(), chosen.green(), chosen.blue()});
    announceChange(this, isBack ? "已将 背景 颜色修改成功，" : "已将 字体 颜色修改成功，");
}

void DisplayTab::chooseFontSize() {
    QFont offered{fontInfo().family()};
    offered.setPointSizeF(settings_.fontSize().value_or(fontInfo().pointSize()));
    QFontDialog dialog{offered, this};
    dialog.setObjectName("CommonDialog1");
    if (dialog.exec() != QDialog::Accepted) return;

    settings_.setFontSize(static_cast<float>(dialog.selectedFont().pointSizeF()));
    announceChange(this, "已将 字体大小 修改成功，");
}

void DisplayTab::restoreDefaults() {
    settings_.restoreDefaults();
    showSuccess(this, "已恢复为系统默认值！\r请退出计费软件，重新进入计费软件默认值生效", "恢复成功");
}

}  // namespace phone::admin
