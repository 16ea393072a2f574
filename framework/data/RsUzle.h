#pragma once

#include "framework/data/ZyrRecordset.h"

// The nodes of the data exchange in table Uzle, as far as the framework and the main window need
// them: a node by its GUID, its name, order, hidden flag and designation. The node exchange
// declares the node's further columns.
class CRsUzle : public CZyrDynCreate<CRsUzle>
{
public:
    explicit CRsUzle(CZyrDatabase* pDatabase = nullptr);

    // The key of the node with the GUID, added as a new node when there is none; 0 when the table
    // cannot be read (a database error is shown as a warning).
    long GetNodeIdByGid(const QString& guid);

    long m_nUzlu = 0;
    QString m_gUzlu;
    QString m_strNazUzlu;
    long m_nPorUzlu = 0;
    QString m_strJeSkryt = QStringLiteral("N");
    long m_nKodUrceniTpkv = 0;
};
