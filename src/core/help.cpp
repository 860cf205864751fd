#include "core/help.h"

#include <QCoreApplication>

namespace phone {

QUrl manualUrl() {
    return QUrl::fromLocalFile(QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/phone/help.html"));
}

QUrl supplierUrl(const Settings& settings, const QString& key) {
    const QString address = settings.text("Supplier/" + key);
    if (!address.isEmpty()) return QUrl::fromUserInput(address);
    QUrl support = manualUrl();
    support.setFragment("support");
    return support;
}

}  // namespace phone
