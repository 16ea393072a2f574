#include "sheets/view/risk/ExcelTableQelKoefDopad.h"

#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/office/ZyrMsExcelColumn.h"
#include "framework/platform/values/PseudoNull.h"
#include "product/core/KodEnums.h"
#include "risk/codelists/RsKoefDopad.h"
#include "risk/codelists/RsKoefSkup.h"
#include "sheets/view/base/ExcelExchange.h"

namespace {

enum EKoefDopadColumn : size_t
{
    kKoefDopadNaz,
    kKoefDopadNazNew,
    kKoefDopadKind,
    kKoefDopadValue,
    kKoefDopadSkup,
};

} // namespace

void CExcelTableQelKoefDopad::DefineColumns()
{
    AddColumn(SheetColumn("NazKoefDopad", "Název koeficientu dopadu", 300, true));
    AddColumn(RenameColumn("NazKoefDopadNew", "Nový název koeficientu dopadu", 100));
    AddColumn(ComputedColumn("varNazKodKoefDopad", "Typ koeficientu", 100, true));
    AddColumn(SheetColumn("KoefDopad.KoefDopad", "Hodnota", 100, true, kZyrAlignRight));
    AddColumn(SheetColumn("KoefSkup.NazKoefSkup", "Skupina koeficientů", 120));
}

std::unique_ptr<CZyrRecordset> CExcelTableQelKoefDopad::CreateRecordset()
{
    auto set = std::make_unique<CRsKoefDopad>(GetExchange()->GetDatabase());
    set->Initialize();
    set->m_pKoefSkup->SetUsed();
    set->m_pKoefSkup->Initialize();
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
    return QStringLiteral("KoefSkup.PorKoefSkup, KoefSkup.NazKoefSkup, KodKoefDopad, KoefDopad, NazKoefDopad");
}

QString CExcelTableQelKoefDopad::GetRecordCondition()
{
    return NodeTextCondition("NazKoefDopad", At(kKoefDopadNaz));
}

void CExcelTableQelKoefDopad::StoreRow()
{
    auto& set = static_cast<CRsKoefDopad&>(*m_pRecordset);
    SetFieldRenamed(set.m_strNazKoefDopad, At(kKoefDopadNaz), At(kKoefDopadNazNew));
    const CKodKoefDopad kinds;
    const long kind = kinds.CodeListIndexOf(At(kKoefDopadKind)->GetValue());
    if (kind == kPseudoNullLong)
        ZyrThrowDbError(QStringLiteral("Nebyl zadán správný typ koeficientu (") + kinds.JoinTexts() +
                        QStringLiteral(") !"));
    set.m_nKodKoefDopad = kind;
    set.SetFieldNull(&set.m_nKodKoefDopad, false);
    GetCellDecimal(set.m_strKoefDopad, At(kKoefDopadValue), set);
    GetCellText(set.m_pKoefSkup->m_strNazKoefSkup, At(kKoefDopadSkup));
}
