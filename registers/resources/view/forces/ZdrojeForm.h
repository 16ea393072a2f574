#pragma once

#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/forms/ZyrFormBuilder.h"
#include "product/entity/bases/EntityForm.h"
#include "registers/resources/RsAnZdroje.h"

#include <span>
#include <vector>

class CQelPersonPicks;
struct SQelPersonBlock;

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
    // The rows of the group, of the owner's organisation and unit (the unit's list offers the units
    // of the organisation named; the unit follows the organisation by unitLink), of the contract,
    // and of the processor and the workplace, in the group boxes given.
    static std::vector<CZyrControlDecl> GroupRows(int nGroupBox, const QString& label);
    static std::vector<CZyrControlDecl> OwnerRows(int nGroupBox, EZyrControlLink unitLink);
    static std::vector<CZyrControlDecl> ContractRows();
    static std::vector<CZyrControlDecl> PlaceRows();
    // The lookups both forms use beside their own: the unit with its organisation, the processor,
    // the workplace with its building and the contract.
    static void UseSharedLookups(CRsAnZdroje& resource);
    // A unit typed by name is found in, or added to, the organisation the form names.
    void PrepareUnitsOrganisation();
    // The shared fields that the code list checks once they hold text.
    bool IsSharedCodeListField(int nCtrlId) const;
    // Marks each lookup used after initialising it, in the order given.
    static void UseLookups(std::initializer_list<CZyrRecordset*> lookups);
    // The context group, when there is one, becomes the group of a new resource.
    bool PresetContextGroup(CRsAnZdroje& resource) const;
    // The lookup whose row a picker's or more-about button's field shows; none for other ids.
    virtual CZyrRecordset* LookupOfPicker(int nPickerId) const;
    virtual std::span<const SMoreAbout> MoreAbouts() const = 0;
    // The structure tree of the resource's organisation, once a record being edited is saved;
    // nothing while the unit field is empty.
    void OpenOrganisationStructure(int nUnitField);
    QString ControlText(int nId) const;
    // Takes the row of class Rs with the key into the picker's lookup and its fields, as a pick does.
    template <typename Rs> bool TakeRow(int nPickerId, long key);
    // The picks of the form's person block, taken through the form's pickers.
    CQelPersonPicks PersonPicks(const SQelPersonBlock& block);
};

template <typename Rs> bool CZdrojeForm::TakeRow(int nPickerId, long key)
{
    return TakeRowOfClass(nPickerId, LookupOfPicker(nPickerId), key, ZyrRecordsetClassOf<Rs>());
}
