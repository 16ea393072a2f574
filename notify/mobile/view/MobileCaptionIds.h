#pragma once

// The sites register's captions of the mobile resources and their groups.
#include "registers/sites/view/SitesCaptionIds.h"

// The captions of the views of mobile resources, their positions and groups.
inline constexpr int kCapTabPodrizeneSily = 3055;
inline constexpr int kCapDatPoziceMob = 4082;
inline constexpr int kCapDatPosledniPozice = 4083;
inline constexpr int kCapJePosledni = 4250;
inline constexpr int kCapIdeAnZdrojeMob = 4217;
inline constexpr int kCapKodMobEmail = 4325;
inline constexpr int kCapKodMobSpoje = 4326;
inline constexpr int kCapPorZdrojeSkupPol = 4701;
inline constexpr int kCapZemDelka = 4891;
inline constexpr int kCapZemSirka = 4893;
inline constexpr int kCapJeEmailUkoly = 5088;
inline constexpr int kCapJeMobilUkoly = 5089;
inline constexpr int kCapJeVzdAkt = 5092;
inline constexpr int kCapJeEmailVyr = 5111;
inline constexpr int kCapJeMobilVyr = 5112;
inline constexpr int kCapKodMobEmailVyr = 5113;
inline constexpr int kCapNazAnZdrojeNiz = 5356;
inline constexpr int kCapIdeAnZdrojeNiz = 5357;
inline constexpr int kCapJmenoPodriz = 5358;
inline constexpr int kCapPrijmeniPodriz = 5359;
inline constexpr int kCapIdeOsobyPodriz = 5360;

// The page that finds the emergency event whose tasks are mailed.
inline constexpr int kStrVyhledatUdalost = 3013;
inline constexpr int kStrVyhledejteUdalost = 3014;
