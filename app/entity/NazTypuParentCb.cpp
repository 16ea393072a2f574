#include "app/entity/NazTypuCb.h"
#include "framework/platform/PseudoNull.h"
#include "plan/RsKpObj.h"
#include "risk/RsOhrozeni.h"

void QelShowParentType(CZyrRecordset* pRecord, const long* pKey, long nChosen)
{
    CZyrRecordset* type = QelKeyLookup(pRecord, pKey);
    auto* parent = type ? dynamic_cast<CRsTypy*>(type->CreateParentLookup(true)) : nullptr;
    if (!parent)
        return;
    QString name;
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
    parent->m_strNazTypu = name;
}

template <const SQelComboSpec& S, class List, class Own, class Record>
bool CNazTypuParentOf<S, List, Own, Record>::Validate()
{
    if (!Base::Validate())
        return false;
    if (dynamic_cast<Record*>(this->GetFormRecordset()))
        QelShowParentType(this->GetFormRecordset(), this->m_pLong, this->GetSelectedKey());
    return true;
}

template class CNazTypuParentOf<QelComboSpecs::NazTypuOhrozeni, CRsTypyOhrozeniPlatny, CRsTypyOhrozeni, CRsOhrozeni>;
template class CNazTypuParentOf<QelComboSpecs::NazTypuTp, CRsTypyTp, CRsTypyTp, CRsKpObj>;
