/*
 * Builds the search conditions and lookup joins of the person, unit and function fields, and keeps
 * a person's organisation in step with the surname typed in. Each GetQueryCondition joins the
 * field's own condition with those of the fields linked to it, so a condition grows along the
 * chain of a form. The surname and function fields can point at each other; the one asked first
 * clears the other's link back while it waits for the answer, then restores it. PrepareLookupSet
 * adds the joins that the partner's condition needs. The multi-column texts and the sex radio
 * button act on person rows and leave other recordsets alone.
 */
#include "registers/persons/view/QelEditMemberPersons.h"

#include "framework/data/ZyrColumn.h"
#include "framework/data/ZyrRecordset.h"
#include "framework/platform/PseudoNull.h"
#include "framework/ui/ZyrBoundColumn.h"
#include "framework/ui/ZyrComboBox.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/persons/RsFunkce.h"
#include "registers/persons/RsOsoby.h"
#include "registers/persons/RsOsobyFunkce.h"

#include <optional>

namespace {

constexpr int kCaptionPohlavi = 4656;

constexpr const char* kPersonFunctions = "Osoby_nOsoby_Mf";
constexpr const char* kFunctionPersons = "FunkceOsoby_nFunkce_Mf";

bool IsPersonRow(CZyrRecordset* pSet)
{
    // A null recordset counts as no person row too, because dynamic_cast of a null pointer gives
    // null.
    return dynamic_cast<CRsOsoby*>(pSet) != nullptr;
}

// The recordset carries a detail or a lookup of the relation.
bool HasRelation(const CZyrRecordset& set, const QString& relation)
{
    for (const auto* attached : {&set.GetDetails(), &set.GetLookups()}) {
        for (const auto& other : *attached) {
            if (other->GetRelationName() == relation)
                return true;
        }
    }
    return false;
}

// Each column of the row that the recordset declares, with the text that follows it.
void AddColumns(CZyrEditMultiFields& edit, CZyrRecordset* pSet,
                std::initializer_list<std::pair<const char*, const char*>> columns)
{
    for (const auto& [column, separator] : columns) {
        // A column the recordset does not declare is skipped. The member is taken as a QString
        // without a check of its type, so the lists passed in may name text columns only.
        if (const CZyrBoundColumn field = ZyrFindBoundColumn(pSet, QString::fromLatin1(column)))
            edit.AddField(static_cast<QString*>(field.Member()), field.pSet, QString::fromLatin1(separator));
    }
}

// Detaches the person's organisation: the organisation's texts are cleared and the person's
// key to it becomes the pseudo-NULL.
void DetachOrganisation(CRsOsoby& person)
{
    // Without an organisation row nothing happens at all: the key in m_nOrg keeps its value too.
    if (!person.m_pOrg)
        return;
    QelClearRowTexts(person.m_pOrg);
    person.m_nOrg = kPseudoNullLong;
}

} // namespace

QString CPrijmeniEd::GetQueryCondition()
{
    // The held name is read through the pointer at each call, so the condition follows its current
    // text; the string must outlive this field or be unlinked first.
    const QString condition =
        QelJoinConditions({CQelLinkedOf::GetQueryCondition(),
                           m_pOrgNameValue ? QelStartsWith(QStringLiteral("NazOrg"), *m_pOrgNameValue) : QString()});
    if (!m_pOrgNameCombo)
        return condition;
    // No person is offered before the organisation is chosen.
    if (QelComboText(m_pOrgNameCombo).isEmpty())
        return QStringLiteral("Osoby.nOrg < 0");
    return QelJoinConditions({condition, m_pOrgNameCombo->GetQueryCondition()});
}

bool CPrijmeniEd::OnChanged()
{
    if (!CQelLinkedOf::OnChanged())
        return false;
    // Detaching on a mere change is off by default, and a form switches it on with
    // m_bUnlinkOrgOnChange. It is reached only after the base class has accepted the change.
    if (auto* person = dynamic_cast<CRsOsoby*>(GetRecordset()); person && m_bUnlinkOrgOnChange)
        DetachOrganisation(*person);
    return true;
}

