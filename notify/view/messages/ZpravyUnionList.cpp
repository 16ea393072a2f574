/*
 * Shows sent and received messages as one list through a single UNION query. One column table
 * drives both halves: DefineColumns makes the sent half from it, and OnRecordsetCreated makes the
 * received half from the same entries in the same order. Conditions are written once in the sent
 * half's names, and ReceivedCondition translates them for the other. The statistics list groups
 * both halves and opens the conversation list with a filter built from the chosen row.
 */
#include "notify/view/messages/ZpravyUnionList.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/data/ZyrUser.h"
#include "framework/data/recordset/ZyrSelect.h"
#include "framework/ui/docview/ZyrParamCreate.h"
#include "framework/ui/lists/ZyrListViewCol.h"
#include "notify/view/NotifyCaptionIds.h"
#include "notify/view/NotifyCommandIds.h"
#include "notify/view/NotifyTemplateIds.h"
#include "registers/persons/view/addressbook/OsobyListing.h"

#include <QRegularExpression>

namespace {

const QString kSent = QStringLiteral("ZpravyOde");
const QString kReceived = QStringLiteral("ZpravyPri");

// The order of the entries is the column's position in both halves, and UNION matches columns by
// position, not by name. An entry without an alias gets the table's name as a prefix, so it must
// be a plain column; a literal or NULL needs an alias.
constexpr SZpravyUnionColumn kConversation[] = {
    {.sent = "Adresat", .received = "Odesilatel", .alias = "Kontakt", .captionId = kCapKontakt, .width = 150},
    {.sent = "IdeOsobyAdr", .received = "IdeOsobyOde", .alias = "IdeOsoby", .captionId = kCapIdeOsoby, .width = 70},
    {.sent = "NazOrgAdr", .received = "NazOrgOde", .alias = "Organizace", .captionId = kCapNazOrg, .width = 150},
    {.sent = "KodSpoje", .received = "KodSpoje", .alias = nullptr, .captionId = kCapKodSpoje, .width = 150},
    {.sent = "DatOdeslani", .received = "DatPrijeti", .alias = "Datum", .captionId = kCapDatum, .width = 130},
    {.sent = "'ODE'",
     .received = "'PRI'",
     .alias = "Typ",
     .captionId = kCapTypSmer,
     .width = 70,
     .align = kColumnCentre},
    {.sent = "IdeZpravy", .received = "IdeZpravy", .alias = nullptr, .captionId = kCapIdeZpravy, .width = 50},
    {.sent = "TextZpravy", .received = "TextZpravy", .alias = nullptr, .captionId = kCapText, .width = 400},
    {.sent = "IdeSms", .received = "IdeSms", .alias = nullptr, .captionId = kCapIdeSms, .width = 70},
    // A received message has no delivery: a NULL date, which unites with the sent part's dates on every server.
    {.sent = "DatDoruceni", .received = "NULL", .alias = "DatumObdrz", .captionId = kCapObdrzeno, .width = 130},
};

// The first four entries are the columns that both GROUP BY lists name; the direction is a
// constant and the rest are aggregates. A further plain column has to go into both GROUP BY lists
// as well.
constexpr SZpravyUnionColumn kStatistics[] = {
    {.sent = "Adresat", .received = "Odesilatel", .alias = "Kontakt", .captionId = kCapKontakt, .width = 150},
    {.sent = "IdeOsobyAdr", .received = "IdeOsobyOde", .alias = "IdeOsoby", .captionId = kCapIdeOsoby, .width = 70},
    {.sent = "NazOrgAdr", .received = "NazOrgOde", .alias = "Organizace", .captionId = kCapNazOrg, .width = 150},
    {.sent = "KodSpoje", .received = "KodSpoje", .alias = nullptr, .captionId = kCapKodSpoje, .width = 150},
    {.sent = "'ODE'",
     .received = "'PRI'",
     .alias = "Typ",
     .captionId = kCapTypSmer,
     .width = 70,
     .align = kColumnCentre},
    {.sent = "COUNT(*)",
     .received = "COUNT(*)",
     .alias = "MnoZprav",
     .captionId = kCapMnoZprav,
     .width = 80,
     .align = kColumnCentre},
    {.sent = "MIN(DatOdeslani)",
     .received = "MIN(DatPrijeti)",
     .alias = "DatumMin",
     .captionId = kCapDatumMin,
     .width = 130},
    {.sent = "MAX(DatOdeslani)",
     .received = "MAX(DatPrijeti)",
     .alias = "DatumMax",
     .captionId = kCapDatumMax,
     .width = 130},
};

// A whole name, not a part of a longer one.
QString RenameName(const QString& text, const QString& name, const QString& replacement)
{
    QString renamed = text;
    static const QString kNameChars = QStringLiteral("[A-Za-z0-9_]");
    // The lookarounds let Adresat match in ZpravyOde.Adresat, since a dot is no name character,
    // but not in a longer name such as AdresatX.
    renamed.replace(
        QRegularExpression(QStringLiteral("(?<!%1)%2(?!%1)").arg(kNameChars, QRegularExpression::escape(name))),
        replacement);
    return renamed;
}

} // namespace

