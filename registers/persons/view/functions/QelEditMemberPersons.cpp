#include "registers/persons/view/functions/QelEditMemberPersons.h"

#include "framework/data/recordset/ZyrColumn.h"
#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/controls/ZyrComboBox.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelControlIds.h"
#include "registers/organisations/RsFunkce.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/persons/RsOsoby.h"
#include "registers/persons/RsOsobyFunkce.h"
#include "registers/persons/view/PersonsCaptionIds.h"
#include "registers/persons/view/PersonsControlIds.h"
#include "registers/persons/view/PersonsTemplateIds.h"

#include <optional>

namespace {

constexpr int kCaptionPohlavi = 4656;

constexpr const char* kPersonFunctions = "Osoby_nOsoby_Mf";
constexpr const char* kFunctionPersons = "FunkceOsoby_nFunkce_Mf";

bool IsPersonRow(CZyrRecordset* pSet)
{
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

// Detaches the person's organisation: the organisation's texts are cleared and the person's
// key to it becomes the pseudo-NULL.
void DetachOrganisation(CRsOsoby& person)
{
    if (!person.m_pOrg)
        return;
    QelClearRowTexts(person.m_pOrg);
    person.m_nOrg = kPseudoNullLong;
}

} // namespace

namespace QelEditSpecs {
namespace {
constexpr unsigned kPerson = kSA | E::kRelink;
} // namespace

constexpr E Prijmeni{.column = "Prijmeni",
                     .captionId = kCapPrijmeni,
                     .targetId = kPickOsoby,
                     .templateId = kTplOsobyList,
                     .flags = kPerson,
                     .create = QelEditOf<CPrijmeniEd>};
constexpr E PrijmeniZdr{.column = "Prijmeni",
                        .captionId = kCapPrijmeni,
                        .targetId = kPickOsoby,
                        .templateId = kTplOsobyList,
                        .flags = kPerson | E::kTakeAsIs,
                        .create = QelEditOf<CPrijmeniEd>};
constexpr E OsobyPosk{.column = "Prijmeni",
                      .captionId = kCapOsobaPoskytovatele,
                      .targetId = kPickOsobyPosk,
                      .templateId = kTplOsobyList,
                      .flags = kPerson,
                      .create = QelEditOf<CPrijmeniEd>};
constexpr E OsobyPrij{.column = "Prijmeni",
                      .captionId = kCapOsobaPrijemce,
                      .targetId = kPickOsobyPrij,
                      .templateId = kTplOsobyList,
                      .flags = kPerson,
                      .create = QelEditOf<CPrijmeniEd>};
constexpr E OsobySluz{.column = "Prijmeni",
                      .captionId = kCapOsobaDodavatele,
                      .targetId = kPickOsobySluzbyStav,
                      .templateId = kTplOsobyList,
                      .flags = kPerson,
                      .create = QelEditOf<CPrijmeniEd>};
constexpr E OsobyZas{.column = "Prijmeni",
                     .captionId = kCapOsobaZpracovatele,
                     .targetId = kPickOsoby,
                     .templateId = kTplOsobyList,
                     .flags = kPerson,
                     .create = QelEditOf<CPrijmeniEd>};
constexpr E PrijmeniFunkce{.column = "Prijmeni",
                           .captionId = kCapPrijmeni,
                           .targetId = kPickOsoby,
                           .templateId = kTplOsobyFunkceOrgList,
                           .flags = kPerson,
                           .create = QelEditOf<CPrijmeniFunkceEd>};
constexpr E PrijmeniFunkceMob{.column = "Prijmeni",
                              .captionId = kCapPrijmeni,
                              .targetId = kPickPrijmeniMob,
                              .templateId = kTplOsobyFunkceOrgList,
                              .flags = kPerson,
                              .create = QelEditOf<CPrijmeniFunkceEd>};
constexpr E NazOsoby{
    .column = "NazOsoby", .templateId = kTplOsobyList, .flags = kPerson, .create = QelEditOf<CQelLinkedEdit>};
constexpr E NazOsobyPov{
    .column = "NazOsoby", .targetId = kPickNazOsobyPov, .flags = kPerson, .create = QelEditOf<CQelLinkedEdit>};
constexpr E NazOsoby1{
    .column = "NazOsoby1", .targetId = kPickNazOsoby1, .flags = kPerson, .create = QelEditOf<CQelLinkedEdit>};
constexpr E NazOsoby2{
    .column = "NazOsoby2", .targetId = kPickNazOsoby2, .flags = kPerson, .create = QelEditOf<CQelLinkedEdit>};
constexpr E NazOsoby3{
    .column = "NazOsoby3", .targetId = kPickNazOsoby3, .flags = kPerson, .create = QelEditOf<CQelLinkedEdit>};
constexpr E NazOsoby4{
    .column = "NazOsoby4", .targetId = kPickNazOsoby4, .flags = kPerson, .create = QelEditOf<CQelLinkedEdit>};
constexpr E NazOsoby6{
    .column = "NazOsoby6", .targetId = kPickNazOsoby6, .flags = kPerson, .create = QelEditOf<CQelLinkedEdit>};
constexpr E NazOsobyPlan{.templateId = kTplOsobyList,
                         .lookupTable = "Osoby",
                         .lookupColumn = "Prijmeni",
                         .queryColumn = "Prijmeni",
                         .create = QelEditOf<CNazOsobyPlanEd>};
constexpr E NazOsoby1Plan{.column = "NazOsoby1",
                          .targetId = kPickNazOsoby1,
                          .templateId = kTplOsobyList,
                          .lookupTable = "Osoby",
                          .lookupColumn = "Prijmeni",
                          .queryColumn = "Prijmeni",
                          .create = QelEditOf<CNazOsobyPlanEd>};
constexpr E NazOsoby3Plan{.column = "NazOsoby3",
                          .targetId = kPickNazOsoby3,
                          .templateId = kTplOsobyList,
                          .lookupTable = "Osoby",
                          .lookupColumn = "Prijmeni",
                          .queryColumn = "Prijmeni",
                          .create = QelEditOf<CNazOsobyPlanEd>};
constexpr E NazOsoby4Plan{.column = "NazOsoby4",
                          .targetId = kPickNazOsoby4,
                          .templateId = kTplOsobyList,
                          .lookupTable = "Osoby",
                          .lookupColumn = "Prijmeni",
                          .queryColumn = "Prijmeni",
                          .create = QelEditOf<CNazOsobyPlanEd>};
constexpr E NazFunkceOsoby{.column = "NazFunkce",
                           .captionId = kCapNazFunkce,
                           .targetId = kPickFunkce,
                           .templateId = kTplFunkceOsobyList,
                           .create = QelEditOf<CNazFunkceOsobyEd>};
constexpr E NazFunkceOsobyMob{.column = "NazFunkce",
                              .captionId = kCapNazFunkce,
                              .targetId = kPickFunkceMob,
                              .templateId = kTplFunkceOsobyList,
                              .create = QelEditOf<CNazFunkceOsobyEd>};
constexpr E NazRes{.column = "NazRes", .captionId = kCapNazResitele};
constexpr E IdeVerKp{.column = "IdeVerKp", .captionId = kCapVerzeKp};
constexpr E IdeVerKpIns{.column = "IdeVerKp", .captionId = kCapIdeVerKp};
} // namespace QelEditSpecs

QString CPrijmeniEd::GetQueryCondition()
{
    const QString condition =
        QelJoinConditions({CQelLinkedEdit::GetQueryCondition(),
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
    if (!CQelLinkedEdit::OnChanged())
        return false;
    if (auto* person = dynamic_cast<CRsOsoby*>(GetRecordset()); person && m_bUnlinkOrgOnChange)
        DetachOrganisation(*person);
    return true;
}

bool CPrijmeniEd::CommitValue()
{
    if (!CQelLinkedEdit::CommitValue())
        return false;
    auto* person = dynamic_cast<CRsOsoby*>(GetRecordset());
    if (!person)
        return true;
    if (GetText().isEmpty()) {
        DetachOrganisation(*person);
        ClearAndFillLinked();
        return true;
    }
    // The organisation the form names, the combo's before the held name before the edit's.
    CRsOrg* org = person->m_pOrg;
    if (org && org->m_strNazOrg.isEmpty()) {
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
    const QString own = CPrijmeniEd::GetQueryCondition();
    if (!m_pFunctionPartner)
        return own;
    // The partner asks this field back unless its link is cleared while it answers; the unit it
    // is linked to then admits top-level units as well.
    CNazFunkceOsobyEd* partner = m_pFunctionPartner;
    const bool asksBack = partner->m_pPersonPartner == this;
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
    CPrijmeniEd::PrepareLookupSet(pSet);
    auto* persons = dynamic_cast<CRsOsoby*>(pSet);
    if (!persons)
        return;
    auto* functions = persons->AddDetail(QStringLiteral("nOsoby"), QString::fromLatin1(kPersonFunctions),
                                         std::make_unique<CRsOsobyFunkce>(persons->GetDatabase()));
    functions->Initialize();
    functions->m_pFunkce->SetUsed();
    functions->m_pFunkce->m_pOrgStrukt->SetUsed();
}

bool CNazOsobyPlanEd::FollowCondition(CZyrBoundEdit* condition)
{
    m_pConditionEdit = condition;
    return true;
}

QString CNazOsobyPlanEd::GetQueryCondition()
{
    return QelJoinConditions(
        {CQelEditMember::GetQueryCondition(), QelParenthesised(QelLinkCondition(m_pConditionEdit))});
}

QString CNazFunkceOsobyEd::GetQueryCondition()
{
    QString partner;
    if (m_pPersonPartner) {
        // The person field asks this one back unless its link is cleared while it answers.
        const bool asksBack = m_pPersonPartner->m_pFunctionPartner == this;
        if (asksBack)
            m_pPersonPartner->m_pFunctionPartner = nullptr;
        partner = m_pPersonPartner->GetQueryCondition();
        if (asksBack)
            m_pPersonPartner->m_pFunctionPartner = this;
    }
    return QelJoinConditions({CQelLinkedEdit::GetQueryCondition(), partner});
}

void CNazFunkceOsobyEd::PrepareLookupSet(CZyrRecordset* pSet)
{
    CQelLinkedEdit::PrepareLookupSet(pSet);
    auto* functions = dynamic_cast<CRsFunkce*>(pSet);
    if (!functions || HasRelation(*functions, QString::fromLatin1(kFunctionPersons)))
        return;
    auto* holders = functions->AddDetail(QStringLiteral("nFunkce"), QString::fromLatin1(kFunctionPersons),
                                         std::make_unique<CRsOsobyFunkce>(functions->GetDatabase()));
    holders->Initialize();
    holders->m_pOsoby->SetUsed();
}

void COsobyEd::OnFieldsReset()
{
    if (IsPersonRow(GetRecordset()))
        QelAddRowFields(*this, GetRecordset(),
                        {{"TitulPred", " "}, {"Jmeno", " "}, {"Prijmeni", ", "}, {"TitulZa", " "}});
}

QWidget* COsobyEd::ReadOnlyField(const CZyrControlDecl&)
{
    auto* edit = new COsobyEd;
    edit->SetEditable(false);
    return edit;
}

CPohlaviBt::CPohlaviBt(QWidget* parent) : CZyrRadio(QStringLiteral("Pohlavi"), parent)
{
    SetCaptionId(kCaptionPohlavi);
}

void CPohlaviBt::DoRadioExchange(CDataExchange* pDX, long* pValue, CZyrRecordset* pSet)
{
    CZyrRadio::DoRadioExchange(pDX, pValue, pSet);
    if (IsMember() || !IsPersonRow(pSet) || *pValue != 0)
        return;
    QelSetRowText(pSet, QStringLiteral("PocetDeti"), QString());
}
