#include "sheets/view/contacts/ExcelTableQelOrgHlavni.h"

#include "framework/data/transaction/ZyrTransaction.h"
#include "framework/office/ZyrMsExcelColumn.h"
#include "mapengine/objects/MapDataTypes.h"
#include "mapengine/objects/RsShp.h"
#include "registers/organisations/RsAdresy.h"
#include "registers/organisations/RsCinnosti.h"
#include "sheets/view/base/ExcelExchange.h"

const CExcelTableQelOrgHlavni::Columns& CExcelTableQelOrgHlavni::GetColumns() const
{
    static const Columns columns{
        Column::Field("NazOrg", "Název organizace", 300).Mandatory().Renamed(&CRsOrg::m_strNazOrg),
        Column::ImportOnly("NazOrgNew", "Nový název organizace", 100),
        Column::Field("IdeOrg", "Zkr. org.", 100).Text(&CRsOrg::m_strIdeOrg),
        Column::Field("Ico", "IČO", 100).Text(&CRsOrg::m_strIco),
        Column::Field("Dic", "DIČ", 100).Text(&CRsOrg::m_strDic),
        Column::Field("Ulice", "Ulice", 200).Text({&CRsOrg::m_pAdresy, &CRsAdresy::m_strUlice}),
        Column::Field("Misto", "Obec", 200).Text({&CRsOrg::m_pAdresy, &CRsAdresy::m_strMisto}),
        Column::Field("PSC", "PSČ", 50).Text({&CRsOrg::m_pAdresy, &CRsAdresy::m_strPSC}),
        Column::Field("NazCinnosti", "Název činnosti", 150)
            .Text({&CRsOrg::m_pCinnosti, &CRsCinnosti::m_strNazCinnosti}),
        Column::Field("UzivRozlis", "Uživ.rozliš.", 150).Text(&CRsOrg::m_strUzivRozlis),
        // The map object is found or made by its name alone.
        Column::Field("NazShp", "Název mapového objektu", 300),
    };
    return columns;
}

std::unique_ptr<CRsOrg> CExcelTableQelOrgHlavni::CreateSet()
{
    auto set = NewSet();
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

std::optional<CExcelTableQelOrgHlavni::SRowMatch> CExcelTableQelOrgHlavni::GetRowMatch()
{
    // A row writes its organisation alone: its address, activity and map object are other tables.
    return SRowMatch{.within = NodeCondition(),
                     .column = m_pRecordset->GetSourceName() + QStringLiteral(".NazOrg"),
                     .value = ValueOf(Cell("NazOrg"))};
}

void CExcelTableQelOrgHlavni::Store(CRsOrg& set)
{
    // An emptied abbreviation keeps the organisation's own: the save would make a new one from
    // the node's last code.
    const QString kept = set.IsEditing() ? set.m_strIdeOrg : QString();
    ReadCells(set);
    if (set.m_strIdeOrg.isEmpty() && !kept.isEmpty()) {
        set.m_strIdeOrg = kept;
        if (CZyrTransaction* command = static_cast<CExcelExchange*>(GetExchange())->GetCommand())
            command->WriteLog(QStringLiteral("Organizace '") + set.m_strNazOrg +
                              QStringLiteral("' nemá v listu vyplněnou zkratku, ponechána její zkratka '") + kept +
                              QStringLiteral("'."));
    }
    SetMapObjectByName(*set.m_pShp, Cell("NazShp"));
}
