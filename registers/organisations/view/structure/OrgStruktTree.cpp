/*
 * Shows the units of one organisation as a tree under a single root unit. PrepareTreeRecordset
 * joins the workplace, has FindOrCreateRoot read or insert the root, and stores its key;
 * GetImageForRecord later recognises the root by that key, and GetItemLabel by the resulting
 * image. Labels are read from the fetched fields by position, so the column list and the index
 * constants must change together.
 */
#include "registers/organisations/view/structure/OrgStruktTree.h"

#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/platform/db/DbException.h"
#include "framework/platform/values/PseudoNull.h"
#include "product/entity/bases/BaseForm.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/organisations/view/OrganisationsTemplateIds.h"

namespace {

// The label columns follow the key and the parent among the fetched fields.
constexpr int kIdeField = 2;
// The indexes follow the order in GetLabelColumns: with the key at 0 and the parent at 1,
// IdeOrgStrukt is 2, NazOrgStrukt 3, and so on up to JePobocka at 6.
constexpr int kNazField = 3;
constexpr int kPocetField = 4;
constexpr int kPracovField = 5;
constexpr int kPobockaField = 6;

} // namespace

// The organisation is copied from the context once, so a later change of the context does not move
// an existing tree to another organisation.
COrgStruktTree::COrgStruktTree() : m_nOrg(m_context.CurOrg)
{
    SetNodeTemplate(kTplOrgStruktForm);
    SetExpandDepth(kExpandDepth);
}

QString* COrgStruktTree::GetLabelField(CZyrRecordset* pSet)
{
    auto* units = dynamic_cast<CRsOrgStrukt*>(pSet);
    return units ? &units->m_strNazOrgStrukt : nullptr;
}

QString COrgStruktTree::GetLabelColumn()
{
    return QStringLiteral("NazOrgStrukt");
}

QString COrgStruktTree::GetLabelColumns()
{
    // Reordering or inserting a name here shifts the positions that GetItemLabel reads; adapt the
    // index constants as well.
    return QStringLiteral("IdeOrgStrukt, NazOrgStrukt, PocetPrac, NazPracov, JePobocka");
}

bool COrgStruktTree::PrepareTreeRecordset(CZyrRecordset* pSet)
{
    auto* units = dynamic_cast<CRsOrgStrukt*>(pSet);
    if (!CBaseTree::PrepareTreeRecordset(pSet) || !units || m_nOrg <= 0)
        return false;
    // Joined because NazPracov among the label columns belongs to the workplace.
    if (CZyrRecordset* workplace = units->m_pPracov) {
        workplace->SetUsed();
        workplace->Initialize();
    }
    const long root = FindOrCreateRoot(pSet->GetDatabase());
    if (!root)
        return false;
    SetRootKey(root);
    return true;
}

long COrgStruktTree::FindOrCreateRoot(CZyrDatabase* pDatabase)
{
    CRsOrgStrukt roots(pDatabase);
    // Only the unit's own columns are needed to find or insert the root, so no lookups are
    // attached.
    roots.InitializeWithoutLookups();
    roots.SetFilter(QStringLiteral("nOrg = ") + QString::number(m_nOrg) + QStringLiteral(" AND nOrgStruktVys IS NULL"));
    try {
        if (!roots.Open())
            return 0;
        // No row without a parent means that the organisation has no structure yet; the root is
        // then created, provided adding is allowed.
        if (roots.IsEOF()) {
            if (!CanAddNew()) {
                ZyrShowMessage(EZyrMessage::Plain,
                               QStringLiteral("Struktura organizace je prázdná !\n\nNový záznam není povolen !"));
                return 0;
            }
            // An organisation deleted meanwhile has no structure: its root is refused before the database refuses it.
            const CRsOrg organisation(pDatabase);
            if (CZyrRecordset::SelectCount(organisation,
                                           SqlKeyTerm(QStringLiteral("nOrg"), QLatin1StringView("="), m_nOrg)) <= 0) {
                ZyrShowMessage(EZyrMessage::Warning,
                               QStringLiteral("Organizace v databázi není, její strukturu nelze založit !"));
                return 0;
            }
            roots.AddNew();
            roots.m_strNazOrgStrukt = CRsOrgStrukt::kRootUnitName;
            roots.m_nOrg = m_nOrg;
            if (!roots.Update())
                return 0;
            // Opened again with the same filter, so that the key returned below comes from the
            // stored row.
            roots.Close();
            if (!roots.Open())
                return 0;
        }
    } catch (const CDBException& e) {
        // The tree stays empty.
        ZyrShowDbFailure(QStringLiteral("Kořen struktury organizace se nepodařilo načíst ani zapsat"), e);
        return 0;
    }
    return roots.IsEOF() ? 0 : roots.m_nOrgStrukt;
}

bool COrgStruktTree::PrepareNodeRecordset(CZyrRecordset* pSet)
{
    auto* units = dynamic_cast<CRsOrgStrukt*>(pSet);
    if (!units)
        return false;
    units->SetDefaultOrg(m_nOrg);
    return true;
}

void COrgStruktTree::GetItemLabel(QString& out, int image, CZyrRecordset* pSet)
{
    out = pSet->GetFieldText(kNazField, false, true);
    // The root shows its bare name, without code, workplace or head count.
    if (image == kRootImage)
        return;
    if (const QString code = pSet->GetFieldText(kIdeField, false, true); !code.isEmpty() && !IsTpkvEdition())
        out = code + u' ' + out;
    if (const QString workplace = pSet->GetFieldText(kPracovField, false, true); !workplace.isEmpty())
        out += QStringLiteral(", pracoviště: ") + workplace;
    // Counts below 1 and the pseudo-null add nothing. Code 12, name Sklad, workplace Brno, 3
    // workers and a branch give "12 Sklad, pracoviště: Brno, počet pracovníků: 3 (pobočka)".
    if (const long staff = CZyrRecordset::TextToLong(pSet->GetFieldText(kPocetField, true));
        staff >= 1 && staff != kPseudoNullLong)
        out += QStringLiteral(", počet pracovníků: ") + QString::number(staff);
    if (pSet->GetFieldText(kPobockaField, false, true) == u"A")
        out += QStringLiteral(" (pobočka)");
}

int COrgStruktTree::GetImageForRecord(CZyrRecordset* pSet)
{
    // Field 0 is the unit's key, compared with the one PrepareTreeRecordset passed to SetRootKey.
    return CZyrRecordset::TextToLong(pSet->GetFieldText(0, true)) == GetRootKey() ? kRootImage : kUnitImage;
}
