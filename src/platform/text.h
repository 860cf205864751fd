// Trimming as the exchanges and the tables mean it: only the space is a blank, tabs and line ends stay.
#pragma once

#include <QString>

namespace phone {

QStringView trimView(QStringView text);
QString trim(QStringView text);

inline bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

}  // namespace phone
