#pragma once

#include <QByteArray>
#include <QString>
#include <map>

// A register row and a custodian's row that share a node and a name (a record store's identifier or a means' name);
// either side may be missing.
struct ZepoPairEntry
{
    QString nodeGuid;
    QString objectName;
    // 0 when the register has no row.
    long registerKey = 0;
    // Empty when the custodian has no row.
    QString localGuid;
};

// The pairing entries by the Windows-1250 bytes of the node GUID followed by the name, the order in which they are
// numbered.
using ZepoPairMap = std::map<QByteArray, ZepoPairEntry>;

// The map key of a node and a name.
QByteArray ZepoPairKey(const QString& nodeGuid, const QString& name);
// The register's row of the node and name; a later one of the same key is ignored.
void ZepoAddRegisterPair(ZepoPairMap& pairs, const QString& nodeGuid, const QString& name, long registerKey);
// The custodian's row of the node and name: it joins the register's entry or stands alone.
void ZepoAddLocalPair(ZepoPairMap& pairs, const QString& nodeGuid, const QString& name, const QString& localGuid);
