#include "registers/codes/view/OrpForm.h"

#include "framework/ui/ZyrDataExchange.h"
#include "framework/ui/ZyrUiStrings.h"
#include "registers/codes/RsCzNuts.h"
#include "registers/codes/RsOrp.h"
#include "registers/codes/view/CodeEd.h"

COrpForm::COrpForm()
    : CCodeListForm({
          kTplOrpForm,
          kNazOrp,
          {
              {kNazOrp, ZyrFieldOf<CNazOrpEd>, "NazOrp", "Název obce s r.p.:"},
              {kIdeOrp, ZyrFieldOf<CIdeOrpEd>, "IdeOrp", "Kód obce s r.p.:"},
              {kNuts4KodCzNuts, ZyrFieldOf<CKodCzNuts4Ed>, "Nuts4.KodCzNuts", "NUTS okresu:"},
              {kNuts4NazCzNuts, ZyrFieldOf<CNazCzNuts4Ed>, "Nuts4.NazCzNuts", "Název okresu:"},
              {kNuts3KodCzNuts, ZyrFieldOf<CKodCzNuts3Ed>, "Nuts3.KodCzNuts", "NUTS kraje:"},
              {kNuts3NazCzNuts, ZyrFieldOf<CNazCzNuts3Ed>, "Nuts3.NazCzNuts", "Název kraje:"},
          },
          {{"NazOrp", 4535, "Název obce s r.p."}},
          {{kNazOrp, ECodeListResize::Right},
           {kNuts4NazCzNuts, ECodeListResize::Right},
           {kIdeOrp, ECodeListResize::RightMove},
           {kNuts3KodCzNuts, ECodeListResize::RightMove},
           {kNuts3NazCzNuts, ECodeListResize::RightMove}},
          {},
          ECodeListLock::None,
          QelIsRecordsetOf<CRsOrp>,
      })
{
}

bool COrpForm::CanAddNew()
{
    return CCodeListForm::CanAddNew() && !CCodeListRules::IsTpkvEdition();
}

bool COrpForm::IsEditable()
{
    return CCodeListForm::IsEditable() && !CCodeListRules::IsTpkvEdition();
}

void COrpForm::DoDataExchange(CDataExchange* pDX)
{
    CCodeListForm::DoDataExchange(pDX);
    auto* orp = dynamic_cast<CRsOrp*>(GetRecordset());
    if (!pDX->m_bSaveAndValidate || !orp || !orp->m_pCzNuts4 || !orp->m_pCzNuts3 ||
        orp->m_pCzNuts4->m_strNazCzNuts.isEmpty())
        return;
    ZyrAddStrings({{kCapKodOkresu, QStringLiteral("NUTS okresu")}, {kCapKodKraje, QStringLiteral("NUTS kraje")}});
    DDV_Required(pDX, orp->m_pCzNuts4->m_strKodCzNuts, kCapKodOkresu);
    DDV_Required(pDX, orp->m_pCzNuts3->m_strKodCzNuts, kCapKodKraje);
}
