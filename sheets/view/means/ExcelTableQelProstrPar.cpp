#include "sheets/view/means/ExcelTableQelProstrPar.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/office/ZyrMsExcelColumn.h"
#include "framework/util/ZyrNumber.h"
#include "product/core/QelDbBase.h"
#include "product/core/RsTypy.h"
#include "registers/codes/RsMJ.h"
#include "registers/resources/RsProstr.h"
#include "registers/resources/RsProstrPar.h"
#include "sheets/view/base/ExcelExchange.h"

namespace {

enum EProstrParColumn : size_t
{
    kParNazProstr,
    kParTyp,
    kParHodn,
    kParPozn,
};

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

void CExcelTableQelProstrPar::DefineColumns()
{
    AddColumn(SheetColumn("NazProstr", "Název prostředku", 300, true));
    AddColumn(SheetColumn("Typy.NazTypu", "Parametr", 200, true));
    // The shown value is a text of either stored value.
    AddColumn(ComputedTextColumn("varHodnPar", "Hodnota", 80, true));
    AddColumn(SheetColumn("Pozn", "Poznámka", 400));
}

std::unique_ptr<CZyrRecordset> CExcelTableQelProstrPar::CreateRecordset()
{
    auto set = std::make_unique<CRsProstrPar>(GetExchange()->GetDatabase());
    set->Initialize();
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

QString CExcelTableQelProstrPar::GetRecordCondition()
{
    // An unknown parameter fails the row here already.
    const long kind = FindTypeKeyByName(kParametersOfMeansRoot, At(kParTyp));
    const QString source = m_pRecordset->GetSourceName();
    const QString value = IsTextValue(kind)
                              ? SqlTextEquals(source + QStringLiteral(".HodnParText"), At(kParHodn)->GetValue())
                              : source + QStringLiteral(".HodnParNum = ") + NumericValueText(At(kParHodn));
    return SqlAnd(SqlAnd(SqlAnd(NodeCondition(),
                                SqlKeyTerm(source + QStringLiteral(".nTypuPar"), QLatin1StringView(" = "), kind)),
                         source + QStringLiteral(".nProstr = ") + FindProstrKeyText(At(kParNazProstr))),
                  value);
}

void CExcelTableQelProstrPar::StoreRow()
{
    auto& set = static_cast<CRsProstrPar&>(*m_pRecordset);
    GetCellText(set.m_pProstr->m_strNazProstr, At(kParNazProstr));
    SetTypeKeyField(set.m_nTypuPar, At(kParTyp), kParametersOfMeansRoot, set);
    if (IsTextValue(set.m_nTypuPar)) {
        GetCellText(set.m_strHodnParText, At(kParHodn));
        set.m_strHodnParNum.clear();
        set.SetFieldNull(&set.m_strHodnParNum);
    } else {
        set.m_strHodnParText.clear();
        set.SetFieldNull(&set.m_strHodnParText);
        set.m_strHodnParNum = NumericValueText(At(kParHodn));
    }
    GetCellText(set.m_strPozn, At(kParPozn));
}
