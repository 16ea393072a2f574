#pragma once

#include "framework/ui/lists/ZyrClientListView.h"

class CZyrDatabase;

// The list of the nodes (1474), of every node the user's node-role rights admit, not only the
// context node's. A node other than this installation's is deleted with all its data; the main
// window reloads once the node row is gone.
class CUzleList : public CZyrClientListView
{
public:
    CUzleList();
    // On the node recordset of the caller (a wizard page that picks nodes).
    explicit CUzleList(CZyrRecordset* pSet);

    void OnInitialUpdate() override;
    // Not without users, not on key 0 and not on this installation's node.
    bool CanDelete() override;
    bool DeleteRecord() override;
    void DefineColumns() override;
};

// Users are defined in the running edition (true without an edition object).
bool NodeUsersDefined();
// The main window reloads its navigation tree.
void ReloadMainWindow();
// After a node was deleted: waits until its row is gone, then reloads the main window.
void ReloadAfterNodeDeleted(CZyrDatabase* database, long node);
