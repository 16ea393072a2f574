#include "sheets/view/authority/ExcelTableTPKVCnd.h"

#include "codelists/RsRezorty.h"
#include "framework/data/recordset/ZyrLookupPolicy.h"
#include "framework/platform/values/PseudoNull.h"

namespace {

const QString kSupplyCode = QStringLiteral("IdeNd");

} // namespace

const CExcelTableTPKVCnd::Columns& CExcelTableTPKVCnd::GetColumns() const
{
    static const Columns columns{
        Value("Guid", "GUID").TrimmedText(&CRsNd::m_strIdeTpkv),
        Value("Kod", "KOD").TrimmedText(&CRsNd::m_strIdeNd),
        Value("Nazev", "NAZEV").TrimmedText(&CRsNd::m_strNazNd),
        Value("KodMj", "KODMJ"),
        Value("Platnost", "PLATNOST"),
        Value("Typ", "TYP"),
        // The department's name, as an export would show it from the joined department; read once
        // the department the supply named before is let go.
        Column::Field("NazRezortu", "Rezort", 200),
    };
    return columns;
}

std::unique_ptr<CRsNd> CExcelTableTPKVCnd::CreateSet()
{
    auto supplies = NewSet();
    supplies->m_pRezorty->SetUsed();
    // The supply names a department: saving links the one of that name or adds it, and never
    // renames or deletes the department the supply named before.
    supplies->m_pRezorty->SetLookupPolicy(EZyrLookupPolicy::FindOrInsert);
    return supplies;
}

void CExcelTableTPKVCnd::BeforeImport()
{
    auto supplies = CreateSet();
    MarkTpkvCancelledRenamed(*supplies, supplies->m_strJeZruseno, supplies->m_strIdeNd, kSupplyCode);
}

std::optional<CExcelTableTPKVCnd::SRowMatch> CExcelTableTPKVCnd::GetRowMatch()
{
    // A row writes its supply alone: its department is another table; the marking of the cancelled supplies comes
    // before the rows and their deletion after them. A row the identifier does not find is looked for by its code.
    return FindMatchElseByCode(QStringLiteral("IdeTpkv"), Cell("Guid"), kSupplyCode, Cell("Kod"));
}

void CExcelTableTPKVCnd::Store(CRsNd& set)
{
    ReadCells(set);
    SetCancelledFromValidity(set.m_strJeZruseno, Cell("Platnost"));
    set.m_strJeTpkv = TpkvEditionFlag();
    // The department the supply named before no longer counts: saving finds it by the name alone.
    CRsRezorty& department = *set.m_pRezorty;
    department.m_nRezortu = kPseudoNullLong;
    department.m_gRezortu.clear();
    department.m_strIdeRezortu.clear();
    department.m_strKodRezortu.clear();
    department.m_strJeZruseno.clear();
    department.m_strJeTpkv.clear();
    SetTrimmedText(department.m_strNazRezortu, Cell("NazRezortu"), department);
}

void CExcelTableTPKVCnd::AfterImport()
{
    DeleteTpkvCancelled(*CreateSet());
}