bool CPrijmeniEd::CommitValue()
{
    if (!CQelLinkedOf::CommitValue())
        return false;
    auto* person = dynamic_cast<CRsOsoby*>(GetRecordset());
    if (!person)
        return true;
    // An emptied surname ends here, before the organisation is named below. The organisation is
    // detached first, so the linked fields are refilled from a row whose organisation texts are
    // already cleared.
    if (GetText().isEmpty()) {
        DetachOrganisation(*person);
        ClearAndFillLinked();
        return true;
    }
    // The organisation the form names, the combo's before the held name before the edit's.
    CRsOrg* org = person->m_pOrg;
    // An organisation name already in the row is kept; only an empty one is filled from the form.
    if (org && org->m_strNazOrg.isEmpty()) {
        // Each source present overwrites the one before it, even with an empty text: an edit with
        // "A" and a held name "B" give "B" when no combo is linked. With no source at all the
        // optional stays empty and the row is not touched.
        std::optional<QString> name;
        if (m_pOrgNameEdit)
            name = m_pOrgNameEdit->GetText();
        if (m_pOrgNameValue)
            name = *m_pOrgNameValue;
        if (m_pOrgNameCombo)
            name = m_pOrgNameCombo->GetSelectedText();
        if (name)
            QelSetRowText(org, QStringLiteral("NazOrg"), *name);
    }
    FillLinked(true);
    return true;
}

QString CPrijmeniFunkceEd::GetQueryCondition()
{
    const QString own = CQelEditOf::GetQueryCondition();
    if (!m_pFunctionPartner)
        return own;
    // The partner asks this field back unless its link is cleared while it answers; the unit it
    // is linked to then admits top-level units as well.
    CNazFunkceOsobyEd* partner = m_pFunctionPartner;
    const bool asksBack = partner->m_pPersonPartner == this;
    // With both links in place the two GetQueryCondition methods would call each other without
    // end. The unit is changed only in that case, and its previous m_bSuperior is saved rather
    // than assumed true, so a form that turned it off finds it still off afterwards.
    auto* unit = asksBack ? dynamic_cast<CNazOrgStruktEd*>(partner->m_pConditionEdit) : nullptr;
    const bool superior = unit && unit->m_bSuperior;
    if (asksBack)
        partner->m_pPersonPartner = nullptr;
    if (unit)
        unit->m_bSuperior = false;
    const QString theirs = partner->GetQueryCondition();
    if (asksBack)
        partner->m_pPersonPartner = this;
    if (unit)
        unit->m_bSuperior = superior;
    return QelJoinConditions({own, theirs});
}

void CPrijmeniFunkceEd::PrepareLookupSet(CZyrRecordset* pSet)
{
    CQelEditOf::PrepareLookupSet(pSet);
    auto* persons = dynamic_cast<CRsOsoby*>(pSet);
    if (!persons)
        return;
    auto* functions = persons->AddDetail(QStringLiteral("nOsoby"), QString::fromLatin1(kPersonFunctions),
                                         std::make_unique<CRsOsobyFunkce>(persons->GetDatabase()));
    // The partner's condition may name columns of the function or of its unit, so both levels are
    // joined behind the detail: first m_pFunkce, then the m_pOrgStrukt reached through it.
    functions->Initialize();
    functions->m_pFunkce->SetUsed();
    functions->m_pFunkce->m_pOrgStrukt->SetUsed();
}

QString CNazOsobyPlanEd::GetQueryCondition()
{
    // The parentheses hold a linked condition containing OR together when it is joined to the
    // field's own.
    return QelJoinConditions({CQelEditOf::GetQueryCondition(), QelParenthesised(QelLinkCondition(m_pConditionEdit))});
}

