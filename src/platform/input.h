// What the operator typed into a form, and the chain of checks that it must pass before it is stored.
#pragma once

#include <QHash>
#include <QString>

#include <functional>
#include <vector>

namespace phone {

// The trimmed text of each box, by the name of the column that it stands for.
using Input = QHash<QString, QString>;

struct Check {
    using Rule = std::function<bool(const QString&)>;

    QString field;
    Rule passes;
    QString message;
};

// Throws a Refusal with the message of the first check that fails.
void checkInput(const Input& input, const std::vector<Check>& checks);

bool isFilled(const QString& text);
// In code page 936.
Check::Rule atMostBytes(int limit);

}  // namespace phone
