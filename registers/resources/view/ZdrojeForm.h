#pragma once

#include "app/entity/EntityForm.h"
#include "framework/platform/PseudoNull.h"
#include "registers/resources/RsAnZdroje.h"

#include <span>

// What the forms of forces and services share: a resource entered from a group's context starts
// in that group and the views opened from the form see the same group; the "..." buttons pick a
// field's row from its list, and the "O ... více" buttons open the related record, whose saved row
// comes back into the fields that show it.
class CZdrojeForm : public CEntityForm<CRsAnZdroje>
{
public:
    using CEntityForm::CEntityForm;

    void OpenDocument(int nTemplateId, CZyrParamCreate* pParam) override;
    bool ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource) override;
    bool OnCommand(int nId, qintptr argument) override;

    // A picker button and the field whose list it opens.
    struct SPicker
    {
        int button;
        int field;
    };
    // A more-about button: the field that must hold text, the form it opens, the picker whose
    // fields the saved row refills, and whether the related row's node becomes the context node.
    struct SMoreAbout
    {
        int button;
        int field;
        int templateId;
        int picker;
        bool takesNode;
    };

protected:
    // Marks each lookup used after initialising it, in the order given.
    static void UseLookups(std::initializer_list<CZyrRecordset*> lookups);
    // The context group, when there is one, becomes the group of a new resource.
    bool PresetContextGroup(CRsAnZdroje& resource) const;
    // The lookup whose row a picker's or more-about button's field shows; none for other ids.
    virtual CZyrRecordset* LookupOfPicker(int nPickerId) const = 0;
    virtual std::span<const SPicker> Pickers() const = 0;
    virtual std::span<const SMoreAbout> MoreAbouts() const = 0;
    // The structure tree of the resource's organisation, once a record being edited is saved;
    // nothing while the unit field is empty.
    void OpenOrganisationStructure(int nUnitField);
    // Sends every button's click to the form as its command.
    void ConnectButtons();
    QString ControlText(int nId) const;
    // Takes the row of class Rs with the key into the picker's lookup and its fields, as a pick does.
    template <typename Rs> bool TakeRow(int nPickerId, long key);
};

template <typename Rs> bool CZdrojeForm::TakeRow(int nPickerId, long key)
{
    CZyrRecordset* lookup = LookupOfPicker(nPickerId);
    if (!lookup || !ZyrIsSetKey(key) || key <= 0)
        return false;
    Rs row(lookup->GetDatabase());
    row.Initialize();
    row.SetKeyFilter(key);
    if (!row.Open() || row.IsEOF())
        return false;
    const bool taken = CEntityForm::ExchangeSingleControl(nPickerId, &row, false, lookup);
    row.Close();
    return taken;
}
