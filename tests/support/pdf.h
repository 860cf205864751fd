// Reading printouts back.
#pragma once

#include <QStringList>

#include "ui/print/paper.h"

namespace phone::test {

// The text of each page, line by line, with runs of blanks made one.
QStringList pdfPages(const QString& path);
QStringList printedPages(const ui::Document& document);
// Clicks the button, and prints what the preview of that name shows.
QStringList previewedPages(QWidget& window, const QString& button, const QString& layout);

}  // namespace phone::test
