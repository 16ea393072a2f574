#include "registers/codes/view/TpOpaForm.h"

#include "app/entity/QelEditMember.h"

CTpOpaForm::CTpOpaForm()
    : CEntityForm({
          .templateId = kTplTpOpaForm,
          .focusId = kIdeTpOpa,
          .controls =
              {
                  {.id = kIdeTpOpa, .field = ZyrEditField, .column = "IdeTpOpa", .label = "Číslo opatření:"},
                  {.id = kNazTpOpa,
                   .field = QelField<QE::NazCelkTpOpa>,
                   .column = "NazTpOpa",
                   .label = "Popis opatření:"},
                  {.id = kNaz2TpOpa, .field = QelField<QE::NazCelkTpOpa>, .column = "Naz2TpOpa"},
                  {.id = kPorTpOpa, .field = ZyrLongField, .column = "PorTpOpa", .label = "Poř.:"},
                  {.id = kSkupTpOpa, .field = ZyrEditField, .column = "SkupTpOpa", .label = "Skup.:"},
                  {.id = kToNariz, .field = ZyrEditField, .column = "ToNariz", .label = "Schvaluje, nařizuje:"},
                  {.id = kToOrgan, .field = ZyrEditField, .column = "ToOrgan", .label = "Zprac.kat.listu:"},
                  {.id = kToSpolup, .field = ZyrEditField, .column = "ToSpolup", .label = "Spolupracuje:"},
                  {.id = kToProvadi, .field = ZyrEditField, .column = "ToProvadi", .label = "Provádí:"},
                  {.id = kToNormy, .field = ZyrEditField, .column = "ToNormy", .label = "Právní normy:"},
                  {.id = kToStav, .field = ZyrEditField, .column = "ToStav", .label = "Stav:"},
                  {.id = kToNcrs, .field = ZyrEditField, .column = "ToNcrs", .label = "NCRS:"},
                  {.id = kToPozn, .field = ZyrEditField, .column = "ToPozn", .label = "Pozn:"},
              },
          .required = {{.column = "IdeTpOpa", .captionId = kCapIdeTpOpa},
                       {.column = "NazTpOpa", .captionId = kCapNazTpOpa}},
          .resize = {{.id = kToNariz, .rule = ECodeListResize::Right},
                     {.id = kNazTpOpa, .rule = ECodeListResize::BottomRight},
                     {.id = kToStav, .rule = ECodeListResize::BottomMove},
                     {.id = kToOrgan, .rule = ECodeListResize::BottomRightMoveOnlyBottom},
                     {.id = kToProvadi, .rule = ECodeListResize::BottomRightMoveOnlyBottom},
                     {.id = kToSpolup, .rule = ECodeListResize::BottomRightMoveOnlyBottom},
                     {.id = kToNormy, .rule = ECodeListResize::BottomRightMoveOnlyBottom},
                     {.id = kNaz2TpOpa, .rule = ECodeListResize::BottomRightMoveOnlyBottom},
                     {.id = kToNcrs, .rule = ECodeListResize::BottomRightMoveOnlyBottom},
                     {.id = kToPozn, .rule = ECodeListResize::BottomRightMoveOnlyBottom},
                     {.id = kPorTpOpa, .rule = ECodeListResize::BottomRightMove},
                     {.id = kSkupTpOpa, .rule = ECodeListResize::BottomRightMove}},
      })
{
    SetNewTemplateId(kTplTpOpaFormAdd);
}

CTpOpaFormAdd::CTpOpaFormAdd()
{
    SetAddForm(true);
}

// No node test, but the user's rights still hold.
bool CTpOpaForm::CanDelete()
{
    return CZyrClientRecordView::CanDelete() && !IsReadOnlyForUser();
}

bool CTpOpaForm::CanAddNew()
{
    return CZyrClientRecordView::CanAddNew() && !IsReadOnlyForUser();
}

bool CTpOpaForm::IsEditable()
{
    return CZyrClientRecordView::IsEditable() && !IsReadOnlyForUser();
}
