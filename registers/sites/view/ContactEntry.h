#pragma once

#include <QString>

class CRsSpoje;
class CZyrRecordView;
class CZyrRecordset;

// The contacts a form keeps with its record: the record's contacts as a child, which the form's embedded
// list shows, and the contact of the list's current row in the form's contact fields (under the source name
// "SpojeNove"), written right after the record with its key; a new one only when its number or note holds
// text.
struct SQelContactEntry
{
    CRsSpoje* contacts = nullptr;
    CRsSpoje* entry = nullptr;
};

// ownerKey is the new contact's column that receives the record's key; nCtrlId the contact number's field.
SQelContactEntry QelAttachContactEntry(CZyrRecordset& owner, const QString& column, const QString& relation,
                                       long CRsSpoje::*ownerKey, int nCtrlId);

// A new contact's default type shows in the type combo nTypeId as soon as editing starts.
void QelShowContactEntryType(CZyrRecordView& form, const SQelContactEntry& contacts, int nTypeId);
