#include "mainwin/splash_window.h"

#include <QScreen>

#include <utility>

#include "ui/controls.h"
#include "ui/layouts.h"

namespace phone {

using namespace ui;

SplashWindow::SplashWindow(std::function<void()> proceed)
    : QWidget{nullptr, Qt::SplashScreen}, proceed_{std::move(proceed)} {
    setObjectName("frontPage");
    setWindowTitle("电话计费系统");
    setAttribute(Qt::WA_StyledBackground);

    setLayout(
        column({stretch,
                row({stretch, picture("phone-app", {96, 96}),
                     column({stretch, heading("电话计费系统"), label("酒店与企业的话务计费管理"), stretch}), stretch}),
                stretch, label({}, "Labpage"), progressBar("PBarpage")}));
    layout()->setContentsMargins(32, 48, 32, 28);
    setFixedSize(480, 280);
    move(screen()->geometry().center() - rect().center());

    connect(&timer_, &QTimer::timeout, this, &SplashWindow::finish);
    timer_.start(3000);
}

void SplashWindow::mousePressEvent(QMouseEvent*) {
    finish();
}

void SplashWindow::finish() {
    timer_.stop();
    if (proceed_) std::exchange(proceed_, {})();
}

}  // namespace phone
