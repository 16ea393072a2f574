#include "measures/forms/view/PrjTreeCaller.h"

#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/ui/docview/ZyrDocument.h"
#include "framework/ui/docview/ZyrParamCreate.h"
#include "measures/tree/view/ZyrTreePrjView.h"

CZyrTreePrjView* CPrjTreeCaller::Read(const CZyrDocument* pDocument)
{
    QWidget* caller = pDocument ? pDocument->GetRequest().m_pCallerView.data() : nullptr;
    m_bOpenedByView = caller != nullptr;
    auto* tree = dynamic_cast<CZyrTreePrjView*>(caller);
    // The item as it was when the form opened: a reload of the tree closes the form.
    m_bInsideLinkedProject = tree && tree->IsInsideKind(tree->GetCurrentCursor());
    return tree;
}
