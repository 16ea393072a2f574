#pragma once

#include "product/core/QelParam.h"

class CRsEvidDokl;
class CRsEvidDoklPol;

// How the stock-document item lists make one row per item: the items hang below the documents as
// a detail, and the context the opener set narrows them.
namespace EvidDoklPolRows {

// Attaches the document's items with their accounting item, its store and group and its means row;
// the store's rezort and stock kind and the means' nomenclature too when asked.
CRsEvidDoklPol& AttachItems(CRsEvidDokl& documents, bool storeAndGroup);
// The year's condition on the document date: a year, or no date for -1; empty for no year.
QString YearCondition(long year);
// Narrows the rows to the context's record store, inventory group and accounting item and to
// its year; a value of 0 or less is not set.
void AddContextConditions(CRsEvidDokl& documents, const CQelParam::CContext& context);

} // namespace EvidDoklPolRows
