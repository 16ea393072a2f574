/*
 * Makes a mobile unit for each force planned in a measure, or refreshes the one already there, and
 * links it to the force. Exec reads the plan row by row. For each row it picks the person's mobile
 * number and e-mail, builds the unit's name and identifier, looks for a matching unit in the own
 * node, writes it and adds the link if it is missing. The link needs the unit's key, so the unit
 * is saved first. The closing message counts new and changed units.
 */
#include "measures/TrInsMobZdroje.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/errors/ZyrDbError.h"
#include "measures/RsAnVystZdroje.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsSpoje.h"
#include "registers/persons/RsOsoby.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/RsAnZdrojeStru.h"

namespace {

// Exec reads these columns by name through its text helper, so a column it is to read there has to
// be listed here.
const QString kPlanColumns =
    QStringLiteral("AnZdroje.nAnZdroje, AnZdroje.IdeAnZdroje, AnZdroje.NazAnZdroje, AnZdroje.nOrg, "
                   "AnZdroje.nOrgStrukt, AnZdroje.nFunkce, Osoby.nOsoby, Osoby.Prijmeni, Osoby.Jmeno, Org.NazOrg");
const QString kPlanSort =
    QStringLiteral("AnZdroje.PorSkupiny, Osoby.Prijmeni, Osoby.Jmeno, Osoby.IdeOsoby, AnZdroje.NazAnZdroje");
const QString kNoPerson = QStringLiteral("*** Bez osoby");
const QString kMobilePrefix = QStringLiteral("M-");
// An identifier of this length was given by hand and survives a refresh.
constexpr qsizetype kKeptIdentifierLength = 15;

// The value chosen for one contact type from a person's contacts in their order: the first crisis
// contact, else the last main one, else the first one.
struct SChosenContact
{
    QString value;
    bool crisis = false;

    // The result depends on the order of the calls. With A main, B crisis and C both, A is taken,
    // B replaces it and C changes nothing. With X plain and then Y and Z both main, the value goes
    // from X to Y and ends as Z.
    void Take(const QString& isMain, const QString& isCrisis, const QString& code)
    {
        const QLatin1StringView yes("A");
        if (isCrisis == yes) {
            if (!crisis)
                value = code;
            crisis = true;
        }
        if (isMain == yes && !crisis)
            value = code;
        // An empty value is filled by the next contact, so a blank first code does not stand.
        if (value.isEmpty())
            value = code;
    }
    QString Flag() const { return value.isEmpty() ? QStringLiteral("N") : QStringLiteral("A"); }
};

// The result is empty only when both parts are, which Exec takes to mean that the force has no
// person.
QString PersonName(const QString& surname, const QString& firstName)
{
    if (firstName.isEmpty())
        return surname;
    return surname.isEmpty() ? firstName : surname + QLatin1Char(' ') + firstName;
}

// A key below 1 is no key: the column becomes NULL, also over a value written before.
void SetKeyOrNull(CZyrRecordset& rows, long& member, long key)
{
    member = key;
    // The dirty flag includes the column in the update, and the null flag follows the key: 0 makes
    // the column NULL, while 12 is stored as it is.
    rows.SetFieldDirty(&member);
    rows.SetFieldNull(&member, key < 1);
}

} // namespace

CTrInsMobZdroje::CTrInsMobZdroje(long measureKey, QObject* callingWindow)
    : CZyrTransaction(callingWindow), m_nMeasureKey(measureKey)
{
}

bool CTrInsMobZdroje::DoPrepare()
{
    return AskYesNo(QStringLiteral("Přejete si vytvořit mobilní zdroje z opatření ?"));
}

