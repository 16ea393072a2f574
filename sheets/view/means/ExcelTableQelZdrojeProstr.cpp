#include "sheets/view/means/ExcelTableQelZdrojeProstr.h"

#include "framework/office/ZyrMsExcelColumn.h"
#include "registers/codes/RsMJ.h"
#include "registers/codes/RsUcelUziti.h"
#include "registers/contracts/RsSmlouvy.h"
#include "registers/organisations/RsOrg.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/RsProstr.h"
#include "registers/resources/RsSkupiny.h"
#include "registers/sites/RsSklady.h"
#include "sheets/view/base/ExcelExchange.h"

namespace {

enum EZdrojeProstrColumn : size_t
{
    kProstrIde,
    kProstrIdeNew,
    kProstrNaz,
    kProstrObchNaz,
    kProstrNazProstr,
    kProstrPodpol,
    kProstrPartie,
    kProstrSarze,
    kProstrUcelUziti,
    kProstrSklad,
    kProstrMnoStav,
    kProstrOrg,
    kProstrWbs,
    kProstrTreeName,
    kProstrOrgZpr,
    kProstrSkupina,
    kProstrSmlouva,
    kProstrMnoStavPoz,
    kProstrMnoDod,
    kProstrMnoDodPoz,
    kProstrMnoDodSml,
};

} // namespace

void CExcelTableQelZdrojeProstr::DefineColumns()
{
    AddColumn(SheetColumn("IdeAnZdroje", "Ident.zdr.", 65, true));
    AddColumn(RenameColumn("IdeAnZdrojeNew", "Nový ident.zdr.", 65));
    AddColumn(SheetColumn("NazAnZdroje", "Název zdroje", 350));
    AddColumn(SheetColumn("ObchNazAnZdroje", "Obchodní název zdroje", 150));
    AddColumn(SheetColumn("NazProstr", "Název prostředku", 300));
    AddColumn(SheetColumn("Podpol", "Podpol.", 100));
    AddColumn(SheetColumn("Partie", "Partie", 100));
    AddColumn(SheetColumn("Sarze", "Šarže", 100));
    AddColumn(SheetColumn("IdeUcelUziti", "Kód PKW", 100));
    AddColumn(SheetColumn("NazSkladu", "Název skladu", 200));
    AddColumn(SheetColumn("MnoStav", "Mno akt.", 80, false, kZyrAlignRight));
    AddColumn(SheetColumn("Org.NazOrg", "Název organizace", 300));
    AddColumn(UnitCodeColumn(false));
    AddColumn(UnitTreeNameColumn(false));
    AddColumn(SheetColumn("OrgZpr.NazOrg", "Organizace zpracovatele", 200));
    AddColumn(SheetColumn("IdeSkupiny", "Ident. skupiny", 100));
    AddColumn(SheetColumn("IdeSmlouvy", "Číslo smlouvy", 100));
    AddColumn(SheetColumn("MnoStavPoz", "Mno akt. pož.", 80, false, kZyrAlignRight));
    AddColumn(SheetColumn("MnoDod", "Mno k dod.", 80, false, kZyrAlignRight));
    AddColumn(SheetColumn("MnoDodPoz", "Mno dod. pož.", 80, false, kZyrAlignRight));
    AddColumn(SheetColumn("MnoDodSml", "Mno dod. sml.", 80, false, kZyrAlignRight));
}

std::unique_ptr<CZyrRecordset> CExcelTableQelZdrojeProstr::CreateRecordset()
{
    auto set = std::make_unique<CRsAnZdrojeProstr>(GetExchange()->GetDatabase());
    set->Initialize();
    UseSharedLookups(*set);
    UseFoundOrMade(*set->m_pProstr);
    UseFoundOrMade(*set->m_pProstr->m_pMJ);
    UseFoundOrMade(*set->m_pSklady);
    UseFoundOrMade(*set->m_pUcelUziti);
    set->RemoveUnusedLookups();
    return set;
}

QString CExcelTableQelZdrojeProstr::GetExportOrderBy()
{
    return QStringLiteral("NazProstr, IdeSkupiny, Org.NazOrg, NazOrgStrukt");
}

void CExcelTableQelZdrojeProstr::StoreRow()
{
    auto& set = static_cast<CRsAnZdroje&>(*m_pRecordset);
    SetFieldRenamed(set.m_strIdeAnZdroje, At(kProstrIde), At(kProstrIdeNew));
    GetCellText(set.m_strNazAnZdroje, At(kProstrNaz));
    GetCellText(set.m_strObchNazAnZdroje, At(kProstrObchNaz));
    SetProstrWithUnit(At(kProstrNazProstr), *set.m_pProstr);
    SetLookupTextWhenFilled(*set.m_pUcelUziti, set.m_pUcelUziti->m_strIdeUcelUziti, At(kProstrUcelUziti));
    SetLookupTextWhenFilled(*set.m_pSkupiny, set.m_pSkupiny->m_strIdeSkupiny, At(kProstrSkupina));
    GetCellText(set.m_pOrg->m_strNazOrg, At(kProstrOrg));
    SetUnit(set, At(kProstrOrg), At(kProstrWbs), At(kProstrTreeName));
    GetCellText(set.m_strPodpol, At(kProstrPodpol));
    GetCellText(set.m_strPartie, At(kProstrPartie));
    GetCellText(set.m_strSarze, At(kProstrSarze));
    SetQuantities(set, At(kProstrMnoStav), At(kProstrMnoStavPoz), At(kProstrMnoDod), At(kProstrMnoDodPoz),
                  At(kProstrMnoDodSml));
    GetCellText(set.m_pOrgZpr->m_strNazOrg, At(kProstrOrgZpr));
    SetLookupTextWhenFilled(*set.m_pSklady, set.m_pSklady->m_strNazSkladu, At(kProstrSklad));
    GetCellText(set.m_pSmlouvy->m_strIdeSmlouvy, At(kProstrSmlouva));
}
