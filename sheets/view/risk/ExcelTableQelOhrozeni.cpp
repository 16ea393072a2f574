/*
 * Maps a worksheet row to a threat record and the related records it names, for export and import.
 * CreateSet opens the lookups that the bound column paths run through, so columns and lookups have
 * to be changed together. On import, Store copies the bound cells first and then settles the
 * columns declared without a binding: type plan, map area and measure. Processor plus name is the
 * identity of a threat in both CreateSet and GetRowMatch.
 */
#include "sheets/view/risk/ExcelTableQelOhrozeni.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/recordset/ZyrLookupPolicy.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/util/TextHelpers.h"
#include "mapengine/objects/RsShp.h"
#include "product/core/RsTypyBranch.h"
#include "registers/organisations/RsOrg.h"
#include "registers/persons/RsOsoby.h"
#include "registers/processors/RsZpr.h"
#include "risk/codelists/RsKoefDopad.h"
#include "risk/codelists/RsMnoRok.h"
#include "risk/places/RsRizMista.h"
#include "risk/threats/RsOhrozSkup.h"
#include "sheets/view/base/ExcelExchange.h"

namespace {

// The map data type whose kind a map area made here gets.
constexpr long kThreatAreaDataType = 6;

// CreateSet ends with RemoveUnusedLookups, so a relation that a column reads has to be marked here
// or through one of the other Use helpers.
void UseLookup(CZyrRecordset& lookup)
{
    lookup.SetUsed();
    lookup.Initialize();
}

} // namespace

const CExcelTableQelOhrozeni::Columns& CExcelTableQelOhrozeni::GetColumns() const
{
    // Built on the first call and shared by all instances, so nothing in it may depend on one
    // exchange or table number. Cells are fetched by the first string; Org.NazOrg and
    // OrgOsoby.NazOrg differ only in their prefix.
    static const Columns columns{
        Column::Field("NazOhrozeni", "Název ohrožení", 300).Mandatory().Renamed(&CRsOhrozeni::m_strNazOhrozeni),
        Column::ImportOnly("NazOhrozeniNew", "Nový název ohrožení", 100),
        Column::Field("IdeOhrozeni", "Ident. ohrož.", 80).Text(&CRsOhrozeni::m_strIdeOhrozeni),
        Column::Field("Org.NazOrg", "Název organizace zpracovatele", 100)
            .Mandatory()
            .Text({&CRsOhrozeni::m_pZpr, &CRsZpr::m_pOrg, &CRsOrg::m_strNazOrg}),
        Column::Field("Zpr.NazZpr", "Název zpracovatele", 100)
            .Mandatory()
            .Text({&CRsOhrozeni::m_pZpr, &CRsZpr::m_strNazZpr}),
        // The type plan must exist: its key is found by the name.
        Column::Field("TypyOhrozeni.NazTypu", "Typový plán", 100),
        Column::Field("NazRizMista", "Název místa vzniku", 200)
            .Text({&CRsOhrozeni::m_pRizMista, &CRsRizMista::m_strNazRizMista}),
        Column::Field("NazOhrozSkup", "Název skupiny ohrožení", 100)
            .Text({&CRsOhrozeni::m_pOhrozSkup, &CRsOhrozSkup::m_strNazOhrozSkup}),
        Column::Field("Ohrozeni.Plocha", "Ohrož.plocha[m2]", 100).Right().Decimal(&CRsOhrozeni::m_strPlocha),
        // A named map area is found or made by its name alone.
        Column::Field("Shp.NazShp", "Název mapové plochy", 300),
        Column::Field("Ohrozeni.MnoRok", "Roční četnost", 80).Right().Decimal(&CRsOhrozeni::m_strMnoRok),
        Column::Field("MnoRok.NazMnoRok", "Název roční četnosti", 150)
            .Text({&CRsOhrozeni::m_pMnoRok, &CRsMnoRok::m_strNazMnoRok}),
        Column::Field("KoefDopadNas.NazKoefDopad", "Násobící koeficientu dopadu", 150)
            .Text({&CRsOhrozeni::m_pKoefDopadNas, &CRsKoefDopad::m_strNazKoefDopad}),
        Column::Field("KoefDopadDel.NazKoefDopad", "Dělící koeficientu dopadu", 150)
            .Text({&CRsOhrozeni::m_pKoefDopadDel, &CRsKoefDopad::m_strNazKoefDopad}),
        Column::Field("JeZachOpa", "Přijím. op.", 55).Center().Flag(&CRsOhrozeni::m_strJeZachOpa),
        // The measure is the program's only with the measures: the base's rules read it.
        Column::Field("IdeAnPrj", "Ident. opatření", 80),
        Column::Field("NazAnPrj", "Název záchranného opatření", 150),
        Column::Field("OrgOsoby.NazOrg", "Název organizace osoby", 100)
            .Text({&CRsOhrozeni::m_pOsoby, &CRsOsoby::m_pOrg, &CRsOrg::m_strNazOrg}),
        Column::Field("IdeOsoby", "Ident.os.", 60).Text({&CRsOhrozeni::m_pOsoby, &CRsOsoby::m_strIdeOsoby}),
        Column::Field("Prijmeni", "Příjmení", 120).Text({&CRsOhrozeni::m_pOsoby, &CRsOsoby::m_strPrijmeni}),
        Column::Field("Jmeno", "Jméno", 100).Text({&CRsOhrozeni::m_pOsoby, &CRsOsoby::m_strJmeno}),
    };
    return columns;
}

