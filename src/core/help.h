// Where the operator finds help: the manual that is shipped with the program, and the supplier's web pages.
#pragma once

#include <QUrl>

#include "platform/settings.h"

namespace phone {

QUrl manualUrl();

// `key` is "Download" or "Questions". While the settings name no address, this is the manual's support section.
QUrl supplierUrl(const Settings& settings, const QString& key);

}  // namespace phone
