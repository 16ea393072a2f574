/*
 * Builds the query conditions and chooses the lookup list for the fields that pick a map object by
 * name or identifier. Both editors join their own condition with the one GroupPart makes from the
 * linked group combo. The lookup list depends on the object kind of the bound recordset, so the
 * same editor class serves points, segments and areas.
 */
#include "mapengine/view/objectfields/NazShpEd.h"

#include "framework/platform/values/PseudoNull.h"
#include "mapengine/objects/MapDataTypes.h"
#include "mapengine/objects/RsShp.h"
#include "mapengine/view/MapEngineCaptionIds.h"
#include "mapengine/view/MapEngineTemplateIds.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelControlIds.h"

namespace {

QString GroupPart(const CZyrComboBox* pGroupCombo)
{
    // With no group chosen the part is the empty text, and the group does not narrow the search.
    const QString group = QelComboText(pGroupCombo);
    return group.isEmpty() ? group : QelEquals(QStringLiteral("NazShpSkup"), group);
}

} // namespace

namespace QelEditSpecs {
constexpr E NazShp{
    .column = "NazShp", .captionId = kCapNazShp, .targetId = kPickShp, .flags = kS, .create = QelEditOf<CNazShpEd>};
constexpr E NazShpBod{
    .column = "NazShp", .captionId = kCapNazShp, .targetId = kPickSkladu, .flags = kS, .create = QelEditOf<CNazShpEd>};
constexpr E NazShpUsek{
    .column = "NazShp", .captionId = kCapNazShp, .targetId = kPickSkupiny, .flags = kS, .create = QelEditOf<CNazShpEd>};
constexpr E NazShpPlocha{.column = "NazShp",
                         .captionId = kCapNazShpPlochy,
                         .targetId = kPickShp,
                         .flags = kS,
                         .create = QelEditOf<CNazShpEd>};
constexpr E IdeShp{
    .column = "IdeShp", .captionId = kCapIdeShp, .targetId = kPickIdeShp, .flags = kS, .create = QelEditOf<CIdeShpEd>};
} // namespace QelEditSpecs

int QelMapObjectTemplate(CZyrRecordset* pSet)
{
    // The cast gives null for any other recordset, which then takes the pseudo-null kind and ends
    // at 0, no list.
    const auto* shapes = dynamic_cast<CRsShp*>(pSet);
    switch (shapes ? shapes->GetDefaultMapObjKind() : kPseudoNullLong) {
    case kMapObjPoint:
        return kTplShpBodyList;
    case kMapObjSegment:
        return kTplShpUsekyList;
    case kMapObjArea:
        return kTplShpPlochyList;
    default:
        return 0;
    }
}

QString CNazShpEd::GetQueryCondition()
{
    return QelJoinConditions({GetContainsCondition(), GroupPart(m_pGroupCombo)});
}

QString CIdeShpEd::GetQueryCondition()
{
    return QelJoinConditions({CQelEditMember::GetQueryCondition(), GroupPart(m_pGroupCombo)});
}
