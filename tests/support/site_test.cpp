#include "support/site_test.h"

namespace phone::test {

QStringList rowsOf(Database& db, const QString& sql) {
    QStringList lines;
    for (const Record& row : db.query(sql)) {
        QStringList cells;
        for (const Value& value : row.values()) cells << (value.isNull() ? "~" : value.text());
        lines << cells.join('|');
    }
    return lines;
}

QByteArray readFile(const QString& path) {
    QFile file{path};
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray{};
}

SiteTest::SiteTest() {
    QObject::connect(&site, &Site::notice, [this](const QString& text) { notices << text; });
}

void SiteTest::setParams(const QString& assignments) {
    db.run("update xtcsb set " + assignments);
    site.loadSystemParams();
}

void SiteTest::failWrites(const QString& table) {
    for (const char* verb : {"insert", "update", "delete"}) {
        db.run(QString{"create temp trigger fail_%1_%2 before %1 on %2 begin select raise(abort, 'disk is full'); end"}
                   .arg(verb, table));
    }
}

void SiteTest::healWrites() {
    for (const QString& name : db.texts("select name from sqlite_temp_master where type = 'trigger'"))
        db.run("drop trigger " + name);
}

}  // namespace phone::test
