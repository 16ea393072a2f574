/*
 * Builds the query parts that the stock-document item lists share: joins are switched on along a
 * chain of recordsets, and filter texts are put together from the opener's context. AttachItems
 * hangs the items below the documents and calls UseResource to bring in each item's accounting
 * item and its lookups. AttachTargetSide then extends those items with the other end of a
 * transfer. The condition helpers work on the same recordsets through their source names, so a
 * list must join a table before it filters on it.
 */
#include "stock/documents/view/EvidDoklPolRows.h"

#include "codelists/RsCzCpa.h"
#include "codelists/RsDruhZasob.h"
#include "codelists/RsMJ.h"
#include "codelists/RsNomen.h"
#include "codelists/RsRezorty.h"
#include "codelists/RsSkp.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/ui/lists/ZyrListView.h"
#include "framework/ui/lists/ZyrListViewCol.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/RsProstr.h"
#include "registers/sites/RsEvidSklady.h"
#include "registers/sites/view/SitesCaptionIds.h"
#include "registers/warehouses/RsEvidInventSkup.h"
#include "stock/documents/RsEvidDokl.h"
#include "stock/operations/RsEvidDoklPol.h"
#include "stock/operations/RsEvidDoklPolVaz.h"

namespace EvidDoklPolRows {

void UseResource(CRsEvidDoklPol& items, bool storeAndGroup, bool nomenclature)
{
    items.m_pAnZdroje->SetUsed();
    CRsAnZdrojeProstr& resource = *items.m_pAnZdroje;
    if (storeAndGroup) {
        resource.m_pEvidSklady->SetUsed();
        // Unlike the store, the group lookup may be null on a resource, so it is tested here and
        // again in AttachTargetSide.
        if (resource.m_pEvidInventSkup)
            resource.m_pEvidInventSkup->SetUsed();
    }
    resource.m_pProstr->SetUsed();
    CRsProstr& means = *resource.m_pProstr;
    means.m_pMJ->SetUsed();
    means.m_pSkp->SetUsed();
    means.m_pCzCpa->SetUsed();
    if (nomenclature)
        means.m_pNomen->SetUsed();
}

CRsEvidDoklPol& AttachItems(CRsEvidDokl& documents, bool storeAndGroup)
{
    // Ownership of the items goes to the documents with the unique_ptr, so the returned reference
    // must not outlive them.
    auto* items = documents.AddDetail(QStringLiteral("nEvidDokl"), QStringLiteral("EvidDokl_nEvidDokl_Mf"),
                                      std::make_unique<CRsEvidDoklPol>(documents.GetDatabase()));
    items->Initialize();
    // The nomenclature is requested whatever storeAndGroup says; the flag governs only the store,
    // the group and the store's two lookups below.
    UseResource(*items, storeAndGroup, true);
    if (storeAndGroup) {
        items->m_pAnZdroje->m_pEvidSklady->m_pRezorty->SetUsed();
        items->m_pAnZdroje->m_pEvidSklady->m_pDruhZasob->SetUsed();
    }
    return *items;
}

void AttachTargetSide(CRsEvidDoklPol& items)
{
    auto* links =
        items.AddDetailEx(QStringLiteral("nEvidDoklPol"), QStringLiteral("nEvidDoklPolOd"), CRsEvidDoklPol::kLinkDetail,
                          std::make_unique<CRsEvidDoklPolVaz>(items.GetDatabase()));
    links->Initialize();
    links->m_pEvidDoklPolDo->SetUsed();
    CRsEvidDoklPol& target = *links->m_pEvidDoklPolDo;
    target.m_pAnZdroje->SetUsed();
    // The source side already uses these tables in the same query. The suffix 2 keeps the two
    // apart, so that a filter such as "EvidSklady.nEvidSkladu=" still means the source store.
    target.m_pAnZdroje->SetSourceName(QStringLiteral("AnZdroje2"));
    CRsAnZdrojeProstr& resource = *target.m_pAnZdroje;
    resource.m_pEvidSklady->SetUsed();
    resource.m_pEvidSklady->SetSourceName(QStringLiteral("EvidSklady2"));
    resource.m_pEvidSklady->m_pRezorty->SetUsed();
    resource.m_pEvidSklady->m_pRezorty->SetSourceName(QStringLiteral("Rezorty2"));
    if (resource.m_pEvidInventSkup) {
        resource.m_pEvidInventSkup->SetUsed();
        resource.m_pEvidInventSkup->SetSourceName(QStringLiteral("EvidInventSkup2"));
    }
    resource.m_pProstr->SetUsed();
    resource.m_pProstr->SetSourceName(QStringLiteral("Prostr2"));
}

void AddTransferTotal(CZyrListView& list)
{
    list.AddExpressionColumn(kTransferTotal, QStringLiteral("CenCelk"), kCapCenCelk, kColumnRight, 80);
}

QString PeriodCondition(const CZyrDateTime& start, const CZyrDateTime& end)
{
    // Both bounds are inclusive. With only an end date, SqlAnd gets an empty first condition.
    QString condition;
    if (!start.IsNullDate())
        condition = QStringLiteral("DatEvidDokl >= ") + start.GetSqlDate();
    if (!end.IsNullDate())
        condition = SqlAnd(condition, QStringLiteral("DatEvidDokl <= ") + end.GetSqlDate());
    return condition;
}

QString YearCondition(long year)
{
    // For example, 2024 gives "{fn YEAR(DatEvidDokl)} = 2024", while 0 or -2 gives an empty text,
    // which AddContextConditions skips.
    if (year == -1)
        return QStringLiteral("DatEvidDokl IS NULL ");
    if (year > 0)
        return QStringLiteral("{fn YEAR(DatEvidDokl)} = ") + QString::number(year);
    return {};
}

void AddKeyConditions(CZyrRecordset& rows, const CQelParam::CContext& context)
{
    const auto keyed = [&](const char* column, long key) {
        if (key > 0)
            rows.AddFilter(QLatin1String(column) + QString::number(key));
    };
    // The store key is filtered on the joined store table, so the rows need that join: AttachItems
    // makes it only with storeAndGroup set.
    keyed("EvidSklady.nEvidSkladu=", context.CurEvidSklad);
    keyed("AnZdroje.nEvidInventSkup=", context.CurInventSkup);
    keyed("AnZdroje.nAnZdroje=", context.CurAnZdroje);
}

void AddContextConditions(CRsEvidDokl& documents, const CQelParam::CContext& context)
{
    AddKeyConditions(documents, context);
    if (const QString year = YearCondition(context.Year); !year.isEmpty())
        documents.AddFilter(year);
}

} // namespace EvidDoklPolRows
