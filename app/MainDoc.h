#pragma once

#include "framework/ui/docview/ZyrDocument.h"

class CMainTreeView;

// The document of the main window: no data, only the way to its navigation tree.
class CMainDoc : public CZyrDocument
{
public:
    CMainTreeView* m_pTreeView = nullptr;

    void RefillTree();
    // The global context is read again, then the tree is rebuilt from the database.
    void ReloadContextAndTree();
};
