/*
 * Holds the query conditions, commit checks and follow-up calculations of edit fields for threats
 * and measures. The GetQueryCondition methods join a field's own condition with those of its
 * linked controls. Each CommitValue runs the base commit first and stops when that fails; then it
 * either refuses the value with a message or carries it on into the record and the values derived
 * from it. The parameter fields choose their value kind before data is exchanged.
 */
#include "risk/view/QelEditMemberCodes.h"

#include "app/core/QelDbBase.h"
#include "app/entity/QelNodeScope.h"
#include "framework/data/RsShp.h"
#include "framework/platform/PseudoNull.h"
#include "framework/ui/ZyrComboBoxWithN.h"
#include "framework/ui/ZyrMessageBox.h"
#include "framework/ui/ZyrRadio.h"
#include "framework/util/ZyrNumber.h"
#include "risk/RiskNumbers.h"
#include "risk/RsDusledky.h"
#include "risk/RsMnoRok.h"
#include "risk/RsOhrozDusl.h"
#include "risk/RsOhrozeni.h"

namespace {

// No chosen group gives an empty part, which puts no restriction on the group.
QString GroupPart(const CZyrComboBox* pGroupCombo)
{
    const QString group = QelComboText(pGroupCombo);
    return group.isEmpty() ? group : QelEquals(QStringLiteral("NazShpSkup"), group);
}

// The head measure's solution the mode asks for.
QString SolutionPart(long nMode)
{
    // The null mode looks for measures with no solution code, 0 and 1 for exactly that code, and
    // another value, such as 2, for those with some code.
    if (nMode == kPseudoNullLong)
        return QStringLiteral("AnPrjHlv.KodReseni IS NULL");
    if (nMode == 0 || nMode == 1)
        return QStringLiteral("AnPrjHlv.KodReseni = ") + QString::number(nMode);
    return QStringLiteral("AnPrjHlv.KodReseni IS NOT NULL");
}

// The linked edit's condition with its column named on the head measure.
QString HeadMeasurePart(CZyrBoundEdit* pEdit, const QString& column)
{
    // Only the column name is replaced, not the same word inside a quoted literal, so a user can
    // search for text that contains the column's name. A missing edit adds no part.
    return pEdit ? QelRenameOutsideLiterals(pEdit->GetQueryCondition(), column, QStringLiteral("AnPrjHlv.") + column)
                 : QString();
}

} // namespace

int QelMapObjectTemplate(CZyrRecordset* pSet)
{
    // A null recordset or one of another class fails the cast and takes the default branch, which
    // returns 0 for no template.
    const auto* shapes = dynamic_cast<CRsShp*>(pSet);
    switch (shapes ? shapes->GetDefaultMapObjKind() : kPseudoNullLong) {
    case 0:
        return 1315;
    case 1:
        return 1329;
    case 2:
        return 1320;
    default:
        return 0;
    }
}

QString CNazShpEd::GetQueryCondition()
{
    return QelJoinConditions({GetContainsCondition(), GroupPart(m_pGroupCombo)});
}

QString CIdeShpEd::GetQueryCondition()
{
    return QelJoinConditions({CQelEditOf::GetQueryCondition(), GroupPart(m_pGroupCombo)});
}

QString CNazAnPrjSloEd::GetQueryCondition()
{
    const QString own = CQelEditOf::GetQueryCondition();
    // With neither head measure edit linked, the field's own condition is returned without the
    // level and solution parts.
    if (!m_pMeasureIdentEdit && !m_pMeasureNameEdit)
        return own;
    // A field bound to a plan chapter column names the measure table instead.
    const QString onMeasures =
        QelRenameOutsideLiterals(QelRenameOutsideLiterals(own, QStringLiteral("KpObj"), QStringLiteral("AnPrj")),
                                 QStringLiteral("Char001"), QStringLiteral("AnPrj.NazAnPrj"));
    // The solution and head measure parts name AnPrjHlv, so the query that takes this condition
    // must have the head measure under that alias.
    return QelJoinConditions({onMeasures, QStringLiteral("Uroven > 0"), SolutionPart(m_nSolutionMode),
                              HeadMeasurePart(m_pMeasureIdentEdit, QStringLiteral("IdeAnPrj")),
                              HeadMeasurePart(m_pMeasureNameEdit, QStringLiteral("NazAnPrj"))});
}

