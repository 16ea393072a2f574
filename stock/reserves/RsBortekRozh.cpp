/*
 * Binds the columns of table BortekRozh to members and derives two display texts for the current
 * row, the plan state and the total price. The constructor registers columns and variables; after
 * that, opening clears the two texts and each row change works them out again from the fetched
 * fields, not from the members.
 */
#include "stock/reserves/RsBortekRozh.h"

#include "framework/platform/values/PseudoNull.h"
#include "framework/util/NumberText.h"
#include "framework/util/TextHelpers.h"
#include "stock/StockDecimals.h"

CRsBortekRozh::CRsBortekRozh(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("BortekRozh"));
    AddKeyColumn(QStringLiteral("nBortekRozh"), &m_nBortekRozh);
    AddGuidColumn(QStringLiteral("gBortekRozh"), &m_gBortekRozh);
    AddColumn(QStringLiteral("KodPlanVytv"), &m_nKodPlanVytv);
    AddColumn(QStringLiteral("DatPlanVytv"), &m_DatPlanVytv);
    AddColumn(QStringLiteral("IdeEvidPlan"), &m_strIdeEvidPlan);
    AddColumn(QStringLiteral("PopPlanChyba"), &m_strPopPlanChyba);
    AddColumn(QStringLiteral("RecBortek"), &m_nRecBortek);
    AddColumn(QStringLiteral("DatRozh"), &m_DatRozh);
    AddColumn(QStringLiteral("IdeRozh"), &m_strIdeRozh);
    AddColumn(QStringLiteral("IdePoz"), &m_strIdePoz);
    AddColumn(QStringLiteral("NazOrgOchr"), &m_strNazOrgOchr);
    AddColumn(QStringLiteral("NazOrgDokl"), &m_strNazOrgDokl);
    AddColumn(QStringLiteral("IdeAnZdroje"), &m_strIdeAnZdroje);
    AddDecimalTextColumn(QStringLiteral("Mno"), &m_strMno, kStockQuantityDecimals);
    AddColumn(QStringLiteral("NazAnZdroje"), &m_strNazAnZdroje);
    AddColumn(QStringLiteral("IdeMJ"), &m_strIdeMJ);
    AddDecimalTextColumn(QStringLiteral("CenJednPresn"), &m_strCenJednPresn, kStockPriceDecimals);
    AddColumn(QStringLiteral("CenIndex"), &m_nCenIndex);
    AddColumn(QStringLiteral("IdeEvidUdal"), &m_strIdeEvidUdal);
    AddColumn(QStringLiteral("IdeCzCpa"), &m_strIdeCzCpa);
    AddColumn(QStringLiteral("KodSkp"), &m_strKodSkp);
    AddColumn(QStringLiteral("Jkpov"), &m_strJkpov);
    AddVariable(QStringLiteral("varKodPlanVytv"), &m_varKodPlanVytv, QStringLiteral("BortekRozh.KodPlanVytv"));
    AddVariableEx(QStringLiteral("varCenCelk"), &m_varCenCelk, kStockTotalDecimals);
}

// Both texts must be reset here, because OnRowChanged sets the total just when price and quantity
// are numbers; otherwise the total of the row before would stay visible.
void CRsBortekRozh::ClearVariables()
{
    m_varKodPlanVytv.clear();
    m_varCenCelk.clear();
}

void CRsBortekRozh::OnBeforeOpen()
{
    CRsBase::OnBeforeOpen();
    ClearVariables();
}

void CRsBortekRozh::OnRowChanged()
{
    CRsBase::OnRowChanged();
    // Cleared before the end test, so that moving past the last row leaves no text behind.
    ClearVariables();
    if (IsEOF())
        return;
    // Read by name: a list that fetches no such column shows nothing.
    const QString code = GetFieldTextByName(QStringLiteral("BortekRozh.KodPlanVytv"), true);
    // An empty field goes to the code list as the pseudo-null instead of being converted like a
    // code.
    m_varKodPlanVytv = CKodPlanVytv().CodeListTextAt(code.isEmpty() ? kPseudoNullLong : TextToLong(code));
    // The texts are multiplied here: a database cannot multiply them alike on both kinds.
    const QString price = GetFieldTextByName(QStringLiteral("BortekRozh.CenJednPresn"), true);
    const QString quantity = GetFieldTextByName(QStringLiteral("BortekRozh.Mno"), true);
    // Price 12.50 and quantity 3 give 37.50. If one of them is no number, the text stays empty, so
    // a row without a price does not show a total of zero.
    if (IsNumberInput(price) && IsNumberInput(quantity))
        m_varCenCelk = MultiplyNumberText(price, quantity, 2);
}
