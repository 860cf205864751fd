// Every window, worked without a mouse.
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include "mainwin/main_window.h"
#include "support/site_test.h"
#include "support/windows.h"

namespace phone::test {
namespace {

// Options are reached by the arrow keys from one of their group.
bool takesInput(const QWidget* control) {
    if (!control->isVisible() || !control->isEnabled() || control->objectName().isEmpty() ||
        control->objectName().startsWith("qt_"))
        return false;
    if (const auto* box = qobject_cast<const QLineEdit*>(control)) return !box->isReadOnly();
    if (const auto* button = qobject_cast<const QAbstractButton*>(control)) return !button->autoExclusive();
    return qobject_cast<const QComboBox*>(control) || qobject_cast<const QAbstractSpinBox*>(control) ||
           qobject_cast<const QTableView*>(control);
}

QWidgetList tabStops(QWidget& window) {
    QWidgetList stops;
    for (int presses = 0; presses < 150; ++presses) {
        QTest::keyClick(window.focusWidget(), Qt::Key_Tab);
        stops << window.focusWidget();
    }
    return stops;
}

// Tab leaves a date or time box at once, whichever of its parts has the cursor.
void expectTabLeavesPickers(QWidget& window) {
    for (auto* picker : window.findChildren<QDateTimeEdit*>()) {
        if (!picker->isVisible() || !picker->isEnabled()) continue;
        picker->setFocus();
        picker->setCurrentSectionIndex(0);
        QTest::keyClick(picker, Qt::Key_Tab);
        EXPECT_NE(QApplication::focusWidget(), picker) << window.objectName() << '.' << picker->objectName();
        picker->setFocus();
        picker->setCurrentSectionIndex(picker->sectionCount() - 1);
        QTest::keyClick(picker, Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_NE(QApplication::focusWidget(), picker) << window.objectName() << '.' << picker->objectName();
    }
}

void expectAllWithinReach(QWidget& window) {
    auto* tabs = window.findChild<QTabWidget*>();
    for (int page = 0; page < (tabs ? tabs->count() : 1); ++page) {
        expectTabLeavesPickers(window);
        const QWidgetList stops = tabStops(window);
        for (QWidget* control : window.findChildren<QWidget*>()) {
            EXPECT_TRUE(!takesInput(control) || stops.contains(control))
                << window.objectName() << '.' << control->objectName();
        }
        if (!tabs) break;
        EXPECT_EQ(tabs->currentIndex(), page);
        EXPECT_TRUE(stops.contains(tabs->tabBar()));
        // Ctrl+Tab turns the page from every control of it, also from the combo and date boxes that want the key.
        for (QWidget* control : stops) {
            if (!takesInput(control) || !tabs->currentWidget()->isAncestorOf(control)) continue;
            control->setFocus();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
            EXPECT_NE(tabs->currentIndex(), page) << window.objectName() << '.' << control->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
            EXPECT_EQ(tabs->currentIndex(), page) << window.objectName() << '.' << control->objectName();
        }
        QTest::keyClick(tabs->tabBar(), Qt::Key_Right);
    }
}

struct Way {
    QString button;
    QString window;
    std::vector<Way> further;
};

void follow(QWidget& from, const std::vector<Way>& ways) {
    for (const Way& way : ways) {
        bool left = false;
        const WhenShown opened{way.window, [&](QWidget& window) {
                                   expectAllWithinReach(window);
                                   follow(window, way.further);
                                   QTest::keyClick(window.focusWidget(), Qt::Key_Escape);
                                   EXPECT_FALSE(window.isVisible()) << way.window;
                                   left = true;
                               }};
        QTest::keyClick(&find(from, way.button), Qt::Key_Space);
        ASSERT_TRUE(waitUntil([&] { return left; }));
        present(from);
    }
}

TEST_F(SiteTest, TabReachesEveryControlAndEscLeavesEveryWindow) {
    setParams("sybb = 1, doublePort = -1");
    const Boxes boxes;
    MainWindow window{site};
    present(window);
    follow(window, {{"cmdLogin", "frmLogin", {{"SSCommand1", "frmChangePwd"}}}});

    site.login = {"0000", highLevel};
    site.loadSystemParams();
    find(window, "cmdRefresh").setFocus();
    expectAllWithinReach(window);
    follow(window, {{"FlatBthotelmain",
                     "Frmhotelmain",
                     {{"FlatBttn1", "frmhotel"},
                      {"FlatBttn2", "frmhotelzw"},
                      {"FlatBhoteldhaj", "Frmhotelyj"},
                      {"FlatByjbj", "DRhotelfjbj"}}},
                    {"cmdReports",
                     "frmreport",
                     {{"FlatBttn7", "frmzh"},
                      {"FlatBttn4", "frmfjybb"},
                      {"FlatBttn5", "frmbmybb"},
                      {"FlatBttn6", "frmbmfjybb"},
                      {"FlatBttn3", "frmfjhfb"},
                      {"FlatBttn8", "frmxtrbb"},
                      {"FlatBttn9", "Frmchart"}}},
                    {"cmdflb", "frmFlb", {{"cmdctBatChang_0", "frmFlbChg"}}},
                    {"cmdSystem", "frmSystem"},
                    {"cmdTools", "frmTools"},
                    {"cmdUnload", "frmLogout"}});
}

}  // namespace
}  // namespace phone::test
