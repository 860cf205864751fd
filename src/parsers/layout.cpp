#include "parsers/layout.h"

namespace phone::parsers {

QStringView Place::in(QStringView record) const {
    if (finder_) return finder_(record);
    return column_ > 0 ? record.mid(column_ - 1, width_) : QStringView{};
}

}  // namespace phone::parsers
