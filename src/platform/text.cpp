#include "platform/text.h"

namespace phone {

QStringView trimView(QStringView text) {
    while (text.startsWith(u' ')) text = text.sliced(1);
    while (text.endsWith(u' ')) text.chop(1);
    return text;
}

QString trim(QStringView text) {
    return trimView(text).toString();
}

}  // namespace phone
