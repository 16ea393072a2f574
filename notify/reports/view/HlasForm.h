#pragma once

#include "measures/RsHlas.h"
#include "product/entity/bases/EntityForm.h"

class CHlasCastCtrlList;
class CHlasParCtrlList;
class CRsHlasCast;
class CRsHlasPar;

// What the template form and the report form share: the row's parts in an embedded list with the current part's
// controls and the current part's parameters in a second list with the current parameter's.
class CHlasForm : public CEntityForm<CRsHlas>
{
public:
    using CEntityForm::CEntityForm;

    CHlasCastCtrlList* GetPartList() const { return m_pPartList; }
    CHlasParCtrlList* GetParList() const { return m_pParList; }

protected:
    // The parts and parameters with their rows, listed by the lists of the form's kind.
    template <class PartList, class ParList> void AddPartsAndParameters(CRsHlas& row)
    {
        AddParts(row, [](CZyrRecordset* parts) -> CHlasCastCtrlList* { return new PartList(parts); });
        AddParameters([](CZyrRecordset* parameters) -> CHlasParCtrlList* { return new ParList(parameters); });
    }
    void AddParts(CRsHlas& row, CHlasCastCtrlList* (*makeList)(CZyrRecordset*));
    void AddParameters(CHlasParCtrlList* (*makeList)(CZyrRecordset*));
    QString ControlText(int nId) const;

    CRsHlasCast* m_pPartRow = nullptr;
    CRsHlasPar* m_pParRow = nullptr;
    CHlasCastCtrlList* m_pPartList = nullptr;
    CHlasParCtrlList* m_pParList = nullptr;
};
