// The layout of every exchange model, by the file that describes its family.
#pragma once

#include "parsers/layout.h"

namespace phone::parsers {

// alcatel.cpp
extern const Layout handle_ALCATEL_2506, handle_ALCATEL_4200, handle_ALCATEL_4300, handle_ALCATEL_4400;
// att.cpp
extern const Layout handle_ATT, handle_ATTB, handle_ATTG3i, handle_Merlin;
// bell.cpp
extern const Layout handle_BELLSSU_12, handle_BELLSSU_12B;
// bh.cpp
extern const Layout handle_BH_01, handle_BH_01II;
// eip.cpp
extern const Layout handle_EIP;
// ericsson.cpp
extern const Layout handle_ERICSSON_150A, handle_ERICSSON_MD110;
// fujitsu.cpp
extern const Layout handle_FUJITSU_E_600, handle_FUJITSU_E_630, handle_FUJITSU_E_650;
// goldstar.cpp
extern const Layout handle_GOLDSTAR, handle_GOLDSTAR_616;
// harris.cpp
extern const Layout handle_HARRIS, handle_HARRIS_20_20, handle_HARRIS_20_20A, handle_Harris_20_20B;
// hax.cpp
extern const Layout handle_HAX_100, handle_HAX_100M, handle_HAX_2000;
// hjd.cpp
extern const Layout handle_HJD_48, handle_HJD_80, handle_HJD_80B, handle_HJD_256, handle_HJD_256_A, handle_HJD_256_D;
// iwatsu.cpp
extern const Layout handle_DT2464, handle_DT_ADIX, handle_DT_ADIXM;
// mitel.cpp
extern const Layout handle_MITELSX, handle_MITELSX_2000;
// national.cpp
extern const Layout handle_EMSS336, handle_NATIONAL, handle_NATIONAL_EMSS336;
// nec.cpp
extern const Layout handle_NEC_IMS, handle_NEC_7400A, handle_NEC_9000, handle_NEC_M100B, handle_NEC_SDS;
// nitsuko.cpp
extern const Layout handle_Nitsuko_200, handle_Nitsuko_288, handle_Nitsuko_UXE_II, handle_NitsukoUx_E328,
    handle_RTG_824;
// nrtel.cpp
extern const Layout handle_NRTEL, handle_NRTEL1;
// others.cpp
extern const Layout handle_AX32, handle_PROTEL, handle_COMMEX, handle_GIE, handle_HUAWEI, handle_jistel, handle_jsy2000,
    handle_OKICOM_SR, handle_TL_T8321, handle_TOSHIBA_280, handle_wx;
// panasonic.cpp
extern const Layout handle_Panasonic_Kx1232, handle_Panasonic_TA30, handle_Panasonic_TD88, handle_Panasonic_TD510,
    handle_Panasonic_TP22, handle_Panasonic_TP310;
// philips.cpp
extern const Layout handle_PHILIPS256, handle_PHILIPS500, handle_SOPHO_2500, handle_SOPHO_IS3030, handle_SOPHO_S250;
// samsung.cpp
extern const Layout handle_SAMSUNG_SKP_DCS, handle_SAMSUNG_SKP_NX;
// sdh.cpp
extern const Layout handle_SDH_01, handle_SDH_02;
// siemens.cpp
extern const Layout handle_SIEMENS, handle_SIEMENS2, handle_SIEMENS130, handle_SIEMENS_308, handle_SIEMENS_315,
    handle_SIEMENS_316, handle_SIEMENS_318, handle_SIEMENS_348, handle_Siemens_HICOM_100E, handle_Siemens_HICOM_300,
    handle_hicom_330e, handle_Siemens_HICOM_382;
// zxjf.cpp
extern const Layout handle_ZXJF, handle_ZXJF_1;

}  // namespace phone::parsers
