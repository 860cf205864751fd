#include "platform/input.h"

#include "platform/code_page.h"
#include "platform/failure.h"
#include "platform/text.h"

namespace phone {

void checkInput(const Input& input, const std::vector<Check>& checks) {
    for (const Check& check : checks) {
        if (!check.passes(input.value(check.field))) throw Refusal{check.message};
    }
}

bool isFilled(const QString& text) {
    return !trimView(text).isEmpty();
}

Check::Rule atMostBytes(int limit) {
    return [limit](const QString& text) { return ansiLen(text) <= limit; };
}

}  // namespace phone
