/*
 * Builds and runs the form of one railway tunnel. The constructor hands the base form a control
 * list that mixes the tunnel's own fields with two shared groups, the section place and the map
 * object. The remaining overrides pass the work of those groups to shared helpers and leave the
 * rest to the base form.
 */
#include "registers/railway/view/structures/InfraTunelyForm.h"

#include "mapengine/objects/RsShp.h"
#include "product/core/ids/QelControlIds.h"
#include "registers/railway/infra/RsInfraUseky.h"
#include "registers/railway/view/RailwayCaptionIds.h"
#include "registers/railway/view/RailwayControlIds.h"
#include "registers/railway/view/RailwayTemplateIds.h"
#include "registers/railway/view/infra/InfraMapObject.h"
#include "registers/railway/view/infra/InfraSectionPlace.h"
#include "registers/railway/view/structures/TunelyEd.h"

namespace {

using Z = EZyrResize;

// Assembles the controls in sequence: name and number, section place, start, length and note, map
// object. Where .row is set it names a control already in the list, as kDelkaTunelu does with
// kZacTunelu.
std::vector<CZyrControlDecl> Controls()
{
    std::vector<CZyrControlDecl> controls = {
        {.id = kNazTunelu,
         .field = QelField<QE::NazTunelu>,
         .column = "NazTunelu",
         .label = "Název tunelu:",
         .required = kCapNazTunelu,
         .resize = Z::Right},
        {.id = kIdeTunelu,
         .field = QelField<QE::IdeTunelu>,
         .column = "IdeTunelu",
         .label = "Číslo tunelu:",
         .row = kNazTunelu,
         .resize = Z::RightMove},
    };
    const std::vector<CZyrControlDecl> place = QelInfraSectionPlaceControls();
    controls.insert(controls.end(), place.begin(), place.end());
    controls.insert(
        controls.end(),
        {
            {.id = kZacTunelu, .field = ZyrEditField, .column = "ZacTunelu", .label = "Poloha začátku [km]:"},
            {.id = kDelkaTunelu,
             .field = ZyrLongField,
             .column = "DelkaTunelu",
             .label = "Délka tunelu [m]:",
             .row = kZacTunelu},
            {.id = kPozn, .field = ZyrEditField, .column = "Pozn", .label = "Poznámka:", .resize = Z::Right},
        });
    const std::vector<CZyrControlDecl> mapObject = QelInfraMapObjectControls(true);
    controls.insert(controls.end(), mapObject.begin(), mapObject.end());
    return controls;
}

} // namespace

CInfraTunelyForm::CInfraTunelyForm()
    : CEntityForm({
          .templateId = kTplInfraTunelyForm,
          .newTemplateId = kTplInfraTunelyFormAdd,
          .focusId = kNazTunelu,
          .controls = Controls(),
      })
{
}

bool CInfraTunelyForm::PrepareRecord(CRsInfraTunely& tunnel)
{
    tunnel.Initialize();
    // Initialize has to come first, because the section and map object recordsets are dereferenced
    // here and must exist by now.
    QelPrepareInfraSectionPlace(*tunnel.m_pInfraUseky, *tunnel.m_pShp, kMapDataTunely);
    return true;
}

bool CInfraTunelyForm::NeedsCodeListCheck(int nCtrlId)
{
    return QelInfraSectionPlaceNeedsCheck(*this, nCtrlId);
}

bool CInfraTunelyForm::ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource)
{
    // The base exchange runs first; its result goes to the helper, whose answer is what the caller
    // gets.
    const bool result = CEntityForm::ExchangeSingleControl(nCtrlId, pValue, bSave, pSource);
    return QelTakeInfraSectionEnds(*this, nCtrlId, pValue, bSave, result);
}

bool CInfraTunelyForm::OnCommand(int nId, qintptr argument)
{
    // The recordset is tested before Record() is used, so without one the command goes straight to
    // the base. A command the helper declines goes there too.
    if (GetRecordset() && QelInfraMapObjectCommand(*this, nId, Record().m_pShp, Record().m_nShp, kMapDataTunely,
                                                   QStringLiteral("InfraTunely")))
        return true;
    return CEntityForm::OnCommand(nId, argument);
}
