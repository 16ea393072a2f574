#include "registers/railway/view/infra/InfraUsekyShowInMap.h"

#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "framework/ui/docview/ZyrParamCreate.h"
#include "framework/ui/forms/ZyrRecordView.h"
#include "framework/ui/lists/ZyrListView.h"
#include "mapengine/objects/RsShp.h"
#include "mapengine/view/objectfields/ShowInMap.h"
#include "product/core/QelParam.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/entity/QelShowInMapParam.h"
#include "registers/railway/infra/RsInfraUseky.h"

#include <optional>

namespace {

// The map object of the first section of the row that has one with coordinates; 0 when none has
// coordinates, nullopt when no section of the row has a map object or the sections cannot be read.
struct SFirstSection
{
    bool anyMapObject = false;
    long nShp = 0;
};

std::optional<SFirstSection> FirstMappedSection(CZyrDatabase* pDatabase, const QString& column, long key)
{
    CRsInfraUseky sections(pDatabase);
    sections.Initialize();
    sections.m_pShp->SetUsed();
    sections.m_pShp->Initialize();
    sections.AddFilter(QStringLiteral("InfraUseky.") + column + QStringLiteral(" = ") + QString::number(key));
    sections.AddFilter(QStringLiteral("InfraUseky.nShp IS NOT NULL"));
    if (!sections.Open())
        return std::nullopt;
    SFirstSection first{.anyMapObject = !sections.IsEOF()};
    for (; !sections.IsEOF() && first.nShp == 0; sections.MoveNext())
        if (sections.m_pShp->m_strJeXY == QLatin1String("A"))
            first.nShp = sections.m_nShp;
    sections.Close();
    return first;
}

// The map object of the record's first section with coordinates, set as the context's map object;
// false (after the warning that says why) when there is none.
bool CentreOnFirstSection(CZyrDatabase* pDatabase, long key, const SQelInfraUsekyMap& shown)
{
    const std::optional<SFirstSection> first = FirstMappedSection(pDatabase, QString::fromLatin1(shown.column), key);
    if (!first)
        return false;
    if (!first->anyMapObject) {
        ZyrWarn(QString::fromUtf8(shown.noSectionText));
        return false;
    }
    if (first->nShp == 0) {
        ZyrWarn(QString::fromUtf8(shown.noCoordinatesText));
        return false;
    }
    QelGetParam()->SetMapObjKind(shown.nMapKind);
    QelGetParam()->SetMapObjId(first->nShp);
    return true;
}

QString SectionsCondition(const SQelInfraUsekyMap& shown)
{
    return QStringLiteral("InfraUseky.") + QString::fromLatin1(shown.column) + QStringLiteral(" = ");
}

} // namespace

void QelShowInfraUsekyInMap(CZyrListView& list, const SQelInfraUsekyMap& shown)
{
    const long key = list.GetCurrentKey();
    if (key <= 0 || key == kPseudoNullLong)
        return;
    CZyrDatabase* db = list.GetRecordset() ? list.GetRecordset()->GetDatabase() : nullptr;
    if (!CentreOnFirstSection(db, key, shown))
        return;
    CQelShowInMapParam request;
    request.m_pCallerView = &list;
    const QString condition = SectionsCondition(shown);
    if (list.GetSelectedCount() < 2) {
        request.m_strFilter = condition + QString::number(key);
    } else {
        // The selected rows' own keys: the map reads their sections itself.
        request.m_strFilter = condition + QLatin1Char('%');
        request.m_pSourceList = &list;
        request.m_keys = QelSelectedRowKeys(list);
    }
    if (CZyrDocManager* manager = ZyrGetDocManager())
        manager->OpenTemplate(kCmdShowDataInMap, &request);
}

void QelShowFormInfraUsekyInMap(CZyrRecordView& form, const long& key, const SQelInfraUsekyMap& shown)
{
    if (form.GetState() != CZyrRecordView::kBrowse && !form.SaveRecord())
        return;
    CZyrDatabase* db = form.GetRecordset() ? form.GetRecordset()->GetDatabase() : nullptr;
    if (!CentreOnFirstSection(db, key, shown))
        return;
    CQelShowInMapParam request;
    request.m_strFilter = SectionsCondition(shown) + QString::number(key);
    form.OpenRelated(kCmdShowDataInMap, false, &request);
}
