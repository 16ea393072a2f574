#include "registers/persons/view/addressbook/TrCopyOsoby.h"

#include "codelists/RsCzNuts.h"
#include "codelists/RsOrp.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/transaction/ZyrCopiedRow.h"
#include "framework/util/TextHelpers.h"
#include "product/core/QelParam.h"
#include "product/core/RsDoc.h"
#include "registers/organisations/ComposedText.h"
#include "registers/organisations/RsAdresy.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsSpoje.h"
#include "registers/persons/RsOsoby.h"
#include "registers/persons/RsOsobyFunkce.h"
#include "registers/persons/RsOsobyVojak.h"
#include "registers/persons/view/addressbook/OsobyPage.h"

namespace {

const QString kPersonMissing = QStringLiteral("Nepodařilo se nalézt osobu uvedenou v paměti!");

long OwnNode()
{
    CQelParam* param = QelGetParam();
    return param ? param->GetOwnNode() : 0;
}

bool IsKey(long key)
{
    return key > 0 && key != kPseudoNullLong;
}

// Opens the row of the recordset with the key: a refused open throws as shown, a missing row its text.
void OpenByKey(CZyrRecordset& rows, long key, const QString& missing)
{
    rows.SetKeyFilter(key);
    rows.OpenOrThrow();
    if (rows.IsEOF())
        ZyrThrowDbError(missing);
}

// Opens the rows of the filter: false when the open was refused.
bool OpenWhere(CZyrRecordset& rows, const QString& filter)
{
    rows.SetFilter(filter);
    return rows.Open();
}

// Writes a copy of the current row as a row of this node, with the columns that adjust sets, and
// gives its key.
long WriteCopy(CRsBase& rows, const std::function<void()>& adjust = {})
{
    rows.AddNew();
    rows.LoadCopiedValues(false);
    rows.m_nUzlu = OwnNode();
    rows.m_w_osoins.clear();
    if (adjust)
        adjust();
    rows.PrepareCopy();
    ZyrSaveCopiedRow(rows);
    return rows.GetKey();
}

QString OwnNodeAnd(const QString& column, const QString& text)
{
    return SqlKeyTerm(QStringLiteral("nUzlu"), QLatin1StringView(" = "), OwnNode()) + QStringLiteral(" AND ") + column +
           QStringLiteral(" = ") + SqlTextLiteral(text);
}

// Surname, first name, titles before and after, each where given.
QString PersonName(const CRsOsoby& person)
{
    QString name = person.m_strPrijmeni;
    AppendTextPart(name, u" ", person.m_strJmeno);
    AppendTextPart(name, u", ", person.m_strTitulPred);
    AppendTextPart(name, u", ", person.m_strTitulZa);
    return name;
}

} // namespace

CTrCopyOsoby::CTrCopyOsoby(long sourceKey, QObject* callingWindow, Ask ask)
    : CZyrTransaction(callingWindow), m_nSourceKey(sourceKey), m_pPage(std::make_unique<COsobyPage>()),
      m_ask(ask ? std::move(ask) : Ask(&COsobyPage::ShowInWizard))
{
}

CTrCopyOsoby::~CTrCopyOsoby() = default;

bool CTrCopyOsoby::DoPrepare()
{
    // The command's connection opens with the work: the checks read on the program's.
    CRsOsoby source;
    source.Initialize();
    source.m_pOrg->SetUsed();
    source.m_pOrg->Initialize();
    source.RemoveUnusedLookups();
    source.SetKeyFilter(m_nSourceKey);
    if (!source.Open())
        return false;
    if (source.IsEOF())
        ZyrThrowDbError(kPersonMissing);
    m_pPage->SetSource(source, source.m_pOrg->m_strNazOrg);
    source.Close();
    if (!m_ask(*m_pPage))
        ZyrThrowDbError(QStringLiteral("Kopírování bylo zrušeno!"));
    m_strNewIdentifier = m_pPage->GetNewIdentifier();
    m_strNewOrganisation = m_pPage->GetNewOrganisation();

    // The wizard finishes with an organisation that exists; a page answered otherwise still meets the check.
    if (!m_pPage->FindNewOrganisation(m_nNewOrg))
        return false;
    if (m_nNewOrg == 0)
        ZyrThrowDbError(m_pPage->MissingOrganisationText());

    CRsOsoby taken;
    taken.InitializeWithoutLookups();
    const QString filter = OwnNodeAnd(QStringLiteral("IdeOsoby"), m_strNewIdentifier) + QStringLiteral(" AND ") +
                           SqlKeyTerm(QStringLiteral("nOrg"), QLatin1StringView(" = "), m_nNewOrg);
    if (!OpenWhere(taken, filter))
        return false;
    if (!taken.IsEOF())
        ZyrThrowDbError(QStringLiteral("Osoba s identifikátorem '") + ZyrQuotedValue(m_strNewIdentifier) +
                        QStringLiteral("' již u organizace '") + ZyrQuotedValue(m_strNewOrganisation) +
                        QStringLiteral("' existuje! (") + PersonName(taken) + QLatin1Char(')'));
    return true;
}

