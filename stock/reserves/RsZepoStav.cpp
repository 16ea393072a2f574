/*
 * Maps an account state to its members, joins it to its material and its store, and holds quantity
 * and price as decimal text. The accounting group's symbol is a variable, not a column of the
 * table: it is emptied before opening and worked out again on each row change. Deleting a state
 * registers its pairing members as dependants.
 */
#include "stock/reserves/RsZepoStav.h"

#include "product/core/KodEnums.h"
#include "stock/StockDecimals.h"
#include "stock/reserves/RsZepoMat.h"
#include "stock/reserves/RsZepoStavSklady.h"
#include "stock/reserves/RsZepoStavSpar.h"
#include "stock/reserves/ZepoDeleteTexts.h"

CRsZepoStav::CRsZepoStav(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("ZepoStav"));
    AddKeyColumn(QStringLiteral("nZepoStav"), &m_nZepoStav);
    AddGuidColumn(QStringLiteral("gZepoStav"), &m_gZepoStav);
    AddColumn(QStringLiteral("PorZepo"), &m_nPorZepo);
    AddColumn(QStringLiteral("nZepoMat"), &m_nZepoMat);
    AddColumn(QStringLiteral("nZepoStavSkladu"), &m_nZepoStavSkladu);
    AddDecimalTextColumn(QStringLiteral("MnoUct"), &m_strMnoUct, kStockQuantityDecimals);
    AddDecimalTextColumn(QStringLiteral("CenJedn"), &m_strCenJedn, kStockPriceDecimals);
    AddColumn(QStringLiteral("KodUctSkup"), &m_nKodUctSkup);
    m_pZepoMat = AddLookup(&m_nZepoMat, QStringLiteral("nZepoMat"), std::make_unique<CRsZepoMat>(pDatabase));
    m_pZepoStavSklady = AddLookup(&m_nZepoStavSkladu, QStringLiteral("nZepoStavSkladu"),
                                  std::make_unique<CRsZepoStavSklady>(pDatabase));
    // OnRowChanged reads the code under the same table-qualified name, so a renamed column has to
    // be changed in both places.
    AddVariable(QStringLiteral("varKodUctSkup"), &m_varKodUctSkup, QStringLiteral("ZepoStav.KodUctSkup"));
    SetLookupPolicy(EZyrLookupPolicy::Find);
}

QString CRsZepoStav::GetDeleteQuestion() const
{
    return ZepoTableDeleteQuestion(QStringLiteral("ZepoStav"));
}

QString CRsZepoStav::GetDeleteErrorText() const
{
    return ZepoTableDeleteErrorText(QStringLiteral("ZepoStav"));
}

void CRsZepoStav::InitForDelete()
{
    CRsBase::InitForDelete();
    if (IsCascadeChild() || !IsDeleteDependants())
        return;
    AddDeleteDependant<CRsZepoStavSpar>(QStringLiteral("nZepoStav"), QStringLiteral("ZepoStavZepoStavSpar_nZepoStav"));
}

void CRsZepoStav::OnBeforeOpen()
{
    CRsBase::OnBeforeOpen();
    m_varKodUctSkup.clear();
}

void CRsZepoStav::OnRowChanged()
{
    CRsBase::OnRowChanged();
    // Cleared before the end-of-set test, so neither the position past the last row nor a row
    // without a code keeps the symbol of the row before it.
    m_varKodUctSkup.clear();
    if (IsEOF())
        return;
    // The text is read instead of m_nKodUctSkup so that a missing code can be told from zero: an
    // empty text leaves the symbol empty, while "0" goes on to GetSymbol.
    const QString code = GetFieldTextByName(QStringLiteral("ZepoStav.KodUctSkup"), true);
    if (!code.isEmpty())
        m_varKodUctSkup = CKodUctSkup::GetSymbol(code.toLong());
}