QString CNazAnPrjResEd::GetQueryCondition()
{
    return QelJoinConditions({CQelEditOf::GetQueryCondition(),
                              m_pFirstCombo ? m_pFirstCombo->GetQueryCondition() : QString(),
                              m_pSecondCombo ? m_pSecondCombo->GetQueryCondition() : QString()});
}

int CNazAnPrjResEd::GetLookupTemplateId() const
{
    // Tested before the index is read: without a checked event kind there is no lookup template to
    // choose, and 0 is returned.
    if (!m_pEventKindCtrl || m_pEventKindCtrl->IsUnchecked())
        return 0;
    switch (m_pEventKindCtrl->GetCheckedIndex()) {
    case 0:
        return 1440;
    case 1:
        return 1453;
    default:
        return 0;
    }
}

bool CDopadEd::CommitValue()
{
    if (!CQelEditOf::CommitValue())
        return false;
    CZyrRecordset* record = GetRecordset();
    // An empty text passes before the checks below, so an impact can be cleared even where one
    // could not be entered.
    if (GetText().isEmpty() || !record)
        return true;
    CZyrRecordset* consequence = record->FindLookup(QStringLiteral("nDusledku"));
    if (consequence && !QelRowText(consequence, QStringLiteral("DopadPrum")).isEmpty()) {
        ZyrMessageBox(QStringLiteral("U důsledku '") + QelRowText(consequence, QStringLiteral("NazDusledku")) +
                      QStringLiteral("' je uveden průměrný dopad, dopad důsledku proto nelze zadat!"));
        return false;
    }
    // Reached only when the consequence has no average impact; the flag is compared with the text
    // "A".
    if (QelRowText(record, QStringLiteral("JeCalcDuslNasl")) == u"A") {
        ZyrMessageBox(QStringLiteral("Je zadáno zjišťování dopadu přes ohrožení, která vzniknou v příčinné "
                                     "souvislosti s důsledkem (důsledek je jich příčinou), dopad důsledku proto "
                                     "nelze zadat!"));
        return false;
    }
    return true;
}

bool CNazDusledkuEd::CommitValue()
{
    if (!CQelEditOf::CommitValue())
        return false;
    CZyrRecordset* consequence = GetRecordset();
    auto* row = consequence ? dynamic_cast<CRsOhrozDusl*>(consequence->GetMaster()) : nullptr;
    // The average is carried over only when this field edits the consequence lookup of a threat
    // consequence that belongs to a threat. In other places the name is accepted as it stands.
    if (GetText().isEmpty() || !row || !row->GetOwnerThreat() || row->m_pDusledky != consequence)
        return true;
    CRsDusledky named(consequence->GetDatabase());
    named.Initialize();
    named.m_strFilter = QelJoinConditions({GetNodeCondition(), QelEquals(QStringLiteral("NazDusledku"), GetText())});
    // A name that cannot be looked up is still accepted; the threat consequence then keeps its
    // figures.
    if (!named.Open())
        return true;
    const QString average = named.IsEOF() ? QString() : named.m_strDopadPrum;
    named.Close();
    if (average.isEmpty())
        return true;
    // The average and its null flag are set before RecalcImpact and CalculateFields, because the
    // impact and the risk are to follow from the new value.
    row->m_pDusledky->m_strDopadPrum = average;
    row->m_pDusledky->SetFieldNull(&row->m_pDusledky->m_strDopadPrum, false);
    row->RecalcImpact();
    row->CalculateFields();
    return true;
}