CZpravyUnionList::CZpravyUnionList(std::span<const SZpravyUnionColumn> columns, bool grouped)
    : m_columns(columns), m_bGrouped(grouped)
{
    SetNewTemplateId(kCmdCreateNotification);
    SetRight(CZyrUser::kDispatcher, -1);
}

QString CZpravyUnionList::ReceivedCondition(const QString& condition)
{
    static const std::pair<QString, QString> kRenames[] = {
        {kSent, kReceived},
        {QStringLiteral("Adresat"), QStringLiteral("Odesilatel")},
        {QStringLiteral("IdeOsobyAdr"), QStringLiteral("IdeOsobyOde")},
        {QStringLiteral("NazOrgAdr"), QStringLiteral("NazOrgOde")},
    };
    QString result;
    qsizetype done = 0;
    // For Adresat = 'Adresat' the stretch outside the quotes gets the new name Odesilatel, and the
    // quoted value is copied unchanged, either before the next stretch or by the return.
    SqlForEachOutsideLiterals(condition, [&](qsizetype from, qsizetype to) {
        result += condition.mid(done, from - done);
        QString stretch = condition.mid(from, to - from);
        for (const auto& [name, replacement] : kRenames)
            stretch = RenameName(stretch, name, replacement);
        result += stretch;
        done = to;
    });
    return result + condition.mid(done);
}

bool CZpravyUnionList::AcceptRecord(CRsZpravyOde& messages)
{
    messages.Initialize();
    if (m_bGrouped) {
        // A grouped query may select only grouped columns and aggregates, so the record's other
        // fields must stay out of the SELECT.
        messages.SetSelectListOnly(true);
        messages.SetGroupBy(QStringLiteral("Adresat,IdeOsobyAdr,NazOrgAdr,KodSpoje"));
        // The order applies to the whole union, so it uses the aliases, which name the same column
        // in both halves. ODE sorts before PRI, which puts a contact's sent row above its received
        // one.
        messages.SetSort(QStringLiteral("Kontakt ASC, Typ ASC"));
    } else {
        messages.SetSort(QStringLiteral("Kontakt ASC, Datum DESC"));
    }
    return true;
}

