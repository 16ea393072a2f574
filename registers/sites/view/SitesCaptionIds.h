#pragma once

// The organisations' captions, which the sites' lists name for the same columns.
#include "registers/organisations/view/OrganisationsCaptionIds.h"

// Caption ids of the sites register's columns and fields (most of them rows of SitesCaptions.inc) that its lists,
// forms and edits name, and the modules above it with them. A caption is named after the column it heads; the
// workplace's ident and name and the contact columns are the persons' lists' (OsobyListing.h).

// Buildings.
inline constexpr int kCapZkrBudovy = 4894;
inline constexpr int kCapPopisBudovy = 4857;
inline constexpr int kCapGpsBudovy = 5671;
inline constexpr int kCapKapStrav = 4309;
inline constexpr int kCapKapUbyt = 4310;
inline constexpr int kCapKapZdrav = 4311;
inline constexpr int kCapJeZelDoprava = 4298;
inline constexpr int kCapNazOrgMaj = 4518;
inline constexpr int kCapOrgZpracovatele = 4534;
// The building's documents, which the list shows as whether each is written.
inline constexpr int kCapDocCesty = 4685;
inline constexpr int kCapDocPlany = 4802;
inline constexpr int kCapDocRozvody = 4828;
inline constexpr int kCapDocStrezeni = 4892;
inline constexpr int kCapDocDalsi = 5014;
// The region and district of an address; the code lists' table gives their texts.
// A map object's coordinates and height, which the maps module's lists head the same.
inline constexpr int kCapVyska = 5672;

// Warehouses and what they hold.
inline constexpr int kCapIdeSkladu = 4198;
inline constexpr int kCapNazSkladu = 4559;
inline constexpr int kCapNazEvidSkladu = 4480;
inline constexpr int kCapJeZdroje = 4297;
inline constexpr int kCapJeNebLatky = 4242;
inline constexpr int kCapJeProstr = 4272;
inline constexpr int kCapJeMobRez = 4237;
inline constexpr int kCapJePohotZas = 4249;
inline constexpr int kCapJeHumanPomoc = 4232;
inline constexpr int kCapCenCelk = 4050;
inline constexpr int kCapNazAnZdrojeMob = 4608;
inline constexpr int kCapNazAnZdrojeSkup = 4460;
// The processor's department; the processors' table gives its text.
inline constexpr int kCapOddeleniZpr = 4611;

// Hazardous substances and their storage.
inline constexpr int kCapNazNebLatky = 4506;
inline constexpr int kCapNazLatky = 4508;
inline constexpr int kCapIdeNebez = 4180;
inline constexpr int kCapKodUN = 4340;
inline constexpr int kCapIdeTridy = 4204;
inline constexpr int kCapNazTridy = 4571;
inline constexpr int kCapMnoUlozeniNL = 4442;

// Workplaces.
inline constexpr int kCapNazPracovVys = 4541;
inline constexpr int kCapMistnostPracov = 5594;
inline constexpr int kCapCharPracov = 5429;
inline constexpr int kCapPoznPracov = 5428;
inline constexpr int kCapJeKrizRiz = 4236;
inline constexpr int kCapJeObnova = 4243;
inline constexpr int kCapTabSpojeniPracov = 3062;
inline constexpr int kCapTabPopisPracov = 3046;
// The workplace's first contact of each kind.
inline constexpr int kCapSpojeTelefon = 4568;
inline constexpr int kCapSpojeMobil = 4449;
inline constexpr int kCapSpojeEmail = 4591;
inline constexpr int kCapSpojeFax = 4127;
inline constexpr int kCapSpojeWww = 4579;
inline constexpr int kCapSpojeDatSchr = 5022;
