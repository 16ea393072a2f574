#include "sheets/view/authority/ExcelTableTPKVSoupravy.h"

#include "codelists/RsMJ.h"
#include "framework/data/recordset/ZyrLookupPolicy.h"
#include "framework/platform/values/PseudoNull.h"
#include "registers/resources/RsProstr.h"

CExcelTableTPKVSoupravy::CExcelTableTPKVSoupravy(CExcelExchange* exchange, int tableNumber)
    : CExcelTpkvSheetOf(exchange, tableNumber)
{
    m_bAppendOnly = true;
}

const CExcelTableTPKVSoupravy::Columns& CExcelTableTPKVSoupravy::GetColumns() const
{
    static const Columns columns{
        Value("Skp1", "SKP_1").Mandatory(false),
        Value("IndexMat", "INDEX_MAT").Mandatory(false),
        // The set and its member are named anew on every row: the lookups are emptied first.
        Value("NazevSoupravy", "NAZEV_SOUPRAVY"),
        Value("NazevPrvkuSoupravy", "NAZEV_PRVKU_SOUPRAVY"),
        Value("Mnozstvi", "MNOZSTVI").Mandatory(false),
        Value("Mj", "MJ").Mandatory(false),
    };
    return columns;
}

std::unique_ptr<CRsProstrSoupr> CExcelTableTPKVSoupravy::CreateSet()
{
    auto rows = NewSet();
    // Both means are the catalogue's, found or added by their names alone, and stay when a row goes.
    for (CRsProstr* means : {rows->m_pProstr.get(), rows->m_pProstrVys.get()}) {
        UseFoundOrMade(*means);
        means->SkipUzivKodUniqueKey();
        UseFoundOrMade(*means->m_pMJ);
        means->RemoveUnusedLookups();
    }
    rows->RemoveUnusedLookups();
    return rows;
}

std::vector<CZyrRecordset*> CExcelTableTPKVSoupravy::GetMemoLookups()
{
    return {Set().m_pProstr.get()};
}

std::vector<CZyrRecordset*> CExcelTableTPKVSoupravy::GetMemoLookupsUnderAnotherName()
{
    // The set and the member are means of one catalogue under two source names, found by their
    // names alone (their checks name no source): one memo answers both and learns at once the means
    // either adds, so that the set finds the member its own row has just added, and each finds what
    // earlier rows added as the other.
    return {Set().m_pProstrVys.get()};
}

void CExcelTableTPKVSoupravy::Store(CRsProstrSoupr& set)
{
    set.m_nProstrVys = kPseudoNullLong;
    set.m_pProstrVys->ClearLookupText();
    SetTrimmedText(set.m_pProstrVys->m_strNazProstr, Cell("NazevSoupravy"), *set.m_pProstrVys);
    set.m_nProstr = kPseudoNullLong;
    set.m_pProstr->ClearLookupText();
    SetTrimmedText(set.m_pProstr->m_strNazProstr, Cell("NazevPrvkuSoupravy"), *set.m_pProstr);
    SetDecimal(set.m_strMno, Cell("Mnozstvi"), 4, set);
}
