/*
 * Maps a compared account item to its members: the values of the item key, then a count, a
 * quantity and a total price for each side. It has no lookups; CRsZepoStavSpar rows point to it
 * instead. A delete that starts here registers the ZepoKontSpar rows that name the item.
 */
#include "stock/reserves/RsZepoUctStavSpar.h"

#include "stock/StockDecimals.h"
#include "stock/reserves/ZepoDeleteTexts.h"

CRsZepoUctStavSpar::CRsZepoUctStavSpar(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("ZepoUctStavSpar"));
    AddKeyColumn(QStringLiteral("nZepoUctStavSpar"), &m_nZepoUctStavSpar);
    AddGuidColumn(QStringLiteral("gZepoUctStavSpar"), &m_gZepoUctStavSpar);
    AddColumn(QStringLiteral("PorZepoUctStavSpar"), &m_nPorZepoUctStavSpar);
    AddColumn(QStringLiteral("gUzluSpar"), &m_gUzluSpar);
    AddColumn(QStringLiteral("KodUctSkup"), &m_nKodUctSkup);
    AddColumn(QStringLiteral("IdeEvidSkladu"), &m_strIdeEvidSkladu);
    AddColumn(QStringLiteral("NazProstr"), &m_strNazProstr);
    AddColumn(QStringLiteral("CenIndex"), &m_nCenIndex);
    // The unit price, the quantities and the totals each take their own scale constant, and the
    // Zepo and Zdroje columns of a pair share one, so the two sides are bound alike and their
    // texts can be compared.
    AddDecimalTextColumn(QStringLiteral("CenJedn"), &m_strCenJedn, kStockPriceDecimals);
    AddColumn(QStringLiteral("CntZepo"), &m_nCntZepo);
    AddColumn(QStringLiteral("CntZdroje"), &m_nCntZdroje);
    AddDecimalTextColumn(QStringLiteral("MnoUctZepo"), &m_strMnoUctZepo, kStockQuantityDecimals);
    AddDecimalTextColumn(QStringLiteral("MnoUctZdroje"), &m_strMnoUctZdroje, kStockQuantityDecimals);
    AddDecimalTextColumn(QStringLiteral("CenCelkZepo"), &m_strCenCelkZepo, kShownAsAmount);
    AddDecimalTextColumn(QStringLiteral("CenCelkZdroje"), &m_strCenCelkZdroje, kShownAsAmount);
    SetLookupPolicy(EZyrLookupPolicy::Find);
}

QString CRsZepoUctStavSpar::GetDeleteQuestion() const
{
    return ZepoTableDeleteQuestion(QStringLiteral("ZepoUctStavSpar"));
}

QString CRsZepoUctStavSpar::GetDeleteErrorText() const
{
    return ZepoTableDeleteErrorText(QStringLiteral("ZepoUctStavSpar"));
}

void CRsZepoUctStavSpar::InitForDelete()
{
    CRsBase::InitForDelete();
    if (IsCascadeChild() || !IsDeleteDependants())
        return;
    // The dependants are named by table and column text, without a recordset class, so a renamed
    // table or key has to be found here by hand.
    AddDeleteDependantOfTable(QStringLiteral("ZepoKontSpar"), QStringLiteral("nZepoUctStavSpar"),
                              QStringLiteral("ZepoUctStavSparZepoKontSpar_nZepoUctStavSpar"), EZyrDependant::Delete);
}
