#include "sheets/view/risk/ExcelTableQelNsrk.h"

#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/office/ZyrMsExcelColumn.h"
#include "registers/codes/RsTpOpa.h"
#include "sheets/view/base/ExcelExchange.h"

namespace {

enum ENsrkColumn : size_t
{
    kNsrkIde,
    kNsrkIdeNew,
    kNsrkPopis,
    kNsrkToNariz,
    kNsrkToOrgan,
    kNsrkToProvadi,
    kNsrkToSpolup,
    kNsrkToNormy,
    kNsrkToStav,
    kNsrkToNcrs,
    kNsrkToPozn,
    kNsrkPor,
    kNsrkSkup,
};

} // namespace

void CExcelTableQelNsrk::DefineColumns()
{
    AddColumn(SheetColumn("IdeTpOpa", "Ident. NSRK", 100, true));
    AddColumn(RenameColumn("IdeTpOpaNew", "Nový ident. NSRK", 100));
    AddColumn(ComputedColumn("varNazCelkTpOpa", "Popis opatření", 800));
    AddColumn(SheetColumn("ToNariz", "Schvaluje,nařizuje", 200));
    AddColumn(SheetColumn("ToOrgan", "Zprac.kat.listu", 200));
    AddColumn(SheetColumn("ToProvadi", "Provádí", 200));
    AddColumn(SheetColumn("ToSpolup", "Spolupracuje", 200));
    AddColumn(SheetColumn("ToNormy", "Právní normy", 200));
    AddColumn(SheetColumn("ToStav", "Stav", 200));
    AddColumn(SheetColumn("ToNcrs", "NCRS", 200));
    AddColumn(SheetColumn("ToPozn", "Poznámka", 200));
    AddColumn(SheetColumn("PorTpOpa", "Poř.", 40, false, kZyrAlignCenter));
    AddColumn(SheetColumn("SkupTpOpa", "Skup.", 60));
}

std::unique_ptr<CZyrRecordset> CExcelTableQelNsrk::CreateRecordset()
{
    auto set = std::make_unique<CRsTpOpa>(GetExchange()->GetDatabase());
    set->InitializeWithoutLookups();
    return set;
}

void CExcelTableQelNsrk::AddColumnsToFetch()
{
    CExcelTable::AddColumnsToFetch();
    // The description is composed of its two stored halves.
    m_pRecordset->AddFetchColumn(QStringLiteral("NazTpOpa"), true);
    m_pRecordset->AddFetchColumn(QStringLiteral("Naz2TpOpa"), true);
}

QString CExcelTableQelNsrk::GetExportOrderBy()
{
    return QStringLiteral("IdeTpOpa");
}

QString CExcelTableQelNsrk::GetRecordCondition()
{
    return NodeTextCondition("IdeTpOpa", At(kNsrkIde));
}

void CExcelTableQelNsrk::StoreRow()
{
    auto& set = static_cast<CRsTpOpa&>(*m_pRecordset);
    SetFieldRenamed(set.m_strIdeTpOpa, At(kNsrkIde), At(kNsrkIdeNew));
    // A sheet without the description leaves both halves as they are.
    if (const CZyrMsExcelColumn* description = At(kNsrkPopis); description->IsFound()) {
        set.SplitTpOpaName(description->GetValue(), set.m_strNazTpOpa, set.m_strNaz2TpOpa);
        CheckTextFits(set.m_strNaz2TpOpa, &set.m_strNaz2TpOpa);
    }
    GetCellText(set.m_strToNariz, At(kNsrkToNariz));
    GetCellText(set.m_strToOrgan, At(kNsrkToOrgan));
    GetCellText(set.m_strToProvadi, At(kNsrkToProvadi));
    GetCellText(set.m_strToSpolup, At(kNsrkToSpolup));
    GetCellText(set.m_strToNormy, At(kNsrkToNormy));
    GetCellText(set.m_strToStav, At(kNsrkToStav));
    GetCellText(set.m_strToNcrs, At(kNsrkToNcrs));
    GetCellText(set.m_strToPozn, At(kNsrkToPozn));
    GetCellLong(set.m_nPorTpOpa, At(kNsrkPor), set);
    GetCellText(set.m_strSkupTpOpa, At(kNsrkSkup));
}
