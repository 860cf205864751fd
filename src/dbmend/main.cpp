// dbmend: repairs and compacts the database while the call-accounting program is closed.
#include <QApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QTranslator>

#include "dbmend/repair_window.h"

int main(int argc, char** argv) {
    QApplication application{argc, argv};
    QTranslator chinese;
    if (chinese.load("qtbase_zh_CN", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&chinese);

    QFont font{QStringList{"Microsoft YaHei UI", "Noto Sans CJK SC", "WenQuanYi Micro Hei"}};
    font.setPixelSize(13);
    QApplication::setStyle("Fusion");
    QApplication::setPalette(QPalette{Qt::white, QColor{0xf3, 0xf5, 0xf9}});
    QApplication::setFont(font);
    QApplication::setWindowIcon(QIcon{":/icons/phone-app.svg"});
    if (QFile sheet{":/look/style.qss"}; sheet.open(QIODevice::ReadOnly)) application.setStyleSheet(sheet.readAll());

    phone::dbmend::RepairWindow window;
    window.show();
    return QApplication::exec();
}
