#include "support/pdf.h"

#include <QProcess>
#include <QTemporaryDir>

#include "support/printers.h"
#include "support/windows.h"
#include "ui/print/preview.h"
#include "ui/print/printing.h"

namespace phone::test {

QStringList pdfPages(const QString& path) {
    QProcess reader;
    reader.start("pdftotext", {"-layout", "-enc", "UTF-8", path, "-"});
    EXPECT_TRUE(reader.waitForFinished(120'000) && reader.exitCode() == 0) << "cannot read " << path;
    QStringList pages = QString::fromUtf8(reader.readAllStandardOutput()).split('\f');
    pages.removeLast();
    for (QString& page : pages) {
        QStringList lines;
        for (const QString& line : page.split('\n')) lines << line.simplified();
        lines.removeAll({});
        page = lines.join('\n');
    }
    return pages;
}

QStringList printedPages(const ui::Document& document) {
    const QTemporaryDir folder;
    const auto printer = ui::defaultPrinter();
    printer->setOutputFileName(folder.filePath("printout.pdf"));
    EXPECT_TRUE(ui::printDocument(nullptr, document, *printer));
    return pdfPages(printer->outputFileName());
}

QStringList previewedPages(QWidget& window, const QString& button, const QString& layout) {
    QStringList pages;
    const WhenShown preview{
        layout, [&](QWidget& shown) { pages = printedPages(dynamic_cast<ui::PreviewWindow&>(shown).report()); }};
    click(window, button);
    return pages;
}

}  // namespace phone::test
