// What the checks of all rate tabs have in common: rates, and the codes of list items.
#pragma once

#include "platform/input.h"

namespace phone::rates {

// The digit that a list's text begins with, as the 3 of "3 需服务费"; -1 when there is none.
int codeOf(const QString& text);
Check::Rule isCode(int lowest, int highest);

// An amount of 0 or more. It is stored with all its decimals: 0.00583 a second, rounded to four like a charge, would be
// 11 cents short in an hour.
bool isRate(const QString& text);

// Of the fields "id", "nb" and "Rate". The category is called by the caption of its list, which differs between the
// international rates and their discounts.
Check companyCheck();
Check categoryCheck(const QString& caption);
Check secondRateCheck();

}  // namespace phone::rates
