/*
 * Stores a saved row's identifier prefix and length limit in the global context, resolving a still
 * unknown key first.
 */
#include "registers/processors/IdentifierSeries.h"

#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/platform/values/PseudoNull.h"
#include "product/core/QelParam.h"

void StoreIdentifierSeries(CZyrRecordset& saved, const QString& kind, long key, const QString& prefix, long maxLength)
{
    CQelParam* param = QelGetParam();
    if (!param)
        return;
    if (key == kPseudoNullLong)
        key = saved.FindUniqueMatch();
    if (key == 0 || key == kPseudoNullLong)
        return;
    // Kind and key form one name: "Zpr" and 5 give "Zpr5".
    CQelParam::CIdentifierSeries& series = param->IdentifierSeries(kind + QString::number(key));
    series.prefix = prefix;
    // An unset limit is stored as 0.
    series.maxLength = maxLength == kPseudoNullLong ? 0 : maxLength;
}
