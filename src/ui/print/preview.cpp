#include "ui/print/preview.h"

#include <QKeyEvent>
#include <QPrintDialog>
#include <QScrollBar>
#include <QToolButton>

#include "ui/controls.h"
#include "ui/icons.h"
#include "ui/layouts.h"
#include "ui/print/printing.h"

namespace phone::ui {

// One page, lying on the desk.
class SheetView : public QWidget {
public:
    explicit SheetView(const Document& document) : document_{document} {}

    void showPage(int page) {
        page_ = page;
        update();
    }

    void setZoom(int percent) {
        constexpr int twipsPerPixel = 15;
        setFixedSize((sheetSize * percent / (100 * twipsPerPixel)).grownBy(border));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter{this};
        const QRect sheet = rect().marginsRemoved(border);
        painter.fillRect(sheet.translated(2, 2), QColor{0, 0, 0, 40});
        painter.fillRect(sheet, Qt::white);
        try {
            Paper paper{painter, sheet};
            document_.paint(paper, page_);
        } catch (const Failure& failure) {
            painter.fillRect(sheet, Qt::white);
            painter.drawText(sheet.marginsRemoved(border), Qt::TextWordWrap, failure.text());
        }
    }

private:
    static constexpr QMargins border{margin, margin, margin, margin};

    const Document& document_;
    int page_ = 0;
};

PreviewWindow::PreviewWindow(QWidget* parent, const Report& report)
    : Dialog{parent, report.layout().name, report.title()},
      report_{report},
      sheet_{new SheetView{report}},
      desk_{named("previewDesk", new QScrollArea)},
      page_{named("spnPage", new QSpinBox, "页码")} {
    desk_->setWidget(sheet_);
    desk_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    page_->setRange(1, report.pageCount());
    page_->setButtonSymbols(QSpinBox::NoButtons);
    page_->setAlignment(Qt::AlignCenter);
    connect(page_, &QSpinBox::valueChanged, this, [this](int number) {
        sheet_->showPage(number - 1);
        desk_->verticalScrollBar()->setValue(0);
    });
    const auto turn = [this](const QString& name, const QString& picture, const QString& tip, int pages) {
        auto* arrow = named(name, new QToolButton, tip);
        arrow->setIcon(icon(picture));
        connect(arrow, &QToolButton::clicked, this, [this, pages] { page_->setValue(page_->value() + pages); });
        return arrow;
    };

    QComboBox* zoom = pickList("cboZoom", {}, "缩放");
    for (const int percent : {50, 75, 100, 115, 150, 200}) zoom->addItem(QString{"%1%"}.arg(percent), percent);
    connect(zoom, &QComboBox::currentIndexChanged, this,
            [this, zoom] { sheet_->setZoom(zoom->currentData().toInt()); });
    zoom->setCurrentText("115%");

    setContent(column({grow(desk_), row({turn("cmdFirstPage", "first", "第一页", -report.pageCount()),
                                         turn("cmdPreviousPage", "previous", "上一页", -1), page_,
                                         label(QString{"/ %1"}.arg(report.pageCount()), "lblPageCount"),
                                         turn("cmdNextPage", "next", "下一页", 1),
                                         turn("cmdLastPage", "last", "最后一页", report.pageCount()), zoom, stretch,
                                         button({"cmdPrint", "打印", {}, "print"}, [this] { print(); }),
                                         button({"cmdClose", "关闭", {}, "close"}, [this] { reject(); })})}),
               {1000, 720});
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    if (report.layout().maximised) setWindowState(Qt::WindowMaximized);
}

void PreviewWindow::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Print)) return print();
    if (event->key() == Qt::Key_Home) return page_->setValue(1);
    if (event->key() == Qt::Key_End) return page_->setValue(page_->maximum());
    Dialog::keyPressEvent(event);
}

void PreviewWindow::print() {
    const auto printer = defaultPrinter();
    printer->setDocName(report_.title().replace('/', '-'));
    QPrintDialog dialog{printer.get(), this};
    dialog.setMinMax(1, report_.pageCount());
    if (dialog.exec() == QDialog::Accepted) attempt(this, [&] { printDocument(this, report_, *printer); });
}

}  // namespace phone::ui
