#pragma once

#include "product/entity/bases/EntityForm.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/organisations/view/OrganisationsTemplateIds.h"

class CRsDoc;

// A unit's competence or tasks text as a chapter of a crisis plan: only the rich text of the
// unit's document; a successful save has the main window relabel the chapter it was opened from.
class COrgKpDocForm : public CEntityForm<CRsOrgStrukt>
{
public:
    using DocumentLookup = CZyrLookup<CRsDoc> CRsOrgStrukt::*;

    COrgKpDocForm(int templateId, int textId, DocumentLookup document);

    bool PrepareRecord(CRsOrgStrukt& unit) override;
    bool SaveRecord() override;

    int GetTextId() const { return m_nTextId; }

private:
    int m_nTextId;
    DocumentLookup m_document;
};

template <int TemplateId, int TextId, COrgKpDocForm::DocumentLookup Document>
class COrgKpDocFormOf : public COrgKpDocForm
{
public:
    COrgKpDocFormOf() : COrgKpDocForm(TemplateId, TextId, Document) {}
};

using COrgPusobnostForm = COrgKpDocFormOf<kTplOrgPusobnostForm, 7529, &CRsOrgStrukt::m_pDocPusobnost>;
using COrgUkolyForm = COrgKpDocFormOf<kTplOrgUkolyForm, 7532, &CRsOrgStrukt::m_pDocUkoly>;
