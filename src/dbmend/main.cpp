// dbmend: repairs and compacts the database while the call-accounting program is closed.
#include <QApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QProxyStyle>
#include <QTranslator>

#include "dbmend/repair_window.h"

namespace {

QIcon tinted(const QString& name, const QByteArray& colour) {
    QFile file{":/icons/" + name + ".svg"};
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray large = R"(<svg width="144" height="144" )";
    return QPixmap::fromImage(QImage::fromData(file.readAll().replace("currentColor", colour).replace("<svg ", large)));
}

// The two boxes of this program have the pictures that the operator knows from the other.
class Style : public QProxyStyle {
public:
    Style() : QProxyStyle{"Fusion"} {}

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override {
        if (which == SP_MessageBoxCritical) return tinted("error", "#d03b3b");
        return which == SP_MessageBoxQuestion ? tinted("help", "#1f66c1")
                                              : QProxyStyle::standardIcon(which, option, widget);
    }
};

}  // namespace

int main(int argc, char** argv) {
    QApplication application{argc, argv};
    QTranslator chinese;
    if (chinese.load("qtbase_zh_CN", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&chinese);

    QFont font{QStringList{"Microsoft YaHei UI", "Noto Sans CJK SC", "WenQuanYi Micro Hei"}};
    font.setPixelSize(13);
    QApplication::setStyle(new Style);
    QApplication::setPalette(QPalette{Qt::white, QColor{0xf3, 0xf5, 0xf9}});
    QApplication::setFont(font);
    QApplication::setWindowIcon(QIcon{":/icons/phone-app.svg"});
    if (QFile sheet{":/look/style.qss"}; sheet.open(QIODevice::ReadOnly)) application.setStyleSheet(sheet.readAll());

    phone::dbmend::RepairWindow window;
    window.show();
    return QApplication::exec();
}
