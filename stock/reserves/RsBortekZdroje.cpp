/*
 * Binds the columns of table BortekZdroje to members and derives one display text, the transfer
 * state, for the current row. Opening clears that text, and each row change sets it again from the
 * fetched state column.
 */
#include "stock/reserves/RsBortekZdroje.h"

#include "framework/platform/values/PseudoNull.h"
#include "framework/util/TextHelpers.h"
#include "product/core/KodEnums.h"
#include "stock/StockDecimals.h"

CRsBortekZdroje::CRsBortekZdroje(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("BortekZdroje"));
    AddKeyColumn(QStringLiteral("nBortekZdroje"), &m_nBortekZdroje);
    AddGuidColumn(QStringLiteral("gBortekZdroje"), &m_gBortekZdroje);
    AddColumn(QStringLiteral("DatBortekZasl"), &m_DatBortekZasl);
    AddColumn(QStringLiteral("KodBortekZasl"), &m_nKodBortekZasl);
    AddColumn(QStringLiteral("PopBortekChyba"), &m_strPopBortekChyba);
    AddColumn(QStringLiteral("DatAnZdrojeUpd"), &m_DatAnZdrojeUpd);
    AddColumn(QStringLiteral("PorZmeny"), &m_nPorZmeny);
    AddColumn(QStringLiteral("gAnZdroje"), &m_gAnZdroje);
    AddDecimalTextColumn(QStringLiteral("MnoNyni"), &m_strMnoNyni, kStockQuantityDecimals);
    AddDecimalTextColumn(QStringLiteral("MnoPred"), &m_strMnoPred, kStockQuantityDecimals);
    AddVariable(QStringLiteral("varKodBortekZasl"), &m_varKodBortekZasl, QStringLiteral("BortekZdroje.KodBortekZasl"));
}

void CRsBortekZdroje::OnBeforeOpen()
{
    CRsBase::OnBeforeOpen();
    m_varKodBortekZasl.clear();
}

void CRsBortekZdroje::OnRowChanged()
{
    CRsBase::OnRowChanged();
    // The reset comes before the end test: with no current row the text has to be empty, not that
    // of the last row.
    m_varKodBortekZasl.clear();
    if (IsEOF())
        return;
    // Read by name: a list that fetches no such column shows nothing.
    const QString code = GetFieldTextByName(QStringLiteral("BortekZdroje.KodBortekZasl"), true);
    // An empty state is passed on as the pseudo-null, so it is not converted like a stored code.
    m_varKodBortekZasl = CTransferStateTexts().CodeListTextAt(code.isEmpty() ? kPseudoNullLong : TextToLong(code));
}
