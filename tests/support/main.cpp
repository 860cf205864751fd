#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include "ui/look.h"

// Fontconfig keeps its caches until the process ends.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n";
}

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // What Qt and its dialogs keep of a user, such as the folders a file dialog visited, stays with the test run.
    const QTemporaryDir user;
    if (!user.isValid()) return EXIT_FAILURE;
    for (const char* place : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"})
        qputenv(place, user.filePath(place).toUtf8());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "default.warning=false");
    // No bill of a test may reach a real printer.
    qputenv("CUPS_SERVER", "/nonexistent");
    QApplication application{argc, argv};
    phone::ui::applyLook(application);
    return RUN_ALL_TESTS();
}