bool CTrCopyOsoby::Exec()
{
    CRsOsoby person(GetDatabase());
    person.SetCopyMode(false);
    OpenByKey(person, m_nSourceKey, kPersonMissing);
    const bool otherNode = person.m_nUzlu != OwnNode();
    const bool sameOrganisation = person.m_nOrg == m_nNewOrg;

    const long permanent = CopyAddress(person.m_nAdresyTrv, otherNode,
                                       QStringLiteral("Nepodařilo se nalézt trvalou adresu uvedenou u osoby!"),
                                       QStringLiteral("Nepodařilo se nalézt obci s rozšířenou působností uvedenou "
                                                      "u trvalé adresy osoby!"));
    const long temporary = CopyAddress(person.m_nAdresyPrech, otherNode,
                                       QStringLiteral("Nepodařilo se nalézt přechodnou adresu uvedenou u osoby!"),
                                       QStringLiteral("Nepodařilo se nalézt obci s rozšířenou působností uvedenou "
                                                      "u přechodné adresy osoby!"));
    const long military = CopyMilitaryData(person.m_nOsobyVojak, otherNode);
    const long document = CRsDoc::WriteCopyOf(GetDatabase(), person.m_nDocPopOsobyKval);

    m_nNewKey = WriteCopy(person, [&] {
        person.m_strIdeOsoby = m_strNewIdentifier;
        person.m_nOrg = m_nNewOrg;
        person.m_strJeRaDevi = QStringLiteral("N");
        if (!sameOrganisation) {
            person.m_strJeStatutar = QStringLiteral("N");
            person.m_strOrgKontakt.clear();
        }
        person.m_nAdresyTrv = permanent;
        person.m_nAdresyPrech = temporary;
        person.m_nOsobyVojak = military;
        person.m_nDocPopOsobyKval = document;
    });
    person.Close();
    CopyContacts(m_nNewKey);
    if (sameOrganisation)
        CopyFunctions(m_nNewKey);
    return true;
}

long CTrCopyOsoby::CopyAddress(long key, bool otherNode, const QString& missingAddress, const QString& missingOrp)
{
    if (!IsKey(key))
        return kPseudoNullLong;
    CRsAdresy address(GetDatabase());
    address.SetCopyMode(false);
    OpenByKey(address, key, missingAddress);
    long municipality = address.m_nOrp;
    if (otherNode && IsKey(municipality)) {
        CRsOrp source(GetDatabase());
        source.Initialize();
        source.m_pCzNuts3->SetUsed();
        source.m_pCzNuts4->SetUsed();
        OpenByKey(source, municipality, missingOrp);
        CRsOrp own(GetDatabase());
        own.InitializeWithoutLookups();
        own.SetFilter(OwnNodeAnd(QStringLiteral("NazOrp"), source.m_strNazOrp));
        own.OpenOrThrow();
        if (!own.IsEOF()) {
            municipality = own.m_nOrp;
        } else {
            // A new municipality of this node under the region and district of the source's.
            CRsOrp created(GetDatabase());
            created.Initialize();
            if (IsKey(source.m_nCzNuts3Kraj))
                created.m_pCzNuts3->SetUsed();
            if (IsKey(source.m_nCzNuts4Okres))
                created.m_pCzNuts4->SetUsed();
            created.RemoveUnusedLookups();
            created.SetEmptyFilter();
            created.OpenOrThrow();
            created.AddNew();
            created.m_strIdeOrp = source.m_strIdeOrp;
            created.m_strNazOrp = source.m_strNazOrp;
            for (const auto& [target, from] :
                 {std::pair<CRsCzNuts*, const CRsCzNuts*>{created.m_pCzNuts3, source.m_pCzNuts3},
                  std::pair<CRsCzNuts*, const CRsCzNuts*>{created.m_pCzNuts4, source.m_pCzNuts4}}) {
                if (!target || !from)
                    continue;
                target->m_nUrovenNuts = from->m_nUrovenNuts;
                target->m_strKodCzNuts = from->m_strKodCzNuts;
                target->m_strNazCzNuts = from->m_strNazCzNuts;
                target->m_strIdeOkresu = from->m_strIdeOkresu;
            }
            if (!created.Update())
                ZyrThrowDbError(QStringLiteral("Tabulka Orp nelze otevřít."));
            municipality = created.GetKey();
        }
    }
    return WriteCopy(address, [&] { address.m_nOrp = municipality; });
}

