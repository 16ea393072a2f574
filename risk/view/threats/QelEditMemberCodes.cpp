/*
 * Describes the edit fields of a threat analysis and carries out what follows from a typed value.
 * Each specification ties a column to its caption and, where needed, to a pick list and an editing
 * class. The classes' CommitValue lets the base class accept the text first and stops if it
 * refuses. After that a class may reject the value, correct its text, or write dependent values
 * straight into the record and have it recalculated.
 */
#include "risk/view/threats/QelEditMemberCodes.h"

#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "framework/util/TextHelpers.h"
#include "framework/util/ZyrNumber.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/QelNodeScope.h"
#include "risk/codelists/RiskNumbers.h"
#include "risk/codelists/RsMnoRok.h"
#include "risk/codelists/RsRizHodn.h"
#include "risk/consequences/RsDusledky.h"
#include "risk/threats/RsOhrozDusl.h"
#include "risk/threats/RsOhrozeni.h"
#include "risk/view/RiskCaptionIds.h"
#include "risk/view/RiskControlIds.h"
#include "risk/view/RiskTemplateIds.h"

namespace QelEditSpecs {
// These constants are visible to other sources because the header declares them extern first; a
// constexpr without that declaration would be local to this source.
constexpr E NazDuslSkup{.column = "NazDuslSkup", .captionId = kCapNazDuslSkup, .flags = kS};
constexpr E NazOhrozSkup{.column = "NazOhrozSkup", .captionId = kCapNazOhrozSkup, .flags = kS};
constexpr E NazKoefSkup{.column = "NazKoefSkup", .captionId = kCapNazKoefSkup, .flags = kS};
constexpr E NazRizMistaSkup{.column = "NazRizMistaSkup", .captionId = kCapNazRizMistaSkup, .flags = kS};
constexpr E NazMnoRok{.column = "NazMnoRok", .captionId = kCapNazMnoRok, .flags = kS};
constexpr E NazKoefDopad{.column = "NazKoefDopad", .captionId = kCapNazKoefDopad, .flags = kS};
constexpr E PravdPriciny{.column = "PravdPriciny", .captionId = kCapPravdPriciny, .create = QelEditOf<CPravdPricinyEd>};
// The pick list is sorted by the group's order and name, then by average impact, then by the
// consequence's name.
constexpr E NazDusledku{.column = "NazDusledku",
                        .captionId = kCapNazDusledku,
                        .targetId = kCmdPickDusledky,
                        .templateId = kTplDusledkyList,
                        .flags = kS,
                        .queryColumn = "PorDuslSkup, NazDuslSkup, DopadPrum, NazDusledku",
                        .create = QelEditOf<CNazDusledkuEd>};
constexpr E Dopad{.column = "Dopad", .captionId = kCapDopad, .create = QelEditOf<CDopadEd>};
constexpr E MnoRok{.column = "MnoRok", .captionId = kCapMnoRok, .create = QelEditOf<CMnoRokEd>};
// The kYearly flag tells the shared class which threshold it edits. The daily specification below
// leaves it out.
constexpr E UrovRizRokVetsi{.column = "UrovRizRokVetsi",
                            .captionId = kCapUrovRizRokVetsi,
                            .flags = CQelRiskLevelEd::kYearly,
                            .create = QelEditOf<CQelRiskLevelEd>};
constexpr E UrovRizDenVetsi{
    .column = "UrovRizDenVetsi", .captionId = kCapUrovRizDenVetsi, .create = QelEditOf<CQelRiskLevelEd>};
constexpr E NazOhrozeni{.column = "NazOhrozeni", .captionId = kCapNazOhrozeni};
constexpr E IdeOhrozeni{.column = "IdeOhrozeni", .captionId = kCapIdeOhrozeni};
constexpr E NazRizMista{.column = "NazRizMista",
                        .captionId = kCapNazRizMista,
                        .targetId = kPickRizMista,
                        .templateId = kTplRizMistaList,
                        .flags = kS};
constexpr E NazPriciny{.column = "NazPriciny",
                       .captionId = kCapNazPriciny,
                       .targetId = kCmdPickPriciny,
                       .templateId = kTplPricinyList,
                       .flags = kS};
constexpr E DopadVyp{.column = "DopadVyp", .captionId = kCapDopadVyp};
constexpr E UrovRizRok{.column = "UrovRizRok", .captionId = kCapUrovRizRok};
constexpr E UrovRizDen{.column = "UrovRizDen", .captionId = kCapUrovRizDen};
namespace {
// The name and identifier fields of a measure share the list template and the class that limits
// them to one processor.
constexpr E Measure(const char* column, int captionId, int targetId)
{
    return E{.column = column,
             .captionId = captionId,
             .targetId = targetId,
             .templateId = kTplOpatreniList,
             .flags = kS,
             .create = QelEditOf<CProcessorMeasureEd>};
}
} // namespace
// The three pairs edit the same two columns, NazAnPrj and IdeAnPrj. The target id tells one pair's
// fields from another's, so it has to stay distinct.
constexpr E NazZachOpa = Measure("NazAnPrj", kCapNazZachOpatreni, kPickNazZachOpa);
constexpr E IdeZachOpa = Measure("IdeAnPrj", kCapIdeAnPrj, kPickIdeZachOpa);
constexpr E NazPrevOpa = Measure("NazAnPrj", kCapNazAnPrj, kCmdPickAnPrj);
constexpr E IdePrevOpa = Measure("IdeAnPrj", kCapIdeAnPrj, kPickIdeAnPrj);
constexpr E NazLikvOpa = Measure("NazAnPrj", kCapNazLikvOpatreni, kPickNazLikvOpa);
constexpr E IdeLikvOpa = Measure("IdeAnPrj", kCapIdeAnPrj, kPickIdeLikvOpa);
} // namespace QelEditSpecs

