#pragma once

#include "plan/view/BaseKpForm.h"

class CRsDoc;

// The rich-text forms over one text of a chapter: the place of the chapter in its document's tree
// above, the text below it, saved into the chapter's stored document.
class CKpObjTextForm : public CBaseKpForm
{
public:
    using DocumentLookup = CZyrLookup<CRsDoc> CRsKpObj::*;

    // textColumn: the stored document's text column by the chapter lookup's alias.
    CKpObjTextForm(int nTemplateId, int nTextId, DocumentLookup document, const char* textColumn, const char* caption,
                   bool notifyOwner);

    bool PrepareRecord(CRsKpObj& chapter) override;

private:
    DocumentLookup m_document;
};

// A chapter that is only text ("Popis bez datové části"), and the form of every kind without one:
// the text before the data part, with the button that opens the comment.
class CPopKpObjForm : public CKpObjTextForm
{
public:
    CPopKpObjForm();
};

// The text before the chapter's data part.
class CPopKpObjPredForm : public CKpObjTextForm
{
public:
    CPopKpObjPredForm();
};

// The text after the chapter's data part.
class CPopKpObjZaForm : public CKpObjTextForm
{
public:
    CPopKpObjZaForm();
};

// The chapter's comment.
class CKpObjKomentarForm : public CKpObjTextForm
{
public:
    CKpObjKomentarForm();
};
