#include "support/windows.h"

#include <QApplication>
#include <QLayout>
#include <QStackedWidget>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include "ui/controls.h"
#include "ui/look.h"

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

// Lays the widget out in that area, and then everything in it, the pages of a tab widget that are not on show
// included: a caption that is cut on any page must be found, not only on the one that opens first.
void layOut(QWidget& widget, QRect area) {
    if (QLayout* layout = widget.layout()) {
        layout->invalidate();
        layout->setGeometry(area);
    }
    const bool pages = qobject_cast<QStackedWidget*>(&widget);
    for (QWidget* child : widget.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isWindow() && (pages || !child->isHidden())) layOut(*child, pages ? widget.rect() : child->rect());
    }
}

// Shown, or on a page of a tab widget that would show it.
bool shownOnItsPage(const QWidget& control, const QWidget& window) {
    for (const QWidget* part = &control; part != &window; part = part->parentWidget()) {
        if (!part || part->isWindow()) return false;
        if (part->isHidden() && !qobject_cast<QStackedWidget*>(part->parentWidget())) return false;
    }
    return true;
}

// The width that the caption and the picture of a push button need inside its border and padding.
void expectCaptionsFit(const QWidget& window) {
    for (auto* button : window.findChildren<QPushButton*>()) {
        if (!shownOnItsPage(*button, window) || button->text().isEmpty()) continue;
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        option.icon = button->icon();
        option.iconSize = button->iconSize();
        const QRect inside = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        const int picture = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
        // Blanks after a caption are not drawn, so they may stand outside.
        const int needed = button->fontMetrics().horizontalAdvance(button->text().trimmed()) + picture;
        EXPECT_LE(needed, inside.width()) << window.objectName().toStdString() << ": the caption of "
                                          << button->objectName().toStdString() << " is cut";
    }
}

// Every window, with its title bar and borders, fits the least screen the program starts on, and at its least size
// no caption of a button is cut.
void expectFitsTheLeastScreen(QWidget& window) {
    const QSize least = window.minimumSizeHint().expandedTo(window.minimumSize());
    const QSize screen{800, 600};
    EXPECT_LE(least.width() + ui::windowFrame.width(), screen.width()) << window.objectName().toStdString();
    EXPECT_LE(least.height() + ui::windowFrame.height(), screen.height()) << window.objectName().toStdString();

    layOut(window, {{}, least});
    expectCaptionsFit(window);
    layOut(window, window.rect());
}

}  // namespace

bool waitUntil(const std::function<bool()>& condition) {
    return QTest::qWaitFor(condition, 60'000);
}

void present(QWidget& window) {
    window.show();
    expectFitsTheLeastScreen(window);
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
