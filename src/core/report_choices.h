// The choices of the report menu that stay in force after it is closed, until the program ends.
#pragma once

#include <QString>

namespace phone {

struct ReportChoices {
    QString rptFjh;       // the extension of the month report; empty for all
    QString rptBmh;       // the department of the month reports; empty for all
    QString lshdBakFile;  // the path of the backup that the call query reads; empty for the live log
};

}  // namespace phone
