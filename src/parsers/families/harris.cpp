// The Harris exchanges, which print the start and the end of a call and fill unused columns with dashes.
#include "parsers/access_code.h"
#include "parsers/handlers.h"

namespace phone::parsers {
namespace {

QStringView codeWithoutDashes(QStringView record) {
    const QStringView code = Place{65, 8}.in(record);
    return code.contains(u'-') ? QStringView{} : code;
}

bool hasNumber(QStringView record) {
    return Place{46, 1}.in(record) != u"-";
}

void dropStar(QStringView, Directory&, CallRecord& call) {
    if (call.dhhm.startsWith(u'*')) call.dhhm.remove(0, 1);
}

bool isOutsideCall(QStringView record) {
    const QString number = handle_HARRIS_20_20A.dhhm.textIn(record);
    const bool isInternal =
        (number.size() == 4 && (number[0] == u'5' || number[0] == u'8')) || (number.size() == 6 && number[0] == u'3');
    const QString callType = Place{98, 3}.textIn(record);
    return !isInternal && callType != "014";
}

void dropStarAndLookUpCode(QStringView record, Directory& directory, CallRecord& call) {
    dropStar(record, directory, call);
    if (record.contains(u'A')) lookupAccessCode(Place{138, 8}.textIn(record), directory, call);
}

// There is no marker: only the blanks between its columns tell a record.
bool isConnectedCall(QStringView record) {
    for (const int column : {7, 14, 21, 28, 33, 38, 57}) {
        if (Place{column, 1}.in(record) != u" ") return false;
    }
    return Place{34, 1}.in(record) == u"0" && handle_Harris_20_20B.start.place.in(record) != u"000000";
}

bool hasThreeDigits(QStringView record) {
    return handle_Harris_20_20B.dhhm.textIn(record).size() >= 3;
}

std::optional<QStringView> chargedExtension(QStringView record) {
    const Place charged{58, 4}, calling{29, 4};
    if (charged.isCutOffIn(record)) return {};
    return (charged.in(record) == u"----" ? calling : charged).in(record);
}

}  // namespace

// 0000       231125         221347 233450 8123 01012345678        9753
const Layout handle_HARRIS{
    .marker = "0000",
    .window = {0, 75},
    .minimum = 47,
    .consume = 72,
    .fjh = {41, 5},
    .date = {{12, 8}, dateForm(u"yyMMdd")},
    .start = {{27, 7}, timeForm(u"hhmmss")},
    .end = {{34, 7}, timeForm(u"hhmmss")},
    .dhhm = {46, 18},
    .accessCode = Place{codeWithoutDashes},
};

// 0000       231125  221347        233450 8123 01012345678-------
const Layout handle_HARRIS_20_20{
    .marker = "0000",
    .window = {0, 63},
    .minimum = 47,
    .consume = 60,
    .fjh = {41, 5},
    .date = {{12, 8}, dateForm(u"yyMMdd", 50)},
    .start = {{20, 7}, timeForm(u"hhmmss")},
    .end = {{34, 7}, timeForm(u"hhmmss")},
    .dhhm = {46, 18, u'-'},
    .accepts = hasNumber,
    .refine = dropStar,
};

const Layout handle_HARRIS_20_20A{
    .marker = "0000",
    .window = {0, 163},
    .minimum = 115,
    .consume = 160,
    .fjh = {62, 6},
    .date = {{19, 6}, dateForm(u"yyMMdd", 50)},
    .start = {{26, 6}, timeForm(u"hhmmss")},
    .end = {{40, 6}, timeForm(u"hhmmss")},
    .dhhm = {113, 18, u'-'},
    .accepts = isOutsideCall,
    .refine = dropStarAndLookUpCode,
    .shows = Shows::Rejected,
};

// 231125        221347 233450 8123 0    01012345678------- --------------
const Layout handle_Harris_20_20B{
    .marker = " ",
    .window = {-6, 71},
    .minimum = 47,
    .consume = 70,
    .signature = isConnectedCall,
    .fjh = Place{chargedExtension},
    .date = {{1, 6}, dateForm(u"yyMMdd", 50)},
    .start = {{15, 6}, timeForm(u"hhmmss")},
    .end = {{22, 6}, timeForm(u"hhmmss")},
    .dhhm = {39, 18, u'-'},
    .accessCode = {58, 14, u'-'},
    .accepts = hasThreeDigits,
    .shows = Shows::Rejected,
    .evidence = "-",
};

}  // namespace phone::parsers
