/*
 * Opens the map on a record's object: the checks and the save each return early, so the shared map
 * parameters change only once nothing is left to refuse.
 */
#include "registers/sites/view/ShowInMap.h"

#include "app/core/QelCommandIds.h"
#include "app/core/QelParam.h"
#include "framework/platform/PseudoNull.h"
#include "framework/ui/ZyrMessageBox.h"
#include "framework/ui/ZyrParamCreate.h"
#include "framework/ui/ZyrRecordView.h"
#include "maps/engine/RsShp.h"

void QelShowRecordInMap(CZyrRecordView& form, const CRsShp* shape, long nShp, long nMapKind, const QString& table)
{
    // The null test comes first because the next check reads through shape.
    if (!shape || nShp <= 0 || nShp == kPseudoNullLong) {
        ZyrMessageBox(QStringLiteral("Nebyl zadán název mapového objektu!"), MB_OK | MB_ICONWARNING);
        return;
    }
    if (shape->m_strJeXY != u"A") {
        ZyrMessageBox(QStringLiteral("Mapový objekt nemá souřadnice!"), MB_OK | MB_ICONWARNING);
        return;
    }
    // A failed save ends the call with no map opened; a form in browse state skips the save.
    if (form.GetState() != CZyrRecordView::kBrowse && !form.SaveRecord())
        return;
    QelGetParam()->SetMapObjKind(nMapKind);
    QelGetParam()->SetMapObjId(nShp);
    CZyrParamCreate request;
    // With table Budovy and nShp 12 the filter reads Budovy.nShp = 12.
    request.m_strFilter = table + QStringLiteral(".nShp = ") + QString::number(nShp);
    form.OpenRelated(kCmdShowDataInMap, false, &request);
}
