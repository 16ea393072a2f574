/*
 * Chooses the wording of a requirement from the kind of task and the kind of means, and turns any
 * wording back into its code. The constructor settles once whether the kind is a need; both the
 * texts and the kind text follow from that.
 */
#include "registers/resources/KodAnHranyPoz.h"

#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/platform/values/PseudoNull.h"
#include "product/core/seed/SeededKinds.h"

namespace {

constexpr long kDeliveryTask = 1;

// No kind counts as a need, as the product database answers.
bool IsNeedKind(long key)
{
    if (key == 0 || key == kPseudoNullLong)
        return true;
    const CZyrDatabase* database = CZyrRecordset::GetAppDatabase();
    // Without an application database a given kind cannot be looked up and counts as a
    // consumption.
    if (!database)
        return false;
    return IsSeededKind(ESeededKindSet::NeedKind, key,
                        [database](const QString& guid) { return database->GetTypeKey(guid); });
}

} // namespace

CKodAnHranyPoz::CKodAnHranyPoz(long kindKey) : m_nKindKey(kindKey), m_bNeed(IsNeedKind(kindKey)) {}

CKodAnHranyPoz::CKodAnHranyPoz(long kindKey, long taskKind) : CKodAnHranyPoz(kindKey)
{
    // The position of a text is its code, so this order must match the rows of kCodeTexts in
    // GetCode.
    m_texts << QString::fromUtf8(taskKind == kDeliveryTask ? "Dodávka" : "Vytvoření")
            << QString::fromUtf8(m_bNeed ? "Potřeba" : "Spotřeba") << QString::fromUtf8("Zmenšení");
}

long CKodAnHranyPoz::GetCode(const QString& text)
{
    static const QStringList kCodeTexts[] = {
        {QString::fromUtf8("Dodávka"), QString::fromUtf8("Vytvoření")},
        {QString::fromUtf8("Potřeba"), QString::fromUtf8("Spotřeba")},
        {QString::fromUtf8("Zmenšení")},
    };
    // Both wordings of a code share a row: "Potřeba" and "Spotřeba" both give 1, "Zmenšení" gives
    // 2.
    for (long code = 0; code < long(std::size(kCodeTexts)); ++code) {
        if (kCodeTexts[code].contains(text))
            return code;
    }
    return kPseudoNullLong;
}

QString CKodAnHranyPoz::GetKindText() const
{
    if (m_nKindKey == kPseudoNullLong)
        return QString();
    return QString::fromUtf8(m_bNeed ? "Kapacitní" : "Spotřební");
}
