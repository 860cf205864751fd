// The NEC exchanges.
#include "parsers/handlers.h"
#include "platform/text.h"

namespace phone::parsers {
namespace {

// MAY12
std::optional<PrintedDate> dateFromMonthName(QStringView field) {
    static const QStringList months = QString{"JAN FEB MAR APR MAY JUN JUL AUG SEP OCT NOV DEC"}.split(' ');
    const QStringView text = trimView(field);
    const auto month = static_cast<int>(months.indexOf(text.left(3).toString().toUpper())) + 1;
    if (month == 0) return dateFromMonthDay(field);
    const auto day = dateForm(u"dd")(text.sliced(3).toString().rightJustified(2));
    if (!day) return {};
    return PrintedDate{.month = month, .day = day->day};
}

// EXT8123 OGDIAL01012345678         OSSTART11/2514:03    DUR00:0205
const Layout dialledSdsCall{
    .marker = "EXT",
    .framing = Framing::Keywords,
    .minimum = 41,
    .fjh = Place::between("EXT", "OGDIAL"),
    .date = {Place::after("OSSTART", 0, 5), dateFromMonthDay},
    .start = {Place::after("OSSTART", 5, 5), timeFromHourMinute},
    .duration = {Place::after("DUR", 0, 7), durationForm(u"hh:mmss")},
    .dhhm = Place::between("OGDIAL", "OSSTART"),
    .rollBack = RollBack::EndsNextYear,
};

}  // namespace

// !KA         8123  11251403471125140552                      01012345678
const Layout handle_NEC_IMS{
    .marker = "!K",
    .window = {0, 88},
    .minimum = 71,
    .fjh = {13, 4},
    .date = {{19, 4}, dateForm(u"MMdd")},
    .start = {{23, 6}, timeForm(u"hhmmss")},
    .endDate = {{29, 4}, dateForm(u"MMdd")},
    .end = {{33, 6}, timeForm(u"hhmmss")},
    .dhhm = {61, 18},
    .rollBack = RollBack::StartsAfterEnd,
    .rejectWord = "!KB",
    .shows = Shows::Rejected,
};

// The same record, made longer by an access code.
const Layout handle_NEC_7400A = like(handle_NEC_IMS, [](Layout& layout) {
    layout.marker = "!KA";
    layout.window = {0, 116};
    layout.minimum = 101;
    layout.zjh = {7, 3};
    layout.accessCode = {105, 8};
    layout.rejectWord.clear();
});

// TEL8123      01012345678                 NOV25 14:03:47       NOV25 14:05:52
const Layout handle_NEC_9000{
    .marker = "TEL",
    .window = {0, 76},
    .minimum = 76,
    .fjh = {4, 6},
    .date = {{42, 5}, dateFromMonthName},
    .start = {{48, 8}, timeForm(u"hh:mm:ss")},
    .endDate = {{63, 5}, dateFromMonthName},
    .end = {{69, 8}, timeForm(u"hh:mm:ss")},
    .dhhm = {14, 21},
    .rollBack = RollBack::StartsAfterEnd,
};

// EXT8123 OG  DIAL  01012345678               START  11/25 14:03   DUR  00:02:05
const Layout handle_NEC_M100B{
    .marker = "EXT",
    .framing = Framing::Keywords,
    .minimum = 41,
    .fjh = Place::between("EXT", "OG"),
    .date = {Place::after("START", 2, 5), dateFromMonthDay},
    .start = {Place::after("START", 7, 6), timeForm(u"hh:mm*")},
    .duration = {Place::after("DUR", 2, 8), secondsFromClock},
    .dhhm = Place::after("DIAL", 2, 24),
    .rollBack = RollBack::EndsNextYear,
    .warns = false,
};

// NO.8123 OGAREA01012345678         START11/2514:03     TIME00:0205
const Layout handle_NEC_SDS{
    .marker = "NO.",
    .framing = Framing::Keywords,
    .minimum = 41,
    .otherKind = &dialledSdsCall,
    .fjh = Place::between("NO.", "OGAREA"),
    .date = {Place::after("START", 0, 5), dateFromMonthDay},
    .start = {Place::after("START", 5, 5), timeFromHourMinute},
    .duration = {Place::after("TIME", 0, 7), durationForm(u"hh:mmss")},
    .dhhm = Place::between("OGAREA", "START"),
    .rollBack = RollBack::EndsNextYear,
};

}  // namespace phone::parsers
