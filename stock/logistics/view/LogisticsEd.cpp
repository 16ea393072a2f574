/*
 * Defines the edit specs over IdeEvidDokl2 and turns a typed request identifier into the key of
 * its document.
 */
#include "stock/logistics/view/LogisticsEd.h"

#include "framework/platform/values/PseudoNull.h"
#include "product/entity/QelNodeScope.h"
#include "stock/documents/RsEvidDokl.h"
#include "stock/view/StockCaptionIds.h"

namespace QelEditSpecs {
constexpr E IdeEvidDokl2{.column = "IdeEvidDokl2"};
constexpr E IdePozOSS{.column = "IdeEvidDokl2", .captionId = kCapIdePoz, .create = QelEditOf<CIdePozOSS>};
} // namespace QelEditSpecs

// Empty text, no bound recordset, a failed opening and no match all return kPseudoNullLong, so the
// caller cannot tell them apart.
long CIdePozOSS::FindRequestKey()
{
    const QString identifier = GetText();
    CZyrRecordset* bound = GetRecordset();
    if (identifier.isEmpty() || !bound)
        return kPseudoNullLong;
    CRsEvidZukaPoz requests(bound->GetDatabase());
    requests.InitializeWithoutLookups();
    // The search covers only the node of the parent form.
    requests.SetFilter(QStringLiteral("EvidDokl.nUzlu = ") + QString::number(QelFormNode(GetParentWindow())) +
                       QStringLiteral(" AND ") + QelEquals(QStringLiteral("EvidDokl.IdeEvidDokl"), identifier));
    if (!requests.Open())
        return kPseudoNullLong;
    const long key = requests.IsEOF() ? kPseudoNullLong : requests.m_nEvidDokl;
    requests.Close();
    return key;
}
