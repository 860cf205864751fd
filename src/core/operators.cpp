#include "core/operators.h"

#include <sodium.h>

#include "platform/text.h"

namespace phone {
namespace {

// Argon2id at a cost that an old front-desk PC pays in a blink, since the serial lines wait meanwhile.
constexpr unsigned long long passes = 2;
constexpr size_t memoryBytes = size_t{19} << 20;

void initialiseSodium() {
    if (sodium_init() < 0) throw Failure{"无法处理密码"};
}

}  // namespace

QString hashPassword(const QString& password) {
    initialiseSodium();
    const QByteArray bytes = trim(password).toUtf8();
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, bytes.constData(), bytes.size(), passes, memoryBytes) != 0)
        throw Failure{"无法处理密码"};
    return QString::fromLatin1(hash);
}

PasswordCheck checkPassword(Database& db, const QString& gh, const QString& password) {
    const auto employee = db.first("select mm from ygxxb where gh = ?", trim(gh));
    if (!employee) return PasswordCheck::UnknownOperator;
    initialiseSodium();
    const QByteArray hash = (*employee)["mm"].text().toLatin1();
    const QByteArray bytes = trim(password).toUtf8();
    const bool matches = crypto_pwhash_str_verify(hash.constData(), bytes.constData(), bytes.size()) == 0;
    return matches ? PasswordCheck::Accepted : PasswordCheck::WrongPassword;
}

}  // namespace phone
