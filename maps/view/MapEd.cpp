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
    return QelJoinConditions({CQelEditOf::GetQueryCondition(), GroupPart(m_pGroupCombo)});
}

bool CNazSoubEd::CanCommit()
{
    if (!CQelEditOf::CanCommit())
        return false;
    RefillLinkedCombos();
    return true;
}
