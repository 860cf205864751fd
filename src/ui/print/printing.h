// Sending a document to a printer, page by page from the event loop, so that calls go on being captured.
#pragma once

#include <QPrinter>

#include <memory>

#include "ui/print/paper.h"

namespace phone::ui {

// The default printer, set to A4. Where the machine has none, its output format is PDF and it needs a file name.
std::unique_ptr<QPrinter> defaultPrinter();

// Prints the pages that the printer is set to, behind a progress window. Returns false when the operator cancels,
// and throws a Failure when the printer or its file fails.
bool printDocument(QWidget* parent, const Document& document, QPrinter& printer);

}  // namespace phone::ui
