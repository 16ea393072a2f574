/*
 * Holds the fixed table that ties each sheet number to its code, its caption and the function that
 * makes its sheet object. CExcelExchange reads it through ExcelSheetRegistry, walking all rows to
 * list the templates and searching by number to make a sheet. The position of a row is its place
 * in the processing order, whatever its number: 2000 comes first, and 31 stands before 12 and 13.
 * A new sheet needs its header included above and a row at the right place; a kTable constant is
 * needed only when other code names the number. Captions may repeat, as "Příjemky" does for 33 and
 * 1032, so the number is what identifies a row.
 */
#include "sheets/view/base/ExcelSheetRegistry.h"

#include "sheets/view/authority/ExcelTableTPKVCdz.h"
#include "sheets/view/authority/ExcelTableTPKVCmj.h"
#include "sheets/view/authority/ExcelTableTPKVCnd.h"
#include "sheets/view/authority/ExcelTableTPKVCpkw.h"
#include "sheets/view/authority/ExcelTableTPKVCrst.h"
#include "sheets/view/authority/ExcelTableTPKVCzCpa.h"
#include "sheets/view/authority/ExcelTableTPKVKatalog.h"
#include "sheets/view/authority/ExcelTableTPKVPlanProstr.h"
#include "sheets/view/authority/ExcelTableTPKVPozZuka.h"
#include "sheets/view/authority/ExcelTableTPKVRozhodnuti.h"
#include "sheets/view/authority/ExcelTableTPKVSoupravy.h"
#include "sheets/view/authority/ExcelTableTPKVZdroje.h"
#include "sheets/view/authority/ExcelTableTPKVZdrojeQmt.h"
#include "sheets/view/authority/ExcelTableTPKVZdrojeZuka.h"
#include "sheets/view/authority/ExcelTableTPKVZdrojeZukaUstr.h"
#include "sheets/view/authority/ExcelTableTpkvContPri.h"
#include "sheets/view/authority/ExcelTableTpkvContVyd.h"
#include "sheets/view/authority/ExcelTableZepoStavy.h"
#include "sheets/view/base/ExcelExchange.h"
#include "sheets/view/contacts/ExcelTableQbvKontaktyHzs.h"
#include "sheets/view/contacts/ExcelTableQbvKontaktyHzsCopy.h"
#include "sheets/view/contacts/ExcelTableQbvKontaktyImis.h"
#include "sheets/view/contacts/ExcelTableQbvKontaktyIntranet.h"
#include "sheets/view/contacts/ExcelTableQbvKontaktyKhs.h"
#include "sheets/view/contacts/ExcelTableQbvKontaktyPovKom.h"
#include "sheets/view/contacts/ExcelTableQelOrgHlavni.h"
#include "sheets/view/contacts/ExcelTableQelOrgSpoje.h"
#include "sheets/view/contacts/ExcelTableQelOsobyHlavni.h"
#include "sheets/view/contacts/ExcelTableQelOsobySpoje.h"
#include "sheets/view/means/ExcelTableQelProstr.h"
#include "sheets/view/means/ExcelTableQelProstrPar.h"
#include "sheets/view/means/ExcelTableQelZdrojeProstr.h"
#include "sheets/view/means/ExcelTableQelZdrojeSily.h"
#include "sheets/view/nodecopy/ExcelTableUzleZdrojeSilSkupRiz.h"
#include "sheets/view/places/ExcelTableCSUObce.h"
#include "sheets/view/places/ExcelTableCSUObceRP.h"
#include "sheets/view/places/ExcelTableQelMapObj.h"
#include "sheets/view/places/ExcelTableZelDopravny.h"
#include "sheets/view/places/ExcelTableZelTrate.h"
#include "sheets/view/places/ExcelTableZelUseky.h"
#include "sheets/view/railoperator/ExcelTableQXRMajetekAdd.h"
#include "sheets/view/railoperator/ExcelTableQXRPzAdd.h"
#include "sheets/view/railoperator/ExcelTableQXRSklady.h"
#include "sheets/view/railoperator/ExcelTableTPKVPzAdd.h"
#include "sheets/view/risk/ExcelTableQelDuslSkup.h"
#include "sheets/view/risk/ExcelTableQelDusledky.h"
#include "sheets/view/risk/ExcelTableQelKoefDopad.h"
#include "sheets/view/risk/ExcelTableQelMnoRok.h"
#include "sheets/view/risk/ExcelTableQelNsrk.h"
#include "sheets/view/risk/ExcelTableQelOhrozDusl.h"
#include "sheets/view/risk/ExcelTableQelOhrozPric.h"
#include "sheets/view/risk/ExcelTableQelOhrozSkup.h"
#include "sheets/view/risk/ExcelTableQelOhrozeni.h"
#include "sheets/view/risk/ExcelTableQelPriciny.h"
#include "sheets/view/risk/ExcelTableQelRizHodn.h"
#include "sheets/view/risk/ExcelTableQelRizMista.h"
#include "sheets/view/risk/ExcelTableQelZkr.h"
#include "sheets/view/sites/ExcelTableQelBudovy.h"
#include "sheets/view/sites/ExcelTableQelNebLatky.h"
#include "sheets/view/sites/ExcelTableQelPracov.h"
#include "sheets/view/sites/ExcelTableQelPracovSpoje.h"
#include "sheets/view/stock/ExcelTableQelEvidDokl.h"
#include "sheets/view/stock/ExcelTableQelEvidZepoStav.h"
#include "sheets/view/stock/ExcelTableQelSklady.h"
#include "sheets/view/stock/ExcelTableQelSkupiny.h"
#include "sheets/view/stock/ExcelTableQelSmlouvyProstr.h"
#include "sheets/view/structure/ExcelTableQelOrgFunkce.h"
#include "sheets/view/structure/ExcelTableQelOrgStrukt.h"
#include "sheets/view/structure/ExcelTableQelOsobyFunkce.h"

