// Reading printouts back.
#pragma once

#include <QStringList>

#include "ui/print/paper.h"

namespace phone::test {

// The text of each page, line by line, with runs of blanks made one.
QStringList pdfPages(const QString& path);
QStringList printedPages(const ui::Document& document);

}  // namespace phone::test
