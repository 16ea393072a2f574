/*
 * Carries rows of the sheet of forces into a resource recordset and lays out the columns for both
 * directions. The column list binds the plain cells to members, CreateSet tells the lookups how
 * they find or make their rows, and Store fills the recordset from the cells. The columns of the
 * group, function and person name no member, so Store sets them in steps of their own after
 * ReadCells. An incomplete function or person throws out of Store.
 */
#include "sheets/view/means/ExcelTableQelZdrojeSily.h"

#include "framework/data/errors/ZyrDbError.h"
#include "framework/office/ZyrMsExcelColumn.h"
#include "registers/contracts/RsSmlouvy.h"
#include "registers/organisations/RsFunkce.h"
#include "registers/organisations/RsOrg.h"
#include "registers/persons/RsOsoby.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/RsSkupiny.h"
#include "registers/sites/RsPracov.h"

const CExcelTableQelZdrojeSily::Columns& CExcelTableQelZdrojeSily::GetColumns() const
{
    using Resource = CRsAnZdroje;
    // The group, the unit, the function and the person are named by the sheet's own rules.
    static const Columns columns{
        Column::Field("IdeAnZdroje", "Ident.zdr.", 65).Mandatory().Renamed(&Resource::m_strIdeAnZdroje),
        Column::ImportOnly("IdeAnZdrojeNew", "Nový ident.zdr.", 65),
        Column::Field("NazAnZdroje", "Název zdroje", 350).Text(&Resource::m_strNazAnZdroje),
        Column::Field("IdeSkupiny", "Ident. skupiny", 100),
        Column::Field("PorSkupiny", "Poř.", 50).Long(&Resource::m_nPorSkupiny),
        Column::Field("Org.NazOrg", "Název organizace", 300).Text({&Resource::m_pOrg, &CRsOrg::m_strNazOrg}),
        Column::UnitCode().Mandatory(false),
        Column::UnitTreeName().Mandatory(false),
        Column::Field("NazFunkce", "Název funkce", 200),
        Column::Field("IdeOsoby", "Ident.os.", 60),
        Column::Field("Prijmeni", "Příjmení", 120),
        Column::Field("Jmeno", "Jméno", 100),
        Column::Field("JeVyk", "Je výk.", 50).Center().Flag(&Resource::m_strJeVyk),
        Column::Field("JeRid", "Je říd.", 50).Center().Flag(&Resource::m_strJeRid),
        Column::Field("MnoDod", "Mno k dod.", 80).Right().Decimal(&Resource::m_strMnoDod),
        Column::Field("MnoDodPoz", "Mno dod. pož.", 80).Right().Decimal(&Resource::m_strMnoDodPoz),
        Column::Field("MnoDodSml", "Mno dod. sml.", 80).Right().Decimal(&Resource::m_strMnoDodSml),
        Column::Field("MnoStav", "Mno akt.", 80).Right().Decimal(&Resource::m_strMnoStav),
        Column::Field("MnoStavPoz", "Mno akt. pož.", 80).Right().Decimal(&Resource::m_strMnoStavPoz),
        Column::Field("OrgZpr.NazOrg", "Organizace zpracovatele", 200)
            .Text({&Resource::m_pOrgZpr, &CRsOrg::m_strNazOrg}),
        Column::Field("NazPracov", "Název pracoviště", 200).Text({&Resource::m_pPracov, &CRsPracov::m_strNazPracov}),
        Column::Field("IdeSmlouvy", "Číslo smlouvy", 100).Text({&Resource::m_pSmlouvy, &CRsSmlouvy::m_strIdeSmlouvy}),
    };
    return columns;
}

std::unique_ptr<CRsAnZdrojeSily> CExcelTableQelZdrojeSily::CreateSet()
{
    auto set = NewSet();
    UseSharedLookups(*set);
    // The function is found in, or added to, the unit of the row, which is saved before it: a
    // unit the same row makes has its key only then.
    UseFoundOrMade(*set->m_pFunkce);
    // The address is handed over, not the value, so the function reads the key the resource holds
    // when it is looked up, even if the unit got that key after this line ran.
    set->m_pFunkce->m_pUnitKey = &set->m_nOrgStrukt;
    CRsOsoby& person = *set->m_pOsoby;
    UseFoundOrMade(person);
    UseOrgByName(*person.m_pOrg);
    // The person's organisation has a recordset apart from the row's own m_pOrg, so it gets a
    // source name of its own.
    person.m_pOrg->SetSourceName(QStringLiteral("OrgOsoby"));
    UseFoundOrMade(*set->m_pPracov);
    set->RemoveUnusedLookups();
    return set;
}

QString CExcelTableQelZdrojeSily::GetExportOrderBy()
{
    return QStringLiteral("IdeSkupiny, Org.NazOrg, NazOrgStrukt");
}

// An empty function cell returns early and leaves the function's text as it was. A filled one
// needs the unit's name in the same row, because the function is looked up inside that unit.
void CExcelTableQelZdrojeSily::SetFunction(CRsAnZdroje& set)
{
    if (!IsCellFilled(Cell("NazFunkce")))
        return;
    if (!IsCellFilled(Cell("varNazOrgStruktTree")))
        ZyrThrowDbError(QStringLiteral("Byl vyplněn název funkce.\nNení ale vyplněn název organizační jednotky."));
    GetCellText(set.m_pFunkce->m_strNazFunkce, Cell("NazFunkce"));
}

// One filled cell of the three makes the organisation, the identifier and the surname mandatory,
// tested in that order: "Petr" alone reports the organisation, and with "Alfa" beside it the
// identifier. The first name itself may stay empty.
void CExcelTableQelZdrojeSily::SetPerson(CRsAnZdroje& set)
{
    if (IsCellFilled(Cell("IdeOsoby")) || IsCellFilled(Cell("Prijmeni")) || IsCellFilled(Cell("Jmeno"))) {
        if (!IsCellFilled(Cell("Org.NazOrg")))
            ZyrThrowDbError(QStringLiteral("Při vkládání osoby musí být vyplněn název organizace !"));
        if (!IsCellFilled(Cell("IdeOsoby")))
            ZyrThrowDbError(QStringLiteral("Při vkládání osoby musí být vyplněn identifikátor osoby !"));
        if (!IsCellFilled(Cell("Prijmeni")))
            ZyrThrowDbError(QStringLiteral("Při vkládání osoby musí být vyplněno příjmení osoby !"));
    }
    CRsOsoby& person = *set.m_pOsoby;
    // The cell that ReadCells binds to the row's organisation is read again here, so the person
    // belongs to the same organisation as the resource.
    GetCellText(person.m_pOrg->m_strNazOrg, Cell("Org.NazOrg"));
    GetCellText(person.m_strIdeOsoby, Cell("IdeOsoby"));
    GetCellText(person.m_strPrijmeni, Cell("Prijmeni"));
    GetCellText(person.m_strJmeno, Cell("Jmeno"));
}

std::vector<CZyrRecordset*> CExcelTableQelZdrojeSily::GetMemoLookups()
{
    return {Set().m_pSkupiny, Set().m_pFunkce, Set().m_pOsoby, Set().m_pPracov, Set().m_pSmlouvy};
}

void CExcelTableQelZdrojeSily::Store(CRsAnZdrojeSily& set)
{
    // The bound cells come first, then the parts with rules; a throw in SetFunction leaves
    // SetPerson undone.
    ReadCells(set);
    SetLookupTextWhenFilled(*set.m_pSkupiny, set.m_pSkupiny->m_strIdeSkupiny, Cell("IdeSkupiny"));
    SetUnit(set);
    SetFunction(set);
    SetPerson(set);
}
