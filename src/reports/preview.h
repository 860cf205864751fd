// The print preview that every report ends in.
#pragma once

#include "core/site.h"
#include "ui/print/report.h"

class QWidget;

namespace phone::reports {

// Shows the layout over what the command's working table holds now, and returns when the operator closes it. A failure
// is told in a box.
void showPreview(QWidget* parent, Site& site, const ui::report::Layout& layout, const RowQuery& command,
                 const ui::Report::Captions& captions = {});

}  // namespace phone::reports
