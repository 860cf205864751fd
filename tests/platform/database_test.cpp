#include "platform/row_set.h"
#include "support/site_test.h"

namespace phone::test {

class DatabaseTest : public testing::Test {
protected:
    DatabaseTest() { db.runScript("create table t (id integer primary key, a); create index t_id on t (id)"); }

    QTemporaryDir folder;
    const QString path = folder.filePath("a.mdb");
    Database db{path, "it's secret", Database::Access::Create};
};

TEST_F(DatabaseTest, OpensOnlyWithItsPassword) {
    db.insert("t", {{"a", "O'Brien; --"}});
    EXPECT_FALSE(readFile(path).contains("Brien"));
    EXPECT_THROW(Database(path, ""), Failure);
    EXPECT_THROW(Database(path, "other"), Failure);
    EXPECT_THROW(Database(folder.filePath("missing.mdb"), ""), Failure);
    EXPECT_EQ(Database(path, "it's secret").value("select a from t").text(), "O'Brien; --");
}

TEST_F(DatabaseTest, AnInnerTransactionIsStoredOnlyWithTheOuter) {
    QStringList announced;
    const auto add = [&](const QString& text, bool commit) {
        Transaction inner{db};
        db.insert("t", {{"a", text}});
        db.afterCommit([&, text] { announced << text; });
        if (commit) inner.commit();
    };
    {
        Transaction outer{db};
        add("lost with the outer", true);
    }
    Transaction outer{db};
    add("kept", true);
    add("lost alone", false);
    EXPECT_THAT(announced, IsEmpty());
    outer.commit();
    EXPECT_THAT(announced, ElementsAre("kept"));
    EXPECT_THAT(db.texts("select a from t"), ElementsAre("kept"));
}

TEST_F(DatabaseTest, AFullDiskLeavesTheConnectionUsable) {
    db.runScript("pragma max_page_count = 4");
    const auto fill = [&] {
        Transaction change{db};
        db.insert("t", {{"a", 1}});
        db.insert("t", {{"a", QString(100'000, 'x')}});
        change.commit();
    };
    EXPECT_THROW(fill(), Failure);
    db.insert("t", {{"a", 2}});
    EXPECT_THAT(db.texts("select a from t"), ElementsAre("2"));
}

TEST_F(DatabaseTest, SumsKeepTheirCents) {
    db.run(
        "with recursive n (i) as (select 1 union all select i + 1 from n where i < 100000) insert into t select i, 1234.57 from n");
    EXPECT_EQ(db.value("select money_sum(a) from t").number(), 123457000.0);
    EXPECT_EQ(db.value("select money_sum(a) from t where 0").number(), 0.0);
}

TEST_F(DatabaseTest, AStatementCanRunInsideItsOwnLoop) {
    db.run("insert into t (a) values (1), (2)");
    int pairs = 0;
    for ([[maybe_unused]] const Record& row : db.query("select a from t"))
        pairs += static_cast<int>(db.all("select a from t").size());
    EXPECT_EQ(pairs, 4);
}

TEST_F(DatabaseTest, RowsDoNotShiftWhileCallsArrive) {
    db.run(
        "with recursive n (i) as (select 1 union all select i + 1 from n where i < 10000) insert into t select 3 * i, i from n");
    const RowSet listed{db, {.from = "t", .where = "a > ?", .values = {0}, .order = "id desc"}};
    const RowSet paged{db, {.from = "t", .key = "id", .newestFirstIndex = "t_id"}};
    db.insert("t", {{"a", 99999}});
    for (const RowSet* rows : {&listed, &paged}) {
        EXPECT_EQ(rows->size(), 10000);
        for (const int position : {0, 9999, 4000, 1})
            EXPECT_EQ(rows->at(position).value()["a"].integer(), 10000 - position);
        EXPECT_FALSE(rows->at(10000));
    }
}

}  // namespace phone::test
