/*
 * Decides whether a code-list row may be changed or deleted by reading its flag columns as text
 * and comparing them with "A". TextOf gives an empty string when the recordset or column is
 * missing, so a flag that cannot be read counts as not set.
 */
#include "product/core/CodeListRules.h"

#include "framework/data/recordset/ZyrRecordset.h"
#include "product/core/QelClientVersion.h"
#include "product/core/QelShellApp.h"

namespace {

const QString kYes = QStringLiteral("A");

} // namespace

QString CCodeListRules::TextOf(CZyrRecordset* pSet, const QString& column)
{
    if (!pSet)
        return QString();
    // The cast below is valid only for a member that is a QString, so the column must match by
    // type as well as by name.
    for (const CZyrColumn& declared : pSet->GetColumns()) {
        if (declared.name == column && declared.type == EZyrColumnType::Varchar)
            return *static_cast<const QString*>(declared.member);
    }
    return QString();
}

bool CCodeListRules::MayEdit(CZyrRecordset* pSet, ECodeListLock lock)
{
    switch (lock) {
    case ECodeListLock::None:
        return true;
    case ECodeListLock::Tpkv:
        return TextOf(pSet, QStringLiteral("JeTpkv")) != kYes;
    case ECodeListLock::Cancelled:
        return false;
    }
    return true;
}

bool CCodeListRules::MayDelete(CZyrRecordset* pSet, ECodeListLock lock)
{
    const bool cancelled = TextOf(pSet, QStringLiteral("JeZruseno")) == kYes;
    switch (lock) {
    case ECodeListLock::None:
        return true;
    case ECodeListLock::Tpkv:
        // A row with JeTpkv "A" and JeZruseno "N" gives false; setting JeZruseno to "A" turns that
        // to true.
        return TextOf(pSet, QStringLiteral("JeTpkv")) != kYes || cancelled;
    case ECodeListLock::Cancelled:
        // A null recordset leaves cancelled false, so it is tested separately to give true, as it
        // does under the other locks.
        return !pSet || cancelled;
    }
    return true;
}

QString CCodeListRules::ValidRowsFilter(const QString& baseFilter, const QString& sourceName)
{
    const QString valid = sourceName + QStringLiteral(".JeZruseno = 'N'");
    return baseFilter.isEmpty() ? valid : baseFilter + QStringLiteral(" AND ") + valid;
}

bool CCodeListRules::IsTpkvEdition()
{
    const CQelShellApp* app = QelGetShellApp();
    const CQelClientVersion* edition = app ? app->GetAppVersion() : nullptr;
    return edition && edition->IsTpkvEdition();
}
