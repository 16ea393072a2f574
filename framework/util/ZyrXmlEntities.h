#pragma once

#include <QStringView>

// Named character references of HTML 4 and "apos": the code point of a name (case counts, so
// that twins such as "oslash" and "Oslash" differ), 0 for an unknown name.
char32_t ZyrXmlNamedReference(QStringView name);
