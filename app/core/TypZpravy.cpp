#include "app/core/KodEnums.h"
#include "framework/platform/PseudoNull.h"

#include <iterator>

namespace {

// The built-in contact types of the message types, in code order; the GUIDs are the same in every database.
const char* const kContactTypeGuids[] = {
    "AECE4E6C-5C9E-11D4-95E5-0020AF90AECE", // E-mail
    "8E596FC8-1283-44C7-95F2-2976117F7B43", // Mobil
    "AECE4E6A-5C9E-11D4-95E5-0020AF90AECE", // Fax
    "AECE4E69-5C9E-11D4-95E5-0020AF90AECE", // Telefon
};

} // namespace

QString CTypZpravy::GetContactTypeGuid(long code)
{
    if (code == kPseudoNullLong || code < 0 || code >= long(std::size(kContactTypeGuids)))
        return QString();
    return QString::fromLatin1(kContactTypeGuids[code]);
}

QString CTypZpravy::GetTextOfContactType(const QString& guid) const
{
    for (long code = 0; code < long(std::size(kContactTypeGuids)); ++code) {
        if (guid == QLatin1String(kContactTypeGuids[code]))
            return CodeListTextAt(code);
    }
    return QString();
}
