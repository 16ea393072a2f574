#pragma once

#include "product/entity/bases/EntityForm.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/organisations/view/OrganisationsTemplateIds.h"

class CRsDoc;

// A rich-text document of the context unit (its tasks or its competence) under the unit's
// organisation, parent and name; the first save creates the document and links it to the unit.
class COsDocForm : public CEntityForm<CRsOrgStrukt>
{
public:
    using DocumentLookup = CZyrLookup<CRsDoc> CRsOrgStrukt::*;

    COsDocForm(int templateId, int textId, const char* title, DocumentLookup document);

    // Joins the organisation, the parent and only the form's document; without a context unit the
    // form does not open.
    bool PrepareRecord(CRsOrgStrukt& unit) override;

    int GetTextId() const { return m_nTextId; }

private:
    int m_nTextId;
    DocumentLookup m_document;
};

// The two forms differ by their template, their text control, their title and their document.
template <int TemplateId, int TextId, const char* Title, COsDocForm::DocumentLookup Document>
class COsDocFormOf : public COsDocForm
{
public:
    COsDocFormOf() : COsDocForm(TemplateId, TextId, Title, Document) {}
};

inline constexpr char kOsUkolyTitle[] = "Úkoly";
inline constexpr char kOsPusobnostTitle[] = "Působnost";

using COsUkolyForm = COsDocFormOf<kTplOsUkolyForm, 7551, kOsUkolyTitle, &CRsOrgStrukt::m_pDocUkoly>;
using COsPusobnostForm = COsDocFormOf<kTplOsPusobnostForm, 7550, kOsPusobnostTitle, &CRsOrgStrukt::m_pDocPusobnost>;
