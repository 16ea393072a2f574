#include "stock/operations/TrEvidInventSum.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/util/ZyrNumber.h"
#include "product/core/QelParam.h"
#include "registers/resources/RsAnZdroje.h"
#include "stock/records/RsEvidInvent.h"

namespace {

const QString kSumMnoUct = QStringLiteral("sum(MnoUct)");
const QString kSumCenUctCelk = QStringLiteral("sum(CenUctCelk)");

// A key column that is NULL reads as not given.
long GivenKey(long key)
{
    return ZyrIsSetKey(key) ? key : 0;
}

} // namespace

CTrEvidInventSum::CTrEvidInventSum(long inventoryKey, QObject* callingWindow)
    : CZyrTransaction(callingWindow), m_nEvidInvent(inventoryKey)
{
}

CTrEvidInventSum::CTrEvidInventSum(long groupKey, long storeKey, QObject* callingWindow)
    : CZyrTransaction(callingWindow), m_nEvidInventSkup(groupKey), m_nEvidSkladu(storeKey)
{
}

bool CTrEvidInventSum::DoPrepare()
{
    if (m_nEvidInvent <= 0)
        return true;
    CRsEvidInvent inventory;
    inventory.InitializeWithoutLookups();
    inventory.SetKeyFilter(m_nEvidInvent);
    if (!inventory.Open())
        return false;
    if (inventory.IsEOF())
        ZyrThrowDbError(QStringLiteral("Inventura nebyla nalezen !"));
    m_nUzlu = inventory.m_nUzlu;
    CQelParam* param = QelGetParam();
    if (param && param->IsZukaNode(m_nUzlu)) {
        m_nSkladu = GivenKey(inventory.m_nSkladu);
    } else {
        m_nEvidInventSkup = GivenKey(inventory.m_nEvidInventSkup);
        m_nEvidSkladu = GivenKey(inventory.m_nEvidSkladu);
    }
    return true;
}

bool CTrEvidInventSum::Exec()
{
    CRsAnZdroje items(GetDatabase(), false);
    items.InitializeWithoutLookups();
    items.SetFetchColumns(kSumMnoUct + QStringLiteral(", ") + kSumCenUctCelk);
    // One aggregated row: no order by the key.
    items.DisableKeyOrder();
    // The group replaces the warehouse; the store narrows either.
    QString filter;
    if (m_nSkladu > 0)
        filter = QStringLiteral("nSkladu = ") + QString::number(m_nSkladu);
    if (m_nEvidInventSkup > 0)
        filter = QStringLiteral("nEvidInventSkup = ") + QString::number(m_nEvidInventSkup);
    if (m_nEvidSkladu > 0)
        filter = SqlAnd(filter, QStringLiteral("nEvidSkladu = ") + QString::number(m_nEvidSkladu));
    items.SetFilter(filter);
    items.OpenOrThrow();
    if (!items.IsEOF()) {
        m_strMnoUct = items.GetFieldTextByName(kSumMnoUct, true);
        m_strCenUct = items.GetFieldTextByName(kSumCenUctCelk, true);
    }
    items.Close();
    if (m_strMnoUct.isEmpty())
        m_strMnoUct = QStringLiteral("0");
    if (m_strCenUct.isEmpty())
        m_strCenUct = QStringLiteral("0.00");
    CZyrNumber quantity(5);
    quantity.SetText(m_strMnoUct);
    m_strMnoUct = quantity.Format(true);
    return true;
}
