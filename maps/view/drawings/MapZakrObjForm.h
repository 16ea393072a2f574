#pragma once

#include "maps/RsMapZakrObj.h"
#include "product/entity/bases/BaseForm.h"
#include "product/entity/bases/EntityForm.h"

#include <map>
#include <memory>

class CRsMapZakrVrstvy;

// One object of a drawing layer: its heading, order and disruption, and the map object it points
// to, picked by name or identifier, or through a record of the entity that the layer's data type
// names. A new object is made in the context layer of the context drawing.
class CMapZakrObjForm : public CEntityForm<CRsMapZakrObj>
{
public:
    CMapZakrObjForm();
    ~CMapZakrObjForm() override;

    bool PrepareRecordset(CZyrRecordset* pSet) override;
    void OnInitialUpdate() override;
    void UpdateControlStates() override;
    bool NeedsCodeListCheck(int nCtrlId) override;
    bool ValidateRecord() override;
    bool ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource) override;
    bool OnCommand(int nId, qintptr argument) override;

    // The data type of the context layer; 0 without one.
    long GetDataType() const { return m_nDataType; }
    // The entity picker's recordset of the data type (made on first use); none for a type without an
    // entity or whose entity is not in the program.
    CZyrRecordset* EntityRecordset(long dataType);
    // The condition with which the entity picker offers the entities of the layer's data type.
    QString EntityCondition(long dataType);

    void OnPickEntity();
    void OnEntityMore();

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    std::unique_ptr<CRsMapZakrVrstvy> m_pContextLayer;
    std::map<long, std::unique_ptr<CZyrRecordset>> m_entities;
    long m_nDataType = 0;
};

// The same form started on a new object.
class CMapZakrObjFormAdd : public CMapZakrObjForm
{
public:
    CMapZakrObjFormAdd() { SetAddForm(true); }
};
