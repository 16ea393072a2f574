/*
 * Keeps the displayed parent name in step with the type chosen in a combo. After a successful
 * validation the chosen type is read from the database, and its parent's name is written into the
 * parent lookup of the record.
 */
#include "framework/platform/values/PseudoNull.h"
#include "product/core/RsTypy.h"
#include "product/entity/fields/NazTypuCb.h"

void QelShowParentType(CZyrRecordset* pRecord, const long* pKey, long nChosen)
{
    CZyrRecordset* type = QelKeyLookup(pRecord, pKey);
    auto* parent = type ? dynamic_cast<CRsTypy*>(type->CreateParentLookup(true)) : nullptr;
    if (!parent)
        return;
    QString name;
    // Zero and the pseudo-null key both count as nothing chosen, so no query is run for them.
    if (nChosen != 0 && nChosen != kPseudoNullLong) {
        CRsTypy chosen(pRecord->GetDatabase());
        chosen.Initialize();
        chosen.SetKeyFilter(nChosen);
        if (chosen.Open()) {
            if (const auto* chosenParent = dynamic_cast<CRsTypy*>(chosen.GetParentLookup());
                chosenParent && !chosen.IsEOF())
                name = chosenParent->m_strNazTypu;
            chosen.Close();
        }
    }
    // Assigned in every case, so a previous parent's name is cleared when nothing is chosen, the
    // open fails or the type has no parent.
    parent->m_strNazTypu = name;
}

bool CNazTypuParentCb::Validate()
{
    if (!CQelKeyComboMember::Validate())
        return false;
    if (ShowsParent(GetFormRecordset()))
        QelShowParentType(GetFormRecordset(), m_pLong, GetSelectedKey());
    return true;
}
