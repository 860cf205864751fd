// The layout of every exchange model, by the file that describes its family.
#pragma once

#include "parsers/layout.h"

namespace phone::parsers {

// bh.cpp
extern const Layout handle_BH_01, handle_BH_01II;
// eip.cpp
extern const Layout handle_EIP;

}  // namespace phone::parsers
