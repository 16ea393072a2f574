/*
 * Serves the pickers of the stock document form in two halves. PrepareLookup opens the lookups for
 * organisations, buildings and persons, narrowed by the text that stands in the form, and
 * ExchangeSingleControl receives the picked recordset and passes it to the Take method for that
 * picker. Apart from TakeMeans, the Take methods check the type of the recordset, move a browsed
 * form into editing, write to the document or its current item and only then refresh the controls.
 * That order matters, because ShowRecordValues shows what the record holds.
 */
#include "framework/ui/controls/ZyrControls.h"
#include "measures/view/MeasuresControlIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/QelNodeScope.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/view/OrganisationsControlIds.h"
#include "registers/organisations/view/OrganisationsTemplateIds.h"
#include "registers/persons/RsOsoby.h"
#include "registers/persons/view/PersonsControlIds.h"
#include "registers/persons/view/PersonsTemplateIds.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/view/ResourcesControlIds.h"
#include "registers/sites/RsBudovy.h"
#include "stock/documents/view/EvidDoklForm.h"
#include "stock/documents/view/StockDocumentPicks.h"
#include "stock/operations/RsEvidDoklPol.h"
#include "stock/view/StockControlIds.h"

bool CEvidDoklForm::PrepareLookup(int nPickerId)
{
    const long node = QelOwnNode();
    const auto text = [this](int id) { return ZyrGetWindowText(GetControl(id)); };
    switch (nPickerId) {
    case kPickIdeProstr:
    case kPickNazProstr:
        // A posted document takes no further items.
        return !IsPosted();
    case kPickNazOrg1:
    case kPickNazOrg2:
    case kPickNazOrg6: {
        // The three pickers share one template and one filter and differ only in the edit whose
        // text narrows the list: kPickNazOrg2 filters by the text of kNazOrg2.
        const int org = nPickerId == kPickNazOrg1 ? kNazOrgOss : nPickerId == kPickNazOrg2 ? kNazOrg2 : kNazOrg6;
        OpenLookup(kTplOrgExtList, nPickerId, GetRecordset(), StockOrganisationFilter(node, text(org)),
                   QStringLiteral("NazOrg"));
        return false;
    }
    case kPickBudovy:
    case kPickNazMista2:
        OpenLookup(kTplBudovyList, nPickerId, GetRecordset(),
                   StockBuildingFilter(node, text(nPickerId == kPickBudovy ? kNazMista : kNazMista2)),
                   QStringLiteral("NazBudovy DESC"));
        return false;
    case kPickNazOsoby1:
    case kPickNazOsoby2:
    case kPickNazOsoby3:
    case kPickNazOsoby4:
    case kPickNazOsoby6: {
        // Pairs each person picker with its name edit. The pairs must cover the case labels above;
        // a picker without a pair would leave person at 0 and filter by the text of control 0.
        static const std::pair<int, int> kPersonOf[] = {{kPickNazOsoby1, kNazOsoby1},
                                                        {kPickNazOsoby2, kNazOsoby2},
                                                        {kPickNazOsoby3, kNazOsoby3},
                                                        {kPickNazOsoby4, kNazOsoby4},
                                                        {kPickNazOsoby6, kNazOsoby6}};
        int person = 0;
        for (const auto& [picker, edit] : kPersonOf) {
            if (picker == nPickerId)
                person = edit;
        }
        // A person is also narrowed by an organisation: picker 2 takes the one in kNazOrg2, picker
        // 6 the one in kNazOrg6, and pickers 1, 3 and 4 share kNazOrgOss.
        const int organisation = nPickerId == kPickNazOsoby2   ? kNazOrg2
                                 : nPickerId == kPickNazOsoby6 ? kNazOrg6
                                                               : kNazOrgOss;
        OpenLookup(kTplOsobyList, nPickerId, GetRecordset(), StockPersonFilter(node, text(organisation), text(person)),
                   QStringLiteral("Prijmeni"));
        return false;
    }
    default:
        return CEntityForm::PrepareLookup(nPickerId);
    }
}

bool CEvidDoklForm::TakeAccountItem(CZyrRecordset* pPicked)
{
    auto* picked = dynamic_cast<CRsAnZdroje*>(pPicked);
    // The cast gives null for a missing recordset or one of another type. BeginEdit stands last,
    // so that a pick that cannot be used does not put a browsed form into editing.
    if (!picked || !m_pItem || (GetState() == kBrowse && !BeginEdit()))
        return false;
    CRsAnZdrojeProstr* accounting = m_pItem->m_pAnZdroje;
    // The recordset may still be open on the item's former account item; the new key filter takes
    // effect with the Open below.
    if (accounting->IsOpen())
        accounting->Close();
    accounting->SetKeyFilter(picked->m_nAnZdroje);
    if (!accounting->Open() || accounting->IsEOF())
        return false;
    // The item takes the key only after its row was found, so a failed or empty read leaves the
    // old key in place.
    m_pItem->m_nAnZdroje = picked->m_nAnZdroje;
    if (m_bQmt && !m_bReceipt) {
        // The register's unit price sells the item where it is known, else the exact one.
        const QString& known = accounting->m_strCenJednZepo;
        const bool hasKnown = !known.isEmpty() && known.toDouble() != 0.0;
        m_pItem->m_strCenJednProd = hasKnown ? known : accounting->m_strCenJednPresn;
        ShowRecordValues({kCenJednProd});
    }
    if (m_bQmt)
        ShowRecordValues({kPodpol, kPartie, kIdeVerKp, kUmisteniText, kIdeNomen, kIdeMJMan, kIdeMJPom});
    ShowRecordValues({kIdeAnZdroje, kNazAnZdroje, kCenIndex, kCenJedn});
    return TakeMeans(nullptr);
}

