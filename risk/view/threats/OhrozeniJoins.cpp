/*
 * Builds the parts of a query that several threat lists share. An unset key leaves the filter as
 * it was. SetProcessorFilter replaces the filter while AddKeyFilter extends it, so the processor
 * has to come first.
 */
#include "risk/view/threats/OhrozeniJoins.h"

#include "framework/platform/values/PseudoNull.h"
#include "product/core/RsTypy.h"
#include "risk/threats/RsOhrozeni.h"
#include "risk/view/threats/JoinLookups.h"

void JoinThreatKind(CRsOhrozeni& threats)
{
    JoinLookups({threats.m_pTypyOhrozeni});
    if (!threats.m_pTypyOhrozeni)
        return;
    // Made once; a reload's Initialize left it unused.
    if (CZyrRecordset* parent = threats.m_pTypyOhrozeni->CreateParentLookup(true)) {
        parent->SetUsed();
        parent->SetSourceName(QStringLiteral("Druh"));
    }
}

void SetProcessorFilter(CZyrRecordset& rows, const QString& column, long processor)
{
    if (ZyrIsSetKey(processor))
        rows.SetFilter(column + QStringLiteral(" = ") + QString::number(processor));
}

void AddKeyFilter(CZyrRecordset& rows, const QString& column, long key)
{
    // Key 5 on column "RizMista.nRizMista" adds the condition "RizMista.nRizMista=5".
    if (ZyrIsSetKey(key))
        rows.AddFilter(column + QLatin1Char('=') + QString::number(key));
}
