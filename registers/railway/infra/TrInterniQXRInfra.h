#pragma once

#include "framework/data/transaction/ZyrTransaction.h"
#include "product/core/TablePkZdrCil.h"

#include <QString>

struct SInfraCopyTable;

// Takes over the railway infrastructure and the car series of a source node held in the database
// as rows of the own node. Every row it writes carries the marker in w_osoins, by which the next
// run removes them first; an empty GUID only removes them. Run from the command line only.
class CTrInterniQXRInfra : public CZyrTransaction
{
public:
    static inline const QString kMarker = QStringLiteral("Transaction-1493");

    explicit CTrInterniQXRInfra(const QString& sourceNodeGuid);

    bool Exec() override;

    // The own key of the copied row of the table and source key; 0 when the row was not copied.
    long GetTargetKey(const QString& table, long sourceKey) const;
    CTablePkZdrCil& AddKeyPair(const QString& table, long sourceKey, long targetKey);

private:
    template <class T> void RemovePrevious();
    template <class T> void CopyTable(const SInfraCopyTable& table);
    long FindSourceNode();

    QString m_strSourceGuid;
    long m_nSourceNode = 0;
    long m_nOwnNode = 0;
    CTablePkZdrCilArray m_keyPairs;
};
