#include "sheets/view/base/ExcelExchange.h"

#include "exchange/transfer/TrWizPrenWorkbook.h"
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
#include "sheets/view/base/ExcelTable.h"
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

struct CRegistryRow
{
    int number;
    const char16_t* code;
    const char16_t* caption;
};

// The standardised tables in the order in which the exchange processes them.
constexpr CRegistryRow kRegistry[] = {
    {.number = CExcelExchange::kTableForceGroups,
     .code = u"UzleZdrojeSilSkup",
     .caption = u"Přenos skupin zdrojů sil z uzlů"},
    {.number = CExcelExchange::kTableRegionalForceGroups,
     .code = u"UzleZdrojeSilSkupRiz",
     .caption = u"Přenos rizikových skupin zdrojů sil z uzlů"},
    {.number = CExcelExchange::kTableTrafficPoints, .code = u"ZelDopravny", .caption = u"Železniční dopravny"},
    {.number = CExcelExchange::kTableRailwayLines, .code = u"ZelTrate", .caption = u"Železniční tratě"},
    {.number = CExcelExchange::kTableLineSections, .code = u"ZelUseky", .caption = u"Železniční úseky"},
    {.number = 1027, .code = u"CZ-CPA", .caption = u"Klasifikace produkce CZ-CPA"},
    {.number = 1020, .code = u"TPKV_CMJ", .caption = u"Číselník měrných jednotek TPKV"},
    {.number = 1021, .code = u"TPKV_CND", .caption = u"Číselník nezbytných dodávek"},
    {.number = 1024, .code = u"TPKV_KATALOG", .caption = u"Katalog prostředku TPKV"},
    {.number = 1025, .code = u"TPKV_SOUPRAVY", .caption = u"Soupravy TPKV"},
    {.number = 1019, .code = u"TPKV_CDZ", .caption = u"Číselník druhů zásob TPKV"},
    {.number = 1022, .code = u"TPKV_CRST", .caption = u"Číselník rezortů TPKV"},
    {.number = 1023, .code = u"TPKV_CPKW", .caption = u"Číselník státních hmotných rezerv"},
    {.number = 1026, .code = u"TPKV_ZDROJE", .caption = u"Zdroje prostředků TPKV"},
    {.number = 1029, .code = u"TPKV_ZDROJEQMT", .caption = u"Zdroje prostředků QMT TPKV"},
    {.number = 1030, .code = u"TPKV_ZDROJEZUKA", .caption = u"Zdroje prostředků ZUKA TPKV"},
    {.number = 1036, .code = u"TPKV_ZDROJEZUKAUSTR", .caption = u"Zdroje prostředků ústředí ZUKA TPKV"},
    {.number = 1031, .code = u"TPKV_POZZUKA", .caption = u"Požadavky OSS na ZUKA TPKV"},
    {.number = 1034, .code = u"TPKV_ROZHODNUTI", .caption = u"Rozhodnutí z BORTEK"},
    {.number = 1035, .code = u"TPKV_PLANPROSTR", .caption = u"Plán prostředků"},
    {.number = 1008, .code = u"TPKVPz", .caption = u"Pohotovostní zásoby ze TPKV"},
    {.number = 1009, .code = u"TPKVPzAdd", .caption = u"Pohotovostní zásoby ze TPKV přidat"},
    {.number = 1028, .code = u"ZEPO_STAVY", .caption = u"Stavy prostředků z ZEPO"},
    {.number = CExcelExchange::kTableQxrStores, .code = u"QXRSklady", .caption = u"Sklady QXR"},
    {.number = CExcelExchange::kTableQxrStocks, .code = u"QXRPzAdd", .caption = u"Pohotovostní zásoby z QXR přidat"},
    {.number = CExcelExchange::kTableQxrProperty, .code = u"QXRMajetekAdd", .caption = u"Majetek z QXR přidat"},
    {.number = CExcelExchange::kTableIntranetContacts,
     .code = u"QbvKontaktyIntranet",
     .caption = u"Kontakty QBV z Intranetu"},
    {.number = CExcelExchange::kTableFireRescueContacts, .code = u"QbvKontaktyHzs", .caption = u"Kontakty QBV z HZS"},
    {.number = CExcelExchange::kTableFireRescueCopy,
     .code = u"QbvKontaktyHzsCopy",
     .caption = u"Kontakty QBV z HZS kopií z ÚV"},
    {.number = CExcelExchange::kTableFloodContacts,
     .code = u"QbvKontaktyPovKom",
     .caption = u"Kontakty QBV z povodňových komisí"},
    {.number = CExcelExchange::kTableStaffContacts, .code = u"QbvKontaktyImis", .caption = u"Kontakty QBV z Imis"},
    {.number = CExcelExchange::kTableHygieneContacts, .code = u"QbvKontaktyKhs", .caption = u"Kontakty QBV z Khs"},
    {.number = CExcelExchange::kTableMunicipalitiesWithExtendedPowers,
     .code = u"CSUObceRP",
     .caption = u"Obce s rozšířenou působností"},
    {.number = CExcelExchange::kTableMunicipalities, .code = u"CSUObce", .caption = u"Obce"},
    {.number = 16, .code = u"QelZkr", .caption = u"Zkratky"},
    {.number = 17, .code = u"QelNsrk", .caption = u"Nsrk"},
    {.number = 20, .code = u"QelRizMista", .caption = u"Místa vzniku mimořádných událostí"},
    {.number = 21, .code = u"QelPriciny", .caption = u"Příčiny mimořádných událostí"},
    {.number = 22, .code = u"QelDuslSkup", .caption = u"Skupiny důsledků"},
    {.number = 23, .code = u"QelDusledky", .caption = u"Důsledky mimořádných událostí"},
    {.number = 29, .code = u"QelRizHodn", .caption = u"Hodnocení rizik"},
    {.number = 24, .code = u"QelKoefDopad", .caption = u"Koeficienty dopadů"},
    {.number = 30, .code = u"QelMnoRok", .caption = u"Roční četnosti"},
    {.number = 25, .code = u"QelOhrozSkup", .caption = u"Skupiny ohrožení"},
    {.number = 26, .code = u"QelOhrozeni", .caption = u"Ohrožení"},
    {.number = 27, .code = u"QelOhrozPric", .caption = u"Příčiny ohrožení"},
    {.number = 28, .code = u"QelOhrozDusl", .caption = u"Důsledky ohrožení"},
    {.number = CExcelExchange::kTableMapObjects, .code = u"QelMapObj", .caption = u"Mapové objekty"},
    {.number = 15, .code = u"QelNebLatky", .caption = u"Nebezpečné látky"},
    {.number = 1, .code = u"QelOrgHlavni", .caption = u"Hlavní údaje o organizacích"},
    {.number = 2, .code = u"QelOrgSpojeni", .caption = u"Spojení na organizace"},
    {.number = 3, .code = u"QelOsobyHlavni", .caption = u"Hlavní údaje o osobách"},
    {.number = 4, .code = u"QelOsobySpojeni", .caption = u"Spojení na osoby"},
    {.number = 8, .code = u"QelBudovy", .caption = u"Budovy"},
    {.number = 9, .code = u"QelPracov", .caption = u"Pracoviště"},
    {.number = 10, .code = u"QelPracovSpoje", .caption = u"Spojení na pracoviště"},
    {.number = 18, .code = u"QelSklady", .caption = u"Sklady"},
    {.number = 5, .code = u"QelOrgStrukt", .caption = u"Organizační struktura"},
    {.number = 6, .code = u"QelOrgFunkce", .caption = u"Funkce v organizačních jednotkách"},
    {.number = 7, .code = u"QelOsobyFunkce", .caption = u"Funkce osob"},
    {.number = 11, .code = u"QelProstr", .caption = u"Katalog věcných prostředků"},
    {.number = 19, .code = u"QelProstrPar", .caption = u"Parametry věcných prostředků"},
    {.number = 31, .code = u"QelSkupiny", .caption = u"Skupiny krizového řízení"},
    {.number = 12, .code = u"QelZdrojeProstr", .caption = u"Zdroje věcných prostředků"},
    {.number = 13, .code = u"QelZdrojeSily", .caption = u"Zdroje sil"},
    {.number = 33, .code = u"QelEvidDoklPri", .caption = u"Příjemky"},
    {.number = 34, .code = u"QelEvidDoklVyd", .caption = u"Výdejky"},
    {.number = 32, .code = u"QelZepoStav", .caption = u"Stav ZEPO"},
    {.number = 40, .code = u"QelSmlouvyProstr", .caption = u"Smluvní věcné prostředky"},
    {.number = CExcelExchange::kTableContractReceipts, .code = u"TPKV_CONT_PRI", .caption = u"Příjemky"},
    {.number = CExcelExchange::kTableContractIssues, .code = u"TPKV_CONT_VYD", .caption = u"Výdejky"},
};

} // namespace

