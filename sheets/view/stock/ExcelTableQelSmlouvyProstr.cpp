/*
 * Brings contract items in from a worksheet and writes them out again. The column list ties cells
 * to the item's fields, while GetRowMatch finds a row's item by contract number and means name.
 * CreateSet prepares what both directions of a row rely on: the item set, a catalogue recordset
 * opened empty for adding, and a contract recordset for searches. It has to succeed before
 * GetRowMatch or Store runs, as they use those recordsets without a check. Store fills the item
 * first and then sees to the catalogue.
 */
#include "sheets/view/stock/ExcelTableQelSmlouvyProstr.h"

#include "codelists/RsCzCpa.h"
#include "codelists/RsMJ.h"
#include "codelists/RsNd.h"
#include "codelists/RsNomen.h"
#include "codelists/RsSkp.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/office/ZyrMsExcelColumn.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/util/TextHelpers.h"
#include "registers/contracts/RsSmlouvy.h"
#include "registers/contracts/RsSmlouvyProstr.h"
#include "registers/resources/RsProstr.h"
#include "sheets/view/base/ExcelExchange.h"

namespace {

// The item keeps its prices as text: they are written at whole hundredths.
constexpr int kPriceDecimals = 2;

} // namespace

CExcelTableQelSmlouvyProstr::CExcelTableQelSmlouvyProstr(CExcelExchange* exchange, int tableNumber)
    : CExcelSheetOf(exchange, tableNumber)
{
}

// Defaulted here, not in the header, where CRsProstr and CRsSmlouvy are only declared: deleting
// through the unique_ptr members needs the full types.
CExcelTableQelSmlouvyProstr::~CExcelTableQelSmlouvyProstr() = default;

const CExcelTableQelSmlouvyProstr::Columns& CExcelTableQelSmlouvyProstr::GetColumns() const
{
    using Item = CRsSmlouvyProstr;
    // Built on the first call and shared by later ones; it holds member pointers, not addresses
    // inside one set.
    static const Columns columns{
        // The contract's number is read once its lookup has forgotten the row before.
        Column::Field("IdeSmlouvy", "Číslo smlouvy", 100)
            .Mandatory()
            .Text({&Item::m_pSmlouvy, &CRsSmlouvy::m_strIdeSmlouvy}),
        // The item keeps the means and the unit as the contract names them.
        Column::Field("NazProstrSml", "Název prostředku", 300).Mandatory().Text(&Item::m_strNazProstrSml),
        Column::Field("IdeMJSml", "MJ", 50).Mandatory().Text(&Item::m_strIdeMJSml),
        Column::Field("CenJednNakSml", "Cena / MJ nák.", 130)
            .Right()
            .Decimal(&Item::m_strCenJednNakSml, kPriceDecimals),
        Column::Field("CenJednProdSml", "Cena / MJ prod.", 130)
            .Right()
            .Decimal(&Item::m_strCenJednProdSml, kPriceDecimals),
        Column::Field("CenIndexSml", "C.index", 60).Right().Long(&Item::m_nCenIndexSml),
        // The codes go to a means the catalogue lacks; the item has none of them.
        Column::ImportOnly("KodSkp", "SKP", 100),
        Column::ImportOnly("Jkpov", "JKPOV", 100),
        Column::ImportOnly("IdeNomen", "Ident. nomen.", 100),
        Column::ImportOnly("IdeCzCpa", "Kód CZ-CPA", 100),
        Column::ImportOnly("IdeNd", "Kód CND", 100),
    };
    return columns;
}

