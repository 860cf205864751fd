// phone: call accounting for a site with its own telephone exchange.
#include <QApplication>
#include <QScreen>

#include <optional>

#include "mainwin/main_window.h"
#include "mainwin/splash_window.h"
#include "platform/termination.h"
#include "ui/look.h"
#include "ui/messages.h"

namespace {

using namespace phone;

void checkScreen() {
    const QScreen* screen = QApplication::primaryScreen();
    if (screen->size() * screen->devicePixelRatio() == QSize{640, 480}) {
        throw Refusal{"当前的屏幕分辨率为 640*480 \r本系统运行需要的分辨率为800*600以上，请调整后再运行"};
    }
}

void openSite(std::optional<Site>& site, const ProgramFolder& folder, const Clock& clock) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto restoreCursor = qScopeGuard(QApplication::restoreOverrideCursor);
    try {
        site.emplace(folder, clock);
    } catch (const Failure& failure) {
        qCritical("%s: %s", qUtf8Printable(folder.accountDatabase()), failure.what());
        throw Refusal{"数据库出现严重错误，现必需关闭！", "严重错误"};
    }
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application{argc, argv};
    QApplication::setApplicationName("phone");
    QApplication::setQuitOnLastWindowClosed(false);
    ui::applyLook(application);

    // Destroyed in reverse: the window rates what was received while the database is still open and the lock held.
    const SystemClock clock;
    std::optional<ProgramFolder> folder;
    std::optional<InstanceLock> lock;
    std::optional<Site> site;
    std::optional<MainWindow> window;

    // Unlike quit, exit asks no window for its consent and ends the loops of open dialogs too.
    const auto end = [] { QApplication::exit(EXIT_SUCCESS); };
    const bool alone = ui::attempt(nullptr, [&] {
        onTermination(&application, end);
        lock.emplace(folder.emplace(ProgramFolder::standard()));
        if (!lock->acquire()) throw Refusal{"注意：计费软件 已经运行,请不要重复运行"};
    });
    if (!alone) return EXIT_FAILURE;

    SplashWindow splash{[&] {
        const bool opened = ui::attempt(&splash, [&] {
            checkScreen();
            openSite(site, *folder, clock);
        });
        if (!opened) return QApplication::exit(EXIT_FAILURE);
        QObject::connect(&*site, &Site::exitRequested, end);
        window.emplace(*site).show();
        splash.close();
        window->startCapture();
    }};
    splash.show();
    return QApplication::exec();
}
