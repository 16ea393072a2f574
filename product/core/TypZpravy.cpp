#include "framework/platform/values/PseudoNull.h"
#include "product/core/KodEnums.h"
#include "product/core/QelContactKinds.h"

#include <iterator>

namespace {

// The built-in contact types of the message types, in code order; the GUIDs are the same in every database.
const char16_t* const kContactTypeGuids[] = {
    QelContactKind::kEmail,
    QelContactKind::kMobil,
    QelContactKind::kFax,
    QelContactKind::kTelefon,
};

} // namespace

QString CTypZpravy::GetContactTypeGuid(long code)
{
    if (code == kPseudoNullLong || code < 0 || code >= long(std::size(kContactTypeGuids)))
        return QString();
    return QString::fromUtf16(kContactTypeGuids[code]);
}

QString CTypZpravy::GetTextOfContactType(const QString& guid) const
{
    for (long code = 0; code < long(std::size(kContactTypeGuids)); ++code) {
        if (guid == QStringView(kContactTypeGuids[code]))
            return CodeListTextAt(code);
    }
    return QString();
}
