/*
 * Builds the bridge form from a table of controls and connects its three lists of parts. Controls
 * assembles the table for the constructor; PrepareRecord later prepares the section and map-object
 * sets and, on its first run, attaches the span, pier and abutment sets and embeds their lists in
 * the tabs. The control ids and the set names ending in Nove tie the table to those lists, so both
 * places have to change together. Section lookups and map commands go to helpers that are called
 * with this form.
 */
#include "registers/railway/view/structures/InfraMostyForm.h"

#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "mapengine/objects/RsShp.h"
#include "product/core/ids/QelControlIds.h"
#include "registers/railway/infra/RsInfraMostyOpery.h"
#include "registers/railway/infra/RsInfraMostyPilire.h"
#include "registers/railway/infra/RsInfraMostyPole.h"
#include "registers/railway/infra/RsInfraUseky.h"
#include "registers/railway/view/RailwayCaptionIds.h"
#include "registers/railway/view/RailwayControlIds.h"
#include "registers/railway/view/RailwayTemplateIds.h"
#include "registers/railway/view/infra/InfraMapObject.h"
#include "registers/railway/view/infra/InfraSectionPlace.h"
#include "registers/railway/view/infra/InfraTrackEntry.h"
#include "registers/railway/view/structures/InfraMostyOperyList.h"
#include "registers/railway/view/structures/InfraMostyPilireList.h"
#include "registers/railway/view/structures/InfraMostyPoleList.h"
#include "registers/railway/view/structures/MostyEd.h"

