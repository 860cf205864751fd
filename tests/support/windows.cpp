#include "support/windows.h"

#include <QApplication>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include "ui/controls.h"

namespace phone::test {
namespace {

QWidget& usable(QWidget& window, const QString& name) {
    QWidget& control = find(window, name);
    EXPECT_TRUE(control.isVisible() && control.isEnabled()) << name << " is hidden or disabled";
    return control;
}

void typeOver(QWidget& box, const QString& text) {
    QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&box, Qt::Key_Delete);
    for (const QChar c : text) QTest::sendKeyEvent(QTest::Click, &box, Qt::Key_unknown, QString{c}, Qt::NoModifier);
}

}  // namespace

bool waitUntil(const std::function<bool()>& condition) {
    return QTest::qWaitFor(condition, 60'000);
}

void present(QWidget& window) {
    window.show();
    // Every window must fit a screen of 1024 by 768 with its title bar and a task bar.
    EXPECT_LE(window.minimumSizeHint().width(), 1016) << window.objectName();
    EXPECT_LE(window.minimumSizeHint().height(), 690) << window.objectName();
    window.activateWindow();
    EXPECT_TRUE(waitUntil([&] { return QApplication::activeWindow() == &window; }));
}

void click(QWidget& window, const QString& name) {
    QWidget& control = usable(window, name);
    // The middle of a stretched check box is beside its caption.
    QTest::mouseClick(&control, Qt::LeftButton, {}, QPoint{8, control.height() / 2});
}

void enter(QWidget& window, const QString& name, const QString& text) {
    QWidget& control = usable(window, name);
    if (auto* list = qobject_cast<QComboBox*>(&control)) {
        const int index = list->findText(text);
        if (index < 0 && list->isEditable()) return typeOver(*list->lineEdit(), text);
        ASSERT_GE(index, 0) << name << " offers no " << text;
        list->setCurrentIndex(index);
        emit list->activated(index);
    } else if (qobject_cast<QDateTimeEdit*>(&control)) {
        ui::showText(&control, text);
    } else {
        typeOver(control, text);
    }
}

void enter(QWidget& window, std::initializer_list<std::pair<QString, QString>> namesAndTexts) {
    for (const auto& [name, text] : namesAndTexts) enter(window, name, text);
}

void chooseTab(QWidget& window, int index) {
    QTabBar* bar = window.findChild<QTabWidget*>()->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
}

void chooseRow(QWidget& window, const QString& grid, int row) {
    auto& view = find<QTableView>(window, grid);
    const QModelIndex cell = view.model()->index(row, 0);
    ASSERT_TRUE(cell.isValid()) << grid << " has no row " << row;
    view.scrollTo(cell);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(cell).center());
}

QString textOf(const QWidget& window, const QString& name) {
    return ui::textOf(&find(window, name));
}

QStringList gridRows(const QWidget& window, const QString& grid) {
    const QAbstractItemModel& model = *find<QTableView>(window, grid).model();
    QStringList lines;
    for (int row = 0; row < model.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model.columnCount(); ++column)
            cells << model.index(row, column).data().toString();
        lines << cells.join('|');
    }
    return lines;
}

WhenShown::WhenShown(QString name, std::function<void(QWidget&)> work)
    : name_{std::move(name)}, work_{std::move(work)} {
    qApp->installEventFilter(this);
}

WhenShown::~WhenShown() {
    if (work_) ADD_FAILURE() << name_ << " never opened";
}

bool WhenShown::eventFilter(QObject* object, QEvent* event) {
    if (work_ && event->type() == QEvent::Show && object->objectName() == name_) {
        auto* window = static_cast<QWidget*>(object);
        QTimer::singleShot(0, window, [window, work = std::exchange(work_, {})] {
            present(*window);
            EXPECT_NO_THROW(work(*window));
            window->close();
        });
    }
    return false;
}

Boxes::Boxes() {
    qApp->installEventFilter(this);
}

bool Boxes::eventFilter(QObject* object, QEvent* event) {
    auto* box = event->type() == QEvent::Show ? qobject_cast<QMessageBox*>(object) : nullptr;
    if (!box) return false;
    seen_ << box->windowTitle() + ": " + box->text();
    lastIcon = box->icon();
    QAbstractButton* button = box->button(answer) ? box->button(answer) : box->buttons().first();
    QTimer::singleShot(0, button, &QAbstractButton::click);
    return false;
}

}  // namespace phone::test
