#pragma once

#include "product/entity/bases/EntityForm.h"
#include "registers/sites/RsBudovy.h"
#include "registers/sites/view/SitesTemplateIds.h"

class CRsDoc;

// A page of one of a building's five descriptions: the building's name and the rich text of one
// of its documents. The page edits the building that the building form put into the context; its
// first save creates the document and links it to the building.
class CBudovyPopisForm : public CEntityForm<CRsBudovy>
{
public:
    using DocumentLookup = CZyrLookup<CRsDoc> CRsBudovy::*;

    CBudovyPopisForm(int templateId, DocumentLookup document);

    // Joins only the page's document, and opens on the context building, which must exist.
    bool PrepareRecord(CRsBudovy& building) override;

private:
    DocumentLookup m_document;
};

// The pages differ only by their template and the document they edit.
template <int TemplateId, CBudovyPopisForm::DocumentLookup Document> class CBudovyPopisFormOf : public CBudovyPopisForm
{
public:
    CBudovyPopisFormOf() : CBudovyPopisForm(TemplateId, Document) {}
};

using CBudovyPopisCestyForm = CBudovyPopisFormOf<kTplBudovyPopisCestyForm, &CRsBudovy::m_pDocCesty>;
using CBudovyPopisDalsiForm = CBudovyPopisFormOf<kTplBudovyPopisDalsiForm, &CRsBudovy::m_pDocDalsi>;
using CBudovyPopisPlanyForm = CBudovyPopisFormOf<kTplBudovyPopisPlanyForm, &CRsBudovy::m_pDocPlany>;
using CBudovyPopisRozvodyForm = CBudovyPopisFormOf<kTplBudovyPopisRozvodyForm, &CRsBudovy::m_pDocRozvody>;
using CBudovyPopisStrezeniForm = CBudovyPopisFormOf<kTplBudovyPopisStrezeniForm, &CRsBudovy::m_pDocStrezeni>;