QString CProcessorMeasureEd::GetQueryCondition()
{
    const QString own = CQelEditMember::GetQueryCondition();
    if (m_nProcessor <= 0)
        return own;
    // For processor 12 the added condition is "AnPrj.nZpr = 12". While m_nProcessor is 0 the base
    // condition applies unchanged, so whoever creates the field has to set it to get the
    // restriction.
    return QelJoinConditions({own, QStringLiteral("AnPrj.nZpr = ") + QString::number(m_nProcessor)});
}

bool CDopadEd::CommitValue()
{
    if (!CQelEditMember::CommitValue())
        return false;
    CZyrRecordset* record = GetRecordset();
    // Clearing the impact is accepted even where a typed one would be refused below.
    if (GetText().isEmpty() || !record)
        return true;
    CZyrRecordset* consequence = record->FindLookup(QStringLiteral("nDusledku"));
    // The test reads the consequence joined through nDusledku, so it depends on that row holding
    // the current average.
    if (consequence && !QelRowText(consequence, QStringLiteral("DopadPrum")).isEmpty()) {
        ZyrWarn(QStringLiteral("U důsledku '") +
                ZyrQuotedValue(QelRowText(consequence, QStringLiteral("NazDusledku"))) +
                QStringLiteral("' je uveden průměrný dopad, dopad důsledku proto nelze zadat!"));
        return false;
    }
    // The value "A" marks an impact that is found through the threats that follow, so a typed one
    // is refused.
    if (QelRowText(record, QStringLiteral("JeCalcDuslNasl")) == u"A") {
        ZyrWarn(QStringLiteral("Je zadáno zjišťování dopadu přes ohrožení, která vzniknou v příčinné "
                               "souvislosti s důsledkem (důsledek je jich příčinou), dopad důsledku proto "
                               "nelze zadat!"));
        return false;
    }
    return true;
}

