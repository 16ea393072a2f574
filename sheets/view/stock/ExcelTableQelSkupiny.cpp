#include "sheets/view/stock/ExcelTableQelSkupiny.h"

#include "framework/office/ZyrMsExcelColumn.h"
#include "product/core/RsTypy.h"

namespace {

const QString kGroupTypesRoot = QStringLiteral("8CE6B9AE-322E-4892-9950-E664BDC86AD6");

} // namespace

const CExcelTableQelSkupiny::Columns& CExcelTableQelSkupiny::GetColumns() const
{
    static const Columns columns{
        Column::Field("IdeSkupiny", "Ident. skupiny", 100).Mandatory().Renamed(&CRsSkupiny::m_strIdeSkupiny),
        Column::ImportOnly("IdeSkupinyNew", "Nový ident. skupiny", 100),
        Column::Field("NazSkupiny", "Název skupiny", 300).Mandatory().Text(&CRsSkupiny::m_strNazSkupiny),
        // The type is found by its name in its code list.
        Column::Field("NazTypu", "Typ skupiny", 300),
        Column::Field("Pozn", "Poznámka", 300).Text(&CRsSkupiny::m_strPozn),
    };
    return columns;
}

std::unique_ptr<CRsSkupiny> CExcelTableQelSkupiny::CreateSet()
{
    auto set = NewSet();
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

std::optional<CExcelTableQelSkupiny::SRowMatch> CExcelTableQelSkupiny::GetRowMatch()
{
    // A row writes its group alone: its type is only read.
    return NodeTextMatch("IdeSkupiny", Cell("IdeSkupiny"));
}

void CExcelTableQelSkupiny::Store(CRsSkupiny& set)
{
    ReadCells(set);
    SetTypeKeyField(set.m_nTypuSkupiny, Cell("NazTypu"), kGroupTypesRoot, set);
}
