#include "rates/rules/rate_import.h"

namespace phone::rates {
namespace {

constexpr int rowsPerStep = 1000;

// Suppliers send the file under its name in capitals too.
QString rateDatabase(const ProgramFolder& folder) {
    const QString name = "upflb.mdb";
    const QStringList found = QDir{folder.path()}.entryList({name}, QDir::Files);
    if (found.isEmpty()) throw Refusal{"找不到费率更新数据库(UPFLB.MDB)！\n请将UPFLB.MDB复制到当前目录下!"};
    return folder.file(found.contains(name) ? name : found.first());
}

QString columnList(const RateTable& table) {
    QStringList names;
    for (const RateColumn& column : table.columns) names << column.name;
    return names.join(", ");
}

// Not by way of its text, which would take a quarter of the import's time.
Value amountIn(const Value& value) {
    try {
        return value.number() ? Value{value.money()} : Value{};
    } catch (const Failure&) {
        return {};
    }
}

Value singlePrecisionIn(const Value& value) {
    if (amountIn(value).isNull()) return {};
    return shortestDecimal(static_cast<float>(*value.number()));
}

// Null for a value that the column cannot hold.
Value convertedValue(RateColumn::Kind kind, const Value& value) {
    using enum RateColumn::Kind;
    if (kind == Text || kind == Mode) return value.as<QString>();
    if (kind == Rate) return amountIn(value);
    if (kind == IpRate) return singlePrecisionIn(value);
    if (kind == Category) return value.as<qint32>();
    return value.as<qint16>();
}

}  // namespace

RateImport::RateImport(Site& site, const RateTable& table) : site_{site}, table_{table}, columns_{columnList(table)} {
    const QString path = rateDatabase(site.folder);
    try {
        source_.open(path, site.settings.databasePassword(), Database::Access::ReadOnly);
        source_.exists("select " + columns_ + ", rowid from " + table.name);
        rowCount_ = static_cast<int>(source_.value("select count(*) from " + table.name).integer());
    } catch (const Failure&) {
        throw UnreadableRates{};
    }
    site.db.runScript("drop table if exists temp.staged_rates; create temp table staged_rates (" + columns_ + ")");
}

RateImport::~RateImport() {
    try {
        site_.db.runScript("drop table temp.staged_rates");
    } catch (const Failure&) {
        // It only takes up room, until the next import or the end of the program.
    }
}

bool RateImport::step() {
    if (stageMore()) return true;
    replaceTable();
    return false;
}

bool RateImport::stageMore() {
    const QString read =
        QString{"select %1, rowid from %2 where rowid > ? order by rowid limit ?"}.arg(columns_, table_.name);
    const QString write = QString{"insert into temp.staged_rates values (%1)"}.arg(
        QStringList(std::ssize(table_.columns), "?").join(','));
    const int stagedBefore = rowsStaged_;
    Transaction step{site_.db};
    for (const Record& row : source_.query(read, lastKey_, rowsPerStep)) {
        site_.db.run(write, converted(row));
        lastKey_ = row.values().back().integer();
        ++rowsStaged_;
    }
    step.commit();
    return rowsStaged_ - stagedBefore == rowsPerStep;
}

void RateImport::replaceTable() {
    Transaction change{site_.db};
    site_.db.run("delete from " + table_.name);
    site_.db.run(
        QString{"insert into %1 (%2) select * from temp.staged_rates order by rowid"}.arg(table_.name, columns_));
    site_.log("更新费率");
    change.commit();
}

Values RateImport::converted(const Record& row) const {
    Values values;
    values.reserve(table_.columns.size());
    for (int i = 0; const auto& [name, kind] : table_.columns) {
        const Value& value = row[i++];
        values.push_back(convertedValue(kind, value));
        if (values.back().isNull() && !value.isNull()) {
            throw Failure{QString{"UPFLB.MDB第%1行（代码%2）的%3有误：“%4”\n更新无法继续，费率表没有改变！"}.arg(
                QString::number(rowsStaged_ + 1), row["dm"].text(), name, value.text())};
        }
    }
    return values;
}

}  // namespace phone::rates
