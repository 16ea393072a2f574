#include "sheets/view/authority/ExcelTableTPKVCzCpa.h"

#include "framework/office/ZyrMsExcelColumn.h"
#include "registers/codes/RsCzCpa.h"

namespace {

enum EClassColumn : size_t
{
    kClassKod,
    kClassPopis,
};

} // namespace

void CExcelTableTPKVCzCpa::DefineColumns()
{
    AddColumn(TpkvColumn("Kod", "Kód"));
    AddColumn(TpkvColumn("Popis", "Název položky"));
}

std::unique_ptr<CZyrRecordset> CExcelTableTPKVCzCpa::CreateRecordset()
{
    return NewRecordset<CRsCzCpa>();
}

bool CExcelTableTPKVCzCpa::AcceptRowForImport()
{
    return At(kClassKod)->GetValue().trimmed().size() > 1;
}

void CExcelTableTPKVCzCpa::BeforeImport()
{
    auto set = CreateRecordset();
    MarkAllCancelled(*set, static_cast<CRsCzCpa&>(*set).m_strJeZruseno);
}

QString CExcelTableTPKVCzCpa::GetRecordCondition()
{
    return FindCondition(QStringLiteral("IdeCzCpa"), At(kClassKod));
}

void CExcelTableTPKVCzCpa::StoreRow()
{
    auto& set = static_cast<CRsCzCpa&>(*m_pRecordset);
    SetCheckedText(set.m_strIdeCzCpa, At(kClassKod), set, QStringLiteral("IdeCzCpa"));
    // The classification's long names are cut to the column rather than refused.
    SetCutText(set.m_strNazCzCpa, At(kClassPopis), set, QStringLiteral("NazCzCpa"));
    set.m_strJeZruseno = QStringLiteral("N");
}

void CExcelTableTPKVCzCpa::AfterImport()
{
    DeleteCancelled(*CreateRecordset());
}
