#include "sheets/view/stock/ExcelTableQelSkupiny.h"

#include "framework/office/ZyrMsExcelColumn.h"
#include "product/core/RsTypy.h"
#include "registers/resources/RsSkupiny.h"
#include "sheets/view/base/ExcelExchange.h"

namespace {

enum ESkupinyColumn : size_t
{
    kSkupinyIde,
    kSkupinyIdeNew,
    kSkupinyNaz,
    kSkupinyTyp,
    kSkupinyPozn,
};

const QString kGroupTypesRoot = QStringLiteral("8CE6B9AE-322E-4892-9950-E664BDC86AD6");

} // namespace

void CExcelTableQelSkupiny::DefineColumns()
{
    AddColumn(SheetColumn("IdeSkupiny", "Ident. skupiny", 100, true));
    AddColumn(RenameColumn("IdeSkupinyNew", "Nový ident. skupiny", 100));
    AddColumn(SheetColumn("NazSkupiny", "Název skupiny", 300, true));
    AddColumn(SheetColumn("NazTypu", "Typ skupiny", 300));
    AddColumn(SheetColumn("Pozn", "Poznámka", 300));
}

std::unique_ptr<CZyrRecordset> CExcelTableQelSkupiny::CreateRecordset()
{
    auto set = std::make_unique<CRsSkupiny>(GetExchange()->GetDatabase());
    set->Initialize();
    // Only the identifier is unique in the node: a workbook may repeat a name.
    set->SetIdentifierKeyOnly();
    UseCodeListReadOnly(*set->m_pTypySkupiny);
    set->RemoveUnusedLookups();
    return set;
}

QString CExcelTableQelSkupiny::GetExportOrderBy()
{
    return QStringLiteral("IdeSkupiny");
}

QString CExcelTableQelSkupiny::GetRecordCondition()
{
    return NodeTextCondition("IdeSkupiny", At(kSkupinyIde));
}

void CExcelTableQelSkupiny::StoreRow()
{
    auto& set = static_cast<CRsSkupiny&>(*m_pRecordset);
    SetFieldRenamed(set.m_strIdeSkupiny, At(kSkupinyIde), At(kSkupinyIdeNew));
    GetCellText(set.m_strNazSkupiny, At(kSkupinyNaz));
    SetTypeKeyField(set.m_nTypuSkupiny, At(kSkupinyTyp), kGroupTypesRoot, set);
    GetCellText(set.m_strPozn, At(kSkupinyPozn));
}
