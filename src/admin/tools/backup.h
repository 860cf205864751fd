// Moving old calls out of the call log into the backup database of the day, a few thousand at a time.
//
// Two files cannot be changed in one transaction, so each portion is copied and on the disk before it is deleted. A
// crash in between leaves it in both files; the next backup, on that day or a later one, finds this out and takes
// the copies back.
#pragma once

#include <deque>

#include "core/site.h"

namespace phone::admin {

class Backup {
public:
    // Takes the calls that began before that day and are in the log by now. Makes the file when it is missing.
    Backup(Site& site, QDate before);

    // A step for Slices. The last one writes the run-log row.
    bool step();

    const QString& fileName() const { return fileName_; }
    // Grows during the first steps, which look through the log.
    int selected() const { return selected_; }
    int moved() const { return moved_; }

private:
    // A stretch of the log, with the number of calls in it that are to move.
    struct Portion {
        qint64 firstId;
        qint64 lastId;
        int calls;
    };

    void selectPortion();
    void move(const Portion& portion);
    void copy(const Portion& portion);
    void settleLastPortion();

    Site& site_;
    Database& db_;
    const QDate before_;
    const QString fileName_;
    const qint64 newestId_;
    std::optional<qint64> nextId_;  // the first that has not been looked at
    std::deque<Portion> portions_;
    int selected_ = 0;
    int moved_ = 0;
};

}  // namespace phone::admin
