#include "hotel/bill_printing.h"

#include <QPrinterInfo>
#include <QRegularExpression>

#include "ui/messages.h"
#include "ui/print/printing.h"

namespace phone::hotel {
namespace {

QString freshFileFor(const Site& site, const Bill& bill) {
    // The extension is whatever an exchange printed, slashes and dots included.
    static const QRegularExpression unsafe{"[^\\p{L}\\p{N}]"};
    const QString stem =
        QStringList{site.folder.subfolder("打印") + '/' + bill.title(), QString{bill.extension()}.replace(unsafe, "-"),
                    dateTimeText(site.clock.now()).remove(unsafe)}
            .join('_');
    QString path = stem + ".pdf";
    for (int copy = 2; QFile::exists(path); ++copy) path = stem + '_' + QString::number(copy) + ".pdf";
    return path;
}

}  // namespace

void printBill(QWidget* parent, const Site& site, const Bill& bill) {
    const auto printer = ui::defaultPrinter();
    const bool toFile = QPrinterInfo::defaultPrinter().isNull();
    if (toFile) printer->setOutputFileName(freshFileFor(site, bill));
    if (ui::printDocument(parent, bill, *printer) && toFile) {
        ui::showSuccess(
            parent, "没有默认打印机，帐单已保存为：\n" + QDir::toNativeSeparators(printer->outputFileName()), "打印");
    }
}

}  // namespace phone::hotel
