#pragma once

#include <QString>

// Brings the authority's hand-written material data to one code and one name per item: the JKPOV code of some items
// is corrected and a kit item's code carries its kit word; the description gets one spelling, its kit markers behind
// the name. Pure text functions.
class CPzFiltry
{
public:
    virtual ~CPzFiltry() = default;

    // The material code after the code corrections and the kit suffix; the name decides both and is not changed.
    QString MaterialCodeMap(const QString& code, const QString& name) const;
    // The name in its one spelling; the row's kit (may be empty) is taken out and put at the end.
    QString NormalizeMaterialName(const QString& name, const QString& kit) const;
    static void AppendText(QString& target, const QString& text);
};
