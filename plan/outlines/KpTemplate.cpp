#include "plan/outlines/KpTemplate.h"

#include "framework/util/ZyrProgressCallback.h"
#include "plan/outlines/KpPresets.h"

void CKpTemplate::CreateChapters(CRsKp& document, const ProgressFactory& progress)
{
    if (!m_pRoot)
        return;
    std::unique_ptr<CZyrProgressCallback> window = progress ? progress() : nullptr;
    if (window) {
        window->SetRange(0, GetItemCount());
        window->SetStep(1);
    }
    m_pRoot->CreateKpObj(window.get(), &document, kPseudoNullLong, 1);
}

int CKpTemplate::GetItemCount() const
{
    return m_pRoot ? 1 + m_pRoot->CountDescendants() : 0;
}

const CKpObjParam& CKpTemplate::GetPreset(int number)
{
    return QelKpPresets().at(size_t(number - 1));
}

CKpTemplateItem* CKpTemplate::SetRoot(std::unique_ptr<CKpTemplateItem> root)
{
    m_pRoot = std::move(root);
    return m_pRoot.get();
}
