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
#include "sheets/view/base/ExcelExchange.h"

namespace {

enum EZdrojeSilyColumn : size_t
{
    kSilyIde,
    kSilyIdeNew,
    kSilyNaz,
    kSilySkupina,
    kSilyPorSkupiny,
    kSilyOrg,
    kSilyWbs,
    kSilyTreeName,
    kSilyFunkce,
    kSilyIdeOsoby,
    kSilyPrijmeni,
    kSilyJmeno,
    kSilyJeVyk,
    kSilyJeRid,
    kSilyMnoDod,
    kSilyMnoDodPoz,
    kSilyMnoDodSml,
    kSilyMnoStav,
    kSilyMnoStavPoz,
    kSilyOrgZpr,
    kSilyPracov,
    kSilySmlouva,
};

} // namespace

void CExcelTableQelZdrojeSily::DefineColumns()
{
    AddColumn(SheetColumn("IdeAnZdroje", "Ident.zdr.", 65, true));
    AddColumn(RenameColumn("IdeAnZdrojeNew", "Nový ident.zdr.", 65));
    AddColumn(SheetColumn("NazAnZdroje", "Název zdroje", 350));
    AddColumn(SheetColumn("IdeSkupiny", "Ident. skupiny", 100));
    AddColumn(SheetColumn("PorSkupiny", "Poř.", 50));
    AddColumn(SheetColumn("Org.NazOrg", "Název organizace", 300));
    AddColumn(UnitCodeColumn(false));
    AddColumn(UnitTreeNameColumn(false));
    AddColumn(SheetColumn("NazFunkce", "Název funkce", 200));
    AddColumn(SheetColumn("IdeOsoby", "Ident.os.", 60));
    AddColumn(SheetColumn("Prijmeni", "Příjmení", 120));
    AddColumn(SheetColumn("Jmeno", "Jméno", 100));
    AddColumn(SheetColumn("JeVyk", "Je výk.", 50, false, kZyrAlignCenter));
    AddColumn(SheetColumn("JeRid", "Je říd.", 50, false, kZyrAlignCenter));
    AddColumn(SheetColumn("MnoDod", "Mno k dod.", 80, false, kZyrAlignRight));
    AddColumn(SheetColumn("MnoDodPoz", "Mno dod. pož.", 80, false, kZyrAlignRight));
    AddColumn(SheetColumn("MnoDodSml", "Mno dod. sml.", 80, false, kZyrAlignRight));
    AddColumn(SheetColumn("MnoStav", "Mno akt.", 80, false, kZyrAlignRight));
    AddColumn(SheetColumn("MnoStavPoz", "Mno akt. pož.", 80, false, kZyrAlignRight));
    AddColumn(SheetColumn("OrgZpr.NazOrg", "Organizace zpracovatele", 200));
    AddColumn(SheetColumn("NazPracov", "Název pracoviště", 200));
    AddColumn(SheetColumn("IdeSmlouvy", "Číslo smlouvy", 100));
}

std::unique_ptr<CZyrRecordset> CExcelTableQelZdrojeSily::CreateRecordset()
{
    auto set = std::make_unique<CRsAnZdrojeSily>(GetExchange()->GetDatabase());
    set->Initialize();
    UseSharedLookups(*set);
    // The function is found in, or added to, the unit of the row, which is saved before it: a
    // unit the same row makes has its key only then.
    UseFoundOrMade(*set->m_pFunkce);
    set->m_pFunkce->m_pUnitKey = &set->m_nOrgStrukt;
    CRsOsoby& person = *set->m_pOsoby;
    UseFoundOrMade(person);
    UseOrgByName(*person.m_pOrg);
    person.m_pOrg->SetSourceName(QStringLiteral("OrgOsoby"));
    UseFoundOrMade(*set->m_pPracov);
    set->RemoveUnusedLookups();
    return set;
}

QString CExcelTableQelZdrojeSily::GetExportOrderBy()
{
    return QStringLiteral("IdeSkupiny, Org.NazOrg, NazOrgStrukt");
}

void CExcelTableQelZdrojeSily::SetFunction(CRsAnZdroje& set)
{
    if (!IsCellFilled(At(kSilyFunkce)))
        return;
    if (!IsCellFilled(At(kSilyTreeName)))
        ZyrThrowDbError(QStringLiteral("Byl vyplněn název funkce.\nNení ale vyplněn název organizační jednotky."));
    GetCellText(set.m_pFunkce->m_strNazFunkce, At(kSilyFunkce));
}

void CExcelTableQelZdrojeSily::SetPerson(CRsAnZdroje& set)
{
    if (IsCellFilled(At(kSilyIdeOsoby)) || IsCellFilled(At(kSilyPrijmeni)) || IsCellFilled(At(kSilyJmeno))) {
        if (!IsCellFilled(At(kSilyOrg)))
            ZyrThrowDbError(QStringLiteral("Při vkládání osoby musí být vyplněn název organizace !"));
        if (!IsCellFilled(At(kSilyIdeOsoby)))
            ZyrThrowDbError(QStringLiteral("Při vkládání osoby musí být vyplněn identifikátor osoby !"));
        if (!IsCellFilled(At(kSilyPrijmeni)))
            ZyrThrowDbError(QStringLiteral("Při vkládání osoby musí být vyplněno příjmení osoby !"));
    }
    CRsOsoby& person = *set.m_pOsoby;
    GetCellText(person.m_pOrg->m_strNazOrg, At(kSilyOrg));
    GetCellText(person.m_strIdeOsoby, At(kSilyIdeOsoby));
    GetCellText(person.m_strPrijmeni, At(kSilyPrijmeni));
    GetCellText(person.m_strJmeno, At(kSilyJmeno));
}

void CExcelTableQelZdrojeSily::StoreRow()
{
    auto& set = static_cast<CRsAnZdroje&>(*m_pRecordset);
    SetFieldRenamed(set.m_strIdeAnZdroje, At(kSilyIde), At(kSilyIdeNew));
    GetCellText(set.m_strNazAnZdroje, At(kSilyNaz));
    SetLookupTextWhenFilled(*set.m_pSkupiny, set.m_pSkupiny->m_strIdeSkupiny, At(kSilySkupina));
    GetCellText(set.m_pOrg->m_strNazOrg, At(kSilyOrg));
    SetUnit(set, At(kSilyOrg), At(kSilyWbs), At(kSilyTreeName));
    SetFunction(set);
    SetPerson(set);
    SetFlagField(set.m_strJeVyk, At(kSilyJeVyk));
    SetFlagField(set.m_strJeRid, At(kSilyJeRid));
    SetQuantities(set, At(kSilyMnoStav), At(kSilyMnoStavPoz), At(kSilyMnoDod), At(kSilyMnoDodPoz), At(kSilyMnoDodSml));
    GetCellLong(set.m_nPorSkupiny, At(kSilyPorSkupiny), set);
    GetCellText(set.m_pOrgZpr->m_strNazOrg, At(kSilyOrgZpr));
    GetCellText(set.m_pPracov->m_strNazPracov, At(kSilyPracov));
    GetCellText(set.m_pSmlouvy->m_strIdeSmlouvy, At(kSilySmlouva));
}
