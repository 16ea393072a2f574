#include "sheets/view/contacts/ExcelTableQelOrgHlavni.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/office/ZyrMsExcelColumn.h"
#include "mapengine/objects/MapDataTypes.h"
#include "mapengine/objects/RsShp.h"
#include "registers/organisations/RsAdresy.h"
#include "registers/organisations/RsCinnosti.h"
#include "registers/organisations/RsOrg.h"
#include "sheets/view/base/ExcelExchange.h"

namespace {

enum EOrgColumn : size_t
{
    kOrgNazOrg,
    kOrgNazOrgNew,
    kOrgIdeOrg,
    kOrgIco,
    kOrgDic,
    kOrgUlice,
    kOrgMisto,
    kOrgPsc,
    kOrgNazCinnosti,
    kOrgUzivRozlis,
    kOrgNazShp,
};

} // namespace

void CExcelTableQelOrgHlavni::DefineColumns()
{
    AddColumn(SheetColumn("NazOrg", "Název organizace", 300, true));
    AddColumn(RenameColumn("NazOrgNew", "Nový název organizace", 100));
    AddColumn(SheetColumn("IdeOrg", "Zkr. org.", 100));
    AddColumn(SheetColumn("Ico", "IČO", 100));
    AddColumn(SheetColumn("Dic", "DIČ", 100));
    AddColumn(SheetColumn("Ulice", "Ulice", 200));
    AddColumn(SheetColumn("Misto", "Obec", 200));
    AddColumn(SheetColumn("PSC", "PSČ", 50));
    AddColumn(SheetColumn("NazCinnosti", "Název činnosti", 150));
    AddColumn(SheetColumn("UzivRozlis", "Uživ.rozliš.", 150));
    AddColumn(SheetColumn("NazShp", "Název mapového objektu", 300));
}

std::unique_ptr<CZyrRecordset> CExcelTableQelOrgHlavni::CreateRecordset()
{
    auto set = std::make_unique<CRsOrg>(GetExchange()->GetDatabase());
    set->Initialize();
    set->SkipIdeOrgUniqueKey();
    set->m_pAdresy->SetUsed();
    set->m_pCinnosti->SetUsed();
    set->m_pShp->SetUsed();
    set->m_pShp->SetDefaultMapObjKind(DataTypeToMapObjKind(0));
    set->RemoveUnusedLookups();
    return set;
}

QString CExcelTableQelOrgHlavni::GetExportOrderBy()
{
    return QStringLiteral("NazOrg");
}

QString CExcelTableQelOrgHlavni::GetRecordCondition()
{
    return NodeCondition() + QStringLiteral(" AND ") +
           SqlTextEquals(m_pRecordset->GetSourceName() + QStringLiteral(".NazOrg"), At(kOrgNazOrg)->GetValue());
}

void CExcelTableQelOrgHlavni::StoreRow()
{
    auto& set = static_cast<CRsOrg&>(*m_pRecordset);
    SetFieldRenamed(set.m_strNazOrg, At(kOrgNazOrg), At(kOrgNazOrgNew));
    GetCellText(set.m_strIdeOrg, At(kOrgIdeOrg));
    GetCellText(set.m_strIco, At(kOrgIco));
    GetCellText(set.m_strDic, At(kOrgDic));
    GetCellText(set.m_pAdresy->m_strUlice, At(kOrgUlice));
    GetCellText(set.m_pAdresy->m_strMisto, At(kOrgMisto));
    GetCellText(set.m_pAdresy->m_strPSC, At(kOrgPsc));
    GetCellText(set.m_pCinnosti->m_strNazCinnosti, At(kOrgNazCinnosti));
    GetCellText(set.m_strUzivRozlis, At(kOrgUzivRozlis));
    if (At(kOrgNazShp)->IsFound()) {
        // The map object is found or made by its name alone.
        GetCellText(set.m_pShp->m_strNazShp, At(kOrgNazShp));
        set.m_pShp->m_strIdeShp.clear();
    }
}
