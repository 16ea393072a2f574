#include "registers/codes/view/TpOpaList.h"

#include "framework/data/ZyrUser.h"
#include "framework/ui/ZyrListViewCol.h"
#include "registers/codes/RsTpOpa.h"
#include "registers/codes/view/TpOpaForm.h"

CTpOpaList::CTpOpaList()
    : CCodeListList({
          {
              {"IdeTpOpa", 4201, "Ident. NSRK", kColumnLeft, 80},
              {"varNazCelkTpOpa", 4569, "Popis opatření", kColumnLeft, 250},
              {"ToNariz", 4810, "Schvaluje,nařizuje", kColumnLeft, 100},
              {"ToOrgan", 4814, "Zprac.kat.listu", kColumnLeft, 100},
              {"ToProvadi", 4815, "Provádí", kColumnLeft, 100},
              {"ToSpolup", 4816, "Spolupracuje", kColumnLeft, 100},
              {"ToNormy", 4813, "Právní normy", kColumnLeft, 100},
              {"ToStav", 4817, "Stav", kColumnLeft, 80},
              {"ToNcrs", 4811, "NCRS", kColumnLeft, 80},
              {"ToPozn", 4703, "Poznámka", kColumnLeft, 80},
              {"PorTpOpa", 5436, "Poř.", kColumnLeft, 40},
              {"SkupTpOpa", 5437, "Skup.", kColumnLeft, 80},
          },
          "TpOpa",
          {"NazTpOpa", "Naz2TpOpa"},
          kRptTpOpaReport,
          kTplTpOpaForm,
          kTplTpOpaFormAdd,
          0,
          ECodeListLock::None,
          QelIsRecordsetOf<CRsTpOpa>,
      })
{
}

// No node test, but the user's rights still hold.
bool CTpOpaList::CanDelete()
{
    return CZyrClientListView::CanDelete() && !ZyrIsAccessDenied(m_nRightCode, m_nRightRecord);
}

bool CTpOpaList::CanAddNew()
{
    return CZyrClientListView::CanAddNew() && !ZyrIsAccessDenied(m_nRightCode, m_nRightRecord);
}

bool CTpOpaList::CanOpenDetail()
{
    return CZyrClientListView::CanOpenDetail();
}
