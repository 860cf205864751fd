#include "admin/tools/upkeep.h"

#include "core/account_database.h"
#include "platform/compaction.h"
#include "platform/files.h"

namespace phone::admin {

void compactAccountDatabase(Site& site) {
    const QString advice = "靖检查本系统运行路径下的文件！";
    const QString copy = compactedCopy(site.folder);
    try {
        removeDatabase(copy);
    } catch (const Failure&) {
        throw Failure{"操作时出现错误，" + advice};
    }

    std::optional<QString> cause;
    site.db.close();
    try {
        compactDatabase(site.folder.accountDatabase(), copy, site.settings.databasePassword());
    } catch (const Failure& failure) {
        cause = failure.text();
    }
    openAccountDatabase(site.db, site.folder);
    if (cause) throw Failure{"操作时出现错误，错误原因可能为：" + *cause + advice};
    site.log("压缩/修复数据库");
}

void initialise(Site& site) {
    Transaction change{site.db};
    for (const QString table : {"lshdb", "fjhfb", "fjybb", "fjjsb", "bmybb", "tjrbb", "yxrzb", "eip", "eip_pbx"})
        site.db.run("delete from " + table);
    site.log("进行系统初始化");
    change.commit();
}

RowQuery runLogRows() {
    return {.from = "yxrzb", .order = "rq desc, sj desc, rowid desc"};
}

}  // namespace phone::admin