void CExcelExchange::ListTables()
{
    m_nExportNode = -1;
    m_nExportProcessor = -1;
    m_gExportCustodian.clear();
    for (const CRegistryRow& row : kRegistry) {
        QString caption = QString::fromUtf16(row.caption);
        // The storage firm of the installation is named after its forms' captions.
        if (row.number == kTableContractReceipts || row.number == kTableContractIssues)
            caption = CExcelTableTpkvContDokl::SheetCaption(caption);
        AddTemplate(std::make_unique<CZyrMsExcelExchangeTemplate>(row.number, QString::fromUtf16(row.code), caption));
    }
}

std::unique_ptr<CExcelTable> CExcelExchange::CreateSheet(int tableNumber)
{
    switch (tableNumber) {
    case kTableOrganisations:
        return std::make_unique<CExcelTableQelOrgHlavni>(this, tableNumber);
    case kTableOrganisationContacts:
        return std::make_unique<CExcelTableQelOrgSpoje>(this, tableNumber);
    case kTablePersons:
        return std::make_unique<CExcelTableQelOsobyHlavni>(this, tableNumber);
    case kTableAbbreviations:
        return std::make_unique<CExcelTableQelZkr>(this, tableNumber);
    case kTableTypicalMeasures:
        return std::make_unique<CExcelTableQelNsrk>(this, tableNumber);
    case kTablePlacesOfOrigin:
        return std::make_unique<CExcelTableQelRizMista>(this, tableNumber);
    case kTableCauses:
        return std::make_unique<CExcelTableQelPriciny>(this, tableNumber);
    case kTableConsequenceGroups:
        return std::make_unique<CExcelTableQelDuslSkup>(this, tableNumber);
    case kTableConsequences:
        return std::make_unique<CExcelTableQelDusledky>(this, tableNumber);
    case kTableImpactCoefficients:
        return std::make_unique<CExcelTableQelKoefDopad>(this, tableNumber);
    case kTableThreatGroups:
        return std::make_unique<CExcelTableQelOhrozSkup>(this, tableNumber);
    case kTableThreats:
        return std::make_unique<CExcelTableQelOhrozeni>(this, tableNumber);
    case kTableThreatCauses:
        return std::make_unique<CExcelTableQelOhrozPric>(this, tableNumber);
    case kTableThreatConsequences:
        return std::make_unique<CExcelTableQelOhrozDusl>(this, tableNumber);
    case kTableRiskBands:
        return std::make_unique<CExcelTableQelRizHodn>(this, tableNumber);
    case kTableYearlyFrequencies:
        return std::make_unique<CExcelTableQelMnoRok>(this, tableNumber);
    case kTablePersonContacts:
        return std::make_unique<CExcelTableQelOsobySpoje>(this, tableNumber);
    case kTableUnits:
        return std::make_unique<CExcelTableQelOrgStrukt>(this, tableNumber);
    case kTableFunctions:
        return std::make_unique<CExcelTableQelOrgFunkce>(this, tableNumber);
    case kTablePersonFunctions:
        return std::make_unique<CExcelTableQelOsobyFunkce>(this, tableNumber);
    case kTableBuildings:
        return std::make_unique<CExcelTableQelBudovy>(this, tableNumber);
    case kTableWorkplaces:
        return std::make_unique<CExcelTableQelPracov>(this, tableNumber);
    case kTableWorkplaceContacts:
        return std::make_unique<CExcelTableQelPracovSpoje>(this, tableNumber);
    case kTableHazardousSubstances:
        return std::make_unique<CExcelTableQelNebLatky>(this, tableNumber);
    case kTableTpkvKindsOfStock:
        return std::make_unique<CExcelTableTPKVCdz>(this, tableNumber);
    case kTableTpkvUnits:
        return std::make_unique<CExcelTableTPKVCmj>(this, tableNumber);
    case kTableTpkvSupplies:
        return std::make_unique<CExcelTableTPKVCnd>(this, tableNumber);
    case kTableTpkvDepartments:
        return std::make_unique<CExcelTableTPKVCrst>(this, tableNumber);
    case kTableTpkvPurposes:
        return std::make_unique<CExcelTableTPKVCpkw>(this, tableNumber);
    case kTableCzCpa:
        return std::make_unique<CExcelTableTPKVCzCpa>(this, tableNumber);
    case kTableIntranetContacts:
        return std::make_unique<CExcelTableQbvKontaktyIntranet>(this, tableNumber);
    case kTableStaffContacts:
        return std::make_unique<CExcelTableQbvKontaktyImis>(this, tableNumber);
    case kTableTpkvResources:
        return std::make_unique<CExcelTableTPKVZdroje>(this, tableNumber);
    case kTableTpkvResourcesQmt:
        return std::make_unique<CExcelTableTPKVZdrojeQmt>(this, tableNumber);
    case kTableTpkvResourcesZuka:
        return std::make_unique<CExcelTableTPKVZdrojeZuka>(this, tableNumber);
    case kTableTpkvResourcesZukaUstr:
        return std::make_unique<CExcelTableTPKVZdrojeZukaUstr>(this, tableNumber);
    case kTableTpkvPlanProstr:
        return std::make_unique<CExcelTableTPKVPlanProstr>(this, tableNumber);
    case kTableTpkvPozZuka:
        return std::make_unique<CExcelTableTPKVPozZuka>(this, tableNumber);
    case kTableTpkvCatalogue:
        return std::make_unique<CExcelTableTPKVKatalog>(this, tableNumber);
    case kTableTpkvSets:
        return std::make_unique<CExcelTableTPKVSoupravy>(this, tableNumber);
    case kTableZepoStates:
        return std::make_unique<CExcelTableZepoStavy>(this, tableNumber);
    case kTableFireRescueContacts:
        return std::make_unique<CExcelTableQbvKontaktyHzs>(this, tableNumber);
    case kTableFireRescueCopy:
        return std::make_unique<CExcelTableQbvKontaktyHzsCopy>(this, tableNumber);
    case kTableHygieneContacts:
        return std::make_unique<CExcelTableQbvKontaktyKhs>(this, tableNumber);
    case kTableFloodContacts:
        return std::make_unique<CExcelTableQbvKontaktyPovKom>(this, tableNumber);
    case kTableForceGroups:
        return std::make_unique<CExcelTableUzleZdrojeSilSkup>(this, tableNumber);
    case kTableRegionalForceGroups:
        return std::make_unique<CExcelTableUzleZdrojeSilSkupRiz>(this, tableNumber);
    case kTableMeansCatalogue:
        return std::make_unique<CExcelTableQelProstr>(this, tableNumber);
    case kTableMeansParameters:
        return std::make_unique<CExcelTableQelProstrPar>(this, tableNumber);
    case kTableWarehouses:
        return std::make_unique<CExcelTableQelSklady>(this, tableNumber);
    case kTableGroups:
        return std::make_unique<CExcelTableQelSkupiny>(this, tableNumber);
    case kTableTpkvDecisions:
        return std::make_unique<CExcelTableTPKVRozhodnuti>(this, tableNumber);
    case kTableMunicipalitiesWithExtendedPowers:
        return std::make_unique<CExcelTableCSUObceRP>(this, tableNumber);
    case kTableMunicipalities:
        return std::make_unique<CExcelTableCSUObce>(this, tableNumber);
    case kTableMapObjects:
        return std::make_unique<CExcelTableQelMapObj>(this, tableNumber);
    case kTableTrafficPoints:
        return std::make_unique<CExcelTableZelDopravny>(this, tableNumber);
    case kTableRailwayLines:
        return std::make_unique<CExcelTableZelTrate>(this, tableNumber);
    case kTableLineSections:
        return std::make_unique<CExcelTableZelUseky>(this, tableNumber);
    case kTableQxrStores:
        return std::make_unique<CExcelTableQXRSklady>(this, tableNumber);
    case kTableContractReceipts:
        return std::make_unique<CExcelTableTpkvContPri>(this, tableNumber);
    case kTableContractIssues:
        return std::make_unique<CExcelTableTpkvContVyd>(this, tableNumber);
    case kTableTpkvEmergencyStocks:
        return std::make_unique<CExcelTableTPKVPz>(this, tableNumber);
    case kTableTpkvEmergencyStocksAdd:
        return std::make_unique<CExcelTableTPKVPzAdd>(this, tableNumber);
    case kTableQxrStocks:
        return std::make_unique<CExcelTableQXRPzAdd>(this, tableNumber);
    case kTableQxrProperty:
        return std::make_unique<CExcelTableQXRMajetekAdd>(this, tableNumber);
    case kTableMeansResources:
        return std::make_unique<CExcelTableQelZdrojeProstr>(this, tableNumber);
    case kTableForcesResources:
        return std::make_unique<CExcelTableQelZdrojeSily>(this, tableNumber);
    case kTableContractMeans:
        return std::make_unique<CExcelTableQelSmlouvyProstr>(this, tableNumber);
    case kTableRegisterStockState:
        return std::make_unique<CExcelTableQelEvidZepoStav>(this, tableNumber);
    case kTableReceipts:
        return std::make_unique<CExcelTableQelEvidDoklPri>(this, tableNumber);
    case kTableIssues:
        return std::make_unique<CExcelTableQelEvidDoklVyd>(this, tableNumber);
    default:
        return nullptr;
    }
}

