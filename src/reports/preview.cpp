#include "reports/preview.h"

#include "ui/print/preview.h"

namespace phone::reports {

void showPreview(QWidget* parent, Site& site, const ui::report::Layout& layout, const RowQuery& command,
                 const ui::Report::Captions& captions) {
    ui::attempt(parent, [&] {
        const ui::Report report{layout, site.db, command, captions, site.clock.now()};
        ui::PreviewWindow{parent, report}.exec();
    });
}

}  // namespace phone::reports
