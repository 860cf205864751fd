#include "core/parameters.h"

#include "parsers/eip.h"
#include "platform/text.h"

namespace phone {

bool SystemParams::eipMode() const {
    return doublePortOn && trimView(pbxModel2) == eipModelName;
}

void SystemParams::load(Database& db) {
    const auto stored = db.first("select * from xtcsb");
    if (!stored) return;
    const Record& row = *stored;
    row["yhmc"].readInto(userName);
    row["jxcs"].readInto(pbxModel1);
    row["jxcs2"].readInto(pbxModel2);
    row["shcd"].readInto(storeLocalCalls);
    row["bj"].readInto(useDiscount);
    row["sybb"].readInto(useVersion);
    row["multiRate"].readInto(multiRateOn);
    row["multiTime"].readInto(multiTimeOn);
    row["doublePort"].readInto(doublePortOn);
    row["fwff"].readInto(serviceFeeMode);
    // Only whole per cent count: 12.5 is 12.
    if (const auto percent = row["fwl"].as<int>()) serviceRate = static_cast<float>(*percent / 100.0);
    row["shfw"].readInto(localFee);
    row["gnfw"].readInto(domesticFee);
    row["gjfw"].readInto(intlFee);
    row["gafw"].readInto(hkMacaoFee);
    row["twfw"].readInto(taiwanFee);
    row["nhfw"].readInto(ruralFee);
    row["qsmz"].readInto(minSeconds);
    row["ycrq"].readInto(monthStartDay);
    depositFloor = row["ajxx"].as<Money>().value_or(Money{}).rounded();
    row["Output"].readInto(useOutputDb);
}

void DefaultCompanies::load(Database& db) {
    const auto row = db.first("select bdgs, gngs, gjgs from jfkgb where id = 0");
    if (!row) return;
    int column = 0;
    for (quint8* company : {&localCompany, &domesticCompany, &intlCompany}) {
        const auto id = (*row)[column++].as<quint8>();
        if (!id) return;
        *company = *id;
    }
}

}  // namespace phone
