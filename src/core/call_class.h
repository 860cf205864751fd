// The four classes under which charges are summed. A stored call's class follows from its number alone.
#pragma once

#include <QString>

namespace phone {

enum class CallClass { Local, Domestic, International, Ip };

inline CallClass classOf(QStringView dhhm) {
    if (dhhm.startsWith(u"00")) return CallClass::International;
    if (dhhm.startsWith(u'0')) return CallClass::Domestic;
    return dhhm.startsWith(u"179") ? CallClass::Ip : CallClass::Local;
}

// The same rule for a statement: the CallClass, as a number, of the column `dhhm`.
inline const QString callClassSql =
    "(case when substr(dhhm, 1, 1) = '0' then 1 + (substr(dhhm, 2, 1) = '0') when substr(dhhm, 1, 3) = '179' then 3 else 0 end)";

}  // namespace phone
