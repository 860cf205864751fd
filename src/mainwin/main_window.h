// The window that a site sees all day: the buttons, the live call log and the status bar. Behind it, and behind every
// window that it opens, run the capture, the EIP matcher and the settlement schedule.
#pragma once

#include <QMainWindow>
#include <QToolButton>

#include "mainwin/capture/capture.h"
#include "mainwin/capture/eip_matcher.h"
#include "mainwin/settlement/schedule.h"

namespace phone {

class CallLogView;
class StatusBar;

class MainWindow : public QMainWindow {
public:
    explicit MainWindow(Site& site);
    // Rates whatever has been received.
    ~MainWindow() override;

    // Opens the ports, and tells the operator of those that fail.
    void startCapture();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    enum class Access { Everyone, LoggedOut, Operator, HighLevel, HotelOperator };

    struct Command {
        QString name;
        QString caption;
        QString tip;
        QString icon;
        Access access;
        std::function<void()> run;
    };

    QWidget* makeToolBar();
    QToolButton* makeButton(const Command& command);
    void startTimers();
    bool isAllowed(Access access) const;
    void enableButtons();
    void openLogin();
    void lockWindow();

    Site& site_;
    Activity activity_;
    Capture capture_{site_, activity_};
    EipMatcher eipMatcher_{site_, activity_};
    SettlementSchedule schedule_{site_, activity_};
    StatusBar* statusBar_;
    CallLogView* callLog_;
    std::vector<std::pair<QToolButton*, Access>> buttons_;
};

}  // namespace phone
