#pragma once

#include <QString>
#include <utility>
#include <vector>

// The spellings of store names that the authority's sheets write in several ways, mapped to one: pairs of a variant
// and its canonical name, compared exactly and applied in order. The pairs are the installation's, from section
// "TPKVSklady" of the settings file ("Varianta1" and "Nazev1", "Varianta2" and "Nazev2" ... up to the first missing
// variant); without them every name passes unchanged.
class CPzStoreNames
{
public:
    CPzStoreNames() = default;
    explicit CPzStoreNames(std::vector<std::pair<QString, QString>> pairs) : m_pairs(std::move(pairs)) {}

    // The pairs of the running application's settings file.
    static CPzStoreNames FromSettings();

    QString NormalizeStoreName(const QString& name) const;

private:
    std::vector<std::pair<QString, QString>> m_pairs;
};
