// A small call log with one call of each kind, and backups of it.
#pragma once

#include "platform/files.h"
#include "support/site_test.h"

namespace phone::test {

class CallsTest : public SiteTest {
protected:
    CallsTest() {
        db.run(R"(
            insert into lshdb (id, fjh, xm, bmh, bmmc, rq, qssj, dhhm, thsc, zhf, fwf, zjh, yf) values
                (1, '8001', '张三',   'D1', '客房', '2024-03-03', '23:59:59', '62001',    '00:01:00', 9,       0,    '01', '2024-03'),
                (2, '8001', '张三',   'D1', '客房', '2024-03-04', '00:00:00', '*62002#',  '00:01:00', 0.22,    0.02, '01', '2024-03'),
                (3, '8002', 'O''Neil', 'D2', '餐厅', '2024-03-06', '12:00:00', '0*1062003', '00:02:00', 3,       0.3,  '01', '2024-03'),
                (4, '8002', 'O''Neil', 'D2', '餐厅', '2024-03-05', '12:00:00', '0044204',  '01:00:00', 1234.5,  1,    '01', '2024-03'),
                (5, '80',   '李四',   'D1', '客房', '2024-03-07', '23:59:59', '17951010', '00:00:01', 2.4,     0,    '01', '2024-03'),
                (6, '8001', '张三',   'D1', '客房', '2024-03-07', '08:00:00', '62006',    '00:00:00', 5,       0,    '01', '2024-03'),
                (7, '8001', '张三',   'D1', '客房', '2024-03-08', '00:00:00', '62007',    '00:01:00', 7,       0,    '01', '2024-03'))");
    }

    // A copy of the whole log, in a folder of its own.
    QString backUp() {
        const QString path = site.folder.subfolder("别处") + "/bak_20240307.mdb";
        writeFile(path, {});
        db.run("attach ? as backup key ''", path);
        db.runScript(R"(
            create table backup.lshdb as
                select fjh, bmh, bmmc, xm, rq, qssj, zhf, thsc, fwf, fl, cast(jfcs as text) as jfcs, dhhm, dqmc, gh, jsrq, jssj
                from main.lshdb;
            detach backup)");
        return path;
    }

    // Local calls of one cent on 5 March, three to a second and the latest first: more than one step of a query takes.
    void addManyCalls(int count) {
        db.run(R"(with recursive n (i) as (select 1 union all select i + 1 from n where i < ?1)
                  insert into lshdb (fjh, rq, qssj, dhhm, thsc, zhf)
                  select '9000', '2024-03-05', time((?1 - i) / 3, 'unixepoch'), '5' || i, '00:01:00', 0.01 from n)",
               count);
    }
};

}  // namespace phone::test
