#include "sheets/view/authority/ExcelTableTPKVCnd.h"

#include "framework/data/recordset/ZyrLookupPolicy.h"
#include "framework/office/ZyrMsExcelColumn.h"
#include "registers/codes/RsNd.h"
#include "registers/codes/RsRezorty.h"

namespace {

enum ESupplyColumn : size_t
{
    kSupplyGuid,
    kSupplyKod,
    kSupplyNazev,
    kSupplyKodMj,
    kSupplyPlatnost,
    kSupplyTyp,
    kSupplyRezort,
};

const QString kSupplyCode = QStringLiteral("IdeNd");
const QString kDepartmentName = QStringLiteral("NazRezortu");

} // namespace

void CExcelTableTPKVCnd::DefineColumns()
{
    AddColumn(TpkvColumn("Guid", "GUID"));
    AddColumn(TpkvColumn("Kod", "KOD"));
    AddColumn(TpkvColumn("Nazev", "NAZEV"));
    AddColumn(TpkvColumn("KodMj", "KODMJ"));
    AddColumn(TpkvColumn("Platnost", "PLATNOST"));
    AddColumn(TpkvColumn("Typ", "TYP"));
    // The department's name, as an export would show it from the joined department.
    AddColumn(
        std::make_unique<CZyrMsExcelColumn>(kDepartmentName, QStringLiteral("Rezort"), 200, kZyrAlignLeft, false));
}

std::unique_ptr<CZyrRecordset> CExcelTableTPKVCnd::CreateRecordset()
{
    auto set = NewRecordset<CRsNd>();
    auto& supplies = static_cast<CRsNd&>(*set);
    supplies.m_pRezorty->SetUsed();
    // The supply names a department: saving links the one of that name or adds it, and never
    // renames or deletes the department the supply named before.
    supplies.m_pRezorty->SetLookupPolicy(EZyrLookupPolicy::FindOrInsert);
    return set;
}

void CExcelTableTPKVCnd::BeforeImport()
{
    auto set = CreateRecordset();
    auto& supplies = static_cast<CRsNd&>(*set);
    MarkTpkvCancelledRenamed(supplies, supplies.m_strJeZruseno, supplies.m_strIdeNd, kSupplyCode);
}

QString CExcelTableTPKVCnd::GetRecordCondition()
{
    return FindCondition(QStringLiteral("IdeTpkv"), At(kSupplyGuid));
}

QString CExcelTableTPKVCnd::GetAlternativeRecordCondition()
{
    return FindCondition(kSupplyCode, At(kSupplyKod));
}

void CExcelTableTPKVCnd::StoreRow()
{
    auto& set = static_cast<CRsNd&>(*m_pRecordset);
    SetCheckedText(set.m_strIdeTpkv, At(kSupplyGuid), set, QStringLiteral("IdeTpkv"));
    SetCheckedText(set.m_strIdeNd, At(kSupplyKod), set, kSupplyCode);
    SetCheckedText(set.m_strNazNd, At(kSupplyNazev), set, QStringLiteral("NazNd"));
    SetCancelledFromValidity(set.m_strJeZruseno, At(kSupplyPlatnost));
    set.m_strJeTpkv = TpkvEditionFlag();
    // The department the supply named before no longer counts: saving finds it by the name alone.
    CRsRezorty& department = *set.m_pRezorty;
    department.m_nRezortu = kPseudoNullLong;
    department.m_gRezortu.clear();
    department.m_strIdeRezortu.clear();
    department.m_strKodRezortu.clear();
    department.m_strJeZruseno.clear();
    department.m_strJeTpkv.clear();
    SetCheckedText(department.m_strNazRezortu, At(kSupplyRezort), department, kDepartmentName);
}

void CExcelTableTPKVCnd::AfterImport()
{
    DeleteTpkvCancelled(*CreateRecordset());
}
