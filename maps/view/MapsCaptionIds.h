#pragma once

// The code-list combos' captions, which the module's caption rows and lists name.
#include "product/entity/QelEntityCaptionIds.h"
// The map engine's captions, which the module's caption rows declare.
#include "mapengine/view/MapEngineCaptionIds.h"
// The measures' caption of a pictures tab.
#include "measures/view/MeasuresCaptionIds.h"
// The caption of a stored file's name, which the stock's file manager names too.
#include "product/core/ids/QelCaptionIds.h"
// The sites register's captions of the coordinates, the height and the groups of mobile resources.
#include "registers/sites/view/SitesCaptionIds.h"

// Caption ids of the maps module's columns and fields (the rows of MapsCaptions.inc) that more than one of its files
// name. A caption is named after the column it heads.
inline constexpr int kCapNazShpSkup = 4557;
inline constexpr int kCapMerOd = 4948;
inline constexpr int kCapMerDo = 4949;
inline constexpr int kCapMer = 4950;
inline constexpr int kCapNazMapObr = 5661;
inline constexpr int kCapBodX = 5662;
inline constexpr int kCapBodY = 5663;
inline constexpr int kCapIdeMapPodkl = 4173;
inline constexpr int kCapIdeMapProfil = 4174;
inline constexpr int kCapNazMapPodkl = 4498;
inline constexpr int kCapNazMapProfil = 4499;
inline constexpr int kCapJeZLokal = 5588;
// Map-object lists and form.
inline constexpr int kCapGps = 5673;
// The coordinate columns: their customary ids carry other texts already.
inline constexpr int kCapSouradniceX = 5675;
inline constexpr int kCapSouradniceY = 5678;
inline constexpr int kCapPorShpObr = 4687;
inline constexpr int kCapPorShpLink = 4967;
// The drawings, their groups, layers and objects.
inline constexpr int kCapNazMapZakrSkup = 4501;
inline constexpr int kCapNazZakrVrstvy = 4604;
inline constexpr int kCapNazZakrObj = 4603;
inline constexpr int kCapKodTypuObj = 4338;
inline constexpr int kCapBarva = 4313;
inline constexpr int kCapPorVrstvy = 4700;
inline constexpr int kCapTypDatVrstvy = 4491;
inline constexpr int kCapJeZobrazit = 4299;
inline constexpr int kCapDatZakrVrstvy = 4094;
inline constexpr int kCapDatumVrstvy = 4095;
inline constexpr int kCapCasVrstvy = 4096;
inline constexpr int kCapVrstva = 4846;
inline constexpr int kCapObjekt = 4619;
inline constexpr int kCapJeNarusen = 4241;
inline constexpr int kCapProcNaruseni = 4726;
inline constexpr int kCapStredX = 4951;
inline constexpr int kCapStredY = 4952;

// The dialogs of a queried map object and the map-object wizard.
inline constexpr int kCapNazevAtributu = 4130;
inline constexpr int kCapHodnotaAtributu = 4131;
inline constexpr int kStrWizMapShp = 3107;
inline constexpr int kStrWizMapShpHeader = 3116;
inline constexpr int kStrWizMapShpAdd = 3117;
inline constexpr int kStrWizMapShpList = 3118;
inline constexpr int kStrWizMapShpQuery = 3119;
inline constexpr int kStrWizMapShpSel = 3120;
// The layer lists of a map profile.
inline constexpr int kCapPorSoub = 4688;
inline constexpr int kCapNazDbfPole = 4466;
inline constexpr int kCapPorPodklZdroje = 4682;
// Registered by the sites module.
inline constexpr int kCapJeZobrazitSkup = 4301;
inline constexpr int kCapJeZobrazitPosl = 4300;
inline constexpr int kCapDatHistOd = 4071;
inline constexpr int kCapDatHistDo = 4070;
// The map parameters wizard.
inline constexpr int kStrMapParameters = 3167;
inline constexpr int kStrDefaultMapProfile = 3170;
inline constexpr int kStrGpsLastRead = 3175;
// The shapefile import into a map object.
inline constexpr int kStrImportShpProgress = 3229;
inline constexpr int kStrImportShpDone = 3230;

// The tabs of the basemap and profile form and of the map-object form.
inline constexpr int kCapTabDatoveVrstvy = 3019;
inline constexpr int kCapTabPodkladoveSoubory = 3057;
inline constexpr int kCapTabSkupinyMobZdroju = 3071;
inline constexpr int kCapTabOdkazy = 3248;
inline constexpr int kCapTabSouradnice = 3333;
