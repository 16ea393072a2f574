/*
 * Attaches a record's contacts as a child together with one contact record for editing, and
 * refreshes the type combo of a new contact.
 */
#include "registers/sites/view/ContactEntry.h"

#include "framework/ui/controls/ZyrComboBox.h"
#include "framework/ui/forms/ZyrRecordView.h"
#include "registers/organisations/RsSpoje.h"

SQelContactEntry QelAttachContactEntry(CZyrRecordset& owner, const QString& column, const QString& relation,
                                       long CRsSpoje::*ownerKey, int nCtrlId)
{
    CZyrDatabase* db = owner.GetDatabase();
    SQelContactEntry attached;
    attached.contacts = owner.AddChild(column, relation, std::make_unique<CRsSpoje>(db));
    attached.contacts->Initialize();
    auto entry = std::make_unique<CRsSpoje>(db);
    entry->Initialize();
    entry->SetSourceName(QStringLiteral("SpojeNove"));
    // The address is taken before the move; moving the unique_ptr leaves the contact where it is,
    // so the pointer stays valid.
    long* key = &((*entry).*ownerKey);
    attached.entry = owner.AddSubRecord(attached.contacts, std::move(entry), key, nCtrlId);
    return attached;
}

void QelShowContactEntryType(CZyrRecordView& form, const SQelContactEntry& contacts, int nTypeId)
{
    auto* type = dynamic_cast<CZyrComboBox*>(form.GetControl(nTypeId));
    // Only a contact being added with an empty combo is refreshed, so a type already shown is
    // kept.
    if (type && contacts.entry && contacts.entry->IsAdding() && type->currentText().isEmpty())
        type->UpdateValue(false);
}
