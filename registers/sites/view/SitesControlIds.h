#pragma once

// The control ids of the buildings', workplaces' and stores' forms, pages and dialogs that no other module's views use;
// those that several modules share are in product/core/QelControlIds.h. Each id is named once and used by name
// everywhere else.
inline constexpr int kTextBudovyPopis = 6035;
inline constexpr int kOstatniBudovy = 6206;
inline constexpr int kPlany = 6207;
inline constexpr int kRozvody = 6208;
inline constexpr int kStrezeni = 6209;
inline constexpr int kNebLatkyVice = 6228;
inline constexpr int kOrgMajVice = 6238;
inline constexpr int kPoctyOsob = 6360;
inline constexpr int kProstory = 6369;
inline constexpr int kUmisteni = 6385;
inline constexpr int kSilySluzby = 6391;
inline constexpr int kIdeNebez = 6501;
inline constexpr int kIdePracov = 6528;
inline constexpr int kJeZelDoprava = 6823;
inline constexpr int kKapStravBudovy = 6844;
inline constexpr int kKapUbytBudovy = 6845;
inline constexpr int kKapZdravBudovy = 6846;
inline constexpr int kNazKatUzemi = 7219;
inline constexpr int kNazPracovVys = 7352;
inline constexpr int kPoznPracov = 7354;
inline constexpr int kNazTridy = 7396;
inline constexpr int kPopisPracov = 7613;
inline constexpr int kPickIdeEvidUct2 = 7634;
inline constexpr int kPickNebLatky = 7668;
// The managing workplace's pick: the workplace's own name field picks through kPickPracov.
inline constexpr int kPickPracovVys = 7701;
inline constexpr int kZakladniBudovy = 8066;
inline constexpr int kGps = 8120;
inline constexpr int kVztahOrg = 8139;
inline constexpr int kSeznamPracujicich = 8575;
inline constexpr int kSeznamSkladu = 8578;
inline constexpr int kSeznamBydlicich = 8579;
