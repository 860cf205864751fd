// GoogleTest, with readable output for Qt's texts and for amounts.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QString>

#include "platform/money.h"

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

// For SCOPED_TRACE and for messages.
inline std::ostream& operator<<(std::ostream& out, const QString& text) {
    return out << text.toStdString();
}

namespace phone {

inline void PrintTo(Money amount, std::ostream* out) {
    *out << amount.plainText();
}

namespace test {

using testing::ElementsAre;
using testing::IsEmpty;

MATCHER_P(HasText, part, "contains \"" + QString{part}.toStdString() + '"') {
    return arg.contains(part);
}

}  // namespace test
}  // namespace phone