std::unique_ptr<CRsOhrozeni> CExcelTableQelOhrozeni::CreateSet()
{
    auto set = NewSet();
    // Only the processor and the name identify a threat here.
    set->SkipIdentifierKey();
    // The type plan is shown; the import writes its key itself.
    UseLookup(*set->m_pTypyOhrozeni);
    // Goes with SetTypOhrozeni, which searches a recordset of its own and throws on an unknown
    // name instead of adding a plan.
    set->m_pTypyOhrozeni->SetLookupPolicy(EZyrLookupPolicy::Find);
    set->m_pTypyOhrozeni->SetReadOnly(true);
    UseProcessor(*set->m_pZpr);
    UseLookup(*set->m_pRizMista);
    UseLookup(*set->m_pMnoRok);
    UseLookup(*set->m_pOsoby);
    UseOrgByName(*set->m_pOsoby->m_pOrg);
    // Organisations are joined twice, through the processor and through the person. This source
    // name keeps the two apart and is the prefix that the column OrgOsoby.NazOrg relies on.
    set->m_pOsoby->m_pOrg->SetSourceName(QStringLiteral("OrgOsoby"));
    UseMeasure(*set, *set->m_pAnPrj);
    UseLookup(*set->m_pOhrozSkup);
    UseLookup(*set->m_pKoefDopadNas);
    UseLookup(*set->m_pKoefDopadDel);
    UseMapObject(*set->m_pShp, kThreatAreaDataType);
    // Has to follow all the Use calls, since it drops the lookups not marked by then.
    set->RemoveUnusedLookups();
    return set;
}

QString CExcelTableQelOhrozeni::GetExportOrderBy()
{
    // One threat name may occur under several processors, so organisation and processor settle the
    // order of equal names.
    return QStringLiteral("NazOhrozeni, Org.NazOrg, Zpr.NazZpr");
}

std::optional<CExcelTableQelOhrozeni::SRowMatch> CExcelTableQelOhrozeni::GetRowMatch()
{
    // The name alone is ambiguous: Povodeň under Zpr A and under Zpr B are two records. The match
    // is therefore narrowed to the key of the processor named in the row.
    return RowMatch([this] {
        return NodeTextMatchInParent("nZpr", KeyOfZprByName(Cell("Zpr.NazZpr")).toLong(), "NazOhrozeni",
                                     Cell("NazOhrozeni"));
    });
}

void CExcelTableQelOhrozeni::SetTypOhrozeni(CRsOhrozeni& set)
{
    const CZyrMsExcelColumn* cell = Cell("TypyOhrozeni.NazTypu");
    // An unfilled cell is no error and leaves the plan's key as the record has it.
    if (!IsCellFilled(cell))
        return;
    const QString name = ValueOf(cell);
    // The type plans are the program's, not the node's.
    CRsTypyOhrozeni kinds(GetExchange()->GetDatabase());
    kinds.InitializeWithoutLookups();
    const long key = FirstKey(kinds, SqlTextEquals(kinds.GetSourceName() + QStringLiteral(".NazTypu"), name));
    // Closed before the key is judged, so a found and an unknown name leave the recordset in the
    // same state.
    kinds.Close();
    if (key == kPseudoNullLong)
        ZyrThrowDbError(QStringLiteral("Hodnota '") + ZyrQuotedValue(name) +
                        QStringLiteral("' není pro typ přípustná !"));
    set.m_nTypuOhrozeni = key;
    // The null mark is changed separately from the value, so both have to be set together.
    set.SetFieldNull(&set.m_nTypuOhrozeni, false);
}

// With identifier, surname and first name all empty there is no person, even if an organisation is
// filled. Otherwise the first gap throws, in the order organisation, identifier, surname: a
// surname alone reports the organisation, a surname with organisation reports the identifier. A
// first name is not demanded, but giving one makes the other three necessary.
void CExcelTableQelOhrozeni::CheckPerson() const
{
    const bool noIdent = ValueOf(Cell("IdeOsoby")).isEmpty();
    const bool noSurname = ValueOf(Cell("Prijmeni")).isEmpty();
    if (noIdent && noSurname && ValueOf(Cell("Jmeno")).isEmpty())
        return;
    if (ValueOf(Cell("OrgOsoby.NazOrg")).isEmpty())
        ZyrThrowDbError(QStringLiteral("Při vkládání odpovědné osoby musí být vyplněn název organizace !"));
    if (noIdent)
        ZyrThrowDbError(QStringLiteral("Při vkládání odpovědné osoby musí být vyplněn identifikátor osoby !"));
    if (noSurname)
        ZyrThrowDbError(QStringLiteral("Při vkládání odpovědné osoby musí být vyplněno příjmení osoby !"));
}

void CExcelTableQelOhrozeni::Store(CRsOhrozeni& set)
{
    ReadCells(set);
    SetTypOhrozeni(set);
    SetMapObjectByName(*set.m_pShp, Cell("Shp.NazShp"));
    // Runs after ReadCells so that it works on this row's values. The tests expect 0.000273790326
    // for a yearly frequency of 0,1 and null for a threat without one.
    set.ComputePravdOhrozeni();
    // The processor's cell goes along because a new measure belongs to the threat's processor. The
    // text is shown when an identifier comes without a name.
    StoreMeasure(Cell("IdeAnPrj"), Cell("NazAnPrj"), Cell("Zpr.NazZpr"),
                 "Pokud je při vkládání ohrožení vyplněn identifikátor opatření, musí být vyplněn také název "
                 "opatření !");
    // Judges the cells and not the record, so its place does not change the verdict, only which
    // message comes first when a row has several faults.
    CheckPerson();
}