void CZpravyUnionList::OnRecordsetCreated(CZyrRecordset* pSet, const CZyrParamCreate* pRequest)
{
    CEntityList::OnRecordsetCreated(pSet, pRequest);
    QStringList columns;
    // An ungrouped row carries its message's key ahead of the table's columns; a grouped row
    // stands for many messages and has no single key.
    if (!m_bGrouped)
        columns << kReceived + QStringLiteral(".nZpravyPri");
    for (const SZpravyUnionColumn& column : m_columns) {
        const QString expression = QString::fromLatin1(column.received);
        columns << (column.alias ? expression + QStringLiteral(" AS ") + QString::fromLatin1(column.alias)
                                 : kReceived + QLatin1Char('.') + expression);
    }
    // The node scope and the caller's filter apply to both parts.
    const QString where =
        SqlAnd(ReceivedCondition(pSet->GetFilter()), ReceivedCondition(pRequest ? pRequest->m_strFilter : QString()));
    // The received GROUP BY repeats, in the sender's names, the four columns set in AcceptRecord;
    // the two have to change together, or the halves would count by different keys.
    pSet->AddUnionPart({.columns = columns.join(u','),
                        .from = kReceived + QStringLiteral(" AS ") + kReceived,
                        .where = SqlAnd(where, ReceivedCondition(pSet->GetOpenBaseFilter())),
                        .groupBy = m_bGrouped ? QStringLiteral("Odesilatel,IdeOsobyOde,NazOrgOde,KodSpoje") : QString(),
                        .keyColumn = m_bGrouped ? QString() : kReceived + QStringLiteral(".nZpravyPri")});
}

void CZpravyUnionList::DefineColumns()
{
    CEntityList::DefineColumns();
    for (const SZpravyUnionColumn& column : m_columns) {
        const QString expression = QString::fromLatin1(column.sent);
        // An aliased entry is added as an expression; the others become names such as
        // ZpravyOde.KodSpoje, by which the detail methods below ask for the column.
        if (column.alias)
            AddExpressionColumn(expression, QString::fromLatin1(column.alias), column.captionId, column.align,
                                column.width);
        else
            AddColumn(kSent + QLatin1Char('.') + expression, column.captionId, column.align, column.width);
    }
}

CZpravySpoList::CZpravySpoList() : CZpravyUnionList(kConversation, false) {}

CZpravyStaList::CZpravyStaList() : CZpravyUnionList(kStatistics, true)
{
    SetDetailTemplateId(kTplZpravySpoList);
    SetKeyColumn(QString());
}

bool CZpravyStaList::CanOpenDetail()
{
    if (GetSelectedCount() != 1)
        return false;
    // Which of these columns OpenDetail uses depends on the row, so all four must be readable
    // beforehand.
    for (const char* column : {"Adresat", "IdeOsobyAdr", "NazOrgAdr", "ZpravyOde.KodSpoje"}) {
        if (!IsColumnReadable(QString::fromLatin1(column)))
            return false;
    }
    return true;
}

void CZpravyStaList::OpenDetail()
{
    if (!CanOpenDetail())
        return;
    QString filter;
    // The columns go by their expressions in the sent part.
    const bool named = !GetSelectedColumnValue(QStringLiteral("Adresat")).isEmpty() ||
                       !GetSelectedColumnValue(QStringLiteral("IdeOsobyAdr")).isEmpty();
    // A row with a value in Adresat or IdeOsobyAdr is filtered by both and by the organisation, so
    // its conversation covers every KodSpoje of the contact, although the statistics has a row for
    // each. With both empty, the organisation and KodSpoje are what tells the row apart. The
    // direction is not in the filter, so both directions appear.
    if (named) {
        AppendRowFilter(filter, QStringLiteral("Adresat"), kCapKontakt, QString(), false, 0);
        AppendRowFilter(filter, QStringLiteral("IdeOsobyAdr"), 4188, QString(), false, 0);
    }
    AppendRowFilter(filter, QStringLiteral("NazOrgAdr"), 4514, QString(), false, 0);
    if (!named)
        AppendRowFilter(filter, QStringLiteral("ZpravyOde.KodSpoje"), 4335, QStringLiteral("KodSpoje"), false, 0);
    OpenTemplate(kTplZpravySpoList, filter, nullptr);
}