std::unique_ptr<CRsSmlouvyProstr> CExcelTableQelSmlouvyProstr::CreateSet()
{
    auto set = NewSet();
    // The contract lookup is claimed before the unused ones are removed, because Store still fills
    // it for the rows.
    UseFoundOrMade(*set->m_pSmlouvy);
    set->RemoveUnusedLookups();

    m_pNewProstr = std::make_unique<CRsProstr>(GetExchange()->GetDatabase());
    m_pNewProstr->Initialize();
    // A workbook may repeat a user code; the name stays unique in the node.
    m_pNewProstr->SkipUzivKodUniqueKey();
    for (CZyrRecordset* code :
         std::initializer_list<CZyrRecordset*>{m_pNewProstr->m_pMJ, m_pNewProstr->m_pSkp, m_pNewProstr->m_pNd,
                                               m_pNewProstr->m_pCzCpa, m_pNewProstr->m_pNomen})
        UseFoundOrMade(*code);
    m_pNewProstr->RemoveUnusedLookups();
    // On failure the set built above is dropped and m_pContracts stays empty, so no row may be
    // processed.
    if (!m_pNewProstr->OpenEmpty())
        return nullptr;
    m_pContracts = std::make_unique<CRsSmlouvy>(GetExchange()->GetDatabase());
    return set;
}

QString CExcelTableQelSmlouvyProstr::GetExportOrderBy()
{
    return QStringLiteral("IdeSmlouvy, NazProstrSml");
}

std::optional<CExcelTableQelSmlouvyProstr::SRowMatch> CExcelTableQelSmlouvyProstr::GetRowMatch()
{
    return RowMatch([this] {
        // With "S-1" known as contract 811, the name is looked for only among items whose nSmlouvy
        // is 811; the same means under "S-2" is another item.
        const long contract = FindSmlouvaByIde(*m_pContracts, Cell("IdeSmlouvy"));
        if (contract != kPseudoNullLong)
            return NodeTextMatchInParent("nSmlouvy", contract, "NazProstrSml", Cell("NazProstrSml"));
        // An unknown number finds the items without a contract, as a key term of none does.
        SRowMatch match = NodeTextMatch("NazProstrSml", Cell("NazProstrSml"));
        // The contract term is joined to the condition the name match already carries instead of
        // replacing it.
        match.within = SqlAnd(match.within, SqlKeyTerm(m_pRecordset->GetSourceName() + QStringLiteral(".nSmlouvy"),
                                                       QLatin1StringView(" = "), contract));
        return match;
    });
}

std::vector<CZyrRecordset*> CExcelTableQelSmlouvyProstr::GetMemoLookups()
{
    return {Set().m_pSmlouvy, m_pNewProstr.get()};
}

void CExcelTableQelSmlouvyProstr::AddCatalogueMeans()
{
    // toLong gives 0 for text that is no number. A found means returns here, before anything is
    // written, so a row with "kg" leaves a means counted in "ks" alone.
    if (ZyrIsSetKey(FindProstrKeyText(Cell("NazProstrSml")).toLong()))
        return;
    CRsProstr& means = *m_pNewProstr;
    means.AddNew();
    GetCellText(means.m_strNazProstr, Cell("NazProstrSml"));
    // The unit and four of the codes go as text into the lookups prepared in CreateSet; JKPOV
    // alone is a field of the means itself.
    GetCellText(means.m_pMJ->m_strIdeMJ, Cell("IdeMJSml"));
    GetCellText(means.m_pSkp->m_strKodSkp, Cell("KodSkp"));
    GetCellText(means.m_strJkpov, Cell("Jkpov"));
    GetCellText(means.m_pNomen->m_strIdeNomen, Cell("IdeNomen"));
    GetCellText(means.m_pCzCpa->m_strIdeCzCpa, Cell("IdeCzCpa"));
    GetCellText(means.m_pNd->m_strIdeNd, Cell("IdeNd"));
    // Throwing keeps the row from going on as stored while its means is absent from the catalogue.
    if (!means.Update())
        ZyrThrowDbError(QStringLiteral("Prostředek '") + ZyrQuotedValue(means.m_strNazProstr) +
                        QStringLiteral("' nelze uložit do katalogu !"));
}

void CExcelTableQelSmlouvyProstr::Store(CRsSmlouvyProstr& set)
{
    // Must come before ReadCells, which writes the row's number into this same lookup; the other
    // way round the number just read would be wiped.
    set.m_pSmlouvy->ClearLookupText();
    ReadCells(set);
    AddCatalogueMeans();
}
