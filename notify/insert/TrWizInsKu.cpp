/*
 * Inserts a new emergency event in two steps: DoPrepare presets the answers in m_insert and lets
 * the wizard edit them, then Exec saves the measure and, with its key, the event row. The keys for
 * the caller are left in m_nNewMeasure and m_nSolver. SetUserDefault and SetStartValue take effect
 * only when called before the command runs, because DoPrepare reads what they stored.
 */
#include "notify/insert/TrWizInsKu.h"

#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrParamGlobal.h"
#include "framework/data/ZyrUser.h"
#include "framework/platform/values/PseudoNull.h"
#include "measures/RsAnUzly.h"
#include "measures/RsOpa.h"
#include "measures/RsUdal.h"
#include "registers/organisations/RsOrg.h"
#include "registers/processors/RsRes.h"

#include <memory>

namespace {

long OwnNode()
{
    CZyrParamGlobal* param = ZyrAppParamGlobal();
    return param ? param->GetOwnNode() : 0;
}

bool IsKey(long key)
{
    return key > 0 && ZyrIsSetKey(key);
}

} // namespace

CTrWizInsKu::CTrWizInsKu(QObject* callingWindow) : CZyrTransaction(callingWindow)
{
    SetRight(CZyrUser::kSolver, -1);
}

CTrWizInsKu::CTrWizInsKu(CZyrDatabase* database) : CZyrTransaction(database, true)
{
    SetRight(CZyrUser::kSolver, -1);
}

void CTrWizInsKu::SetUserDefault(long solver)
{
    const CZyrUser* user = ZyrGetUser();
    // With a bound solver 91 and a context solver 92 the preset is 91; without a bound one, 92
    // stays.
    const long bound = user && user->HasRight(CZyrUser::kSolver) ? user->GetRightRecord(CZyrUser::kSolver) : -1;
    m_nPresetSolver = bound > 0 ? bound : solver;
}

bool CTrWizInsKu::PresetSolver()
{
    if (!IsKey(m_nPresetSolver))
        return true;
    // Asked before the command opens its own connection: read on the application's.
    CRsRes solver;
    solver.Initialize();
    solver.m_pOrg->SetUsed();
    solver.RemoveUnusedLookups();
    solver.SetKeyFilter(m_nPresetSolver);
    if (!solver.Open())
        return false;
    if (solver.IsEOF())
        return true;
    // Without global parameters OwnNode gives 0, so a solver of any non-zero node is refused here.
    if (solver.m_nUzlu != OwnNode()) {
        ShowMessage(QStringLiteral("Nelze vkládat mimořádnou událost do cizího uzlu !"), EZyrMessage::Warning);
        return false;
    }
    m_insert.organisation = solver.m_pOrg->m_strNazOrg;
    m_insert.solver = solver.m_strNazRes;
    return true;
}

bool CTrWizInsKu::DoPrepare()
{
    // Answers and keys of an earlier run are cleared, so a cancelled run reports no keys; the kind
    // survives as the start value.
    m_insert = {};
    m_insert.kind = m_nKind;
    m_nNewMeasure = m_nSolver = 0;
    if (!PresetSolver())
        return false;
    return m_wizard && m_wizard(m_insert);
}

long CTrWizInsKu::SaveMeasure()
{
    std::unique_ptr<CRsOpaKp> measure;
    if (m_nKind == CRsAnPrj::kRealEvent)
        measure = std::make_unique<CRsOpaUdalSku>(GetDatabase());
    else
        measure = std::make_unique<CRsOpaUdalSim>(GetDatabase());
    measure->Initialize();
    // The network's two nodes and the solver with its organisation are saved with the new measure.
    for (CZyrRecordset* lookup : std::initializer_list<CZyrRecordset*>{measure->m_pAnUzlyOd, measure->m_pAnUzlyDo,
                                                                       measure->m_pRes, measure->m_pRes->m_pOrg}) {
        lookup->Initialize();
        lookup->SetUsed();
    }
    // The lookups must be marked used before this call, as the names below are written through
    // m_pRes and its m_pOrg.
    measure->RemoveUnusedLookups();
    measure->SetEmptyFilter();
    measure->OpenOrThrow();
    measure->AddNew();
    measure->m_pRes->m_pOrg->m_strNazOrg = m_insert.organisation;
    measure->m_pRes->m_strNazRes = m_insert.solver;
    measure->m_nKodReseni = m_nKind;
    measure->m_strNazAnPrj = m_insert.name;
    measure->m_DatZac = m_insert.start;
    if (!measure->Update())
        return 0;
    const long key = measure->GetKey();
    m_nSolver = IsKey(measure->m_nRes) ? measure->m_nRes : 0;
    // If the save left no solver key in the recordset, the stored row is read again on the
    // command's own database, inside its transaction. A failed read leaves the solver at 0 but
    // does not fail the save.
    if (m_nSolver == 0 && IsKey(key)) {
        measure->Close();
        CRsAnPrj saved(GetDatabase(), false);
        saved.InitializeWithoutLookups();
        saved.SetKeyFilter(key);
        if (saved.Open() && !saved.IsEOF() && IsKey(saved.m_nRes))
            m_nSolver = saved.m_nRes;
    }
    return IsKey(key) ? key : 0;
}

bool CTrWizInsKu::Exec()
{
    // SaveMeasure and GetKind both read m_nKind, so the wizard's choice is taken over first; a
    // value other than kRealEvent counts as simulated.
    m_nKind = m_insert.kind == CRsAnPrj::kRealEvent ? CRsAnPrj::kRealEvent : CRsAnPrj::kSimulatedEvent;
    const long measure = SaveMeasure();
    if (measure == 0) {
        m_nSolver = 0;
        return false;
    }
    // The event row needs the measure's key and therefore comes second.
    if (CRsUdal::EnsureForMeasure(GetDatabase(), measure, OwnNode(), m_insert.evidence) == 0) {
        m_nSolver = 0;
        ReportError(QStringLiteral("Mimořádnou událost nového řešení se nepodařilo uložit !"));
        return false;
    }
    m_nNewMeasure = measure;
    return true;
}
