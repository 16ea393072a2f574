#pragma once

#include "framework/ui/forms/ZyrFormBuilder.h"
#include "product/entity/bases/EntityForm.h"
#include "registers/resources/RsAnZdroje.h"

#include <map>
#include <set>
#include <vector>

class CTrQelWrdProstr;

// One group box of a variant of the means resource form: the controls of the family's table that
// it holds, in order, and its caption when the variant's differs from the family's.
struct SZdrojeProstrGroup
{
    int id;
    std::vector<int> controls;
    QString caption = {};
};

// One means resource of a node: its catalogue item, supplier and unit, group, PKW code, place,
// quantities in the main and the further units, contract and processor organisation.
class CZdrojeProstrForm : public CEntityForm<CRsAnZdrojeProstr>
{
public:
    CZdrojeProstrForm();

    bool PrepareRecord(CRsAnZdrojeProstr& means) override;
    void OnInitialUpdate() override;
    void DoDataExchange(CDataExchange* pDX) override;
    bool ValidateRecord() override;
    bool NeedsCodeListCheck(int nCtrlId) override;
    bool ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource) override;
    void OpenDocument(int nTemplateId, CZyrParamCreate* pParam) override;
    bool OnCommand(int nId, qintptr argument) override;

protected:
    // A variant's form: its templates and its group boxes of controls in the columns given, laid
    // out from the family's one table, so that every rule of the form serves the fields that the
    // variant has; rows holds the variant's own rows (a control and the head of the row it joins),
    // labels its own labels, and the read-only controls show their columns without taking input.
    // A control that the family shows beside a field stands beside it here too.
    CZdrojeProstrForm(int nTemplateId, int nNewTemplateId, const std::vector<SZdrojeProstrGroup>& groups,
                      const CZyrGroupColumns& columns, const std::map<int, int>& rows,
                      const std::map<int, QString>& labels = {}, const std::set<int>& readOnly = {});

    // The catalogue item with its kind and the supplying organisation and unit, the group
    // between them when asked; the warehouse with its building.
    static std::vector<int> SupplierControls(bool withGroup);
    static std::vector<int> StoreControls();

    void OnRecordShown() override;
    void OnAfterSave() override;
    // The further units show the requested quantity converted instead of the current one.
    virtual bool ConvertsRequestedQuantity() const;
    // The node kind whose item the catalogue sheet writes: none for the general form.
    virtual void MarkCatalogueNode(CTrQelWrdProstr&) const {}
    QString ControlText(int nId) const;

private:
    // The texts the resource computes: the kind's character and the converted quantities.
    void ShowComputed();
    void SetControlText(int nId, const QString& text);
    // The kind, the main unit and the nomenclature of the picked catalogue item.
    void TakeItem(long nProstr);
    // The organisation of the picked unit.
    void TakeUnitOrganisation(long nOrgStrukt);
    // Opens the form of a looked-up row when its field holds text.
    void OpenRelatedRow(int nFieldId, int nTemplateId, int nCommand, CZyrRecordset* pRow);
};

// The means resource form opened on a new resource.
class CZdrojeProstrFormAdd : public CZdrojeProstrForm
{
public:
    CZdrojeProstrFormAdd() { SetAddForm(true); }
};
