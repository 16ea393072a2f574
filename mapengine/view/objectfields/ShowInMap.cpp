/*
 * Opens the map or the list of risk places for the map object of a form's record or of list rows.
 * The functions first check the object, then put it in the shared parameter object from
 * QelGetParam, and last run the command, which can carry a request with a filter. A check that
 * fails ends the call before the shared parameters change, except for a row of a multiple
 * selection that cannot be read.
 */
#include "mapengine/view/objectfields/ShowInMap.h"

#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "framework/ui/docview/ZyrParamCreate.h"
#include "framework/ui/forms/ZyrRecordView.h"
#include "framework/ui/lists/ZyrListView.h"
#include "mapengine/objects/RsShp.h"
#include "product/core/QelParam.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/QelShowInMapParam.h"

#include <QItemSelectionModel>
#include <algorithm>

void QelShowRecordInMap(CZyrRecordView& form, const CRsShp* shape, long nShp, long nMapKind, const QString& table,
                        const QString& column)
{
    if (!shape || nShp <= 0 || nShp == kPseudoNullLong) {
        ZyrWarn(QStringLiteral("Nebyl zadán název mapového objektu!"));
        return;
    }
    if (shape->m_strJeXY != u"A") {
        ZyrWarn(QStringLiteral("Mapový objekt nemá souřadnice!"));
        return;
    }
    // An edited record is saved first; if the save fails, neither the shared parameters nor the
    // map are touched.
    if (form.GetState() != CZyrRecordView::kBrowse && !form.SaveRecord())
        return;
    QelGetParam()->SetMapObjKind(nMapKind);
    QelGetParam()->SetMapObjId(nShp);
    CQelShowInMapParam request;
    // Table "T", column "nShp" and key 42 give "T.nShp = 42".
    request.m_strFilter = table + QLatin1Char('.') + column + QStringLiteral(" = ") + QString::number(nShp);
    form.OpenRelated(kCmdShowDataInMap, false, &request);
}

void QelOpenRiskPlaces(CZyrRecordView& form, long nShp)
{
    if (!ZyrIsSetKey(nShp))
        return;
    QelGetParam()->SetMapObjId(nShp);
    form.OpenRelated(kTplRizMistaList, false, nullptr);
}

std::vector<long> QelSelectedRowKeys(const CZyrListView& list)
{
    std::vector<int> rows;
    for (const QModelIndex& index : list.selectionModel()->selectedRows())
        rows.push_back(index.row());
    // The selection model does not promise rows in list order, so they are sorted before their
    // keys are read.
    std::ranges::sort(rows);
    std::vector<long> keys;
    for (const int row : rows)
        keys.push_back(list.GetRowKey(row));
    return keys;
}

void QelShowListInMap(CZyrListView& list, const CQelRowMapObjectReader& read, long nMapKind, const QString& table,
                      const QString& noObjectText, const QString& noCoordinatesText, bool bRowKeysAreMapObjects)
{
    const long key = list.GetCurrentKey();
    if (key <= 0 || key == kPseudoNullLong)
        return;
    const std::optional<SQelRowMapObject> current = read(key);
    // An unreadable or missing row ends the command without a message.
    if (!current || !current->found)
        return;
    // The messages speak of the current row only.
    if (current->nShp <= 0 || current->nShp == kPseudoNullLong) {
        ZyrWarn(noObjectText);
        return;
    }
    if (!current->hasCoordinates) {
        ZyrWarn(noCoordinatesText);
        return;
    }
    QelGetParam()->SetMapObjKind(nMapKind);
    QelGetParam()->SetMapObjId(current->nShp);
    CQelShowInMapParam request;
    request.m_pCallerView = &list;
    if (list.GetSelectedCount() < 2) {
        request.m_strFilter = table + QStringLiteral(".nShp = ") + QString::number(current->nShp);
    } else if (bRowKeysAreMapObjects) {
        // m_keys stays unset here, unlike in the branch below, because the list's row keys already
        // are the map object keys.
        request.m_strFilter = table + QStringLiteral(".nShp = %");
        request.m_pSourceList = &list;
    } else {
        request.m_strFilter = table + QStringLiteral(".nShp = %");
        request.m_pSourceList = &list;
        // Makes the key list present even if no row adds to it, which differs from leaving it
        // unset.
        request.m_keys.emplace();
        for (const long key : QelSelectedRowKeys(list)) {
            const std::optional<SQelRowMapObject> shown = read(key);
            if (!shown)
                return;
            // Rows without an object are skipped, but coordinates are not checked here, and an
            // object shared by two rows is added twice.
            if (shown->nShp > 0 && shown->nShp != kPseudoNullLong)
                request.m_keys->push_back(shown->nShp);
        }
    }
    if (CZyrDocManager* manager = ZyrGetDocManager())
        manager->OpenTemplate(kCmdShowDataInMap, &request);
}
