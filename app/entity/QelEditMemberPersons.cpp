/*
 * Builds the query conditions of the fields that pick a person, a unit or a function, and keeps a
 * person's row in step with its organisation as the person field is edited. A person field and a
 * function field may be partners, each adding the other's condition to its own. Whichever is asked
 * first clears the other's link back during the call, which stops endless recursion. What is
 * written to a person or read into a combined text applies only to a recordset of the Osoby table.
 */
#include "app/entity/QelEditMemberPersons.h"

#include "framework/data/ZyrColumn.h"
#include "framework/data/ZyrRecordset.h"
#include "framework/platform/PseudoNull.h"
#include "framework/ui/ZyrBoundColumn.h"
#include "framework/ui/ZyrComboBox.h"

#include <optional>

namespace {

constexpr int kCaptionPohlavi = 4656;

// The row of a person, in whatever recordset of the persons table.
bool IsPersonRow(const CZyrRecordset* pSet)
{
    // The comparison is exact, so default SQL that names Osoby among other tables does not count.
    // A null recordset answers false.
    return pSet && pSet->GetDefaultSQL() == u"Osoby";
}

// Each column of the row that the recordset declares, with the text that follows it.
void AddColumns(CZyrEditMultiFields& edit, CZyrRecordset* pSet,
                std::initializer_list<std::pair<const char*, const char*>> columns)
{
    for (const auto& [column, separator] : columns) {
        // A column the recordset lacks is skipped together with its separator. The member is cast
        // to QString without a test of its type, so only text columns may be listed.
        if (const CZyrBoundColumn field = ZyrFindBoundColumn(pSet, QString::fromLatin1(column)))
            edit.AddField(static_cast<QString*>(field.Member()), field.pSet, QString::fromLatin1(separator));
    }
}

// Detaches the person's organisation: the organisation's texts are cleared and the person's
// key to it becomes the pseudo-NULL.
void DetachOrganisation(CZyrRecordset* pPerson)
{
    CZyrRecordset* org = pPerson->FindLookup(QStringLiteral("nOrg"));
    // Without the organisation lookup the person's key is left as it is too.
    if (!org)
        return;
    for (const CZyrColumn& column : org->GetColumns()) {
        if (column.type == EZyrColumnType::Varchar)
            QelSetRowText(org, column.name, QString());
    }
    if (const CZyrBoundColumn key = ZyrFindBoundColumn(pPerson, QStringLiteral("nOrg")))
        *static_cast<long*>(key.Member()) = kPseudoNullLong;
}

} // namespace

QString CPrijmeniEd::GetQueryCondition()
{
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
    // The organisation is detached only after the base class has accepted the change, and only on
    // forms that set the flag.
    if (m_bUnlinkOrgOnChange && IsPersonRow(GetRecordset()))
        DetachOrganisation(GetRecordset());
    return true;
}

bool CPrijmeniEd::CommitValue()
{
    if (!CQelLinkedOf::CommitValue())
        return false;
    CZyrRecordset* person = GetRecordset();
    if (!IsPersonRow(person))
        return true;
    // An emptied field detaches the organisation whatever m_bUnlinkOrgOnChange says.
    if (GetText().isEmpty()) {
        DetachOrganisation(person);
        ClearAndFillLinked();
        return true;
    }
    // The organisation the form names, the combo's before the held name before the edit's.
    CZyrRecordset* org = person->FindLookup(QStringLiteral("nOrg"));
    // A name already in the organisation's row is kept; the form's name fills only an empty one.
    if (org && QelRowText(org, QStringLiteral("NazOrg")).isEmpty()) {
        // The last assignment wins: with "A" in the edit, "B" held and "C" in the combo, "C" is
        // written. The optional tells a missing source from an empty one, so a linked combo with
        // no text still overrides the other two.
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
    auto* unit = asksBack ? dynamic_cast<CNazOrgStruktEd*>(partner->m_pConditionEdit) : nullptr;
    // The unit's flag is remembered because it goes back to its former value, not simply to true.
    const bool superior = unit && unit->m_bSuperior;
    if (asksBack)
        partner->m_pPersonPartner = nullptr;
    if (unit)
        unit->m_bSuperior = false;
    const QString theirs = partner->GetQueryCondition();
    // The link and the flag are restored before the result is used. A return added between the
    // clearing and this point would leave the two fields unlinked.
    if (asksBack)
        partner->m_pPersonPartner = this;
    if (unit)
        unit->m_bSuperior = superior;
    return QelJoinConditions({own, theirs});
}

QString CNazOsobyPlanEd::GetQueryCondition()
{
    // The parentheses keep an OR inside the linked condition from changing the meaning of the
    // joined whole.
    return QelJoinConditions({CQelEditOf::GetQueryCondition(), QelParenthesised(QelLinkCondition(m_pConditionEdit))});
}

QString CNazOrgStruktEd::GetQueryCondition()
{
    // With m_bSuperior set, only units that have a superior unit are offered, so top-level units
    // drop out. CPrijmeniFunkceEd switches it off for the length of one call.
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
        // With its link cleared, the person field returns its own condition at its first test. It
        // therefore never reaches the code that switches off the unit's m_bSuperior.
        if (asksBack)
            m_pPersonPartner->m_pFunctionPartner = nullptr;
        partner = m_pPersonPartner->GetQueryCondition();
        if (asksBack)
            m_pPersonPartner->m_pFunctionPartner = this;
    }
    return QelJoinConditions({CQelLinkedOf::GetQueryCondition(), partner});
}

void COsobyEd::OnFieldsReset()
{
    if (IsPersonRow(GetRecordset()))
        AddColumns(*this, GetRecordset(), {{"TitulPred", " "}, {"Jmeno", " "}, {"Prijmeni", ", "}, {"TitulZa", " "}});
}

void CKontaktEd::OnFieldsReset()
{
    CZyrRecordset* person = GetRecordset();
    if (!IsPersonRow(person))
        return;
    // The comma stands after TitulZa, not after Prijmeni as in COsobyEd, because the contacts
    // follow the name here.
    AddColumns(*this, person, {{"TitulPred", " "}, {"Jmeno", " "}, {"Prijmeni", " "}, {"TitulZa", ", "}});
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
    CZyrRadio::DoRadioExchange(pDX, pValue, pSet);
    // The value is tested after the base exchange, so it is the one just transferred. Zero on a
    // person's row empties PocetDeti, both by the pseudo-NULL in the member and by the field's
    // null state.
    if (IsMember() || !IsPersonRow(pSet) || *pValue != 0)
        return;
    if (const CZyrBoundColumn children = ZyrFindBoundColumn(pSet, QStringLiteral("PocetDeti"))) {
        *static_cast<long*>(children.Member()) = kPseudoNullLong;
        children.pSet->SetFieldNull(children.Member(), true);
    }
}
