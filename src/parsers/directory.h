// What some exchanges make a parser look up or remember. Parsers know no database, so this is handed in.
#pragma once

#include <QString>

#include <optional>

namespace phone {

class Directory {
public:
    virtual ~Directory() = default;

    // The extension that owns an access code; empty when none does.
    virtual QString extensionOfCode(const QString& code) = 0;

    // An exchange may announce the code `dhhm` under the sequence number `xh`, and print only `xh` with the call.
    virtual void addRegistration(const QString& fjh, const QString& xh, const QString& dhhm) = 0;
    // The oldest code registered under `xh`, which is then forgotten.
    virtual std::optional<QString> takeRegistration(const QString& xh) = 0;
};

}  // namespace phone
