#include "ui/controls.h"

#include <QStyleOptionFrame>

#include "platform/clock.h"
#include "platform/text.h"
#include "ui/icons.h"

namespace phone::ui {
namespace {

QLabel* labelIn(const char* role, const QString& text, const QString& name) {
    QLabel* result = label(text, name);
    result->setProperty("role", role);
    return result;
}

void choose(QComboBox* list, const QString& text) {
    int index = list->findText(text);
    if (index < 0 && !text.isEmpty()) index = list->findText(text + ' ', Qt::MatchStartsWith | Qt::MatchCaseSensitive);
    list->setCurrentIndex(index);
    if (index < 0 && list->isEditable()) list->setEditText(text);
    if (index >= 0 && list->isEditable()) list->setEditText(list->itemText(index));
}

// Tab leaves a date or time box for the next control, as it leaves every other box, instead of walking through the
// parts of the date; the arrow keys move between those.
template <class Edit>
class Picker : public Edit {
public:
    using Edit::Edit;

protected:
    bool focusNextPrevChild(bool next) override { return QWidget::focusNextPrevChild(next); }
};

}  // namespace

QString member(const QString& name, int index) {
    return name + '_' + QString::number(index);
}

QPushButton* button(const Button& description, std::function<void()> clicked) {
    auto* result = named(description.name, new QPushButton{description.caption}, description.tip);
    if (!description.icon.isEmpty())
        result->setIcon(icon(description.icon, description.primary ? Qt::white : accentColor));
    // Wider than the picture, which keeps it off the caption.
    result->setIconSize({20, 16});
    result->setProperty("primary", description.primary);
    result->setAutoDefault(false);
    result->setDefault(description.primary);
    QObject::connect(result, &QPushButton::clicked, result, std::move(clicked));
    return result;
}

QLabel* label(const QString& text, const QString& name) {
    auto* result = named(name, new QLabel{text});
    result->setTextFormat(Qt::PlainText);
    return result;
}

QLabel* heading(const QString& text, const QString& name) {
    return labelIn("heading", text, name);
}

QLabel* note(const QString& text, const QString& name) {
    QLabel* result = labelIn("note", text, name);
    result->setWordWrap(true);
    return result;
}

QLabel* picture(const QString& iconName, QSize size, const QString& name) {
    QLabel* result = label({}, name);
    result->setPixmap(icon(iconName).pixmap(size, result->devicePixelRatioF()));
    return result;
}

QLineEdit* textBox(const QString& name, int maxLength, const QString& tip) {
    auto* box = named(name, new QLineEdit, tip);
    if (maxLength > 0) box->setMaxLength(maxLength);
    box->setProperty("typingLimit", box->maxLength());
    return box;
}

QLineEdit* passwordBox(const QString& name, int maxLength, const QString& tip) {
    QLineEdit* box = textBox(name, maxLength, tip);
    box->setEchoMode(QLineEdit::Password);
    box->setAttribute(Qt::WA_InputMethodEnabled, false);
    return box;
}

QLineEdit* amountBox(const QString& name, const QString& tip) {
    QLineEdit* box = textBox(name, 0, tip);
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return box;
}

QLineEdit* valueBox(const QString& name, Qt::Alignment alignment, const QString& tip) {
    QLineEdit* box = textBox(name, 0, tip);
    box->setReadOnly(true);
    box->setAlignment(alignment | Qt::AlignVCenter);
    box->setFocusPolicy(Qt::ClickFocus);
    // A box that shows a total must never lose its leading digits to a narrow window: it is as wide as its text.
    QObject::connect(box, &QLineEdit::textChanged, box, [box](const QString& text) {
        constexpr int innerMargins = 2 * 2 + 2;  // as a line edit keeps them, and a pixel spare
        const QMargins typed = box->textMargins();
        QStyleOptionFrame frame;
        frame.initFrom(box);
        frame.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, box);
        const QSize content{box->fontMetrics().horizontalAdvance(text) + innerMargins + typed.left() + typed.right(),
                            box->fontMetrics().height()};
        box->setMinimumWidth(box->style()->sizeFromContents(QStyle::CT_LineEdit, &frame, content, box).width());
    });
    return box;
}

QComboBox* pickList(const QString& name, const QStringList& items, const QString& tip) {
    auto* list = named(name, new QComboBox, tip);
    list->setMaxVisibleItems(16);
    list->addItems(items);
    return list;
}

QComboBox* comboBox(const QString& name, const QStringList& items, const QString& tip) {
    QComboBox* list = pickList(name, items, tip);
    list->setEditable(true);
    list->setInsertPolicy(QComboBox::NoInsert);
    // Completion would turn extension 80 into 8001 behind the operator's back.
    list->setCompleter(nullptr);
    return list;
}

QDateEdit* datePicker(const QString& name, QDate date, const QString& tip) {
    auto* picker = named(name, new Picker<QDateEdit>{date}, tip);
    picker->setDisplayFormat("yyyy-MM-dd");
    picker->setCalendarPopup(true);
    return picker;
}

QTimeEdit* timePicker(const QString& name, QTime time, const QString& tip) {
    auto* picker = named(name, new Picker<QTimeEdit>{time}, tip);
    picker->setDisplayFormat("HH:mm:ss");
    return picker;
}

QCheckBox* checkBox(const QString& name, const QString& caption, const QString& tip) {
    return named(name, new QCheckBox{caption}, tip);
}

QRadioButton* option(const QString& name, const QString& caption, const QString& tip) {
    return named(name, new QRadioButton{caption}, tip);
}

QProgressBar* progressBar(const QString& name) {
    auto* bar = named(name, new QProgressBar);
    bar->setTextVisible(false);
    bar->setValue(0);
    return bar;
}

QString textOf(const QWidget* control) {
    if (const auto* list = qobject_cast<const QComboBox*>(control)) return trim(list->currentText());
    return trim(control->property("text").toString());
}

void showText(QWidget* control, const QString& text) {
    if (auto* list = qobject_cast<QComboBox*>(control)) return choose(list, text);
    if (auto* picker = qobject_cast<QDateEdit*>(control)) return picker->setDate(toDate(text));
    if (auto* picker = qobject_cast<QTimeEdit*>(control)) {
        const QTime time = toTime(text);
        return picker->setTime(time.isValid() ? time : QTime{0, 0});
    }
    // The limit is for typing. A stored text that was cut short here would be stored so with the next update.
    if (const QVariant limit = control->property("typingLimit"); limit.isValid())
        control->setProperty("maxLength", std::max(limit.toInt(), static_cast<int>(text.size())));
    control->setProperty("text", text);
}

}  // namespace phone::ui
