// The first window: it stays for three seconds, or until it is clicked.
#pragma once

#include <QTimer>
#include <QWidget>

#include <functional>

namespace phone {

class SplashWindow : public QWidget {
public:
    // `proceed` is called once, with the splash still on the screen.
    explicit SplashWindow(std::function<void()> proceed);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void finish();

    std::function<void()> proceed_;
    QTimer timer_;
};

}  // namespace phone
