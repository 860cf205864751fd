// An operator for the real dbmend, which Qt loads into it like an input driver. It presses the button once, answers
// the boxes as QT_QPA_GENERIC_PLUGINS says ("operator:ok" or "operator:cancel"), and notes what it saw in seen.txt.
#include <QApplication>
#include <QFile>
#include <QGenericPlugin>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

class Operator : public QObject {
public:
    explicit Operator(bool agrees) : agrees_{agrees} { QCoreApplication::instance()->installEventFilter(this); }

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() != QEvent::Show) return false;
        if (auto* box = qobject_cast<QMessageBox*>(object)) {
            note(box->windowTitle() + ": " + box->text());
            QTimer::singleShot(0, box->button(agrees_ ? QMessageBox::Ok : QMessageBox::Cancel), &QPushButton::click);
        } else if (object->objectName() == "frmRepair") {
            QTimer::singleShot(0, object, [window = static_cast<QWidget*>(object)] {
                window->findChild<QPushButton*>("Command1")->click();
                if (!window->isVisible()) return;
                note("still open");
                window->close();
            });
        }
        return false;
    }

private:
    static void note(const QString& line) {
        QFile file{qEnvironmentVariable("PHONE_HOME") + "/seen.txt"};
        if (file.open(QIODevice::Append)) file.write(line.toUtf8() + '\n');
    }

    const bool agrees_;
};

class OperatorPlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "operator_plugin.json")

public:
    QObject* create(const QString&, const QString& answer) override { return new Operator{answer == "ok"}; }
};

#include "operator_plugin.moc"