long CTrCopyOsoby::CopyMilitaryData(long key, bool otherNode)
{
    if (!IsKey(key))
        return kPseudoNullLong;
    CRsOsobyVojak military(GetDatabase());
    military.SetCopyMode(false);
    OpenByKey(military, key, QStringLiteral("Nepodařilo se nalézt vojenske udaje uvedené u osoby!"));
    long administration = military.m_nOrgUvs;
    if (otherNode && IsKey(administration)) {
        CRsOrg source(GetDatabase());
        source.InitializeWithoutLookups();
        OpenByKey(source, administration,
                  QStringLiteral("Nepodařilo se nalézt organizaci pro ústřední vojenskou správu u osoby!"));
        administration = OwnOrganisation(source.m_strNazOrg);
    }
    return WriteCopy(military, [&] { military.m_nOrgUvs = administration; });
}

long CTrCopyOsoby::OwnOrganisation(const QString& name)
{
    CRsOrg own(GetDatabase());
    own.InitializeWithoutLookups();
    own.SetFilter(OwnNodeAnd(QStringLiteral("NazOrg"), name));
    own.OpenOrThrow();
    if (!own.IsEOF())
        return own.m_nOrg;
    own.AddNew();
    own.m_strNazOrg = name;
    if (!own.Update())
        ZyrThrowDbError(QStringLiteral("Tabulka Org nelze otevřít."));
    return own.GetKey();
}

void CTrCopyOsoby::CopyContacts(long newPerson)
{
    CRsSpoje contacts(GetDatabase());
    contacts.InitializeWithoutLookups();
    contacts.SetSort(QStringLiteral("nSpoje"));
    contacts.SetFilter(SqlKeyTerm(QStringLiteral("nOsoby"), QLatin1StringView(" = "), m_nSourceKey));
    contacts.OpenOrThrow();
    std::vector<long> keys;
    for (; !contacts.IsEOF(); contacts.MoveNextRow())
        keys.push_back(contacts.m_nSpoje);
    contacts.Close();
    for (const long key : keys) {
        CRsSpoje contact(GetDatabase());
        contact.SetCopyMode(false);
        OpenByKey(contact, key, QStringLiteral("Nepodařilo se nalézt spoj uvedený pro osobu v paměti!"));
        // The copy is the new person's alone.
        WriteCopy(contact, [&] {
            contact.m_nOsoby = newPerson;
            for (long* owner : {&contact.m_nOrg, &contact.m_nZpr, &contact.m_nPracov, &contact.m_nInfraDopravny})
                *owner = kPseudoNullLong;
        });
    }
}

void CTrCopyOsoby::CopyFunctions(long newPerson)
{
    CRsOsobyFunkce functions(GetDatabase());
    functions.InitializeWithoutLookups();
    functions.SetSort(QStringLiteral("nOsobyFunkce"));
    functions.SetFilter(SqlKeyTerm(QStringLiteral("nOsoby"), QLatin1StringView(" = "), m_nSourceKey));
    functions.OpenOrThrow();
    std::vector<long> keys;
    for (; !functions.IsEOF(); functions.MoveNextRow())
        keys.push_back(functions.m_nOsobyFunkce);
    functions.Close();
    for (const long key : keys) {
        CRsOsobyFunkce function(GetDatabase());
        function.SetCopyMode(false);
        OpenByKey(function, key, QStringLiteral("Nepodařilo se nalézt funkci uvedenou pro osobu v paměti!"));
        WriteCopy(function, [&] { function.m_nOsoby = newPerson; });
    }
}