// The field edits the joined consequence, and the threat's own row is its master. The average is
// looked up by the typed name, and the first matching row supplies it. An unknown name, a failed
// read or an empty average still accepts the name and leaves the impact as it was.
bool CNazDusledkuEd::CommitValue()
{
    if (!CQelEditMember::CommitValue())
        return false;
    CZyrRecordset* consequence = GetRecordset();
    auto* row = consequence ? dynamic_cast<CRsOhrozDusl*>(consequence->GetMaster()) : nullptr;
    // Goes on when the master row belongs to a threat and its consequence is the very recordset
    // being edited; elsewhere the name is accepted without further effect.
    if (GetText().isEmpty() || !row || !row->GetOwnerThreat() || row->m_pDusledky != consequence)
        return true;
    CRsDusledky named(consequence->GetDatabase());
    named.Initialize();
    // The node condition keeps the search to consequences within the node's scope, as the same
    // name may exist elsewhere.
    named.SetFilter(QelJoinConditions({GetNodeCondition(), QelEquals(QStringLiteral("NazDusledku"), GetText())}));
    if (!named.Open())
        return true;
    const QString average = named.IsEOF() ? QString() : named.m_strDopadPrum;
    named.Close();
    if (average.isEmpty())
        return true;
    row->m_pDusledky->m_strDopadPrum = average;
    // The null flag is cleared along with setting the value, so the field no longer counts as
    // empty.
    row->m_pDusledky->SetFieldNull(&row->m_pDusledky->m_strDopadPrum, false);
    // The impact is recalculated first, because the risk computed by CalculateFields follows from
    // it.
    row->RecalcImpact();
    row->CalculateFields();
    return true;
}

bool CMnoRokEd::CommitValue()
{
    if (!CQelEditMember::CommitValue())
        return false;
    auto* threat = dynamic_cast<CRsOhrozeni*>(GetRecordset());
    if (!threat)
        return true;
    // The value goes into the record here, before the field's own exchange, so that the class
    // and the probability follow what was typed.
    CZyrNumber frequency(kFrequencyScale);
    frequency.ParseText(GetText());
    // The parsed number goes into the record and the filter below, not the raw typed text.
    const QString plain = frequency.GetText(true);
    threat->m_strMnoRok = plain;
    threat->SetFieldNull(&threat->m_strMnoRok, plain.isEmpty());
    if (!plain.isEmpty()) {
        CRsMnoRok classes(threat->GetDatabase());
        // For own node 12 and the frequency 0.1 the filter reads "nUzlu = 12 AND MnoRok = 0.1", an
        // exact match on the number.
        classes.SetFilter(QStringLiteral("nUzlu = ") + QString::number(QelOwnNode()) +
                          QStringLiteral(" AND MnoRok = ") + plain);
        const bool found = classes.Open() && !classes.IsEOF();
        // A frequency with no class of its own is allowed: the class key becomes null while the
        // typed number stays.
        threat->m_nMnoRok = found ? classes.m_nMnoRok : kPseudoNullLong;
        threat->SetFieldNull(&threat->m_nMnoRok, !found);
        if (classes.IsOpen())
            classes.Close();
    }
    // The probability is computed before the consequence, whose risk builds on it. Outside the
    // threat's form there may be no edited consequence, hence the test.
    threat->ComputePravdOhrozeni();
    if (CRsOhrozDusl* consequence = threat->GetFormConsequence())
        consequence->CalculateFields();
    return true;
}

bool CQelRiskLevelEd::CommitValue()
{
    if (!CQelEditMember::CommitValue())
        return false;
    auto* band = dynamic_cast<CRsRizHodn*>(GetRecordset());
    if (!band)
        return true;
    const bool yearly = Spec().flags & kYearly;
    // A reference to the other threshold: editing the yearly one writes the daily one, and the
    // reverse.
    QString& counterpart = yearly ? band->m_strUrovRizDenVetsi : band->m_strUrovRizRokVetsi;
    counterpart = CRsRizHodn::CounterpartThreshold(GetText(), yearly);
    // A counterpart that comes out empty is stored as null.
    band->SetFieldNull(&counterpart, counterpart.isEmpty());
    return true;
}

bool CPravdPricinyEd::CommitValue()
{
    if (!CQelEditMember::CommitValue())
        return false;
    // Without decimals of its own the value is read finely, so that 1.2 is capped as well.
    const bool unknown = GetDecimals() < 0;
    // A field with two decimals is parsed with two; one that reports a negative count is parsed
    // with nine.
    CZyrNumber number(unknown ? 9 : GetDecimals());
    number.ParseText(GetText());
    if (!number.IsEmpty() && number.GetValue() > 1) {
        number.SetValue(1);
        // The text is rewritten just when it was capped, so 1.2 becomes 1 while 0.35 stays as
        // typed.
        setText(number.Format(unknown));
    }
    return true;
}
