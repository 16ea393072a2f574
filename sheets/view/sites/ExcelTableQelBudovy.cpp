/*
 * Binds the buildings sheet to the building record and its lookups, for both export and import.
 * The column table ties headings to record fields, some of them reached through the owner or
 * address lookup, so CreateSet has to keep those lookups in use. Two columns have no binding in
 * the table, the municipality and the map object, and Store carries their cells over after the
 * bound ones. GetRowMatch ties an imported row to its building by name within the node.
 */
#include "sheets/view/sites/ExcelTableQelBudovy.h"

#include "codelists/RsOrp.h"
#include "framework/office/ZyrMsExcelColumn.h"
#include "mapengine/objects/RsShp.h"
#include "registers/organisations/RsAdresy.h"
#include "registers/organisations/RsOrg.h"

const CExcelTableQelBudovy::Columns& CExcelTableQelBudovy::GetColumns() const
{
    // Built once, on the first call, and shared by later calls; it holds member pointers, not
    // values, so it depends on no particular record set.
    static const Columns columns{
        Column::Field("NazBudovy", "Název budovy (areálu)", 300).Mandatory().Renamed(&CRsBudovy::m_strNazBudovy),
        Column::ImportOnly("NazBudovyNew", "Nový název budovy", 100),
        Column::Field("IdeBudovy", "Ident. budovy", 100).Text(&CRsBudovy::m_strIdeBudovy),
        Column::Field("PopisBudovy", "Popis budovy", 200).Text(&CRsBudovy::m_strPopisBudovy),
        Column::Field("OrgMaj.NazOrg", "Název organizace vlastníka", 300)
            .Text({&CRsBudovy::m_pOrgMaj, &CRsOrg::m_strNazOrg}),
        Column::Field("Ulice", "Ulice", 200).Text({&CRsBudovy::m_pAdresy, &CRsAdresy::m_strUlice}),
        Column::Field("Misto", "Obec", 200).Text({&CRsBudovy::m_pAdresy, &CRsAdresy::m_strMisto}),
        Column::Field("PSC", "PSČ", 50).Text({&CRsBudovy::m_pAdresy, &CRsAdresy::m_strPSC}),
        // The address's municipality, two lookups away: read by the rules.
        Column::Field("NazOrp", "Obec s r.p.", 100),
        Column::Field("KapStrav", "Kap.strav.", 100).Right().Text(&CRsBudovy::m_strKapStrav),
        Column::Field("KapUbyt", "Kap.ubyt.", 100).Right().Text(&CRsBudovy::m_strKapUbyt),
        Column::Field("KapZdrav", "Kap.zdrav.", 100).Right().Text(&CRsBudovy::m_strKapZdrav),
        Column::Field("MnoOsobDalsi", "Počet dalš. osob", 100).Right().Text(&CRsBudovy::m_strMnoOsobDalsi),
        // The map object is found or made by its name alone.
        Column::Field("NazShp", "Název mapového objektu", 300),
    };
    return columns;
}

std::unique_ptr<CRsBudovy> CExcelTableQelBudovy::CreateSet()
{
    auto set = NewSet();
    set->SkipIdeBudovyUniqueKey();
    UseOrgByName(*set->m_pOrgMaj);
    set->m_pOrgMaj->SetSourceName(QStringLiteral("OrgMaj"));
    set->m_pAdresy->SetUsed();
    set->m_pAdresy->Initialize();
    // The municipality hangs on the address, not on the building, so it is reached once the
    // address is in use and initialized.
    CRsOrp& municipality = *set->m_pAdresy->m_pOrp;
    UseFoundOrMade(municipality);
    municipality.RemoveUnusedLookups();
    set->m_pAdresy->RemoveUnusedLookups();
    UseMapObject(*set->m_pShp, 1);
    // Pruning goes from the inside out: municipality, then address, then building, after the
    // wanted lookups have been set up.
    set->RemoveUnusedLookups();
    return set;
}

QString CExcelTableQelBudovy::GetExportOrderBy()
{
    return QStringLiteral("NazBudovy");
}

// The match uses the current name even when the row renames: a row with Sklad and the new name
// Nový sklad is looked up as Sklad.
std::optional<CExcelTableQelBudovy::SRowMatch> CExcelTableQelBudovy::GetRowMatch()
{
    // A row writes its building alone: its owner, address, municipality and map object are other tables.
    return NodeTextMatch("NazBudovy", Cell("NazBudovy"));
}

void CExcelTableQelBudovy::Store(CRsBudovy& set)
{
    ReadCells(set);
    GetCellText(set.m_pAdresy->m_pOrp->m_strNazOrp, Cell("NazOrp"));
    SetMapObjectByName(*set.m_pShp, Cell("NazShp"));
}
