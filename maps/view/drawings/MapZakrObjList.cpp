#include "maps/view/drawings/MapZakrObjList.h"

#include "framework/platform/values/PseudoNull.h"
#include "mapengine/drawings/RsMapZakr.h"
#include "mapengine/objects/RsShp.h"
#include "mapengine/objects/RsShpSkup.h"
#include "maps/RsMapZakrVrstvy.h"
#include "maps/view/MapsCaptionIds.h"
#include "maps/view/MapsTemplateIds.h"
#include "measures/view/MeasuresCaptionIds.h"
#include "product/core/QelParam.h"
#include "product/core/ids/QelCaptionIds.h"

CMapZakrObjList::CMapZakrObjList()
    : CEntityList({
          .columns =
              {
                  {.column = "IdeZakr", .captionId = kCapIdeZakr, .align = kColumnLeft, .width = 85},
                  {.column = "PorVrstvy", .captionId = kCapVrstva, .align = kColumnCentre, .width = 50},
                  {.column = "PorObj", .captionId = kCapObjekt, .align = kColumnCentre, .width = 50},
                  {.column = "NazZakrObj", .captionId = kCapNazZakrObj, .align = kColumnLeft, .width = 300},
                  {.column = "JeXY", .captionId = kCapJeXY, .align = kColumnCentre, .width = 80},
                  {.column = "NazShp", .captionId = kCapNazShpBod, .align = kColumnLeft, .width = 250},
                  {.column = "IdeShp", .captionId = kCapIdeShp, .align = kColumnLeft, .width = 80},
                  {.column = "NazShpSkup", .captionId = kCapNazShpSkup, .align = kColumnLeft, .width = 200},
                  {.column = "JeNarusen", .captionId = kCapJeNarusen, .align = kColumnCentre, .width = 60},
                  {.column = "ProcNaruseni", .captionId = kCapProcNaruseni, .align = kColumnRight, .width = 80},
                  {.column = "MapZakrObj.Pozn", .captionId = kCapPoznamka, .align = kColumnLeft, .width = 340},
              },
          .auditTable = "MapZakrObj",
          .reportId = kRptMapZakrObjReport,
          .detailId = kTplMapZakrObjForm,
          .newId = kTplMapZakrObjFormAdd,
      }),
      m_nLayer(GetContext().ZakrFlag)
{
}

bool CMapZakrObjList::AcceptRecordset(CZyrRecordset* pSet)
{
    if (!CEntityList::AcceptRecordset(pSet))
        return false;
    auto& objects = static_cast<CRsMapZakrObj&>(*pSet);
    objects.Initialize();
    // The layer with its drawing, the map object with its group.
    for (CZyrRecordset* lookup : {static_cast<CZyrRecordset*>(objects.m_pMapZakrVrstvy.get()),
                                  static_cast<CZyrRecordset*>(objects.m_pShp.get())}) {
        if (!lookup)
            continue;
        lookup->SetUsed();
        lookup->Initialize();
        for (const auto& inner : lookup->GetLookups()) {
            const CZyrRecordset& set = *inner;
            if (typeid(set) == typeid(CRsMapZakr) || typeid(set) == typeid(CRsShpSkup)) {
                inner->SetUsed();
                inner->Initialize();
            }
        }
    }
    if (m_nLayer >= 1)
        objects.AddFilter(QStringLiteral("MapZakrVrstvy.nMapZakrVrstvy=") + QString::number(m_nLayer));
    objects.SetSort(QStringLiteral("IdeZakr, PorVrstvy, PorObj"));
    return true;
}

void CMapZakrObjList::OpenDocument(int nTemplateId, CZyrParamCreate* pParam)
{
    CQelParam* param = QelGetParam();
    param->SetZakrFlag(m_nLayer);
    if (m_nLayer == 0 && ZyrIsSetKey(GetCurrentKey())) {
        CRsMapZakrObj object(m_pSet ? m_pSet->GetDatabase() : nullptr);
        object.InitializeWithoutLookups();
        object.SetKeyFilter(GetCurrentKey());
        if (!object.Open())
            return;
        if (!object.IsEOF())
            param->SetZakrFlag(object.m_nMapZakrVrstvy);
        object.Close();
    }
    CEntityList::OpenDocument(nTemplateId, pParam);
}
