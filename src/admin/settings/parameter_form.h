// Saving the system parameters, and putting them into force.
#pragma once

#include <array>

#include "core/site.h"
#include "platform/input.h"

namespace phone::admin {

struct ParameterForm {
    QString userName;  // as typed: its blanks count towards its length
    Input texts;       // jxcs, jxcs2, ajxx, qsmz, ycrq, fwl and the six fixed fees
    bool hotel = false;
    bool storeLocalCalls = false;
    bool useDiscount = false;
    bool multiRateOn = false;
    bool multiTimeOn = false;
    bool fixedFees = false;
    bool doublePortOn = false;
    bool useOutputDb = false;
};

// The service fee of one class of call, under the rule of fixed fees.
struct FixedFee {
    QString column;
    QString caption;
    Money SystemParams::*value;
};
extern const std::array<FixedFee, 6> fixedFees;

// Returns what the operator must be told although the parameters are stored: a second port that does not open, an
// export that has no database.
QStringList saveParameters(Site& site, const ParameterForm& form);

}  // namespace phone::admin
