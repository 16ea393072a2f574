#pragma once

#include "framework/data/system/RsBase.h"

// A node (table AnUzly) of a project network: the start or end of tasks; it carries nothing but
// its identity. Every project owns a start node and an end node.
class CRsAnUzly : public CZyrDynCreate<CRsAnUzly, CRsBase>
{
public:
    explicit CRsAnUzly(CZyrDatabase* pDatabase = nullptr);

    // A new node saved on the database; its key, 0 when it was not written.
    static long AddNode(CZyrDatabase* pDatabase);

    long m_nAnUzlu = 0;
    QString m_gAnUzlu;
};
