#include "sheets/view/risk/ExcelTableQelDusledky.h"

#include "framework/office/ZyrMsExcelColumn.h"
#include "risk/consequences/RsDuslSkup.h"
#include "risk/consequences/RsDusledky.h"
#include "sheets/view/base/ExcelExchange.h"

namespace {

enum EDusledkyColumn : size_t
{
    kDusledkyNaz,
    kDusledkyNazNew,
    kDusledkySkup,
    kDusledkyDopadPrum,
};

} // namespace

void CExcelTableQelDusledky::DefineColumns()
{
    AddColumn(SheetColumn("NazDusledku", "Název důsledku", 300, true));
    AddColumn(RenameColumn("NazDusledkuNew", "Nový název důsledku", 100));
    AddColumn(SheetColumn("NazDuslSkup", "Název skupiny důsledků", 300));
    AddColumn(SheetColumn("DopadPrum", "Průměrný dopad", 100, false, kZyrAlignRight));
}

std::unique_ptr<CZyrRecordset> CExcelTableQelDusledky::CreateRecordset()
{
    auto set = std::make_unique<CRsDusledky>(GetExchange()->GetDatabase());
    set->Initialize();
    set->m_pDuslSkup->SetUsed();
    set->m_pDuslSkup->Initialize();
    set->RemoveUnusedLookups();
    return set;
}

QString CExcelTableQelDusledky::GetExportOrderBy()
{
    return QStringLiteral("NazDusledku");
}

QString CExcelTableQelDusledky::GetRecordCondition()
{
    return NodeTextCondition("NazDusledku", At(kDusledkyNaz));
}

void CExcelTableQelDusledky::StoreRow()
{
    auto& set = static_cast<CRsDusledky&>(*m_pRecordset);
    SetFieldRenamed(set.m_strNazDusledku, At(kDusledkyNaz), At(kDusledkyNazNew));
    GetCellText(set.m_pDuslSkup->m_strNazDuslSkup, At(kDusledkySkup));
    GetCellDecimal(set.m_strDopadPrum, At(kDusledkyDopadPrum), set);
}