namespace {

// Gives the sheet classes one common factory signature, so that a constexpr row can hold the
// address of its instantiation and no sheet is constructed until the exchange asks for it. For
// example, CreateSheet(1004) stops at the row of 1004 and calls Make<CExcelTableZelDopravny>(this,
// 1004). TSheet has to derive from CExcelTable and be constructible from the exchange and the
// number; a class that does not fit fails to compile at its row rather than when the sheet is
// used.
template <class TSheet> std::unique_ptr<CExcelTable> Make(CExcelExchange* exchange, int number)
{
    // Ownership passes to the caller as a pointer to the base class, while the exchange is handed
    // over as a bare pointer and stays the caller's. A failed construction throws instead of
    // giving null, so a null from CExcelExchange::CreateSheet means that no row has the number.
    return std::make_unique<TSheet>(exchange, number);
}

// The standardised tables in the order in which the exchange processes them.
constexpr SExcelSheetRow kRegistry[] = {
    {.number = 2000,
     .code = u"UzleZdrojeSilSkup",
     .caption = u"Přenos skupin zdrojů sil z uzlů",
     .make = &Make<CExcelTableUzleZdrojeSilSkup>},
    {.number = 2001,
     .code = u"UzleZdrojeSilSkupRiz",
     .caption = u"Přenos rizikových skupin zdrojů sil z uzlů",
     .make = &Make<CExcelTableUzleZdrojeSilSkupRiz>},
    {.number = 1004, .code = u"ZelDopravny", .caption = u"Železniční dopravny", .make = &Make<CExcelTableZelDopravny>},
    {.number = 1005, .code = u"ZelTrate", .caption = u"Železniční tratě", .make = &Make<CExcelTableZelTrate>},
    {.number = 1006, .code = u"ZelUseky", .caption = u"Železniční úseky", .make = &Make<CExcelTableZelUseky>},
    {.number = 1027, .code = u"CZ-CPA", .caption = u"Klasifikace produkce CZ-CPA", .make = &Make<CExcelTableTPKVCzCpa>},
    {.number = 1020,
     .code = u"TPKV_CMJ",
     .caption = u"Číselník měrných jednotek TPKV",
     .make = &Make<CExcelTableTPKVCmj>},
    {.number = 1021, .code = u"TPKV_CND", .caption = u"Číselník nezbytných dodávek", .make = &Make<CExcelTableTPKVCnd>},
    {.number = CExcelExchange::kTableTpkvCatalogue,
     .code = u"TPKV_KATALOG",
     .caption = u"Katalog prostředku TPKV",
     .make = &Make<CExcelTableTPKVKatalog>},
    {.number = 1025, .code = u"TPKV_SOUPRAVY", .caption = u"Soupravy TPKV", .make = &Make<CExcelTableTPKVSoupravy>},
    {.number = 1019, .code = u"TPKV_CDZ", .caption = u"Číselník druhů zásob TPKV", .make = &Make<CExcelTableTPKVCdz>},
    {.number = 1022, .code = u"TPKV_CRST", .caption = u"Číselník rezortů TPKV", .make = &Make<CExcelTableTPKVCrst>},
    {.number = 1023,
     .code = u"TPKV_CPKW",
     .caption = u"Číselník státních hmotných rezerv",
     .make = &Make<CExcelTableTPKVCpkw>},
    {.number = 1026,
     .code = u"TPKV_ZDROJE",
     .caption = u"Zdroje prostředků TPKV",
     .make = &Make<CExcelTableTPKVZdroje>},
    {.number = 1029,
     .code = u"TPKV_ZDROJEQMT",
     .caption = u"Zdroje prostředků QMT TPKV",
     .make = &Make<CExcelTableTPKVZdrojeQmt>},
    {.number = 1030,
     .code = u"TPKV_ZDROJEZUKA",
     .caption = u"Zdroje prostředků ZUKA TPKV",
     .make = &Make<CExcelTableTPKVZdrojeZuka>},
    {.number = 1036,
     .code = u"TPKV_ZDROJEZUKAUSTR",
     .caption = u"Zdroje prostředků ústředí ZUKA TPKV",
     .make = &Make<CExcelTableTPKVZdrojeZukaUstr>},
    {.number = CExcelExchange::kTableTpkvPozZuka,
     .code = u"TPKV_POZZUKA",
     .caption = u"Požadavky OSS na ZUKA TPKV",
     .make = &Make<CExcelTableTPKVPozZuka>},
    {.number = 1034,
     .code = u"TPKV_ROZHODNUTI",
     .caption = u"Rozhodnutí z BORTEK",
     .make = &Make<CExcelTableTPKVRozhodnuti>},
    {.number = CExcelExchange::kTableTpkvPlanProstr,
     .code = u"TPKV_PLANPROSTR",
     .caption = u"Plán prostředků",
     .make = &Make<CExcelTableTPKVPlanProstr>},
    {.number = 1008, .code = u"TPKVPz", .caption = u"Pohotovostní zásoby ze TPKV", .make = &Make<CExcelTableTPKVPz>},
    {.number = 1009,
     .code = u"TPKVPzAdd",
     .caption = u"Pohotovostní zásoby ze TPKV přidat",
     .make = &Make<CExcelTableTPKVPzAdd>},
    {.number = 1028, .code = u"ZEPO_STAVY", .caption = u"Stavy prostředků z ZEPO", .make = &Make<CExcelTableZepoStavy>},
    {.number = 1010, .code = u"QXRSklady", .caption = u"Sklady QXR", .make = &Make<CExcelTableQXRSklady>},
    {.number = 1011,
     .code = u"QXRPzAdd",
     .caption = u"Pohotovostní zásoby z QXR přidat",
     .make = &Make<CExcelTableQXRPzAdd>},
    {.number = 1012,
     .code = u"QXRMajetekAdd",
     .caption = u"Majetek z QXR přidat",
     .make = &Make<CExcelTableQXRMajetekAdd>},
    {.number = 1013,
     .code = u"QbvKontaktyIntranet",
     .caption = u"Kontakty QBV z Intranetu",
     .make = &Make<CExcelTableQbvKontaktyIntranet>},
    {.number = 1014,
     .code = u"QbvKontaktyHzs",
     .caption = u"Kontakty QBV z HZS",
     .make = &Make<CExcelTableQbvKontaktyHzs>},
    {.number = 1015,
     .code = u"QbvKontaktyHzsCopy",
     .caption = u"Kontakty QBV z HZS kopií z ÚV",
     .make = &Make<CExcelTableQbvKontaktyHzsCopy>},
    {.number = 1016,
     .code = u"QbvKontaktyPovKom",
     .caption = u"Kontakty QBV z povodňových komisí",
     .make = &Make<CExcelTableQbvKontaktyPovKom>},
    {.number = 1017,
     .code = u"QbvKontaktyImis",
     .caption = u"Kontakty QBV z Imis",
     .make = &Make<CExcelTableQbvKontaktyImis>},
    {.number = 1018,
     .code = u"QbvKontaktyKhs",
     .caption = u"Kontakty QBV z Khs",
     .make = &Make<CExcelTableQbvKontaktyKhs>},
    {.number = CExcelExchange::kTableMunicipalitiesWithExtendedPowers,
     .code = u"CSUObceRP",
     .caption = u"Obce s rozšířenou působností",
     .make = &Make<CExcelTableCSUObceRP>},
    {.number = CExcelExchange::kTableMunicipalities,
     .code = u"CSUObce",
     .caption = u"Obce",
     .make = &Make<CExcelTableCSUObce>},
    {.number = CExcelExchange::kTableAbbreviations,
     .code = u"QelZkr",
     .caption = u"Zkratky",
     .make = &Make<CExcelTableQelZkr>},
    {.number = CExcelExchange::kTableTypicalMeasures,
     .code = u"QelNsrk",
     .caption = u"Nsrk",
     .make = &Make<CExcelTableQelNsrk>},
    {.number = CExcelExchange::kTablePlacesOfOrigin,
     .code = u"QelRizMista",
     .caption = u"Místa vzniku mimořádných událostí",
     .make = &Make<CExcelTableQelRizMista>},
    {.number = CExcelExchange::kTableCauses,
     .code = u"QelPriciny",
     .caption = u"Příčiny mimořádných událostí",
     .make = &Make<CExcelTableQelPriciny>},
    {.number = CExcelExchange::kTableConsequenceGroups,
     .code = u"QelDuslSkup",
     .caption = u"Skupiny důsledků",
     .make = &Make<CExcelTableQelDuslSkup>},
    {.number = CExcelExchange::kTableConsequences,
     .code = u"QelDusledky",
     .caption = u"Důsledky mimořádných událostí",
     .make = &Make<CExcelTableQelDusledky>},
    {.number = CExcelExchange::kTableRiskBands,
     .code = u"QelRizHodn",
     .caption = u"Hodnocení rizik",
     .make = &Make<CExcelTableQelRizHodn>},
    {.number = CExcelExchange::kTableImpactCoefficients,
     .code = u"QelKoefDopad",
     .caption = u"Koeficienty dopadů",
     .make = &Make<CExcelTableQelKoefDopad>},
    {.number = CExcelExchange::kTableYearlyFrequencies,
     .code = u"QelMnoRok",
     .caption = u"Roční četnosti",
     .make = &Make<CExcelTableQelMnoRok>},
    {.number = CExcelExchange::kTableThreatGroups,
     .code = u"QelOhrozSkup",
     .caption = u"Skupiny ohrožení",
     .make = &Make<CExcelTableQelOhrozSkup>},
    {.number = CExcelExchange::kTableThreats,
     .code = u"QelOhrozeni",
     .caption = u"Ohrožení",
     .make = &Make<CExcelTableQelOhrozeni>},
    {.number = CExcelExchange::kTableThreatCauses,
     .code = u"QelOhrozPric",
     .caption = u"Příčiny ohrožení",
     .make = &Make<CExcelTableQelOhrozPric>},
    {.number = CExcelExchange::kTableThreatConsequences,
     .code = u"QelOhrozDusl",
     .caption = u"Důsledky ohrožení",
     .make = &Make<CExcelTableQelOhrozDusl>},
    {.number = CExcelExchange::kTableMapObjects,
     .code = u"QelMapObj",
     .caption = u"Mapové objekty",
     .make = &Make<CExcelTableQelMapObj>},
    {.number = CExcelExchange::kTableHazardousSubstances,
     .code = u"QelNebLatky",
     .caption = u"Nebezpečné látky",
     .make = &Make<CExcelTableQelNebLatky>},
    {.number = CExcelExchange::kTableOrganisations,
     .code = u"QelOrgHlavni",
     .caption = u"Hlavní údaje o organizacích",
     .make = &Make<CExcelTableQelOrgHlavni>},
    {.number = CExcelExchange::kTableOrganisationContacts,
     .code = u"QelOrgSpojeni",
     .caption = u"Spojení na organizace",
     .make = &Make<CExcelTableQelOrgSpoje>},
    {.number = CExcelExchange::kTablePersons,
     .code = u"QelOsobyHlavni",
     .caption = u"Hlavní údaje o osobách",
     .make = &Make<CExcelTableQelOsobyHlavni>},
    {.number = CExcelExchange::kTablePersonContacts,
     .code = u"QelOsobySpojeni",
     .caption = u"Spojení na osoby",
     .make = &Make<CExcelTableQelOsobySpoje>},
    {.number = CExcelExchange::kTableBuildings,
     .code = u"QelBudovy",
     .caption = u"Budovy",
     .make = &Make<CExcelTableQelBudovy>},
    {.number = CExcelExchange::kTableWorkplaces,
     .code = u"QelPracov",
     .caption = u"Pracoviště",
     .make = &Make<CExcelTableQelPracov>},
    {.number = CExcelExchange::kTableWorkplaceContacts,
     .code = u"QelPracovSpoje",
     .caption = u"Spojení na pracoviště",
     .make = &Make<CExcelTableQelPracovSpoje>},
    {.number = CExcelExchange::kTableWarehouses,
     .code = u"QelSklady",
     .caption = u"Sklady",
     .make = &Make<CExcelTableQelSklady>},
    {.number = CExcelExchange::kTableUnits,
     .code = u"QelOrgStrukt",
     .caption = u"Organizační struktura",
     .make = &Make<CExcelTableQelOrgStrukt>},
    {.number = CExcelExchange::kTableFunctions,
     .code = u"QelOrgFunkce",
     .caption = u"Funkce v organizačních jednotkách",
     .make = &Make<CExcelTableQelOrgFunkce>},
    {.number = CExcelExchange::kTablePersonFunctions,
     .code = u"QelOsobyFunkce",
     .caption = u"Funkce osob",
     .make = &Make<CExcelTableQelOsobyFunkce>},
    {.number = CExcelExchange::kTableMeansCatalogue,
     .code = u"QelProstr",
     .caption = u"Katalog věcných prostředků",
     .make = &Make<CExcelTableQelProstr>},
    {.number = CExcelExchange::kTableMeansParameters,
     .code = u"QelProstrPar",
     .caption = u"Parametry věcných prostředků",
     .make = &Make<CExcelTableQelProstrPar>},
    {.number = CExcelExchange::kTableGroups,
     .code = u"QelSkupiny",
     .caption = u"Skupiny krizového řízení",
     .make = &Make<CExcelTableQelSkupiny>},
    {.number = CExcelExchange::kTableMeansResources,
     .code = u"QelZdrojeProstr",
     .caption = u"Zdroje věcných prostředků",
     .make = &Make<CExcelTableQelZdrojeProstr>},
    {.number = CExcelExchange::kTableForcesResources,
     .code = u"QelZdrojeSily",
     .caption = u"Zdroje sil",
     .make = &Make<CExcelTableQelZdrojeSily>},
    {.number = CExcelExchange::kTableReceipts,
     .code = u"QelEvidDoklPri",
     .caption = u"Příjemky",
     .make = &Make<CExcelTableQelEvidDoklPri>},
    {.number = CExcelExchange::kTableIssues,
     .code = u"QelEvidDoklVyd",
     .caption = u"Výdejky",
     .make = &Make<CExcelTableQelEvidDoklVyd>},
    {.number = CExcelExchange::kTableRegisterStockState,
     .code = u"QelZepoStav",
     .caption = u"Stav ZEPO",
     .make = &Make<CExcelTableQelEvidZepoStav>},
    {.number = CExcelExchange::kTableContractMeans,
     .code = u"QelSmlouvyProstr",
     .caption = u"Smluvní věcné prostředky",
     .make = &Make<CExcelTableQelSmlouvyProstr>},
    {.number = CExcelExchange::kTableContractReceipts,
     .code = u"TPKV_CONT_PRI",
     .caption = u"Příjemky",
     .make = &Make<CExcelTableTpkvContPri>},
    {.number = CExcelExchange::kTableContractIssues,
     .code = u"TPKV_CONT_VYD",
     .caption = u"Výdejky",
     .make = &Make<CExcelTableTpkvContVyd>},
};

} // namespace

// Answers a view of the rows, not a copy. The array has static storage and is initialised at
// compile time, so the view stays valid for the whole program and can be read even while other
// static objects are being initialised. The rows are const, so callers cannot reorder or change
// them; a caption that differs by installation is built from a copy of the text, as ListTables
// does for 1032 and 1033.
std::span<const SExcelSheetRow> ExcelSheetRegistry()
{
    // The span takes its length from the array's type, so a row added or removed above changes
    // what callers walk without a count to keep in step.
    return kRegistry;
}