QString CNazOrgStruktEd::GetQueryCondition()
{
    // Parts that do not apply are passed as empty texts. A top-level unit has NULL in
    // nOrgStruktVys, so the second part leaves it out while m_bSuperior is set.
    return QelJoinConditions({CQelEditOf::GetQueryCondition(),
                              m_bSuperior ? QStringLiteral("nOrgStruktVys IS NOT NULL") : QString(),
                              QelLinkCondition(m_pConditionEdit),
                              m_pOrgNameValue ? QelStartsWith(QStringLiteral("NazOrg"), *m_pOrgNameValue) : QString()});
}

QString CNazFunkceOsobyEd::GetQueryCondition()
{
    QString partner;
    if (m_pPersonPartner) {
        // The person field asks this one back unless its link is cleared while it answers.
        const bool asksBack = m_pPersonPartner->m_pFunctionPartner == this;
        if (asksBack)
            m_pPersonPartner->m_pFunctionPartner = nullptr;
        // The partner answers with its own linked edit and organisation conditions, so these
        // narrow the functions as well.
        partner = m_pPersonPartner->GetQueryCondition();
        if (asksBack)
            m_pPersonPartner->m_pFunctionPartner = this;
    }
    return QelJoinConditions({CQelLinkedOf::GetQueryCondition(), partner});
}

void CNazFunkceOsobyEd::PrepareLookupSet(CZyrRecordset* pSet)
{
    CQelLinkedOf::PrepareLookupSet(pSet);
    auto* functions = dynamic_cast<CRsFunkce*>(pSet);
    // A set that already carries the relation, as a detail or as a lookup, is left as it is;
    // adding it again would join the same table twice.
    if (!functions || HasRelation(*functions, QString::fromLatin1(kFunctionPersons)))
        return;
    auto* holders = functions->AddDetail(QStringLiteral("nFunkce"), QString::fromLatin1(kFunctionPersons),
                                         std::make_unique<CRsOsobyFunkce>(functions->GetDatabase()));
    holders->Initialize();
    holders->m_pOsoby->SetUsed();
}

void COsobyEd::OnFieldsReset()
{
    // The second text of each pair follows its column, so the comma belongs to the surname and
    // precedes the title after it: "Ing.", "Jan", "Novák" and "CSc." read "Ing. Jan Novák, CSc."
    if (IsPersonRow(GetRecordset()))
        AddColumns(*this, GetRecordset(), {{"TitulPred", " "}, {"Jmeno", " "}, {"Prijmeni", ", "}, {"TitulZa", " "}});
}

void CKontaktEd::OnFieldsReset()
{
    CZyrRecordset* person = GetRecordset();
    if (!IsPersonRow(person))
        return;
    AddColumns(*this, person, {{"TitulPred", " "}, {"Jmeno", " "}, {"Prijmeni", " "}, {"TitulZa", ", "}});
    // The order of this list puts the mobile before the telephone. A recordset without one of
    // these details simply contributes no text for it.
    for (const QString& relation : {QStringLiteral("Osoby_Mobil"), QStringLiteral("Osoby_Telefon")}) {
        if (CZyrRecordset* contact = person->FindDetail(relation))
            AddColumns(*this, contact, {{"KodSpoje", ", "}, {"PopisSpoje", ", "}});
    }
}

CPohlaviBt::CPohlaviBt(QWidget* parent) : CZyrRadio(QStringLiteral("Pohlavi"), parent)
{
    QelAddFieldCaption(kCaptionPohlavi, "Pohlaví");
    SetCaptionId(kCaptionPohlavi);
}

void CPohlaviBt::DoRadioExchange(CDataExchange* pDX, long* pValue, CZyrRecordset* pSet)
{
    // The base class exchanges the value first, so the test below sees what it left in *pValue.
    CZyrRadio::DoRadioExchange(pDX, pValue, pSet);
    if (IsMember() || !IsPersonRow(pSet) || *pValue != 0)
        return;
    QelSetRowText(pSet, QStringLiteral("PocetDeti"), QString());
}
