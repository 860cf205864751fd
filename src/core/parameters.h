// The system parameters and the default companies, as the rating and the windows use them.
#pragma once

#include "platform/database.h"

namespace phone {

struct SystemParams {
    QString userName;
    QString pbxModel1;
    QString pbxModel2;
    bool storeLocalCalls = false;
    bool useDiscount = false;
    quint8 useVersion = 0;  // 0 enterprise, 1 hotel
    bool multiRateOn = false;
    bool multiTimeOn = false;
    bool doublePortOn = false;
    qint16 serviceFeeMode = 0;  // 0 a share of the charge, else a fixed fee by class
    float serviceRate = 0;      // that share, as a fraction
    Money localFee;
    Money domesticFee;
    Money intlFee;
    Money hkMacaoFee;
    Money taiwanFee;
    Money ruralFee;
    qint16 minSeconds = 0;
    qint16 monthStartDay = 0;
    Money depositFloor;
    bool useOutputDb = false;

    bool isHotel() const { return useVersion == 1; }
    // Long-distance calls wait for the record of the EIP device on the second port.
    bool eipMode() const;

    // A column that is empty or out of range leaves its value as it was.
    void load(Database& db);
};

// The telecom company that serves each class of call.
struct DefaultCompanies {
    quint8 localCompany = 0;
    quint8 domesticCompany = 0;
    quint8 intlCompany = 0;

    void load(Database& db);
};

}  // namespace phone
