/*
 * Files register and custodian rows under one key of node and name, so that a matching pair meets
 * in a single map entry.
 */
#include "stock/checks/ZepoPairEntry.h"

#include "framework/platform/values/Cp1250.h"

QByteArray ZepoPairKey(const QString& nodeGuid, const QString& name)
{
    return Cp1250::Encode(nodeGuid + name);
}

void ZepoAddRegisterPair(ZepoPairMap& pairs, const QString& nodeGuid, const QString& name, long registerKey)
{
    // Register rows go in first: try_emplace keeps an existing entry, so after a custodian's row
    // registerKey would stay 0.
    pairs.try_emplace(ZepoPairKey(nodeGuid, name), ZepoPairEntry{nodeGuid, name, registerKey, {}});
}

void ZepoAddLocalPair(ZepoPairMap& pairs, const QString& nodeGuid, const QString& name, const QString& localGuid)
{
    const auto [entry, added] =
        pairs.try_emplace(ZepoPairKey(nodeGuid, name), ZepoPairEntry{nodeGuid, name, 0, localGuid});
    // Among custodian's rows of the same key the last GUID wins.
    if (!added)
        entry->second.localGuid = localGuid;
}
