#pragma once

#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/ui/forms/ZyrFormBuilder.h"

#include <vector>

// The tracks of a traffic point or a line section as the two forms enter them: the fields of the
// current track (under the source name "InfraKolejeNove"), its "Nová kolej" button and its list,
// on the tab page or in the group box given.
std::vector<CZyrControlDecl> QelInfraTrackControls(int tab, int group);

// A child table of the form's record with the fields of its current row: the rows as the list's
// recordset (returned in rows), the fields' row (returned) written after the record with its key
// in ownerKey.
template <typename Rs>
Rs* QelAttachInfraEntry(CZyrRecordset& owner, const QString& column, const QString& relation, const QString& source,
                        long Rs::*ownerKey, int nFirstId, Rs*& rows)
{
    CZyrDatabase* db = owner.GetDatabase();
    rows = owner.AddChild(column, relation, std::make_unique<Rs>(db));
    rows->Initialize();
    auto entry = std::make_unique<Rs>(db);
    entry->Initialize();
    entry->SetSourceName(source);
    long* key = &((*entry).*ownerKey);
    return owner.AddSubRecord(rows, std::move(entry), key, nFirstId);
}
