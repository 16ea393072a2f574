/*
 * Exchanges impact coefficients with a sheet in which the kind appears as text while the recordset
 * holds a code. The export therefore fetches the code beside the columns, and Store turns the
 * imported text back into it. The other cells are bound to members and are read by ReadCells, the
 * group's name through the lookup that CreateSet prepares.
 */
#include "sheets/view/risk/ExcelTableQelKoefDopad.h"

#include "framework/data/errors/ZyrDbError.h"
#include "framework/platform/values/PseudoNull.h"
#include "product/core/KodEnums.h"
#include "risk/codelists/RsKoefSkup.h"

const CExcelTableQelKoefDopad::Columns& CExcelTableQelKoefDopad::GetColumns() const
{
    static const Columns columns{
        Column::Field("NazKoefDopad", "Název koeficientu dopadu", 300)
            .Mandatory()
            .Renamed(&CRsKoefDopad::m_strNazKoefDopad),
        Column::ImportOnly("NazKoefDopadNew", "Nový název koeficientu dopadu", 100),
        // The kind must be one of its list's texts exactly.
        Column::Computed("varNazKodKoefDopad", "Typ koeficientu", 100).Mandatory(),
        Column::Field("KoefDopad.KoefDopad", "Hodnota", 100).Mandatory().Right().Decimal(&CRsKoefDopad::m_strKoefDopad),
        Column::Field("KoefSkup.NazKoefSkup", "Skupina koeficientů", 120)
            .Text({&CRsKoefDopad::m_pKoefSkup, &CRsKoefSkup::m_strNazKoefSkup}),
    };
    return columns;
}

std::unique_ptr<CRsKoefDopad> CExcelTableQelKoefDopad::CreateSet()
{
    auto set = NewSet();
    set->m_pKoefSkup->SetUsed();
    set->m_pKoefSkup->Initialize();
    // Comes after the group lookup is marked used, since both a column and the export order need
    // that join.
    set->RemoveUnusedLookups();
    return set;
}

void CExcelTableQelKoefDopad::AddColumnsToFetch()
{
    CExcelTable::AddColumnsToFetch();
    // The kind's text is computed from its code.
    m_pRecordset->AddFetchColumn(QStringLiteral("KodKoefDopad"), true);
}

QString CExcelTableQelKoefDopad::GetExportOrderBy()
{
    // Groups come in their own order, with the name deciding between equal order numbers; within a
    // group the rows go by kind, value and name.
    return QStringLiteral("KoefSkup.PorKoefSkup, KoefSkup.NazKoefSkup, KodKoefDopad, KoefDopad, NazKoefDopad");
}

std::optional<CExcelTableQelKoefDopad::SRowMatch> CExcelTableQelKoefDopad::GetRowMatch()
{
    // A row writes its coefficient alone: its group is another table.
    return NodeTextMatch("NazKoefDopad", Cell("NazKoefDopad"));
}

void CExcelTableQelKoefDopad::Store(CRsKoefDopad& set)
{
    ReadCells(set);
    const CKodKoefDopad kinds;
    // The kind column has no bound member, so ReadCells does not fill the code and it is looked up
    // here from the cell's text.
    const long kind = kinds.CodeListIndexOf(ValueOf(Cell("varNazKodKoefDopad")));
    // The pseudo-null marks a text that matches no entry of the list. The row then fails with the
    // permitted texts in the message, before the code is changed.
    if (kind == kPseudoNullLong)
        ZyrThrowDbError(QStringLiteral("Nebyl zadán správný typ koeficientu (") + kinds.JoinTexts() +
                        QStringLiteral(") !"));
    set.m_nKodKoefDopad = kind;
    // The code is assigned directly and not through a bound column, so its null mark is cleared
    // here as well.
    set.SetFieldNull(&set.m_nKodKoefDopad, false);
}
