#pragma once

#include "framework/ui/trees/ZyrTreeView.h"
#include "product/core/QelParam.h"

// The base of the product's trees over the framework tree: the tree lists the rows of its
// document's recordset, keeps the context that the caller set when the tree was constructed and
// adds nodes only on this installation's own node, for a user with the right.
class CBaseTree : public CZyrTreeView
{
public:
    CBaseTree();

    bool CanAddNew() override;

    long GetCurOrg() const { return m_context.CurOrg; }
    long GetCurNode() const { return m_context.CurNode; }

protected:
    CQelParam::CContext m_context;
};
