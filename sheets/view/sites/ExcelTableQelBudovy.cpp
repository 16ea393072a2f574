#include "sheets/view/sites/ExcelTableQelBudovy.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/office/ZyrMsExcelColumn.h"
#include "mapengine/objects/MapDataTypes.h"
#include "mapengine/objects/RsShp.h"
#include "registers/codes/RsOrp.h"
#include "registers/organisations/RsAdresy.h"
#include "registers/organisations/RsOrg.h"
#include "registers/sites/RsBudovy.h"
#include "sheets/view/base/ExcelExchange.h"

namespace {

enum EBudovyColumn : size_t
{
    kBudovyNazBudovy,
    kBudovyNazBudovyNew,
    kBudovyIdeBudovy,
    kBudovyPopisBudovy,
    kBudovyNazOrgMaj,
    kBudovyUlice,
    kBudovyMisto,
    kBudovyPsc,
    kBudovyNazOrp,
    kBudovyKapStrav,
    kBudovyKapUbyt,
    kBudovyKapZdrav,
    kBudovyMnoOsobDalsi,
    kBudovyNazShp,
};

} // namespace

void CExcelTableQelBudovy::DefineColumns()
{
    AddColumn(SheetColumn("NazBudovy", "Název budovy (areálu)", 300, true));
    AddColumn(RenameColumn("NazBudovyNew", "Nový název budovy", 100));
    AddColumn(SheetColumn("IdeBudovy", "Ident. budovy", 100));
    AddColumn(SheetColumn("PopisBudovy", "Popis budovy", 200));
    AddColumn(SheetColumn("OrgMaj.NazOrg", "Název organizace vlastníka", 300));
    AddColumn(SheetColumn("Ulice", "Ulice", 200));
    AddColumn(SheetColumn("Misto", "Obec", 200));
    AddColumn(SheetColumn("PSC", "PSČ", 50));
    AddColumn(SheetColumn("NazOrp", "Obec s r.p.", 100));
    AddColumn(SheetColumn("KapStrav", "Kap.strav.", 100, false, kZyrAlignRight));
    AddColumn(SheetColumn("KapUbyt", "Kap.ubyt.", 100, false, kZyrAlignRight));
    AddColumn(SheetColumn("KapZdrav", "Kap.zdrav.", 100, false, kZyrAlignRight));
    AddColumn(SheetColumn("MnoOsobDalsi", "Počet dalš. osob", 100, false, kZyrAlignRight));
    AddColumn(SheetColumn("NazShp", "Název mapového objektu", 300));
}

std::unique_ptr<CZyrRecordset> CExcelTableQelBudovy::CreateRecordset()
{
    auto set = std::make_unique<CRsBudovy>(GetExchange()->GetDatabase());
    set->Initialize();
    set->SkipIdeBudovyUniqueKey();
    UseOrgByName(*set->m_pOrgMaj);
    set->m_pOrgMaj->SetSourceName(QStringLiteral("OrgMaj"));
    set->m_pAdresy->SetUsed();
    set->m_pAdresy->Initialize();
    CRsOrp& municipality = *set->m_pAdresy->m_pOrp;
    UseFoundOrMade(municipality);
    municipality.RemoveUnusedLookups();
    set->m_pAdresy->RemoveUnusedLookups();
    set->m_pShp->SetUsed();
    set->m_pShp->Initialize();
    set->m_pShp->SetDefaultMapObjKind(DataTypeToMapObjKind(1));
    set->RemoveUnusedLookups();
    return set;
}

QString CExcelTableQelBudovy::GetExportOrderBy()
{
    return QStringLiteral("NazBudovy");
}

QString CExcelTableQelBudovy::GetRecordCondition()
{
    return NodeCondition() + QStringLiteral(" AND ") +
           SqlTextEquals(m_pRecordset->GetSourceName() + QStringLiteral(".NazBudovy"),
                         At(kBudovyNazBudovy)->GetValue());
}

void CExcelTableQelBudovy::StoreRow()
{
    auto& set = static_cast<CRsBudovy&>(*m_pRecordset);
    SetFieldRenamed(set.m_strNazBudovy, At(kBudovyNazBudovy), At(kBudovyNazBudovyNew));
    GetCellText(set.m_strIdeBudovy, At(kBudovyIdeBudovy));
    GetCellText(set.m_strPopisBudovy, At(kBudovyPopisBudovy));
    GetCellText(set.m_pOrgMaj->m_strNazOrg, At(kBudovyNazOrgMaj));
    GetCellText(set.m_pAdresy->m_strUlice, At(kBudovyUlice));
    GetCellText(set.m_pAdresy->m_strMisto, At(kBudovyMisto));
    GetCellText(set.m_pAdresy->m_strPSC, At(kBudovyPsc));
    GetCellText(set.m_pAdresy->m_pOrp->m_strNazOrp, At(kBudovyNazOrp));
    GetCellText(set.m_strKapStrav, At(kBudovyKapStrav));
    GetCellText(set.m_strKapUbyt, At(kBudovyKapUbyt));
    GetCellText(set.m_strKapZdrav, At(kBudovyKapZdrav));
    GetCellText(set.m_strMnoOsobDalsi, At(kBudovyMnoOsobDalsi));
    if (At(kBudovyNazShp)->IsFound()) {
        // The map object is found or made by its name alone.
        GetCellText(set.m_pShp->m_strNazShp, At(kBudovyNazShp));
        set.m_pShp->m_strIdeShp.clear();
    }
}
