#include "sheets/view/authority/ExcelTableTPKVSoupravy.h"

#include "framework/data/recordset/ZyrLookupPolicy.h"
#include "framework/platform/values/PseudoNull.h"
#include "registers/codes/RsMJ.h"
#include "registers/resources/RsProstr.h"
#include "registers/resources/RsProstrSoupr.h"

namespace {

enum ESetColumn : size_t
{
    kSetSkp1,
    kSetIndexMat,
    kSetNazevSoupravy,
    kSetNazevPrvku,
    kSetMnozstvi,
    kSetMj,
};

const QString kSetMeansName = QStringLiteral("NazProstr");

} // namespace

CExcelTableTPKVSoupravy::CExcelTableTPKVSoupravy(CExcelExchange* exchange, int tableNumber)
    : CExcelTableTPKV(exchange, tableNumber)
{
    m_bAppendOnly = true;
}

void CExcelTableTPKVSoupravy::DefineColumns()
{
    AddColumn(TpkvColumn("Skp1", "SKP_1", false));
    AddColumn(TpkvColumn("IndexMat", "INDEX_MAT", false));
    AddColumn(TpkvColumn("NazevSoupravy", "NAZEV_SOUPRAVY"));
    AddColumn(TpkvColumn("NazevPrvkuSoupravy", "NAZEV_PRVKU_SOUPRAVY"));
    AddColumn(TpkvColumn("Mnozstvi", "MNOZSTVI", false));
    AddColumn(TpkvColumn("Mj", "MJ", false));
}

std::unique_ptr<CZyrRecordset> CExcelTableTPKVSoupravy::CreateRecordset()
{
    auto set = NewRecordset<CRsProstrSoupr>();
    auto& rows = static_cast<CRsProstrSoupr&>(*set);
    // Both means are the catalogue's, found or added by their names alone, and stay when a row goes.
    for (CRsProstr* means : {static_cast<CRsProstr*>(rows.m_pProstr), static_cast<CRsProstr*>(rows.m_pProstrVys)}) {
        UseFoundOrMade(*means);
        means->SkipUzivKodUniqueKey();
        UseFoundOrMade(*means->m_pMJ);
        means->RemoveUnusedLookups();
    }
    rows.RemoveUnusedLookups();
    return set;
}

void CExcelTableTPKVSoupravy::StoreRow()
{
    auto& set = static_cast<CRsProstrSoupr&>(*m_pRecordset);
    set.m_nProstrVys = kPseudoNullLong;
    set.m_pProstrVys->ClearLookupText();
    SetCheckedText(set.m_pProstrVys->m_strNazProstr, At(kSetNazevSoupravy), *set.m_pProstrVys, kSetMeansName);
    set.m_nProstr = kPseudoNullLong;
    set.m_pProstr->ClearLookupText();
    SetCheckedText(set.m_pProstr->m_strNazProstr, At(kSetNazevPrvku), *set.m_pProstr, kSetMeansName);
    SetDecimal(set.m_strMno, At(kSetMnozstvi), 4, set);
}
