/*
 * Builds a grouped query over the kinds of difference and turns the selected row into a filter for
 * another list. AcceptRecord prepares the recordset with the counted differences, and
 * DefineColumns adds the aggregate that shows how many there are. OpenDetail uses the row twice:
 * its key gives the area and so the list to open, its number gives the filter.
 */
#include "stock/reserves/view/ZepoCheckTypeList.h"

#include "framework/ui/lists/ZyrListViewCol.h"
#include "product/core/RsTypy.h"
#include "stock/reserves/view/ZepoCheckArea.h"
#include "stock/view/StockCaptionIds.h"
#include "stock/view/StockTemplateIds.h"

namespace {

// The comparison's command, which the list offers as its New.
constexpr int kCmdRunZepoCheck = 1610;

constexpr CZyrColumnDecl kKindColumns[] = {
    {.column = "ZepoKont.PorZepoKont", .captionId = kCapPorZepoKont, .align = kColumnCentre, .width = 85},
    {.column = "Typy.NazTypu", .captionId = kCapNazTypuKont, .align = kColumnLeft, .width = 360},
    {.column = "TypySkup.NazTypu", .captionId = kCapNazSkupKont, .align = kColumnLeft, .width = 240},
    {.column = "ZepoKont.w_datupd", .captionId = kCapDatKont, .align = kColumnLeft, .width = 120},
};

const QString kGroupColumn = QStringLiteral("TypySkup.NazTypu");
const QString kNumberColumn = QStringLiteral("ZepoKont.PorZepoKont");

} // namespace

CZepoCheckTypeList::CZepoCheckTypeList()
{
    SetNewTemplateId(kCmdRunZepoCheck);
    SetDetailTemplateId(kTplZepoCheckTypeList);
    SetReportTemplateId(kRptZepoCheckTypeReport);
}

bool CZepoCheckTypeList::AcceptRecord(CRsZepoKont& kinds)
{
    kinds.Initialize();
    ZepoCountCheckKindDifferences(kinds);
    // Only kinds with a difference; the count is theirs.
    kinds.AddBaseFilter(QStringLiteral("ZepoKontSpar.nZepoKontSpar IS NOT NULL"));
    kinds.SetSort(kNumberColumn);
    return true;
}

void CZepoCheckTypeList::DefineColumns()
{
    CEntityList::DefineColumns();
    AddColumns(kKindColumns);
    // The aggregate counts joined rows, so it relies on AcceptRecord dropping rows with a null
    // difference key; such a row would count as 1.
    AddExpressionColumn(QStringLiteral("count(*)"), QStringLiteral("MnoChyb"), kCapMnoChyb, kColumnCentre, 80);
}

bool CZepoCheckTypeList::CanOpenDetail()
{
    // OpenDetail reads the number from the row's own column, so a row does not open while that
    // column or the group is hidden.
    return CEntityList::CanOpenDetail() && !IsColumnHidden(kGroupColumn) && !IsColumnHidden(kNumberColumn);
}

void CZepoCheckTypeList::OpenDetail()
{
    if (!CanOpenDetail())
        return;
    // A kind that belongs to no area opens nothing, and no message is shown.
    const std::optional<EZepoCheckArea> area = ZepoCheckAreaOfKind(m_pSet->GetDatabase(), GetCurrentKey());
    if (!area)
        return;
    // For kind number 12 the filter reads "ZepoKont.PorZepoKont = 12".
    const QString filter =
        kNumberColumn + QStringLiteral(" = ") + QString::number(GetSelectedColumnValue(kNumberColumn).toLong());
    ZepoCheckOpen(*this, ZepoCheckAreaList(*area), filter, false, false);
}
