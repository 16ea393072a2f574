#pragma once

#include <QMap>
#include <QString>

// The codes that lead from a municipality to the name of its ORP (municipality with extended
// powers): municipality → POU (municipality with an authorised office) → ORP → name. Keyed by
// the code text; a later line of the same code replaces the earlier one.
struct SRuianCodeChain
{
    QMap<QString, QString> municipalityPou;
    QMap<QString, QString> pouOrp;
    QMap<QString, QString> orpName;

    // Empty at the first code the maps do not know.
    QString OrpNameOfMunicipality(const QString& municipality) const;
};
