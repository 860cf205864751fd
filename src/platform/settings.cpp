#include "platform/settings.h"

#include <QFile>

#include "platform/files.h"

// QSettings is no use here: it reads "4800,n,8,1" as a list, eats the backslashes of a device or a password, and drops
// the comments of a file that it rewrites.
namespace phone {
namespace {

QStringList readLines(const QString& path) {
    QFile file{path};
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    QString text = QString::fromUtf8(file.readAll());
    if (text.startsWith(QChar::ByteOrderMark)) text.remove(0, 1);
    QStringList lines = text.split('\n');
    if (lines.last().isEmpty()) lines.removeLast();
    return lines;
}

struct Place {
    qsizetype line = -1;        // of the key
    qsizetype sectionEnd = -1;  // behind the last filled line of its section
};

Place find(const QStringList& lines, const QString& key) {
    const auto same = [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; };
    Place place;
    bool inSection = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.startsWith('[')) inSection = same(line, '[' + key.section('/', 0, 0) + ']');
        if (!inSection || line.isEmpty()) continue;
        place.sectionEnd = i + 1;
        if (line.contains('=') && same(line.section('=', 0, 0).trimmed(), key.section('/', 1))) place.line = i;
    }
    return place;
}

}  // namespace

QString Settings::text(const QString& key, const QString& fallback) const {
    const QStringList lines = readLines(path_);
    const Place place = find(lines, key);
    if (place.line < 0) return fallback;
    QString value = lines[place.line].section('=', 1).trimmed();
    if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"')) value = value.mid(1, value.size() - 2);
    return value.isEmpty() ? fallback : value;
}

void Settings::store(const QMap<QString, QString>& values) {
    QStringList lines = readLines(path_);
    for (const auto [key, value] : values.asKeyValueRange()) {
        const QString line = key.section('/', 1) + '=' + value;
        const Place place = find(lines, key);
        if (place.line >= 0) {
            lines[place.line] = line;
        } else if (place.sectionEnd >= 0) {
            lines.insert(place.sectionEnd, line);
        } else {
            lines << '[' + key.section('/', 0, 0) + ']' << line;
        }
    }
    writeFile(path_, (lines.join('\n') + '\n').toUtf8());
}

QString Settings::portDevice(int commPort) const {
#ifdef Q_OS_WIN
    const QString own = QString{"COM%1"}.arg(commPort);
#else
    const QString own = QString{"/dev/ttyS%1"}.arg(commPort - 1);
#endif
    return text(QString{"Ports/COM%1"}.arg(commPort), own);
}

}  // namespace phone
