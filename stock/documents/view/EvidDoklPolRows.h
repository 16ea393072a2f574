#pragma once

#include "product/core/QelParam.h"

class CRsEvidDokl;
class CRsEvidDoklPol;
class CZyrListView;
class CZyrRecordset;

// How the stock-document item lists make one row per item: the items hang below the documents as
// a detail, and the context the opener set narrows them.
namespace EvidDoklPolRows {

// Brings each item's accounting item with its means, unit and classes; its store and group, and
// the means' nomenclature, when asked.
void UseResource(CRsEvidDoklPol& items, bool storeAndGroup, bool nomenclature);
// Attaches the document's items with their accounting item, its store and group and its means row;
// the store's rezort and stock kind and the means' nomenclature too when asked.
CRsEvidDoklPol& AttachItems(CRsEvidDokl& documents, bool storeAndGroup);
// Links each outgoing transfer item to its incoming item, whose accounting item, store, rezort,
// group and means are joined as "AnZdroje2", "EvidSklady2", "Rezorty2", "EvidInventSkup2" and
// "Prostr2".
void AttachTargetSide(CRsEvidDoklPol& items);
// A transfer prices a position at the source's stored unit price, unrounded.
inline const QString kTransferTotal = QStringLiteral("AnZdroje.CenJedn * EvidDoklPol.Mno");
void AddTransferTotal(CZyrListView& list);
// The documents' dates within the period; an unset bound adds nothing.
QString PeriodCondition(const CZyrDateTime& start, const CZyrDateTime& end);
// The year's condition on the document date: a year, or no date for -1; empty for no year.
QString YearCondition(long year);
// Narrows the rows to the context's record store, inventory group and accounting item; a value of
// 0 or less is not set.
void AddKeyConditions(CZyrRecordset& rows, const CQelParam::CContext& context);
// Those and the context's year.
void AddContextConditions(CRsEvidDokl& documents, const CQelParam::CContext& context);

} // namespace EvidDoklPolRows
