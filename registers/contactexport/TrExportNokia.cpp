/*
 * Provides the frame in which the phone exports run. Exec checks the suffix, calls the derived
 * Run, closes the contacts recordset and logs the file on success. Run is expected to call
 * OpenMembers first, which replaces the file with a header line, and then to append one line per
 * member. The contacts recordset is created on the first ReadContacts call and reused for later
 * owners.
 */
#include "registers/contactexport/TrExportNokia.h"

#include "framework/data/ZyrSqlText.h"
#include "registers/contactexport/NokiaRow.h"
#include "registers/contactexport/PhoneContactFile.h"
#include "registers/organisations/RsFunkce.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/organisations/RsSpoje.h"
#include "registers/persons/RsOsoby.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/RsSkupiny.h"
#include "registers/sites/RsPracov.h"

#include <QStringList>
#include <vector>

namespace {

constexpr long kMembersRowset = 100;

} // namespace

CTrExportNokia::CTrExportNokia(const QString& groups, const QString& suffix) : m_strGroups(groups), m_strSuffix(suffix)
{
}

CTrExportNokia::~CTrExportNokia() = default;

QString CTrExportNokia::GetFilePath() const
{
    return PhoneContactFilePath(m_strSuffix);
}

bool CTrExportNokia::IsValidSuffix(const QString& suffix)
{
    if (suffix == QLatin1String(".") || suffix == QLatin1String(".."))
        return false;
    // An empty suffix has no characters to reject and is accepted.
    for (const QChar c : suffix) {
        if (c == u'/' || c == u'\\' || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

bool CTrExportNokia::Exec()
{
    // The check precedes Run because Run may already replace a file under the resulting name.
    if (!IsValidSuffix(m_strSuffix)) {
        ReportError(QStringLiteral("Neplatná přípona názvu souboru '") + m_strSuffix + QStringLiteral("' !"));
        return false;
    }
    const bool ok = Run();
    // Run can return early, so a contacts recordset still open is closed here for success and
    // failure alike.
    if (m_pContacts && m_pContacts->IsOpen())
        m_pContacts->Close();
    if (ok)
        WriteLog(QStringLiteral("Kontakty zapsány do souboru ") + GetFilePath());
    return ok;
}

// The texts are changed in place and the result tells the caller whether the rules applied. A
// phone "12345" becomes "225112345", while "1234" is too short and stays as it is.
bool CTrExportNokia::ApplyMinistryRules(QString& organisation, QString& function, QString& phone)
{
    if (organisation != QLatin1String("Resort Bravo"))
        return false;
    organisation = QStringLiteral("QBV");
    if (function == QLatin1String("-"))
        function.clear();
    // "2251" in front of an international number would make it no number at all.
    if (phone.size() >= 5 && !phone.startsWith(QLatin1String("2251")) && !phone.startsWith(u'+'))
        phone.prepend(QStringLiteral("2251"));
    return true;
}

void CTrExportNokia::WriteLine(const QString& line, bool truncate)
{
    AppendLineToFile(GetFilePath(), line, truncate);
}

QString CTrExportNokia::GetGroupCondition() const
{
    QStringList terms;
    // An empty list still splits into one empty part, so the parentheses never end up empty.
    for (const QString& group : m_strGroups.split(u';'))
        terms << SqlTextTerm(QStringLiteral("Skupiny.IdeSkupiny"), group);
    // The parentheses keep the OR terms together when the condition is combined with the node
    // filter; without them a later group could match in any node.
    return u'(' + terms.join(QLatin1String(" OR ")) + u')';
}

std::unique_ptr<CRsAnZdrojeSily> CTrExportNokia::OpenMembers(CNokiaRow& header, const QString& columns,
                                                             bool withWorkplaces, bool ownNodeOnly, bool distinct,
                                                             const QString& sort)
{
    // The file is replaced before the query opens, so a failed open leaves a file with only the
    // header. SetHeader is virtual, so the row type passed in decides the headings.
    header.SetHeader();
    WriteLine(header.GetLine(), true);
    auto members = std::make_unique<CRsAnZdrojeSily>(GetDatabase());
    members->Initialize();
    std::vector<CZyrRecordset*> joined = {members->m_pOsoby, members->m_pSkupiny, members->m_pFunkce,
                                          members->m_pOrgStrukt, members->m_pOrg};
    if (withWorkplaces)
        joined.push_back(members->m_pPracov);
    // Each joined lookup brings only its own table.
    for (CZyrRecordset* lookup : joined) {
        // Marking must come before RemoveUnusedLookups, which would otherwise drop the lookup from
        // the join.
        lookup->SetUsed();
        lookup->InitializeWithoutLookups();
    }
    members->RemoveUnusedLookups();
    members->SetSelectListOnly(true);
    // The columns text has to name every column the caller later reads through MemberText or
    // MemberKey.
    members->SetMultiFetch(kMembersRowset, columns);
    // Duplicates are judged over the selected columns only, so adding a column that differs by
    // group would bring back one row per group.
    if (distinct)
        members->SetSelectPrefix(QStringLiteral("DISTINCT"));
    if (ownNodeOnly)
        members->SetFilter(
            SqlKeyTerm(QStringLiteral("AnZdroje.nUzlu"), QLatin1StringView(" = "), members->GetOwnNode()));
    members->AddFilter(GetGroupCondition());
    members->SetSort(sort);
    if (!members->Open())
        return nullptr;
    return members;
}

QString CTrExportNokia::MemberText(CZyrRecordset& members, const char* column)
{
    return members.GetFieldTextByName(QLatin1String(column), false, true);
}

long CTrExportNokia::MemberKey(CZyrRecordset& members, const char* column)
{
    const long key = CZyrRecordset::TextToLong(members.GetFieldTextByName(QLatin1String(column), true));
    // A missing key arrives as the framework's pseudo-null number; turning it into 0 lets callers
    // use a plain test.
    return key == kPseudoNullLong ? 0 : key;
}

bool CTrExportNokia::ReadContacts(const QString& ownerColumn, long key, CNokiaContacts& contacts)
{
    // Values of the previous owner must not remain, since the loop below fills only empty slots.
    contacts = {};
    if (!m_pContacts) {
        m_pContacts = std::make_unique<CRsSpoje>(GetDatabase());
        m_pContacts->InitializeWithoutLookups();
        m_pContacts->SetMultiFetch(kMembersRowset, QStringLiteral("nTypuSpoje, KodSpoje"));
        m_pContacts->SetSort(QStringLiteral("PorCisSpoje, JeHlavni, nTypuSpoje"));
    }
    CZyrDatabase* database = GetDatabase();
    // The type keys must be loaded on this connection beforehand. EnsureTypeKeys takes a telephone
    // key of 0 as not loaded, and with such keys the rows could not be matched to their kinds.
    const long phone = database->GetTypeKey(CRsSpoje::kTelefonGuid);
    const long mobile = database->GetTypeKey(CRsSpoje::kMobilGuid);
    const long email = database->GetTypeKey(CRsSpoje::kEmailGuid);
    // The recordset is shared by all owners, so it is closed before it gets the next filter.
    if (m_pContacts->IsOpen())
        m_pContacts->Close();
    m_pContacts->SetFilter(SqlKeyTerm(ownerColumn, QLatin1StringView(" = "), key));
    if (!m_pContacts->Open())
        return false;
    for (; !m_pContacts->IsEOF(); m_pContacts->MoveNextRow()) {
        const long kind =
            CZyrRecordset::TextToLong(m_pContacts->GetFieldTextByName(QStringLiteral("nTypuSpoje"), true));
        const QString code = m_pContacts->GetFieldTextByName(QStringLiteral("KodSpoje"), true, true);
        // Contacts of any other kind get no slot and are passed over.
        QString* slot = kind == phone    ? &contacts.phone
                        : kind == mobile ? &contacts.mobile
                        : kind == email  ? &contacts.email
                                         : nullptr;
        // The sort order decides which value wins. Phone rows "", "111" and "222" give "111": the
        // empty one leaves the slot open and the third finds it taken.
        if (slot && slot->isEmpty())
            *slot = code;
    }
    m_pContacts->Close();
    return true;
}
