/*
 * Exchanges the links between threats and consequences, with the impact values and the measure of
 * each link. CreateSet joins the tables whose names the columns show, then GetRowMatch turns the
 * names in a row into the keys of the link. Store reads the bound cells first and passes the
 * measure's cells to the base, which writes them into the lookup that UseMeasure set up. CreateSet
 * must therefore have run before Store.
 */
#include "sheets/view/risk/ExcelTableQelOhrozDusl.h"

#include "registers/organisations/RsOrg.h"
#include "registers/processors/RsZpr.h"
#include "risk/codelists/RsKoefDopad.h"
#include "risk/consequences/RsDusledky.h"
#include "risk/threats/RsOhrozeni.h"

const CExcelTableQelOhrozDusl::Columns& CExcelTableQelOhrozDusl::GetColumns() const
{
    static const Columns columns{
        Column::Field("NazOhrozeni", "Název ohrožení", 300)
            .Mandatory()
            .Text({&CRsOhrozDusl::m_pOhrozeni, &CRsOhrozeni::m_strNazOhrozeni}),
        Column::Field("NazDusledku", "Název důsledku", 300)
            .Mandatory()
            .Text({&CRsOhrozDusl::m_pDusledky, &CRsDusledky::m_strNazDusledku}),
        Column::Field("Org.NazOrg", "Název organizace zpracovatele", 100)
            .Mandatory()
            .Text({&CRsOhrozDusl::m_pOhrozeni, &CRsOhrozeni::m_pZpr, &CRsZpr::m_pOrg, &CRsOrg::m_strNazOrg}),
        Column::Field("Zpr.NazZpr", "Název zpracovatele", 100)
            .Mandatory()
            .Text({&CRsOhrozDusl::m_pOhrozeni, &CRsOhrozeni::m_pZpr, &CRsZpr::m_strNazZpr}),
        Column::Field("Dopad", "Dopad zadaný", 150).Right().Decimal(&CRsOhrozDusl::m_strDopad),
        Column::Field("DopadVyp", "Dopad vypoč.", 150).Right().Decimal(&CRsOhrozDusl::m_strDopadVyp),
        Column::Field("KoefDopadNas.NazKoefDopad", "Násobící koeficientu dopadu", 150)
            .Text({&CRsOhrozDusl::m_pKoefDopadNas, &CRsKoefDopad::m_strNazKoefDopad}),
        Column::Field("KoefDopadDel.NazKoefDopad", "Dělící koeficientu dopadu", 150)
            .Text({&CRsOhrozDusl::m_pKoefDopadDel, &CRsKoefDopad::m_strNazKoefDopad}),
        Column::Field("JeCalcDuslNasl", "Zad. z násl. ohrož.?", 120).Center().Flag(&CRsOhrozDusl::m_strJeCalcDuslNasl),
        Column::Field("JeOpatreni", "Přijím. op.", 55).Center().Flag(&CRsOhrozDusl::m_strJeOpatreni),
        // The measure is the program's only with the measures: the base's rules read it.
        Column::Field("IdeAnPrj", "Ident. opatření", 80),
        Column::Field("NazAnPrj", "Název likvidačního opatření", 150),
    };
    return columns;
}

std::unique_ptr<CRsOhrozDusl> CExcelTableQelOhrozDusl::CreateSet()
{
    auto set = NewSet();
    set->m_pDusledky->SetUsed();
    set->m_pDusledky->Initialize();
    // The multiplying and the dividing coefficient are two separate lookups of the same kind of
    // record. Their columns are told apart by the source names KoefDopadNas and KoefDopadDel, so
    // each must be prepared on its own.
    set->m_pKoefDopadNas->SetUsed();
    set->m_pKoefDopadNas->Initialize();
    set->m_pKoefDopadDel->SetUsed();
    set->m_pKoefDopadDel->Initialize();
    UseMeasure(*set, *set->m_pAnPrj);
    // Prepares the processor and its organisation too, which the columns Zpr.NazZpr and Org.NazOrg
    // reach through the threat.
    UseThreat(*set->m_pOhrozeni);
    // Must stay last: a lookup marked used after this point would come too late to be kept.
    set->RemoveUnusedLookups();
    return set;
}

QString CExcelTableQelOhrozDusl::GetExportOrderBy()
{
    // A threat's name may occur under several processors, so the organisation and processor settle
    // the order of rows with equal names.
    return QStringLiteral("NazOhrozeni, NazDusledku, Org.NazOrg, Zpr.NazZpr");
}

std::vector<CZyrRecordset*> CExcelTableQelOhrozDusl::GetMemoLookups()
{
    return {Set().m_pDusledky};
}

std::optional<CExcelTableQelOhrozDusl::SRowMatch> CExcelTableQelOhrozDusl::GetRowMatch()
{
    // The threat's key comes from the base and the consequence's key from this finder, so a row
    // with threat 5 and consequence 8 is matched by nOhrozeni = 5 and nDusledku = 8.
    return ThreatLinkMatch("nDusledku", [this] { return KeyOfDusledkuByName(Cell("NazDusledku")); });
}

void CExcelTableQelOhrozDusl::Store(CRsOhrozDusl& set)
{
    ReadCells(set);
    // The measure's columns have no bound members, so their cells are passed on here. The
    // processor cell is the threat's, which puts the measure under the same processor.
    StoreMeasure(Cell("IdeAnPrj"), Cell("NazAnPrj"), Cell("Zpr.NazZpr"),
                 "Pokud je při vkládání důsledků ohrožení vyplněn identifikátor opatření, musí být vyplněn také "
                 "název opatření !");
}
