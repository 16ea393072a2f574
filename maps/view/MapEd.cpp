#include "maps/view/MapEd.h"

#include "framework/data/RsShp.h"
#include "framework/platform/PseudoNull.h"
#include "maps/view/MapsTemplateIds.h"

namespace {

QString GroupPart(const CZyrComboBox* pGroupCombo)
{
    const QString group = QelComboText(pGroupCombo);
    return group.isEmpty() ? group : QelEquals(QStringLiteral("NazShpSkup"), group);
}

} // namespace

namespace QelEditSpecs {
constexpr E NazShpSkup{.column = "NazShpSkup", .captionId = 4557, .flags = kS};
constexpr E NazSoub{.column = "NazSoub", .captionId = 4565, .create = QelEditOf<CNazSoubEd>};
constexpr E NazShp{
    .column = "NazShp", .captionId = 4553, .targetId = 7710, .flags = kS, .create = QelEditOf<CNazShpEd>};
constexpr E NazShpBod{
    .column = "NazShp", .captionId = 4553, .targetId = 7711, .flags = kS, .create = QelEditOf<CNazShpEd>};
constexpr E NazShpUsek{
    .column = "NazShp", .captionId = 4553, .targetId = 7712, .flags = kS, .create = QelEditOf<CNazShpEd>};
constexpr E NazShpPlocha{
    .column = "NazShp", .captionId = 4556, .targetId = 7710, .flags = kS, .create = QelEditOf<CNazShpEd>};
constexpr E IdeShp{
    .column = "IdeShp", .captionId = 4196, .targetId = 7709, .flags = kS, .create = QelEditOf<CIdeShpEd>};
} // namespace QelEditSpecs

int QelMapObjectTemplate(CZyrRecordset* pSet)
{
    const auto* shapes = dynamic_cast<CRsShp*>(pSet);
    switch (shapes ? shapes->GetDefaultMapObjKind() : kPseudoNullLong) {
    case 0:
        return kTplShpBodyList;
    case 1:
        return kTplShpUsekyList;
    case 2:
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

bool CNazSoubEd::CanCommit()
{
    if (!CQelEditMember::CanCommit())
        return false;
    RefillLinkedCombos();
    return true;
}
