#include <gtest/gtest.h>

#include <QApplication>

#include "ui/look.h"

// Fontconfig keeps its caches until the process ends.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n";
}

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "default.warning=false");
    // No bill of a test may reach a real printer.
    qputenv("CUPS_SERVER", "/nonexistent");
    QApplication application{argc, argv};
    phone::ui::applyLook(application);
    return RUN_ALL_TESTS();
}
