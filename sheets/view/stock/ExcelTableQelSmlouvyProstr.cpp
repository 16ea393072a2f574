#include "sheets/view/stock/ExcelTableQelSmlouvyProstr.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/office/ZyrMsExcelColumn.h"
#include "framework/platform/values/PseudoNull.h"
#include "registers/codes/RsCzCpa.h"
#include "registers/codes/RsMJ.h"
#include "registers/codes/RsNd.h"
#include "registers/codes/RsNomen.h"
#include "registers/codes/RsSkp.h"
#include "registers/contracts/RsSmlouvy.h"
#include "registers/contracts/RsSmlouvyProstr.h"
#include "registers/resources/RsProstr.h"
#include "sheets/view/base/ExcelExchange.h"

namespace {

enum ESmlouvyProstrColumn : size_t
{
    kSmlIdeSmlouvy,
    kSmlNazProstr,
    kSmlMJ,
    kSmlCenNak,
    kSmlCenProd,
    kSmlCenIndex,
    kSmlSkp,
    kSmlJkpov,
    kSmlNomen,
    kSmlCzCpa,
    kSmlNd,
};

// The item keeps its prices as text: they are written at whole hundredths.
constexpr int kPriceDecimals = 2;

} // namespace

CExcelTableQelSmlouvyProstr::CExcelTableQelSmlouvyProstr(CExcelExchange* exchange, int tableNumber)
    : CExcelTable(exchange, tableNumber)
{
}

CExcelTableQelSmlouvyProstr::~CExcelTableQelSmlouvyProstr() = default;

void CExcelTableQelSmlouvyProstr::DefineColumns()
{
    AddColumn(SheetColumn("IdeSmlouvy", "Číslo smlouvy", 100, true));
    // The item keeps the means and the unit as the contract names them.
    AddColumn(SheetColumn("NazProstrSml", "Název prostředku", 300, true));
    AddColumn(SheetColumn("IdeMJSml", "MJ", 50, true));
    AddColumn(SheetColumn("CenJednNakSml", "Cena / MJ nák.", 130, false, kZyrAlignRight));
    AddColumn(SheetColumn("CenJednProdSml", "Cena / MJ prod.", 130, false, kZyrAlignRight));
    AddColumn(SheetColumn("CenIndexSml", "C.index", 60, false, kZyrAlignRight));
    // The codes go to a means the catalogue lacks; the item has none of them.
    AddColumn(ImportOnlyColumn("KodSkp", "SKP", 100));
    AddColumn(ImportOnlyColumn("Jkpov", "JKPOV", 100));
    AddColumn(ImportOnlyColumn("IdeNomen", "Ident. nomen.", 100));
    AddColumn(ImportOnlyColumn("IdeCzCpa", "Kód CZ-CPA", 100));
    AddColumn(ImportOnlyColumn("IdeNd", "Kód CND", 100));
}

std::unique_ptr<CZyrRecordset> CExcelTableQelSmlouvyProstr::CreateRecordset()
{
    CZyrDatabase* database = GetExchange()->GetDatabase();
    auto set = std::make_unique<CRsSmlouvyProstr>(database);
    set->Initialize();
    UseFoundOrMade(*set->m_pSmlouvy);
    set->RemoveUnusedLookups();

    m_pNewProstr = std::make_unique<CRsProstr>(database);
    m_pNewProstr->Initialize();
    // A workbook may repeat a user code; the name stays unique in the node.
    m_pNewProstr->SkipUzivKodUniqueKey();
    for (CZyrRecordset* code :
         std::initializer_list<CZyrRecordset*>{m_pNewProstr->m_pMJ, m_pNewProstr->m_pSkp, m_pNewProstr->m_pNd,
                                               m_pNewProstr->m_pCzCpa, m_pNewProstr->m_pNomen})
        UseFoundOrMade(*code);
    m_pNewProstr->RemoveUnusedLookups();
    if (!m_pNewProstr->OpenEmpty())
        return nullptr;
    return set;
}

QString CExcelTableQelSmlouvyProstr::GetExportOrderBy()
{
    return QStringLiteral("IdeSmlouvy, NazProstrSml");
}

QString CExcelTableQelSmlouvyProstr::GetRecordCondition()
{
    CRsSmlouvy contracts(GetExchange()->GetDatabase());
    contracts.InitializeWithoutLookups();
    // An unknown number gives the NULL stand-in, which no contract has: no item is found.
    const long contract = FindSmlouvaByIde(contracts, At(kSmlIdeSmlouvy));
    contracts.Close();
    const QString source = m_pRecordset->GetSourceName();
    return SqlAnd(
        SqlAnd(NodeCondition(), SqlKeyTerm(source + QStringLiteral(".nSmlouvy"), QLatin1StringView(" = "), contract)),
        SqlTextEquals(source + QStringLiteral(".NazProstrSml"), At(kSmlNazProstr)->GetValue()));
}

void CExcelTableQelSmlouvyProstr::AddCatalogueMeans()
{
    if (ZyrIsSetKey(FindProstrKeyText(At(kSmlNazProstr)).toLong()))
        return;
    CRsProstr& means = *m_pNewProstr;
    means.AddNew();
    GetCellText(means.m_strNazProstr, At(kSmlNazProstr));
    GetCellText(means.m_pMJ->m_strIdeMJ, At(kSmlMJ));
    GetCellText(means.m_pSkp->m_strKodSkp, At(kSmlSkp));
    GetCellText(means.m_strJkpov, At(kSmlJkpov));
    GetCellText(means.m_pNomen->m_strIdeNomen, At(kSmlNomen));
    GetCellText(means.m_pCzCpa->m_strIdeCzCpa, At(kSmlCzCpa));
    GetCellText(means.m_pNd->m_strIdeNd, At(kSmlNd));
    if (!means.Update())
        ZyrThrowDbError(QStringLiteral("Prostředek '") + means.m_strNazProstr +
                        QStringLiteral("' nelze uložit do katalogu !"));
}

void CExcelTableQelSmlouvyProstr::StoreRow()
{
    auto& set = static_cast<CRsSmlouvyProstr&>(*m_pRecordset);
    set.m_pSmlouvy->ClearLookupText();
    GetCellText(set.m_pSmlouvy->m_strIdeSmlouvy, At(kSmlIdeSmlouvy));
    GetCellText(set.m_strNazProstrSml, At(kSmlNazProstr));
    GetCellText(set.m_strIdeMJSml, At(kSmlMJ));
    AddCatalogueMeans();
    GetCellDecimal(set.m_strCenJednNakSml, At(kSmlCenNak), kPriceDecimals, set);
    GetCellDecimal(set.m_strCenJednProdSml, At(kSmlCenProd), kPriceDecimals, set);
    GetCellLong(set.m_nCenIndexSml, At(kSmlCenIndex), set);
}
