#include "parsers/models.h"

#include <QMap>

#include <algorithm>

#include "parsers/handlers.h"

namespace phone {
namespace {

using namespace parsers;

struct Model {
    const char* name;
    const Layout* layout;
    int list1;  // position in the first port's list; 0 where the list does not offer it
    int list2;
};

const Model models[] = {
    {"ALCATEL 2506", &handle_ALCATEL_2506, 1, 1},
    {"ALCATEL 4200", &handle_ALCATEL_4200, 2, 0},
    {"ALCATEL 4300", &handle_ALCATEL_4300, 3, 0},
    {"ALCATEL 4400", &handle_ALCATEL_4400, 0, 0},
    {"AX32", &handle_AX32, 4, 0},
    {"AT&T", &handle_ATT, 5, 0},
    {"AT&T B", &handle_ATTB, 6, 0},
    {"BELL SSU-12", &handle_BELLSSU_12, 7, 0},
    {"BELL SSU-12 B", &handle_BELLSSU_12B, 8, 0},
    {"BH-01", &handle_BH_01, 9, 2},
    {"BH-01II", &handle_BH_01II, 10, 3},
    {"COMMEX", &handle_COMMEX, 11, 0},
    {"EIP", &handle_EIP, 12, 4},
    {"EMSS336", &handle_EMSS336, 13, 5},
    {"ERICSSON 150A", &handle_ERICSSON_150A, 14, 6},
    {"ERICSSON MD110", &handle_ERICSSON_MD110, 15, 7},
    {"FUJITSU E-600", &handle_FUJITSU_E_600, 16, 0},
    {"FUJITSU E-630", &handle_FUJITSU_E_630, 17, 0},
    {"FUJITSU E-650", &handle_FUJITSU_E_650, 18, 8},
    {"GOLDSTAR", &handle_GOLDSTAR, 19, 0},
    {"GOLDSTAR 616", &handle_GOLDSTAR_616, 20, 0},
    {"HAX-100", &handle_HAX_100, 21, 9},
    {"HAX 100M", &handle_HAX_100M, 22, 10},
    {"HAX 2000", &handle_HAX_2000, 23, 11},
    {"HARRIS", &handle_HARRIS, 24, 12},
    {"HARRIS_20_20", &handle_HARRIS_20_20, 25, 13},
    {"HARRIS_20_20A", &handle_HARRIS_20_20A, 26, 14},
    {"Harris_20_20B", &handle_Harris_20_20B, 27, 15},
    {"HJD 48", &handle_HJD_48, 28, 0},
    {"HJD 80", &handle_HJD_80, 29, 0},
    {"HJD 80 B", &handle_HJD_80B, 30, 0},
    {"HJD 256", &handle_HJD_256, 31, 16},
    {"HJD 256 A", &handle_HJD_256_A, 32, 17},
    {"HJD 256 D", &handle_HJD_256_D, 33, 18},
    {"JISTEL", &handle_jistel, 34, 0},
    {"JSY 2000", &handle_jsy2000, 35, 0},
    {"OKICOM SR", &handle_OKICOM_SR, 36, 26},
    {"Panasonic Kx-1232", &handle_Panasonic_Kx1232, 37, 27},
    {"Panasonic TA30", &handle_Panasonic_TA30, 38, 28},
    {"Panasonic TP22", &handle_Panasonic_TP22, 39, 29},
    {"Panasonic TP310", &handle_Panasonic_TP310, 40, 30},
    {"Panasonic TD88", &handle_Panasonic_TD88, 41, 31},
    {"Panasonic TD510", &handle_Panasonic_TD510, 42, 32},
    {"Panasonic 616", &handle_Panasonic_TP22, 43, 0},
    {"PHILIPS 256", &handle_PHILIPS256, 44, 33},
    {"PHILIPS 500", &handle_PHILIPS500, 45, 0},
    {"PHILIPS 2000", &handle_PHILIPS500, 46, 0},
    {"PROTEL", &handle_PROTEL, 47, 0},
    {"MITELSX", &handle_MITELSX, 48, 34},
    {"Mitelsx 200", &handle_MITELSX_2000, 49, 0},
    {"Mitelsx 2000", &handle_MITELSX_2000, 50, 35},
    {"NEC 2400 IMS", &handle_NEC_IMS, 51, 19},
    {"NEC 2400 SDS", &handle_NEC_SDS, 52, 20},
    {"NEC 7400 ICSM150", &handle_NEC_IMS, 53, 21},
    {"NEC 7400 M100", &handle_NEC_7400A, 54, 22},
    {"NEC 7400 M140", &handle_NEC_7400A, 55, 23},
    {"NEC 7400 M100B", &handle_NEC_M100B, 56, 24},
    {"NEC 9000", &handle_NEC_9000, 57, 25},
    {"NRTEL", &handle_NRTEL, 58, 36},
    {"NRTEL1", &handle_NRTEL1, 59, 0},
    {"NATIONAL", &handle_NATIONAL, 60, 37},
    {"NATIONAL EMSS336", &handle_NATIONAL_EMSS336, 61, 0},
    {"Nitsuko 200", &handle_Nitsuko_200, 62, 0},
    {"Nitsuko 288", &handle_Nitsuko_288, 63, 0},
    {"Nitsuko UXE II", &handle_Nitsuko_UXE_II, 64, 38},
    {"Nitsuko TX", &handle_RTG_824, 65, 0},
    {"SAMSUNG SKP-NX", &handle_SAMSUNG_SKP_NX, 66, 39},
    {"SAMSUNG SKP-DCS", &handle_SAMSUNG_SKP_DCS, 67, 0},
    {"SDH-01", &handle_SDH_01, 68, 40},
    {"SDH-02", &handle_SDH_02, 69, 41},
    {"SIEMENS", &handle_SIEMENS, 70, 42},
    {"SIEMENS2", &handle_SIEMENS2, 71, 43},
    {"SIEMENS 308", &handle_SIEMENS_308, 72, 0},
    {"SIEMENS 315", &handle_SIEMENS_315, 73, 0},
    {"SIEMENS 316", &handle_SIEMENS_316, 74, 0},
    {"SIEMENS 318", &handle_SIEMENS_318, 75, 44},
    {"SIEMENS 348", &handle_SIEMENS_348, 76, 45},
    {"SIEMENS Hicom 100E", &handle_Siemens_HICOM_100E, 77, 46},
    {"SIEMENS Hicom 130", &handle_SIEMENS130, 78, 0},
    {"SIEMENS Hicom 300", &handle_Siemens_HICOM_300, 79, 0},
    {"SIEMENS Hicom 330e", &handle_hicom_330e, 80, 0},
    {"SIEMENS Hicom 350e", &handle_hicom_330e, 81, 0},
    {"SIEMENS Hicom 372", &handle_hicom_330e, 82, 0},
    {"SIEMENS Hicom 382", &handle_Siemens_HICOM_382, 83, 0},
    {"SOPHO IS3030", &handle_SOPHO_IS3030, 84, 47},
    {"SOPHO S250", &handle_SOPHO_S250, 85, 0},
    {"SOPHO 2500", &handle_SOPHO_2500, 86, 0},
    {"TOSHIBA 280", &handle_TOSHIBA_280, 87, 48},
    {"华为汇线通", &handle_HUAWEI, 88, 49},
    {"朗讯 G3i", &handle_ATTG3i, 89, 50},
    {"朗讯 Merlin", &handle_Merlin, 90, 0},
    {"日通工 824", &handle_RTG_824, 91, 51},
    {"日通工 UX-E328EPM", &handle_NitsukoUx_E328, 92, 52},
    {"通利 T8321", &handle_TL_T8321, 93, 53},
    {"加拿大 GIE", &handle_GIE, 94, 0},
    {"美国 C1024", nullptr, 95, 0},
    {"岩通 DT2464", &handle_DT2464, 96, 54},
    {"岩通 ADIX", &handle_DT_ADIX, 97, 0},
    {"岩通 ADIX M", &handle_DT_ADIXM, 98, 0},
    {"维想", &handle_wx, 99, 0},
    {"直线机费", &handle_ZXJF, 100, 55},
    {"直线机费_1", &handle_ZXJF_1, 101, 56},
};

}  // namespace

const Layout* findLayout(const QString& modelName) {
    const auto* model = std::ranges::find_if(models, [&](const Model& model) { return modelName == model.name; });
    return model != std::end(models) ? model->layout : nullptr;
}

QStringList modelNames(int port) {
    QMap<int, QString> byPosition;
    for (const Model& model : models) {
        if (const int position = port == 1 ? model.list1 : model.list2) byPosition.insert(position, model.name);
    }
    return byPosition.values();
}

}  // namespace phone