namespace {

using Z = EZyrResize;

// These are positions in the tabs list given to the CEntityForm constructor: 0 is Mostní pole, 1
// is Pilíře, 2 is Opěry. Reordering the tabs there means renumbering here, or the fields land on
// the wrong tab.
constexpr int kSpansTab = 0;
constexpr int kPiersTab = 1;
constexpr int kAbutmentsTab = 2;

// A tab of -1 leaves the control outside the tabs. A non-zero row is the id of the control whose
// row it joins: kDelkaMostu and kDelkaPremosteni both pass kZacMostu and so stand beside it.
// Column names are plain ASCII, but labels hold Czech letters and must be decoded as UTF-8.
CZyrControlDecl Field(int id, CZyrFieldFactory field, const char* column, const char* label, int tab = -1, int row = 0,
                      Z resize = Z::None)
{
    return {.id = id,
            .field = field,
            .column = QString::fromLatin1(column),
            .label = QString::fromUtf8(label),
            .tab = tab,
            .row = row,
            .resize = resize};
}

CZyrControlDecl NewButton(int id, const char* label, int tab, int row)
{
    return {.id = id,
            .field = ZyrCommandButtonField,
            .label = QString::fromUtf8(label),
            .tab = tab,
            .row = row,
            .resize = Z::RightMove};
}

// The place carries no column or label; its id is the link, since PrepareRecord embeds the list
// under the same id.
CZyrControlDecl ListPlace(int id, int tab)
{
    return {.id = id, .field = ZyrListPlaceField, .tab = tab, .resize = Z::BottomRight};
}

// The bridge's fields, then its three tabs.
std::vector<CZyrControlDecl> Controls()
{
    std::vector<CZyrControlDecl> controls = {
        {.id = kNazMostu,
         .field = QelField<QE::NazMostu>,
         .column = "NazMostu",
         .label = "Název mostu:",
         .required = kCapNazMostu,
         .resize = Z::Right},
        {.id = kIdeMostu,
         .field = QelField<QE::IdeMostu>,
         .column = "IdeMostu",
         .label = "Číslo mostu:",
         .row = kNazMostu,
         .resize = Z::RightMove},
    };
    // Kept in a local variable so that begin and end come from one vector; calling the function
    // once for each iterator could pair iterators of two separate vectors.
    const std::vector<CZyrControlDecl> place = QelInfraSectionPlaceControls();
    controls.insert(controls.end(), place.begin(), place.end());
    controls.insert(
        controls.end(),
        {
            Field(kZacMostu, ZyrEditField, "ZacMostu", "Poloha začátku [km]:"),
            Field(kDelkaMostu, ZyrLongField, "DelkaMostu", "Délka mostu [m]:", -1, kZacMostu),
            Field(kDelkaPremosteni, ZyrLongField, "DelkaPremosteni", "Délka přemostění [m]:", -1, kZacMostu),
            Field(kMnoPoli, ZyrLongField, "MnoPoli", "Počet polí:"),
            Field(kMnoPiliru, ZyrLongField, "MnoPiliru", "Počet pilířů:", -1, kMnoPoli),
            Field(kMnoOper, ZyrLongField, "MnoOper", "Počet opěr:", -1, kMnoPoli),
            Field(kPozn, ZyrEditField, "Pozn", "Poznámka:", -1, 0, Z::Right),
        });
    const std::vector<CZyrControlDecl> mapObject = QelInfraMapObjectControls(true);
    controls.insert(controls.end(), mapObject.begin(), mapObject.end());
    // The column prefixes must equal the names PrepareRecord gives to QelAttachInfraEntry, such as
    // InfraMostyPoleNove, because these fields belong to an attached set and not to the bridge
    // itself.
    controls.insert(
        controls.end(),
        {
            Field(kPorPole, ZyrLongField, "InfraMostyPoleNove.PorPole", "Číslo pole:", kSpansTab),
            Field(kDelkaPole, ZyrLongField, "InfraMostyPoleNove.DelkaPole", "Délka [m]:", kSpansTab, kPorPole),
            NewButton(kNovePole, "Nové pole", kSpansTab, kPorPole),
            Field(kCharPole, ZyrEditField, "InfraMostyPoleNove.CharPole", "Charakteristika:", kSpansTab, 0, Z::Right),
            ListPlace(kMostyPoleList, kSpansTab),

            Field(kPorPilire, ZyrLongField, "InfraMostyPilireNove.PorPilire", "Číslo pilíře:", kPiersTab),
            Field(kVyskaPilire, ZyrLongField, "InfraMostyPilireNove.VyskaPilire", "Výška [m]:", kPiersTab, kPorPilire),
            NewButton(kNovyPilir, "Nový pilíř", kPiersTab, kPorPilire),
            Field(kCharPilire, ZyrEditField, "InfraMostyPilireNove.CharPilire", "Charakteristika:", kPiersTab, 0,
                  Z::Right),
            Field(kDruMaterialuPilire, ZyrEditField, "InfraMostyPilireNove.DruMaterialu", "Druh materiálu:", kPiersTab,
                  0, Z::Right),
            ListPlace(kMostyPilireList, kPiersTab),

            Field(kPorOpery, ZyrLongField, "InfraMostyOperyNove.PorOpery", "Číslo opěry:", kAbutmentsTab),
            Field(kVyskaOpery, ZyrLongField, "InfraMostyOperyNove.VyskaOpery", "Výška [m]:", kAbutmentsTab, kPorOpery),
            NewButton(kNovaOpera, "Nová opěra", kAbutmentsTab, kPorOpery),
            Field(kCharOpery, ZyrEditField, "InfraMostyOperyNove.CharOpery", "Charakteristika:", kAbutmentsTab, 0,
                  Z::Right),
            Field(kDruMaterialuOpery, ZyrEditField, "InfraMostyOperyNove.DruMaterialu",
                  "Druh materiálu:", kAbutmentsTab, 0, Z::Right),
            ListPlace(kMostyOperyList, kAbutmentsTab),
        });
    return controls;
}

} // namespace

CInfraMostyForm::CInfraMostyForm()
    : CEntityForm({
          .templateId = kTplInfraMostyForm,
          .newTemplateId = kTplInfraMostyFormAdd,
          .focusId = kNazMostu,
          .controls = Controls(),
          .tabs = {{.captionId = kCapTabMostniPole, .caption = "Mostní pole"},
                   {.captionId = kCapTabPilire, .caption = "Pilíře"},
                   {.captionId = kCapTabOpery, .caption = "Opěry"}},
          .tabsId = kTabsInfraMosty,
          .tabsResize = Z::BottomRight,
      })
{
}