std::unique_ptr<CZyrMsExcelExchangeTable> CExcelExchange::CreateTableObject(int tableNumber)
{
    std::unique_ptr<CExcelTable> sheet = CreateSheet(tableNumber);
    if (sheet) {
        sheet->m_nExportNode = m_nExportNode;
        sheet->m_nExportProcessor = m_nExportProcessor;
        sheet->m_gExportCustodian = m_gExportCustodian;
    }
    return sheet;
}

QString CExcelExchange::RunFor(const CTrWizPrenWorkbook& run)
{
    Init();
    m_pCommand = run.command;
    if (run.opener)
        SetOpener(run.opener);
    switch (run.mode) {
    case CTrWizPrenWorkbook::EMode::Export:
        for (const CTrWizPrenChoice::SExcelSheet& sheet : run.sheets)
            SelectTable(sheet.number, sheet.condition);
        m_nExportNode = run.node;
        m_nExportProcessor = run.processor;
        m_gExportCustodian = run.custodian;
        break;
    case CTrWizPrenWorkbook::EMode::Import:
        SetImport(true);
        break;
    case CTrWizPrenWorkbook::EMode::Copy:
        SetCopy(true, false);
        break;
    }
    SetFileName(run.fileName);
    SetRequiredTable(run.requiredTable);
    CZyrMsExcelExchange::Run();
    if (run.mode == CTrWizPrenWorkbook::EMode::Export && !run.fileName.isEmpty()) {
        SaveWorkbook();
        // Saved: nothing is left to show.
        Quit();
    }
    return GetResultText();
}

QString CExcelExchange::RunWorkbook(const CTrWizPrenWorkbook& run)
{
    CExcelExchange exchange(run.database);
    return exchange.RunFor(run);
}
