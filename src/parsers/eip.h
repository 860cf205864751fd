// The EIP device prints records too, but they are matched against the exchange's calls instead of being rated.
#pragma once

#include <QString>

namespace phone {

inline const QString eipModelName = "EIP";

// The character that says how many digits the device put in front of the dialled number.
QString eipFlag(QStringView record);

}  // namespace phone