bool CInfraMostyForm::PrepareRecord(CRsInfraMosty& bridge)
{
    bridge.Initialize();
    QelPrepareInfraSectionPlace(*bridge.m_pInfraUseky, *bridge.m_pShp, kMapDataMosty);
    // Initialize and the place preparation run on every call, but the sets and lists below are set
    // up once. m_pSpansList serves as the mark for all three lists, so it has to be created in the
    // same pass as the others.
    if (m_pSpansList)
        return true;
    const QString key = QStringLiteral("nInfraMostu");
    CRsInfraMostyPole* spans = nullptr;
    // The call gives spans its set, so the list can only be built after it. m_nInfraMostu is the
    // span's member for the key of its bridge, and kPorPole is the order-number field on the tab.
    // Piers and abutments below follow the same steps.
    QelAttachInfraEntry(bridge, key, QStringLiteral("InfraMostyPole_nInfraMosty_Mf"),
                        QStringLiteral("InfraMostyPoleNove"), &CRsInfraMostyPole::m_nInfraMostu, kPorPole, spans);
    m_pSpansList = new CInfraMostyPoleList(spans);
    AddDetailList(m_pSpansList)->EmbedInForm(kMostyPoleList);
    CRsInfraMostyPilire* piers = nullptr;
    QelAttachInfraEntry(bridge, key, QStringLiteral("InfraMostyPilire_nInfraMosty_Mf"),
                        QStringLiteral("InfraMostyPilireNove"), &CRsInfraMostyPilire::m_nInfraMostu, kPorPilire, piers);
    m_pPiersList = new CInfraMostyPilireList(piers);
    AddDetailList(m_pPiersList)->EmbedInForm(kMostyPilireList);
    CRsInfraMostyOpery* abutments = nullptr;
    QelAttachInfraEntry(bridge, key, QStringLiteral("InfraMostyOpery_nInfraMosty_Mf"),
                        QStringLiteral("InfraMostyOperyNove"), &CRsInfraMostyOpery::m_nInfraMostu, kPorOpery,
                        abutments);
    m_pAbutmentsList = new CInfraMostyOperyList(abutments);
    AddDetailList(m_pAbutmentsList)->EmbedInForm(kMostyOperyList);
    return true;
}

bool CInfraMostyForm::NeedsCodeListCheck(int nCtrlId)
{
    return QelInfraSectionPlaceNeedsCheck(*this, nCtrlId);
}

bool CInfraMostyForm::ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource)
{
    // The ordinary exchange comes first; the helper then receives its result and supplies the
    // value returned here.
    const bool result = CEntityForm::ExchangeSingleControl(nCtrlId, pValue, bSave, pSource);
    return QelTakeInfraSectionEnds(*this, nCtrlId, pValue, bSave, result);
}

bool CInfraMostyForm::OnCommand(int nId, qintptr argument)
{
    // GetRecordset is tested first because Record() is used in the arguments; the short-circuit
    // keeps them from being evaluated without a recordset. A map command handled here never
    // reaches the switch.
    if (GetRecordset() && QelInfraMapObjectCommand(*this, nId, Record().m_pShp, Record().m_nShp, kMapDataMosty,
                                                   QStringLiteral("InfraMosty")))
        return true;
    switch (nId) {
    // The button sits on the form, but the new row belongs to the list, so the click is passed on
    // as kCmdNew to the list that PrepareRecord created.
    case kNovePole:
        return ZyrSendCommand(m_pSpansList, kCmdNew);
    case kNovyPilir:
        return ZyrSendCommand(m_pPiersList, kCmdNew);
    case kNovaOpera:
        return ZyrSendCommand(m_pAbutmentsList, kCmdNew);
    default:
        return CEntityForm::OnCommand(nId, argument);
    }
}
