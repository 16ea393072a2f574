/*
 * Binds the fields of one typical measure to controls and decides whether the user may add, change
 * or delete it. The description is spread over two columns, each with its own control. The three
 * permission methods follow one pattern: they call CZyrClientRecordView directly and then add the
 * test of the user's rights. CTpOpaFormAdd inherits all of this and only switches the form to
 * adding.
 */
#include "codelists/view/measures/TpOpaForm.h"

#include "codelists/view/CodeListsControlIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/fields/QelEditMember.h"

// The number and the first part of the description are required. Naz2TpOpa has neither a label nor
// a required mark, since it only continues NazTpOpa and is empty for a short description. The form
// of the number matters elsewhere: the import looks for the exact text with its closing dot, such
// as "3.2.", and the tree picks an icon by counting the dots.
CTpOpaForm::CTpOpaForm()
    : CEntityForm({
          .templateId = kTplTpOpaForm,
          .newTemplateId = kTplTpOpaFormAdd,
          .focusId = kCtrlIdeTpOpa,
          .controls =
              {
                  {.id = kCtrlIdeTpOpa,
                   .field = ZyrEditField,
                   .column = "IdeTpOpa",
                   .label = "Číslo opatření:",
                   .required = kCapIdeTpOpa},
                  {.id = kCtrlNazCelkTpOpa,
                   .field = QelField<QE::NazCelkTpOpa>,
                   .column = "NazTpOpa",
                   .label = "Popis opatření:",
                   .required = kCapNazTpOpa,
                   .resize = EZyrResize::BottomRight},
                  {.id = kNaz2TpOpa,
                   .field = QelField<QE::NazCelkTpOpa>,
                   .column = "Naz2TpOpa",
                   .resize = EZyrResize::BottomRightMoveOnlyBottom},
                  {.id = kPorTpOpa,
                   .field = ZyrLongField,
                   .column = "PorTpOpa",
                   .label = "Poř.:",
                   .resize = EZyrResize::BottomRightMove},
                  {.id = kCtrlSkup,
                   .field = ZyrEditField,
                   .column = "SkupTpOpa",
                   .label = "Skup.:",
                   .resize = EZyrResize::BottomRightMove},
                  {.id = kToNariz,
                   .field = ZyrEditField,
                   .column = "ToNariz",
                   .label = "Schvaluje, nařizuje:",
                   .resize = EZyrResize::Right},
                  {.id = kToOrgan,
                   .field = ZyrEditField,
                   .column = "ToOrgan",
                   .label = "Zprac.kat.listu:",
                   .resize = EZyrResize::BottomRightMoveOnlyBottom},
                  {.id = kToSpolup,
                   .field = ZyrEditField,
                   .column = "ToSpolup",
                   .label = "Spolupracuje:",
                   .resize = EZyrResize::BottomRightMoveOnlyBottom},
                  {.id = kToProvadi,
                   .field = ZyrEditField,
                   .column = "ToProvadi",
                   .label = "Provádí:",
                   .resize = EZyrResize::BottomRightMoveOnlyBottom},
                  {.id = kToNormy,
                   .field = ZyrEditField,
                   .column = "ToNormy",
                   .label = "Právní normy:",
                   .resize = EZyrResize::BottomRightMoveOnlyBottom},
                  {.id = kToStav,
                   .field = ZyrEditField,
                   .column = "ToStav",
                   .label = "Stav:",
                   .resize = EZyrResize::BottomMove},
                  {.id = kToNcrs,
                   .field = ZyrEditField,
                   .column = "ToNcrs",
                   .label = "NCRS:",
                   .resize = EZyrResize::BottomRightMoveOnlyBottom},
                  {.id = kToPozn,
                   .field = ZyrEditField,
                   .column = "ToPozn",
                   .label = "Pozn:",
                   .resize = EZyrResize::BottomRightMoveOnlyBottom},
              },
      })
{
}

CTpOpaFormAdd::CTpOpaFormAdd()
{
    // The base constructor has already set up the controls and both templates.
    SetAddForm(true);
}

// No node test, but the user's rights still hold.
bool CTpOpaForm::CanDelete()
{
    // The qualified call passes over the overrides of the classes between, CCodeListForm among
    // them. Calling CEntityForm::CanDelete instead would bring their rules back for this shared
    // catalogue.
    return CZyrClientRecordView::CanDelete() && !IsReadOnlyForUser();
}

bool CTpOpaForm::CanAddNew()
{
    // Both tests must pass; the rights are not asked once the base view has refused.
    return CZyrClientRecordView::CanAddNew() && !IsReadOnlyForUser();
}

bool CTpOpaForm::IsEditable()
{
    // A user with read-only rights can therefore still view a measure but not change it.
    return CZyrClientRecordView::IsEditable() && !IsReadOnlyForUser();
}
