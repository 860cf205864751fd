// One long operation of the program on the folder $PHONE_HOME, in a process of its own that a test may kill at any
// moment, as the windows would start it: survivor <now> <operation> [argument].
//   calls n       rates n long-distance calls of the extensions 801 to 805, one a minute up to now
//   settle        the day and the month settlements that follow midnight
//   checkout fjh  checks the room out
//   backup        moves the calls that began before today into the backup file of the day
//   import        replaces the domestic rates with those of upflb.mdb
//   compact       compacts account.mdb
// What the program would show in a box goes to the standard error, and the exit code is then 1.
#include <QCoreApplication>

#include <iostream>

#include "admin/tools/backup.h"
#include "admin/tools/upkeep.h"
#include "core/rating/rate_call.h"
#include "hotel/check_out.h"
#include "mainwin/settlement/settlement.h"
#include "rates/rules/rate_import.h"
#include "support/fake_clock.h"

namespace {

using namespace phone;

void rateCalls(Site& site, int count) {
    DayFile dayFile{site};
    for (int i = 0; i < count; ++i) {
        const QDateTime start = site.clock.now().addSecs(-60 * (count - i) - 30 - i % 7);
        const QDateTime end = start.addSecs(30 + i % 7);
        rateCall(site,
                 {QString{"80%1"}.arg(1 + i % 5), start.date(), start.time(), end.date(), end.time(), 30 + i % 7,
                  "01012345678"},
                 dayFile);
    }
}

void run(Site& site, const QString& operation, const QString& argument) {
    if (operation == "calls") {
        rateCalls(site, argument.toInt());
    } else if (operation == "settle") {
        forDayCheckOut(site);
        forMonthCheckOut(site);
    } else if (operation == "checkout") {
        hotel::checkOut(site, argument, {});
    } else if (operation == "backup") {
        for (admin::Backup backup{site, site.clock.today()}; backup.step();) {
        }
    } else if (operation == "import") {
        for (rates::RateImport import{site, rates::domesticRates()}; import.step();) {
        }
    } else if (operation == "compact") {
        admin::compactAccountDatabase(site);
    } else {
        throw Failure{"no such operation: " + operation};
    }
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application{argc, argv};
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 3) return EXIT_FAILURE;
    test::FakeClock clock;
    clock.set(arguments[1]);
    try {
        Site site{ProgramFolder::standard(), clock};
        QObject::connect(&site, &Site::notice, [](const QString& text) { std::cerr << text.toStdString() << '\n'; });
        run(site, arguments[2], arguments.value(3));
        return EXIT_SUCCESS;
    } catch (const Failure& failure) {
        std::cerr << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}
