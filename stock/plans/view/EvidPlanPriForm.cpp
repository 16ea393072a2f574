/*
 * Checks a receipt plan's required fields on a full save and fills a plan from a material of the
 * register. OnCommand opens the material lookup under the kPickZepoPlan id, and
 * ExchangeSingleControl handles a material arriving under that same id, copying it into the record
 * and then onto the screen. Other commands and exchanges go on to CEvidPlanForm.
 */
#include "stock/plans/view/EvidPlanPriForm.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelControlIds.h"
#include "registers/sites/view/SitesCaptionIds.h"
#include "registers/warehouses/view/WarehousesCaptionIds.h"
#include "stock/reserves/RsZepoMat.h"
#include "stock/reserves/RsZepoProstr.h"
#include "stock/view/StockCaptionIds.h"
#include "stock/view/StockControlIds.h"
#include "stock/view/StockTemplateIds.h"

void CEvidPlanPriForm::DoDataExchange(CDataExchange* pDX)
{
    CEvidPlanForm::DoDataExchange(pDX);
    // The checks are for a full save; loading the form or exchanging one control must not demand
    // fields the user has yet to reach.
    if (!pDX->m_bSaveAndValidate || IsSingleControlExchange() || !GetRecordset())
        return;
    DDV_Required(pDX, ControlText(kGidUzlu), kCapGidUzluPlan, GetControl(kGidUzlu));
    DDV_Required(pDX, ControlText(kNazProstr), kCapNazProstr, GetControl(kNazProstr));
    DDV_Required(pDX, ControlText(kIdeMJ), kCapIdeMJ, GetControl(kIdeMJ));
    // A plan of no resource describes the one its receipt will make.
    const bool newResource = ControlText(kIdeAnZdroje).isEmpty();
    if (newResource) {
        DDV_Required(pDX, ControlText(kInventSkup), kCapNazEvidInventSkup, GetControl(kInventSkup));
        DDV_Required(pDX, ControlText(kEvidSklad), kCapIdeEvidSkladu, GetControl(kEvidSklad));
        DDV_Required(pDX, ControlText(kCenIndex), kCapCenIndexPlan, GetControl(kCenIndex));
    }
    DDV_Required(pDX, ControlText(kMnoPlan), kCapMno, GetControl(kMnoPlan));
    // Tested apart from the block above so that the price comes after the quantity in the order of
    // checks.
    if (newResource)
        DDV_Required(pDX, ControlText(kCenJednPresn), kCapCenJednPresn, GetControl(kCenJednPresn));
}

void CEvidPlanPriForm::OpenZepoMaterials()
{
    CQelParam* param = QelGetParam();
    // Without parameters the node key is 0.
    QString filter =
        SqlKeyTerm(QStringLiteral("ZepoMat.nUzlu"), QLatin1StringView(" = "), param ? param->GetOwnNode() : 0);
    // Both sides are put in upper case, so letter case does not matter. The brackets keep the OR
    // inside the node condition; without them a match on the means' name would let in other nodes'
    // materials.
    if (const QString name = ControlText(kNazProstr); !name.isEmpty()) {
        const QString upper = MakeUpperCopy(name);
        filter +=
            QStringLiteral(" AND (") +
            SqlLike(SqlUpper(QStringLiteral("ZepoMat.NazProstr")), upper, EZyrLike::Contains) + QStringLiteral(" OR ") +
            SqlLike(SqlUpper(QStringLiteral("ZepoProstr.NazProstr")), upper, EZyrLike::Contains) + QLatin1Char(')');
    }
    OpenLookup(kTplZepoRefMatList, kPickZepoPlan, GetRecordset(), filter, QStringLiteral("ZepoMat.NazProstr"));
}

bool CEvidPlanPriForm::OnCommand(int nId, qintptr argument)
{
    if (nId != kPickZepoPlan)
        return CEvidPlanForm::OnCommand(nId, argument);
    OpenZepoMaterials();
    return true;
}

bool CEvidPlanPriForm::ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource)
{
    auto* material = dynamic_cast<CRsZepoMat*>(pValue);
    // A null value also fails the cast and goes to the base.
    if (bSave || nCtrlId != kPickZepoPlan || !material || !GetRecordset())
        return CEvidPlanForm::ExchangeSingleControl(nCtrlId, pValue, bSave, pSource);
    // A plan that is merely shown must enter editing first; if that is refused, the record stays
    // untouched.
    if (GetState() == kBrowse && !BeginEdit())
        return false;
    CRsZepoProstr means(material->GetDatabase());
    means.SetKeyFilter(material->m_nZepoProstr);
    const bool hasMeans = means.Open() && !means.IsEOF();
    CRsEvidPlan& plan = Record();
    const auto take = [&](QString& member, const QString& value) {
        // Without a means the texts are emptied, so none from an earlier pick stays behind.
        plan.SetText(member, hasMeans ? value : QString());
    };
    take(plan.m_strNazProstr, means.m_strNazProstr);
    take(plan.m_strIdeMJ, means.m_strIdeMJ);
    take(plan.m_strIdeNd, means.m_strIdeNd);
    take(plan.m_strIdeCzCpa, means.m_strIdeCzCpa);
    take(plan.m_strKodSkp, means.m_strKodSkp);
    take(plan.m_strJkpov, means.m_strJkpov);
    take(plan.m_strIdeUcelUziti, means.m_strIdeUcelUziti);
    plan.m_nCenIndex = material->m_nCenIndex;
    // The price index comes from the material itself, and an unset one is stored as null rather
    // than as a number.
    plan.SetFieldNull(&plan.m_nCenIndex, !ZyrIsSetKey(material->m_nCenIndex));
    // This list must match the members written above, or the screen would show old values.
    ShowRecordValues({kNazProstr, kIdeMJ, kIdeNd, kIdeCzCpa, kKodSkp, kJkpov, kIdeUcelUziti, kCenIndex});
    return true;
}
