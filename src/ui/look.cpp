#include "ui/look.h"

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QLibraryInfo>
#include <QPalette>
#include <QProxyStyle>
#include <QTranslator>

#include "ui/icons.h"

namespace phone::ui {
namespace {

// The same buttons and pictures in every box, whatever the desktop.
class Style : public QProxyStyle {
public:
    Style() : QProxyStyle{"Fusion"} {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons || hint == SH_ComboBox_Popup || hint == SH_DialogButtonLayout)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override {
        if (which == SP_MessageBoxCritical) return icon("error", QColor{0xd0, 0x3b, 0x3b});
        if (which == SP_MessageBoxWarning) return icon("warning", QColor{0xd9, 0x8a, 0x0b});
        if (which == SP_MessageBoxQuestion) return icon("help");
        if (which == SP_MessageBoxInformation) return icon("info");
        return QProxyStyle::standardIcon(which, option, widget);
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        return metric == PM_MessageBoxIconSize ? 36 : QProxyStyle::pixelMetric(metric, option, widget);
    }
};

QPalette lightPalette() {
    QPalette palette{Qt::white, QColor{0xf3, 0xf5, 0xf9}};
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(role, textColor);
        palette.setColor(QPalette::Disabled, role, QColor{0x9a, 0xa4, 0xb2});
    }
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::AlternateBase, QColor{0xf7, 0xf9, 0xfc});
    palette.setColor(QPalette::Highlight, accentColor);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    return palette;
}

}  // namespace

void applyLook(QApplication& application) {
    QLocale::setDefault(QLocale{QLocale::Chinese, QLocale::China});
    for (const char* texts : {"qtbase_zh_CN", "qtserialport_zh_CN"}) {
        auto* translator = new QTranslator{&application};
        if (translator->load(texts, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QApplication::installTranslator(translator);
        }
    }

    QFont font;
    font.setFamilies({"Microsoft YaHei UI", "Noto Sans CJK SC", "WenQuanYi Micro Hei"});
    font.setPixelSize(13);
    QApplication::setStyle(new Style);
    QApplication::setPalette(lightPalette());
    QApplication::setFont(font);
    QApplication::setWindowIcon(icon("phone-app"));
    if (QFile sheet{":/look/style.qss"}; sheet.open(QIODevice::ReadOnly)) application.setStyleSheet(sheet.readAll());
}

}  // namespace phone::ui
