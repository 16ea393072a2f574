/*
 * Loads pairs of store name spellings from the settings and replaces a name that equals a variant.
 * Without an application or its core the list stays empty.
 */
#include "stock/reserves/PzStoreNames.h"

#include "framework/data/ZyrCore.h"
#include "framework/data/ZyrDataApp.h"

CPzStoreNames CPzStoreNames::FromSettings()
{
    std::vector<std::pair<QString, QString>> pairs;
    CZyrDataApp* app = CZyrDataApp::Current();
    const CZyrCore* core = app ? app->GetCore() : nullptr;
    if (!core)
        return CPzStoreNames();
    const QString section = QStringLiteral("TPKVSklady");
    // Numbering starts at 1 and must have no gap: with "Varianta2" empty, "Varianta3" is not read.
    for (int i = 1;; ++i) {
        const QString variant = core->ReadIniString(section, QStringLiteral("Varianta") + QString::number(i));
        if (variant.isEmpty())
            break;
        pairs.emplace_back(variant, core->ReadIniString(section, QStringLiteral("Nazev") + QString::number(i)));
    }
    return CPzStoreNames(std::move(pairs));
}

QString CPzStoreNames::NormalizeStoreName(const QString& name) const
{
    // Each pair sees the name that the pairs before it left.
    QString result = name;
    // No early exit, so pairs can chain: A to B followed by B to C turns A into C.
    for (const auto& [variant, canonical] : m_pairs) {
        if (result == variant)
            result = canonical;
    }
    return result;
}