bool CMnoRokEd::CommitValue()
{
    if (!CQelEditOf::CommitValue())
        return false;
    auto* threat = dynamic_cast<CRsOhrozeni*>(GetRecordset());
    if (!threat)
        return true;
    // The value goes into the record here, before the field's own exchange, so that the class
    // and the probability follow what was typed.
    CZyrNumber frequency(kFrequencyScale);
    frequency.ParseText(GetText());
    // The same plain text is stored in the record and placed unquoted in the class filter below,
    // so it has to be readable as an SQL number.
    const QString plain = frequency.GetText(true);
    threat->m_strMnoRok = plain;
    threat->SetFieldNull(&threat->m_strMnoRok, plain.isEmpty());
    if (!plain.isEmpty()) {
        CRsMnoRok classes(threat->GetDatabase());
        classes.m_strFilter =
            QStringLiteral("nUzlu = ") + QString::number(QelOwnNode()) + QStringLiteral(" AND MnoRok = ") + plain;
        const bool found = classes.Open() && !classes.IsEOF();
        // A frequency without a class in the node's own table is kept, but its class key becomes
        // null, so that no class of an earlier value remains.
        threat->m_nMnoRok = found ? classes.m_nMnoRok : kPseudoNullLong;
        threat->SetFieldNull(&threat->m_nMnoRok, !found);
        if (classes.IsOpen())
            classes.Close();
    }
    // Runs after the frequency and class are in the record. The consequence is recalculated last,
    // since its risk follows the threat's probability; without an edited consequence that step is
    // skipped.
    threat->ComputePravdOhrozeni();
    if (CRsOhrozDusl* consequence = threat->GetFormConsequence())
        consequence->CalculateFields();
    return true;
}

template <const SQelEditSpec& S> bool CQelRiskLevelEditOf<S>::CommitValue()
{
    if (!CQelEditOf<S>::CommitValue())
        return false;
    // The address of the template argument tells which field this is. A yearly level is divided by
    // kDaysPerYear, and every other specification counts as daily and is multiplied by it.
    const bool yearly = &S == &QelEditSpecs::UrovRizRokVetsi;
    CZyrNumber level(0);
    level.ParseText(this->GetText());
    QString counterpart;
    // An emptied level leaves the counterpart empty too. Rounding to three decimals can turn a
    // small daily level into zero: 0.0004 is written as 0.000.
    if (!level.IsEmpty()) {
        const double value = yearly ? level.GetValue() / kDaysPerYear : level.GetValue() * kDaysPerYear;
        counterpart = QString::number(value, 'f', 3);
    }
    QelSetRowText(this->GetRecordset(), yearly ? QStringLiteral("UrovRizDenVetsi") : QStringLiteral("UrovRizRokVetsi"),
                  counterpart);
    return true;
}

// CommitValue is defined in this source file, so each specification used elsewhere must be
// instantiated here, or the program does not link.
template class CQelRiskLevelEditOf<QelEditSpecs::UrovRizRokVetsi>;
template class CQelRiskLevelEditOf<QelEditSpecs::UrovRizDenVetsi>;

void CHodnParEd::Exchange(CDataExchange* pDX)
{
    const auto* db = GetRecordset() ? dynamic_cast<const CQelDbBase*>(GetRecordset()->GetDatabase()) : nullptr;
    // The kind is set before the base exchange, so that the value is transferred as the kind of
    // the currently chosen type. Without a linked combo or a suitable database the kind stays as
    // it was.
    if (m_pParamTypeCombo && db)
        SetValueType(KindOfType(*db, m_pParamTypeCombo->GetSelectedKey()));
    CQelEditOf::Exchange(pDX);
}

int CHodnParEd::KindOfType(const CQelDbBase& db, long nType) const
{
    return db.IsTextParamType(nType) ? kText : kNumber;
}

// Exchange of the base class calls this override, which is how resource parameters get the two
// further kinds. A type that is not a number, date or yes/no type counts as text.
int CHodnZdrojeParEd::KindOfType(const CQelDbBase& db, long nType) const
{
    if (db.IsNumberParamType(nType))
        return kNumber;
    if (db.IsDateParamType(nType))
        return kDate;
    return db.IsYesNoParamType(nType) ? kAN : kText;
}
