#include "sheets/view/authority/ExcelTableZepoStavy.h"

#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/office/ZyrMsExcelColumn.h"
#include "framework/platform/values/PseudoNull.h"
#include "product/core/KodEnums.h"
#include "sheets/view/base/ExcelExchange.h"
#include "stock/reserves/RsZepoEvidSklady.h"
#include "stock/reserves/RsZepoMat.h"
#include "stock/reserves/RsZepoProstr.h"
#include "stock/reserves/RsZepoStav.h"
#include "stock/reserves/RsZepoStavSklady.h"

namespace {

// The own node's copy that the sheet replaces, in the order in which it is emptied.
const char* const kReplacedTables[] = {"ZepoKontSpar",       "ZepoKont",     "ZepoMatSpar",
                                       "ZepoProstrSpar",     "ZepoStavSpar", "ZepoUctStavSpar",
                                       "ZepoEvidSkladySpar", "ZepoStav",     "ZepoStavSklady"};

} // namespace

CExcelTableZepoStavy::CExcelTableZepoStavy(CExcelExchange* exchange, int tableNumber)
    : CExcelTableTPKVStockList(exchange, tableNumber)
{
    m_bAppendOnly = true;
    // A faulty state asks whether the replacement goes on.
    m_bAskOnError = true;
}

void CExcelTableZepoStavy::DefineColumns()
{
    AddStockColumns();
}

std::unique_ptr<CZyrRecordset> CExcelTableZepoStavy::CreateRecordset()
{
    auto set = NewRecordset<CRsZepoStav>();
    auto& states = static_cast<CRsZepoStav&>(*set);
    // The reference rows are found by their keys and never changed from here.
    CRsZepoMat& material = *states.m_pZepoMat;
    UseFoundOrMade(material);
    UseFoundOrMade(*material.m_pZepoProstr);
    material.RemoveUnusedLookups();
    CRsZepoStavSklady& store = *states.m_pZepoStavSklady;
    UseFoundOrMade(store);
    UseFoundOrMade(*store.m_pZepoEvidSklady);
    store.RemoveUnusedLookups();
    states.RemoveUnusedLookups();
    return set;
}

void CExcelTableZepoStavy::BeforeImport()
{
    CZyrDatabase& database = *GetExchange()->GetDatabase();
    for (const char* table : kReplacedTables) {
        // The node's copy is replaced wholesale: no deletion log.
        database.SetSqlTable(QString::fromLatin1(table));
        database.SetSqlWhere(QStringLiteral("nUzlu = ") + QString::number(GetOwnNode()));
        if (!database.SqlDelete())
            ZyrThrowDbError(QStringLiteral("Nepodařilo se smazat záznamy tabulky '") + QString::fromLatin1(table) +
                            QStringLiteral("' !"));
    }
}

void CExcelTableZepoStavy::StoreRow()
{
    auto& set = static_cast<CRsZepoStav&>(*m_pRecordset);
    set.m_nPorZepo = ++m_nRowNumber;
    CRsZepoMat& material = *set.m_pZepoMat;
    CRsZepoProstr& means = *material.m_pZepoProstr;
    set.m_nZepoMat = kPseudoNullLong;
    material.ClearLookupText();
    material.m_nZepoProstr = kPseudoNullLong;
    means.ClearLookupText();
    // Each filled text goes to the material and to its reference means alike.
    const auto both = [&](EStockColumn cell, QString CRsZepoMat::*ofMaterial, QString CRsZepoProstr::*ofMeans,
                          const char* column) {
        if (Stock(cell)->GetValue().isEmpty())
            return;
        const QString name = QString::fromLatin1(column);
        SetCheckedText(material.*ofMaterial, Stock(cell), material, name);
        SetCheckedText(means.*ofMeans, Stock(cell), means, name);
    };
    both(kSkp1, &CRsZepoMat::m_strKodSkp, &CRsZepoProstr::m_strKodSkp, "KodSkp");
    both(kNazev, &CRsZepoMat::m_strNazProstr, &CRsZepoProstr::m_strNazProstr, "NazProstr");
    both(kMj, &CRsZepoMat::m_strIdeMJ, &CRsZepoProstr::m_strIdeMJ, "IdeMJ");
    both(kKodCpkw, &CRsZepoMat::m_strIdeUcelUziti, &CRsZepoProstr::m_strIdeUcelUziti, "IdeUcelUziti");
    both(kKodCnd, &CRsZepoMat::m_strIdeNd, &CRsZepoProstr::m_strIdeNd, "IdeNd");
    both(kJkpov, &CRsZepoMat::m_strJkpov, &CRsZepoProstr::m_strJkpov, "Jkpov");
    both(kManMj, &CRsZepoMat::m_strIdeMJMan, &CRsZepoProstr::m_strIdeMJMan, "IdeMJMan");
    both(kPomMj, &CRsZepoMat::m_strIdeMJPom, &CRsZepoProstr::m_strIdeMJPom, "IdeMJPom");
    material.m_nCenIndex = CZyrRecordset::TextToLong(Stock(kIndexMat)->GetValue());
    SetDecimal(material.m_strKoefMJMan, Stock(kKoefManMj), 4, material);
    SetDecimal(means.m_strKoefMJMan, Stock(kKoefManMj), 4, means);
    SetDecimal(material.m_strKoefMJPom, Stock(kKoefPomMj), 4, material);
    SetDecimal(means.m_strKoefMJPom, Stock(kKoefPomMj), 4, means);
    if (!Stock(kCzCpa)->GetValue().isEmpty()) {
        const QString code = NormalisedCzCpa();
        material.m_strIdeCzCpa = CheckLength(code, material, QStringLiteral("IdeCzCpa"));
        means.m_strIdeCzCpa = CheckLength(code, means, QStringLiteral("IdeCzCpa"));
    }

    CRsZepoStavSklady& store = *set.m_pZepoStavSklady;
    CRsZepoEvidSklady& recordStore = *store.m_pZepoEvidSklady;
    set.m_nZepoStavSkladu = kPseudoNullLong;
    store.ClearLookupText();
    store.m_nZepoEvidSkladu = kPseudoNullLong;
    recordStore.ClearLookupText();
    if (!Stock(kSkladUcetni)->GetValue().isEmpty())
        SetCheckedText(recordStore.m_strIdeEvidSkladu, Stock(kSkladUcetni), recordStore,
                       QStringLiteral("IdeEvidSkladu"));
    for (const auto& [cell, ofStore, ofRecordStore, column] :
         {std::tuple{kKodRezortu, &CRsZepoStavSklady::m_strIdeRezortu, &CRsZepoEvidSklady::m_strIdeRezortu,
                     "IdeRezortu"},
          std::tuple{kKodDz, &CRsZepoStavSklady::m_strIdeDruhZasob, &CRsZepoEvidSklady::m_strIdeDruhZasob,
                     "IdeDruhZasob"}}) {
        if (Stock(cell)->GetValue().isEmpty())
            continue;
        SetCheckedText(store.*ofStore, Stock(cell), store, QString::fromLatin1(column));
        SetCheckedText(recordStore.*ofRecordStore, Stock(cell), recordStore, QString::fromLatin1(column));
    }
    SetDecimal(set.m_strMnoUct, Stock(kMnozstvi), 5, set);
    SetDecimal(set.m_strCenJedn, Stock(kCenaMj), 2, set);
    if (!Stock(kInventSkup)->GetValue().isEmpty()) {
        InventSkupName();
        set.m_nKodUctSkup = CKodUctSkup::CodeFromSymbol(Stock(kInventSkup)->GetValue().trimmed());
    }
}
