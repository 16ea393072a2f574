#include "measures/RsAnUzly.h"

CRsAnUzly::CRsAnUzly(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("AnUzly"));
    AddKeyColumn(QStringLiteral("nAnUzlu"), &m_nAnUzlu);
    AddGuidColumn(QStringLiteral("gAnUzlu"), &m_gAnUzlu);
    // The row belongs to the one row that names it, and goes with it.
    SetLookupPolicy(EZyrLookupPolicy::OwnedFindOrInsertAndUpdate);
}

long CRsAnUzly::AddNode(CZyrDatabase* pDatabase)
{
    CRsAnUzly node(pDatabase);
    node.Initialize();
    if (!node.OpenEmpty())
        return 0;
    node.AddNew();
    if (!node.Update() || !node.IsRowWritten())
        return 0;
    return node.GetKey();
}
