#include "registers/codes/view/TpOpaForm.h"

#include "app/entity/QelEditMember.h"
#include "registers/codes/RsTpOpa.h"

CTpOpaForm::CTpOpaForm()
    : CCodeListForm({
          kTplTpOpaForm,
          kIdeTpOpa,
          {
              {kIdeTpOpa, ZyrEditField, "IdeTpOpa", "Číslo opatření:"},
              {kNazTpOpa, ZyrFieldOf<CNazCelkTpOpaEd>, "NazTpOpa", "Popis opatření:"},
              {kNaz2TpOpa, ZyrFieldOf<CNazCelkTpOpaEd>, "Naz2TpOpa", ""},
              {kPorTpOpa, ZyrLongField, "PorTpOpa", "Poř.:"},
              {kSkupTpOpa, ZyrEditField, "SkupTpOpa", "Skup.:"},
              {kToNariz, ZyrEditField, "ToNariz", "Schvaluje, nařizuje:"},
              {kToOrgan, ZyrEditField, "ToOrgan", "Zprac.kat.listu:"},
              {kToSpolup, ZyrEditField, "ToSpolup", "Spolupracuje:"},
              {kToProvadi, ZyrEditField, "ToProvadi", "Provádí:"},
              {kToNormy, ZyrEditField, "ToNormy", "Právní normy:"},
              {kToStav, ZyrEditField, "ToStav", "Stav:"},
              {kToNcrs, ZyrEditField, "ToNcrs", "NCRS:"},
              {kToPozn, ZyrEditField, "ToPozn", "Pozn:"},
          },
          {{"IdeTpOpa", 4201, "Ident. NSRK"}, {"NazTpOpa", 4569, "Popis opatření"}},
          {{kToNariz, ECodeListResize::Right},
           {kNazTpOpa, ECodeListResize::BottomRight},
           {kToStav, ECodeListResize::BottomMove},
           {kToOrgan, ECodeListResize::BottomRightMoveOnlyBottom},
           {kToProvadi, ECodeListResize::BottomRightMoveOnlyBottom},
           {kToSpolup, ECodeListResize::BottomRightMoveOnlyBottom},
           {kToNormy, ECodeListResize::BottomRightMoveOnlyBottom},
           {kNaz2TpOpa, ECodeListResize::BottomRightMoveOnlyBottom},
           {kToNcrs, ECodeListResize::BottomRightMoveOnlyBottom},
           {kToPozn, ECodeListResize::BottomRightMoveOnlyBottom},
           {kPorTpOpa, ECodeListResize::BottomRightMove},
           {kSkupTpOpa, ECodeListResize::BottomRightMove}},
          {},
          ECodeListLock::None,
          QelIsRecordsetOf<CRsTpOpa>,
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
