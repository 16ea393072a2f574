#include "product/entity/bases/BaseTree.h"

#include "product/entity/OwnerScope.h"

CBaseTree::CBaseTree() : CZyrTreeView(nullptr), m_context(QelGetContext())
{
    const COwnerScope scope(m_context.CurZpr, m_context.CurRes);
    SetRight(scope.m_nRightCode, scope.m_nRightRecord);
}

bool CBaseTree::CanAddNew()
{
    CQelParam* param = QelGetParam();
    return CZyrTreeView::CanAddNew() && param && param->GetOwnNode() == m_context.CurNode && !IsReadOnlyForUser();
}
