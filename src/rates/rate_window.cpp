#include "rates/rate_window.h"

#include <QTabWidget>

#include "rates/batch_window.h"
#include "rates/import_panel.h"
#include "rates/rate_tab.h"
#include "rates/switch_panel.h"
#include "ui/layouts.h"

namespace phone::rates {

RateWindow::RateWindow(QWidget* parent, Site& site)
    : Dialog{parent, "frmFlb", "费率及折扣设置"},
      site_{site},
      domestic_{RateTab::longDistance(site, Domestic, [this] { openBatchChange(); })},
      international_{RateTab::longDistance(site, International, [this] { openBatchChange(); })},
      import_{new ImportPanel{site}} {
    RateTab* local = RateTab::local(site);
    ui::RecordEditor* companies = companyTab(site);
    const std::pair<ui::RecordEditor*, const char*> editors[]{{local, "本地费率"},
                                                              {domestic_, "国内费率"},
                                                              {international_, "国际费率"},
                                                              {discountTab(site, Domestic), "国内折扣"},
                                                              {discountTab(site, International), "国际折扣"},
                                                              {companies, "电信公司"},
                                                              {specialNumberTab(site), "特殊号码"}};
    auto* tabs = ui::named("SSTab1", new QTabWidget);
    for (const auto& [editor, caption] : editors) {
        tabs->addTab(editor, caption);
        if (editor != companies) connect(companies, &ui::RecordEditor::changed, editor, &ui::RecordEditor::reload);
    }
    tabs->addTab(ui::page(ui::column({new SwitchPanel{site}, import_, ui::stretch})), "计费开关");

    for (RateTab* tab : {local, domestic_, international_})
        connect(import_, &ImportPanel::imported, tab, &RateTab::reload);
    // A rate edited during an import would be lost at its end.
    connect(import_, &ImportPanel::runningChanged, this, [this, tabs](bool running) {
        tabs->setEnabled(!running);
        setCursor(running ? Qt::WaitCursor : Qt::ArrowCursor);
    });
    setContent(ui::column({tabs}), {1000, 680});
}

void RateWindow::reject() {
    if (!import_->isRunning()) Dialog::reject();
}

void RateWindow::openBatchChange() {
    ui::openModal<BatchWindow>(this, site_, [this] {
        domestic_->refresh();
        international_->refresh();
    });
}

}  // namespace phone::rates