// Only refreshes: it shows the means of the current item and the control states that depend on
// them. The argument is unused and the result is always true, which is why TakeAccountItem can end
// with it and pass null.
bool CEvidDoklForm::TakeMeans(CZyrRecordset*)
{
    ShowRecordValues({kNazProstr, kTypProstr, kIdeMJ, kJkpov, kKodSkp, kIdeCzCpa});
    if (m_bQmt)
        ShowRecordValues({kIdeNomen});
    UpdateControlStates();
    return true;
}

bool CEvidDoklForm::TakeOrganisation(int nPickerId, CZyrRecordset* pPicked)
{
    auto* org = dynamic_cast<CRsOrg*>(pPicked);
    if (!org || (GetState() == kBrowse && !BeginEdit()))
        return false;
    // This party takes the name alone, while parties 1 and 2 also show address and numbers.
    if (nPickerId == kPickNazOrg6) {
        Record().SetText(Record().m_strNazOrg6, org->m_strNazOrg);
        ShowRecordValues({kNazOrg6});
        return true;
    }
    const bool first = nPickerId == kPickNazOrg1;
    Record().SetPartyOrg(first ? 1 : 2, *org);
    if (first)
        ShowRecordValues({kNazOrgOss, kUlice1, kMisto1, kPSC1, kIco1, kDic1});
    else
        ShowRecordValues({kNazOrg2, kUlice2, kMisto2, kPSC2, kIco2, kDic2});
    return true;
}

bool CEvidDoklForm::TakePerson(int nPickerId, CZyrRecordset* pPicked)
{
    auto* person = dynamic_cast<CRsOsoby*>(pPicked);
    if (!person || (GetState() == kBrowse && !BeginEdit()))
        return false;
    // Both texts are composed on the picked row first, because the cases below read the finished
    // m_varJmenoPlne and GetFunctionsText.
    person->ComposeFullName();
    person->ComposeFunctions();
    CRsEvidDokl& document = Record();
    const QString& functions = person->GetFunctionsText();
    switch (nPickerId) {
    case kPickNazOsoby1:
        document.SetText(document.m_strNazOsoby1, person->m_varJmenoPlne);
        // Which functions are stored depends on the form: a QMT form stores those of persons 3 and
        // 4, the others that of person 1, and person 2 has it stored in both.
        if (!m_bQmt)
            document.SetText(document.m_strNazFunkce1, functions);
        ShowRecordValues({kNazOsoby1, kNazFunkce1});
        break;
    case kPickNazOsoby2:
        document.SetText(document.m_strNazOsoby2, person->m_varJmenoPlne);
        document.SetText(document.m_strNazFunkce2, functions);
        ShowRecordValues({kNazOsoby2, kNazFunkce2});
        break;
    case kPickNazOsoby6:
        document.SetText(document.m_strNazOsoby6, person->m_varJmenoPlne);
        document.SetText(document.m_strIdeOsoby6, person->m_strIdeOsoby);
        ShowRecordValues({kNazOsoby6, kIdeOsoby6});
        break;
    case kPickNazOsoby3:
        document.SetText(document.m_strNazOsoby3, person->m_varJmenoPlne);
        if (m_bQmt)
            document.SetText(document.m_strNazFunkce3, functions);
        ShowRecordValues({kNazOsoby3, kNazFunkce3});
        break;
    // Stands for picker 4, the only other one that ExchangeSingleControl sends here.
    default:
        document.SetText(document.m_strNazOsoby4, person->m_varJmenoPlne);
        if (m_bQmt)
            document.SetText(document.m_strNazFunkce4, functions);
        ShowRecordValues({kNazOsoby4, kNazFunkce4});
        break;
    }
    return true;
}

bool CEvidDoklForm::TakeBuilding(int nPickerId, CZyrRecordset* pPicked)
{
    auto* building = dynamic_cast<CRsBudovy*>(pPicked);
    if (!building || (GetState() == kBrowse && !BeginEdit()))
        return false;
    const bool handover = nPickerId == kPickBudovy;
    Record().SetText(handover ? Record().m_strNazMista : Record().m_strNazMista2, building->m_strNazBudovy);
    ShowRecordValues({handover ? kNazMista : kNazMista2});
    return true;
}

bool CEvidDoklForm::ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource)
{
    // Saving, an empty pick and a form without a recordset stay with the base class, so the Take
    // methods can use Record() freely.
    if (bSave || !pValue || !GetRecordset())
        return CEntityForm::ExchangeSingleControl(nCtrlId, pValue, bSave, pSource);
    switch (nCtrlId) {
    case kPickIdeProstr:
    case kPickNazProstr:
    case kZdrojProstrVice:
    case kUctPolVice:
        return TakeAccountItem(pValue);
    case kPickNazOrg1:
    case kPickNazOrg2:
    case kPickNazOrg6:
        return TakeOrganisation(nCtrlId, pValue);
    case kPickNazOsoby1:
    case kPickNazOsoby2:
    case kPickNazOsoby3:
    case kPickNazOsoby4:
    case kPickNazOsoby6:
        return TakePerson(nCtrlId, pValue);
    case kPickBudovy:
    case kPickNazMista2:
        return TakeBuilding(nCtrlId, pValue);
    case kProstrVice: {
        // The base class stores the value first, so that TakeMeans shows the new one. TakeMeans
        // stands left of the && and thus refreshes even when the base class reports false.
        const bool taken = CEntityForm::ExchangeSingleControl(nCtrlId, pValue, bSave, pSource);
        return TakeMeans(pValue) && taken;
    }
    default:
        return CEntityForm::ExchangeSingleControl(nCtrlId, pValue, bSave, pSource);
    }
}
