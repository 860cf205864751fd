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
    {"ALCATEL 2506", nullptr, 1, 1},
    {"ALCATEL 4200", nullptr, 2, 0},
    {"ALCATEL 4300", nullptr, 3, 0},
    {"ALCATEL 4400", nullptr, 0, 0},
    {"AX32", nullptr, 4, 0},
    {"AT&T", nullptr, 5, 0},
    {"AT&T B", nullptr, 6, 0},
    {"BELL SSU-12", nullptr, 7, 0},
    {"BELL SSU-12 B", nullptr, 8, 0},
    {"BH-01", &handle_BH_01, 9, 2},
    {"BH-01II", &handle_BH_01II, 10, 3},
    {"COMMEX", nullptr, 11, 0},
    {"EIP", &handle_EIP, 12, 4},
    {"EMSS336", nullptr, 13, 5},
    {"ERICSSON 150A", nullptr, 14, 6},
    {"ERICSSON MD110", nullptr, 15, 7},
    {"FUJITSU E-600", nullptr, 16, 0},
    {"FUJITSU E-630", nullptr, 17, 0},
    {"FUJITSU E-650", nullptr, 18, 8},
    {"GOLDSTAR", nullptr, 19, 0},
    {"GOLDSTAR 616", nullptr, 20, 0},
    {"HAX-100", nullptr, 21, 9},
    {"HAX 100M", nullptr, 22, 10},
    {"HAX 2000", nullptr, 23, 11},
    {"HARRIS", nullptr, 24, 12},
    {"HARRIS_20_20", nullptr, 25, 13},
    {"HARRIS_20_20A", nullptr, 26, 14},
    {"Harris_20_20B", nullptr, 27, 15},
    {"HJD 48", nullptr, 28, 0},
    {"HJD 80", nullptr, 29, 0},
    {"HJD 80 B", nullptr, 30, 0},
    {"HJD 256", nullptr, 31, 16},
    {"HJD 256 A", nullptr, 32, 17},
    {"HJD 256 D", nullptr, 33, 18},
    {"JISTEL", nullptr, 34, 0},
    {"JSY 2000", nullptr, 35, 0},
    {"OKICOM SR", nullptr, 36, 26},
    {"Panasonic Kx-1232", nullptr, 37, 27},
    {"Panasonic TA30", nullptr, 38, 28},
    {"Panasonic TP22", nullptr, 39, 29},
    {"Panasonic TP310", nullptr, 40, 30},
    {"Panasonic TD88", nullptr, 41, 31},
    {"Panasonic TD510", nullptr, 42, 32},
    {"Panasonic 616", nullptr, 43, 0},
    {"PHILIPS 256", nullptr, 44, 33},
    {"PHILIPS 500", nullptr, 45, 0},
    {"PHILIPS 2000", nullptr, 46, 0},
    {"PROTEL", nullptr, 47, 0},
    {"MITELSX", nullptr, 48, 34},
    {"Mitelsx 200", nullptr, 49, 0},
    {"Mitelsx 2000", nullptr, 50, 35},
    {"NEC 2400 IMS", nullptr, 51, 19},
    {"NEC 2400 SDS", nullptr, 52, 20},
    {"NEC 7400 ICSM150", nullptr, 53, 21},
    {"NEC 7400 M100", nullptr, 54, 22},
    {"NEC 7400 M140", nullptr, 55, 23},
    {"NEC 7400 M100B", nullptr, 56, 24},
    {"NEC 9000", nullptr, 57, 25},
    {"NRTEL", nullptr, 58, 36},
    {"NRTEL1", nullptr, 59, 0},
    {"NATIONAL", nullptr, 60, 37},
    {"NATIONAL EMSS336", nullptr, 61, 0},
    {"Nitsuko 200", nullptr, 62, 0},
    {"Nitsuko 288", nullptr, 63, 0},
    {"Nitsuko UXE II", nullptr, 64, 38},
    {"Nitsuko TX", nullptr, 65, 0},
    {"SAMSUNG SKP-NX", nullptr, 66, 39},
    {"SAMSUNG SKP-DCS", nullptr, 67, 0},
    {"SDH-01", nullptr, 68, 40},
    {"SDH-02", nullptr, 69, 41},
    {"SIEMENS", nullptr, 70, 42},
    {"SIEMENS2", nullptr, 71, 43},
    {"SIEMENS 308", nullptr, 72, 0},
    {"SIEMENS 315", nullptr, 73, 0},
    {"SIEMENS 316", nullptr, 74, 0},
    {"SIEMENS 318", nullptr, 75, 44},
    {"SIEMENS 348", nullptr, 76, 45},
    {"SIEMENS Hicom 100E", nullptr, 77, 46},
    {"SIEMENS Hicom 130", nullptr, 78, 0},
    {"SIEMENS Hicom 300", nullptr, 79, 0},
    {"SIEMENS Hicom 330e", nullptr, 80, 0},
    {"SIEMENS Hicom 350e", nullptr, 81, 0},
    {"SIEMENS Hicom 372", nullptr, 82, 0},
    {"SIEMENS Hicom 382", nullptr, 83, 0},
    {"SOPHO IS3030", nullptr, 84, 47},
    {"SOPHO S250", nullptr, 85, 0},
    {"SOPHO 2500", nullptr, 86, 0},
    {"TOSHIBA 280", nullptr, 87, 48},
    {"华为汇线通", nullptr, 88, 49},
    {"朗讯 G3i", nullptr, 89, 50},
    {"朗讯 Merlin", nullptr, 90, 0},
    {"日通工 824", nullptr, 91, 51},
    {"日通工 UX-E328EPM", nullptr, 92, 52},
    {"通利 T8321", nullptr, 93, 53},
    {"加拿大 GIE", nullptr, 94, 0},
    {"美国 C1024", nullptr, 95, 0},
    {"岩通 DT2464", nullptr, 96, 54},
    {"岩通 ADIX", nullptr, 97, 0},
    {"岩通 ADIX M", nullptr, 98, 0},
    {"维想", nullptr, 99, 0},
    {"直线机费", nullptr, 100, 55},
    {"直线机费_1", nullptr, 101, 56},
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
