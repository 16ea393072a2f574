#include "sheets/view/means/ExcelTableQelProstrPar.h"

#include "codelists/RsMJ.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/office/ZyrMsExcelColumn.h"
#include "framework/util/ZyrNumber.h"
#include "product/core/QelDbBase.h"
#include "product/core/RsTypy.h"
#include "registers/resources/RsProstr.h"
#include "registers/resources/RsProstrPar.h"
#include "sheets/view/base/ExcelExchange.h"

namespace {

const QString kParametersOfMeansRoot = QStringLiteral("820C75CD-EBFF-4713-B1AE-31EDB9A85B46");

// A numeric value as the user typed it, in the plain text the column keeps: "2" and "2,0" are
// the same value.
QString NumericValueText(const CZyrMsExcelColumn* column)
{
    CZyrNumber number(3);
    number.ParseText(column->GetValue());
    return number.GetText();
}

} // namespace

const CExcelTableQelProstrPar::Columns& CExcelTableQelProstrPar::GetColumns() const
{
    static const Columns columns{
        Column::Field("NazProstr", "Název prostředku", 300)
            .Mandatory()
            .Text({&CRsProstrPar::m_pProstr, &CRsProstr::m_strNazProstr}),
        // The parameter decides which stored value the value fills.
        Column::Field("Typy.NazTypu", "Parametr", 200).Mandatory(),
        // The shown value is a text of either stored value.
        Column::ComputedText("varHodnPar", "Hodnota", 80).Mandatory(),
        Column::Field("Pozn", "Poznámka", 400).Text(&CRsProstrPar::m_strPozn),
    };
    return columns;
}

std::unique_ptr<CRsProstrPar> CExcelTableQelProstrPar::CreateSet()
{
    auto set = NewSet();
    UseFoundOrMade(*set->m_pProstr);
    UseFoundOrMade(*set->m_pProstr->m_pMJ);
    set->m_pProstr->RemoveUnusedLookups();
    // The parameters are the program's own list; the sheet names one as the catalogue names a kind.
    set->m_pTypyPar->SetSourceName(QStringLiteral("Typy"));
    UseCodeListReadOnly(*set->m_pTypyPar);
    set->RemoveUnusedLookups();
    return set;
}

void CExcelTableQelProstrPar::AddColumnsToFetch()
{
    CExcelTable::AddColumnsToFetch();
    // The shown value is made of both stored values.
    m_pRecordset->AddFetchColumn(QStringLiteral("ProstrPar.HodnParNum"), true);
    m_pRecordset->AddFetchColumn(QStringLiteral("ProstrPar.HodnParText"), true);
}

QString CExcelTableQelProstrPar::GetExportOrderBy()
{
    return QStringLiteral("NazProstr, Typy.NazTypu, HodnParNum, HodnParText");
}

bool CExcelTableQelProstrPar::IsTextValue(long parameterKind) const
{
    const auto* database = dynamic_cast<const CQelDbBase*>(GetExchange()->GetDatabase());
    return database && database->IsTextParamType(parameterKind);
}

std::optional<CExcelTableQelProstrPar::SRowMatch> CExcelTableQelProstrPar::GetRowMatch()
{
    return RowMatch([this] {
        // An unknown parameter fails the row here already.
        m_nRowKind = FindTypeKeyByName(kParametersOfMeansRoot, Cell("Typy.NazTypu"));
        const long means = FindProstrKeyText(Cell("NazProstr")).toLong();
        const QString source = m_pRecordset->GetSourceName();
        const QString ofKind = SqlKeyTerm(source + QStringLiteral(".nTypuPar"), QLatin1StringView(" = "), m_nRowKind);
        if (IsTextValue(m_nRowKind)) {
            SRowMatch match = NodeTextMatchInParent("nProstr", means, "HodnParText", Cell("varHodnPar"));
            match.within = SqlAnd(match.within, ofKind);
            return match;
        }
        // A number is compared as the database compares numbers: the match names the means'
        // parameters of the kind, among which the record condition compares the value.
        return SRowMatch{.within = SqlAnd(NodeCondition(), ofKind),
                         .column = source + QStringLiteral(".nProstr"),
                         .value = QString::number(means),
                         .wholeNumber = true};
    });
}

std::vector<CZyrRecordset*> CExcelTableQelProstrPar::GetMemoLookups()
{
    return {Set().m_pProstr};
}

QString CExcelTableQelProstrPar::GetRecordCondition()
{
    // The match the import took for the row: its look-ups are not made again.
    const SRowMatch* taken = TakenRowMatch();
    if (!taken || IsTextValue(m_nRowKind))
        return CExcelSheetOf::GetRecordCondition();
    const SRowMatch& match = *taken;
    const QString source = m_pRecordset->GetSourceName();
    const QString condition = SqlAnd(SqlAnd(match.within, match.column + QStringLiteral(" = ") + match.value),
                                     source + QStringLiteral(".HodnParNum = ") + NumericValueText(Cell("varHodnPar")));
    CZyrTableMemo* memo = TableMemo();
    if (!memo)
        return condition;
    // The statement compares the value among the few rows the memo names, read by their keys.
    const std::vector<long> keys = memo->KeysOfNumber(match.within, match.column, match.value.toLong());
    return SqlAnd(condition, SqlKeyIn(source + QLatin1Char('.') + m_pRecordset->GetKeyColumn(), keys));
}

void CExcelTableQelProstrPar::Store(CRsProstrPar& set)
{
    ReadCells(set);
    SetTypeKeyField(set.m_nTypuPar, Cell("Typy.NazTypu"), kParametersOfMeansRoot, set);
    if (IsTextValue(set.m_nTypuPar)) {
        GetCellText(set.m_strHodnParText, Cell("varHodnPar"));
        set.m_strHodnParNum.clear();
        set.SetFieldNull(&set.m_strHodnParNum);
    } else {
        set.m_strHodnParText.clear();
        set.SetFieldNull(&set.m_strHodnParText);
        set.m_strHodnParNum = NumericValueText(Cell("varHodnPar"));
    }
}
