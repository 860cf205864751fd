// The one table of exchange model names: their parsers, and their places in the two lists of the settings.
#pragma once

#include <QStringList>

#include "parsers/layout.h"

namespace phone {

// Names are compared exactly. Null for a name that has no parser.
const parsers::Layout* findLayout(const QString& modelName);

// The names offered for port 1 or port 2, in their order.
QStringList modelNames(int port);

}  // namespace phone