bool CTrInsMobZdroje::Exec()
{
    CZyrDatabase* database = GetDatabase();
    CRsAnVystZdrojeLong plan(database);
    plan.Initialize();
    CRsAnZdroje& force = *plan.m_pAnZdroje;
    // The plan's columns and sort order refer to these three tables. They have to be marked as
    // used before RemoveUnusedLookups, or their lookups could be dropped.
    for (CZyrRecordset* lookup :
         {static_cast<CZyrRecordset*>(&force), static_cast<CZyrRecordset*>(force.m_pOsoby.get()),
          static_cast<CZyrRecordset*>(force.m_pOrg.get())}) {
        lookup->Initialize();
        lookup->SetUsed();
    }
    plan.RemoveUnusedLookups();
    plan.SetMultiFetch(50, kPlanColumns);
    plan.SetFilter(QStringLiteral("AnZdroje.KodTypu = ") + QString::number(CRsAnZdroje::kForces) +
                   QStringLiteral(" AND ") + plan.GetSourceName() + QStringLiteral(".nAnPrjHlv = ") +
                   QString::number(m_nMeasureKey));
    plan.SetSort(kPlanSort);
    plan.OpenOrThrow();
    const long count = plan.CountCurrent();
    // A measure without forces ends in an error, so no unit is touched and no result with zero
    // counts is shown.
    if (count == 0)
        ZyrThrowDbError(QStringLiteral("V opatření nebyl nalezen žádný zdroj síly !"));
    const int nameWidth = plan.GetFieldPrecisionByName(QStringLiteral("AnZdroje.NazAnZdroje"));

    CRsSpoje contacts(database);
    contacts.InitializeWithoutLookups();
    contacts.SetMultiFetch(5, QStringLiteral("nTypuSpoje, JeHlavni, JeKrizovy, KodSpoje"));
    // The order matters, because SChosenContact prefers the first crisis contact and the last main
    // one.
    contacts.SetSort(QStringLiteral("PorCisSpoje"));
    CRsAnZdrojeMobily mobiles(database);
    mobiles.InitializeWithoutLookups();
    CRsAnZdrojeStruMobilySily links(database);
    links.InitializeWithoutLookups();
    const long ownNode = mobiles.GetOwnNode();
    const long mobileType = database->GetTypeKey(CRsSpoje::kMobilGuid);
    const long emailType = database->GetTypeKey(CRsSpoje::kEmailGuid);

    long inserted = 0;
    long changed = 0;
    const auto text = [&plan](const char* column) {
        return plan.GetFieldTextByName(QString::fromLatin1(column), true, true);
    };
    for (; !plan.IsEOF(); plan.MoveNextRow()) {
        const QString forceIdentifier = text("AnZdroje.IdeAnZdroje");
        const long forceKey = CZyrRecordset::TextToLong(text("AnZdroje.nAnZdroje"));
        SChosenContact mobile;
        SChosenContact email;
        long personKey = 0;
        QString person = PersonName(text("Osoby.Prijmeni"), text("Osoby.Jmeno"));
        // A missing person is recognised by the name, not by the key. The person key then stays 0
        // and is written as NULL, and no contacts are read.
        if (person.isEmpty()) {
            person = kNoPerson;
        } else {
            personKey = CZyrRecordset::TextToLong(text("Osoby.nOsoby"));
            contacts.SetFilter(QStringLiteral("nOsoby = ") + QString::number(personKey));
            contacts.OpenOrThrow();
            for (; !contacts.IsEOF(); contacts.MoveNextRow()) {
                const long type = CZyrRecordset::TextToLong(contacts.GetFieldTextByName(QStringLiteral("nTypuSpoje")));
                // Contacts of other types than mobile and e-mail are ignored.
                SChosenContact* chosen = type == mobileType ? &mobile : type == emailType ? &email : nullptr;
                if (chosen)
                    chosen->Take(contacts.GetFieldTextByName(QStringLiteral("JeHlavni"), true, true),
                                 contacts.GetFieldTextByName(QStringLiteral("JeKrizovy"), true, true),
                                 contacts.GetFieldTextByName(QStringLiteral("KodSpoje"), true, true));
            }
            contacts.Close();
        }
        QString name = text("AnZdroje.NazAnZdroje") + QStringLiteral(" - ") + person;
        // The name is cut before the search, so that it is compared in the form in which it is
        // stored. With a width of 50, a name of 60 characters is both sought and saved as its
        // first 50. A width of 0 or less means no cutting.
        if (nameWidth > 0 && name.size() > nameWidth)
            name.truncate(nameWidth);
        const QString identifier = kMobilePrefix + forceIdentifier;

        // Either match is enough. The name finds a unit whose identifier was given by hand, and
        // the identifier finds one whose name has changed, for example with a new person. If
        // several units match, the first one read is changed.
        mobiles.SetFilter(
            SqlKeyTerm(mobiles.GetSourceName() + QStringLiteral(".nUzlu"), QLatin1StringView("="), ownNode) +
            QStringLiteral(" AND (NazAnZdroje = ") + SqlTextLiteral(name) + QStringLiteral(" OR IdeAnZdroje = ") +
            SqlTextLiteral(identifier) + QLatin1Char(')'));
        mobiles.OpenOrThrow();
        // Zero marks a new unit, whose key can be read only after Update.
        long mobileKey = 0;
        if (mobiles.IsEOF()) {
            mobiles.AddNew();
            ++inserted;
        } else {
            mobiles.Edit();
            mobileKey = mobiles.m_nAnZdroje;
            ++changed;
        }
        mobiles.m_nUzlu = ownNode;
        mobiles.m_nKodTypu = CRsAnZdroje::kMobileUnits;
        // Any other length is overwritten, so a force "S12" gives the unit "M-S12".
        if (mobiles.m_strIdeAnZdroje.size() != kKeptIdentifierLength)
            mobiles.m_strIdeAnZdroje = identifier;
        mobiles.m_strNazAnZdroje = name;
        // Contacts are written even when nothing was chosen, so a refresh empties a number the
        // person no longer has and sets its flags to "N".
        mobiles.m_strKodMobSpoje = mobile.value;
        mobiles.m_strJeMobil = mobiles.m_strJeMobilVyr = mobile.Flag();
        mobiles.m_strKodMobEmail = email.value;
        mobiles.m_strJeEmail = mobiles.m_strJeEmailVyr = email.Flag();
        SetKeyOrNull(mobiles, mobiles.m_nOsoby, personKey);
        SetKeyOrNull(mobiles, mobiles.m_nOrg, CZyrRecordset::TextToLong(text("AnZdroje.nOrg")));
        SetKeyOrNull(mobiles, mobiles.m_nOrgStrukt, CZyrRecordset::TextToLong(text("AnZdroje.nOrgStrukt")));
        SetKeyOrNull(mobiles, mobiles.m_nFunkce, CZyrRecordset::TextToLong(text("AnZdroje.nFunkce")));
        mobiles.Update();
        if (!mobileKey)
            mobileKey = mobiles.GetKey();
        mobiles.Close();

        // The link is added only when this pair of unit and force has none, so running the action
        // again does not double it.
        links.SetFilter(QStringLiteral("nAnZdrojeVys = ") + QString::number(mobileKey) +
                        QStringLiteral(" AND nAnZdroje = ") + QString::number(forceKey));
        links.OpenOrThrow();
        if (links.IsEOF()) {
            links.AddNew();
            links.m_nAnZdrojeVys = mobileKey;
            links.m_nAnZdroje = forceKey;
            links.Update();
        }
        links.Close();
    }
    // Both places marked %3 receive the total. With 5 forces and 2 new units the lines read 2/5
    // and 3/5.
    SetResultText(QStringLiteral("Bylo vloženo mobilních zdrojů: %1/%3 !\nBylo změněno mobilních zdrojů: %2/%3 !")
                      .arg(inserted)
                      .arg(changed)
                      .arg(count));
    return true;
}
