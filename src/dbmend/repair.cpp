#include "dbmend/repair.h"

#include "platform/compaction.h"
#include "platform/database.h"
#include "platform/files.h"
#include "platform/settings.h"

namespace phone::dbmend {
namespace {

bool succeeds(const std::function<void()>& step) {
    try {
        step();
        return true;
    } catch (const Failure&) {
        return false;
    }
}

// Some sites keep this file, plain or under the site's password. No call depends on it.
void repairSideFile(const ProgramFolder& folder, const QString& password) {
    const QString path = folder.file("vb981.mdb");
    for (const QString& key : {QString{}, password}) {
        if (succeeds([&] { compactDatabase(path, path + ".new", key); })) return;
    }
}

}  // namespace

void repair(const ProgramFolder& folder, const Clock& clock) {
    const QString password = Settings{folder}.databasePassword();
    repairSideFile(folder, password);

    const QString advice = "检查本系统运行路径下的文件，或重新启动机器后再尝试该操作！";
    const QString copy = compactedCopy(folder);
    if (!succeeds([&] { removeDatabase(copy); })) throw Failure{"操作时出现错误，请" + advice};
    try {
        // Held to the end, so that the program cannot start on the file that is being replaced.
        InstanceLock lock{folder};
        if (!lock.acquire()) throw Failure{"计费软件正在使用数据库。"};
        compactDatabase(folder.accountDatabase(), copy, password);
        const QDateTime now = clock.now();
        Database{folder.accountDatabase(), password}.insert(
            "yxrzb", {{"rq", now.date()}, {"sj", now.time()}, {"zt", "压缩/修复数据库"}});
    } catch (const Failure& failure) {
        throw Failure{"操作时出现错误，错误原因可能为：" + failure.text() + "靖" + advice};
    }
}

}  // namespace phone::dbmend
