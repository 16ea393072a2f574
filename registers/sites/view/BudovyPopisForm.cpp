/*
 * Builds the form of a description page and prepares its record. The template id chooses the title
 * and group caption, the member pointer chooses the document. PrepareRecord joins that document,
 * reads the context building's name with a separate recordset, and then narrows the page's own
 * record to the same key.
 */
#include "registers/sites/view/BudovyPopisForm.h"

#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/controls/ZyrEdit.h"
#include "framework/ui/forms/ZyrFormBuilder.h"
#include "framework/ui/richtext/ZyrRichEditCtrl.h"
#include "product/core/RsDoc.h"
#include "product/core/ids/QelControlIds.h"
#include "registers/sites/view/QelEditMemberSites.h"
#include "registers/sites/view/SitesControlIds.h"

namespace {

// The page shows the building's name; the building form edits it.
QWidget* BuildingNameField(const CZyrControlDecl& declaration)
{
    CZyrEdit* edit = QelNewMember(QE::NazBudovy, declaration.column);
    edit->setReadOnly(true);
    return edit;
}

// The group is captioned with the page's title, the first part of its template's string.
CZyrFormDecl Declaration(int templateId)
{
    return {
        .templateId = templateId,
        .focusId = kTextBudovyPopis,
        .controls =
            {
                {.id = kNazBudovy,
                 .field = BuildingNameField,
                 .column = "NazBudovy",
                 .label = "Název budovy (areálu):",
                 .resize = EZyrResize::Right},
                {.id = kTextBudovyPopis,
                 .field = ZyrFieldOf<CZyrRichEditCtrl>,
                 .column = "Doc.DataDoc",
                 .group = kPopis,
                 .fill = EZyrFill::Group},
            },
        .groups = {{.id = kPopis, .caption = ZyrUiString(templateId).section(u'\n', 0, 0)}},
    };
}

} // namespace

CBudovyPopisForm::CBudovyPopisForm(int templateId, DocumentLookup document)
    : CEntityForm(Declaration(templateId)), m_document(document)
{
    SetHasFormatBar();
}

bool CBudovyPopisForm::PrepareRecord(CRsBudovy& building)
{
    building.Initialize();
    // The member pointer picks the page's lookup out of the building. It must be marked as used
    // before RemoveUnusedLookups runs, or it would be removed with the other four.
    if (CRsDoc* document = building.*m_document)
        document->SetUsed();
    // The five documents share their alias: only the page's own stays attached.
    building.RemoveUnusedLookups();
    // No building in the context still returns true, but without a key filter; false is returned
    // only when a key is given and its row cannot be read.
    const long key = m_context.CurBudovy;
    if (key <= 0)
        return true;
    // A small query of its own, without lookups and limited to the name, also proves that the
    // building exists before the page opens on it.
    CRsBudovy named;
    named.InitializeWithoutLookups();
    named.SetMultiFetch(5, QStringLiteral("Budovy.NazBudovy"));
    named.SetKeyFilter(key);
    if (!named.Open() || named.IsEOF())
        return false;
    building.SetDefaultName(named.GetFieldTextByName(QStringLiteral("NazBudovy")));
    building.SetKeyFilter(key);
    return true;
}
