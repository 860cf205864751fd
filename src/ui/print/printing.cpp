#include "ui/print/printing.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

#include "platform/slices.h"
#include "ui/controls.h"
#include "ui/dialog.h"
#include "ui/layouts.h"

namespace phone::ui {
namespace {

class ProgressWindow : public Dialog {
public:
    ProgressWindow(QWidget* parent, const QString& title, int pages) : Dialog{parent, "frmPrinting", "打印"} {
        bar->setMaximum(pages);
        bar->setMinimumWidth(320);
        setContent(column({label("正在打印：" + title), bar,
                           row({stretch, button({"cmdCancelPrint", "取 消"}, [this] { reject(); })})}));
    }

    QProgressBar* const bar = progressBar("barPrinting");
};

std::vector<int> chosenPages(const Document& document, const QPrinter& printer) {
    const QPageRanges ranges = printer.pageRanges();
    const bool all = printer.printRange() != QPrinter::PageRange || ranges.isEmpty();
    std::vector<int> pages;
    for (int copy = 0; copy < (printer.supportsMultipleCopies() ? 1 : printer.copyCount()); ++copy) {
        for (int page = 0; page < document.pageCount(); ++page) {
            if (all || ranges.contains(page + 1)) pages.push_back(page);
        }
    }
    if (printer.pageOrder() == QPrinter::LastPageFirst) std::ranges::reverse(pages);
    return pages;
}

// On other paper than A4 the sheet shrinks to fit, and keeps its proportions.
QRectF sheetOn(const QPrinter& printer) {
    const QSizeF paper = printer.paperRect(QPrinter::DevicePixel).size();
    return {QPointF{}, QSizeF{sheetSize}.scaled(paper, Qt::KeepAspectRatio)};
}

// Qt does not notice when the disk fills up under a PDF.
bool isCutShort(const QString& pdfFile) {
    QFile file{pdfFile};
    return !file.open(QIODevice::ReadOnly) || !file.seek(std::max(0LL, file.size() - 16)) ||
           !file.read(16).contains("%%EOF");
}

Failure printerFailure(const QPrinter& printer) {
    const QString file = printer.outputFileName();
    return Failure{file.isEmpty() ? "打印失败，请检查打印机 " + printer.printerName()
                                  : "打印失败，无法写入文件 " + file};
}

}  // namespace

std::unique_ptr<QPrinter> defaultPrinter() {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setPageSize(QPageSize{QPageSize::A4});
    printer->setPageOrientation(QPageLayout::Portrait);
    return printer;
}

bool printDocument(QWidget* parent, const Document& document, QPrinter& printer) {
    const std::vector<int> pages = chosenPages(document, printer);
    if (pages.empty()) throw Refusal{"所选页码超出范围！"};
    printer.setDocName(document.title());
    printer.setFullPage(true);
    QPainter painter;
    if (!painter.begin(&printer)) throw printerFailure(printer);

    ProgressWindow window{parent, document.title(), static_cast<int>(pages.size())};
    std::optional<Failure> failure;
    int printed = 0;
    const auto printPage = [&] {
        if (printed > 0 && !printer.newPage()) throw printerFailure(printer);
        Paper paper{painter, sheetOn(printer)};
        document.paint(paper, pages[printed]);
        window.bar->setValue(++printed);
        return printed < std::ssize(pages);
    };
    Slices printing;
    printing.start({.step = printPage,
                    .done = [&] { window.accept(); },
                    .failed =
                        [&](const Failure& caught) {
                            failure = caught;
                            window.reject();
                        }});
    const bool finished = window.exec() == QDialog::Accepted;
    printing.cancel();

    if (!finished) printer.abort();
    const bool delivered = painter.end() && printer.printerState() != QPrinter::Error;
    const QString file = printer.outputFileName();
    if (finished && (!delivered || (!file.isEmpty() && isCutShort(file)))) failure = printerFailure(printer);
    // Half a bill must not pass for a whole one.
    if ((!finished || failure) && QFileInfo{file}.isFile()) QFile::remove(file);
    if (failure) throw Failure{*failure};
    return finished;
}

}  // namespace phone::ui
