#include "admin/tools/hand_entry.h"

#include "core/rating/rate_call.h"
#include "platform/code_page.h"

namespace phone::admin {
namespace {

// "1e3" is a number to the conversion, but not to an exchange.
bool isNumberOf(int mostBytes, const QString& text) {
    return toFloat(text) && !text.contains('e', Qt::CaseInsensitive) && ansiLen(text) <= mostBytes;
}

}  // namespace

void enterCall(Site& site, const HandEntry& entry) {
    const auto& [fjh, start, end, dhhm] = entry;
    if (!isNumberOf(8, fjh)) throw Refusal{"分机号有误！"};
    if (start > end) throw Refusal{"结束日期应大于开始日期！"};
    if (!isNumberOf(24, dhhm)) throw Refusal{"被叫号码有误！"};

    const auto timeLast = toInteger<int>(static_cast<double>(start.secsTo(end)));
    if (!timeLast) throw Refusal{"通话时长太长！"};
    DayFile dayFile{site};
    rateCall(site, {fjh, start.date(), start.time(), end.date(), end.time(), *timeLast, dhhm}, dayFile);
}

}  // namespace phone::admin
