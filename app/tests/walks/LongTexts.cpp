/*
 * Overwrites the lowest-keyed and highest-keyed rows of three tables with long texts through plain
 * UPDATE statements, and gives the texts to look for afterwards. The rows are picked by subqueries
 * inside the SQL, so no key has to be known beforehand. The names are written out both in their
 * list and in the statements, so the two must change together; the telephones come straight from
 * their list.
 */
#include "app/tests/walks/LongTexts.h"

#include "framework/data/database/ZyrDatabase.h"
#include "registers/organisations/RsSpoje.h"

using namespace Qt::StringLiterals;

const QStringList& WalkLongTelephones()
{
    static const QStringList telephones = {u"+420 603 004 004"_s, u"+420 777 123 456"_s};
    return telephones;
}

const QStringList& WalkLongNames()
{
    // The titles before and after the name are one entry here: 'Ing. arch.' and 'Ph.D., MBA'
    // joined by a comma.
    static const QStringList names = {u"Procházka-Horáčková"_s, u"Jana Marie"_s, u"Ing. arch., Ph.D., MBA"_s,
                                      u"Novotná-Dvořáková"_s, u"Anna Kateřina"_s};
    return names;
}

void WalkLengthenPersonsTexts(CZyrDatabase& database)
{
    const auto first = [](const QString& table, const QString& key) {
        return u"(SELECT MIN(%1) FROM %2)"_s.arg(key, table);
    };
    const auto last = [](const QString& table, const QString& key) {
        return u"(SELECT MAX(%1) FROM %2)"_s.arg(key, table);
    };
    // On an empty table the subquery gives NULL and the update matches no row. With a single row
    // both keys are the same and the later statement overwrites the earlier, so two rows are
    // needed to keep both.
    const QString person = first(u"Osoby"_s, u"nOsoby"_s);
    const QString second = last(u"Osoby"_s, u"nOsoby"_s);
    const QString permanent = first(u"Adresy"_s, u"nAdresy"_s);
    const QString temporary = last(u"Adresy"_s, u"nAdresy"_s);
    const long telephone = database.GetTypeKey(CRsSpoje::kTelefonGuid);
    const long mobile = database.GetTypeKey(CRsSpoje::kMobilGuid);
    // Each arg call fills the lowest numbered markers left, so chained calls must follow the order
    // %1 to %4.
    for (const QString& sql : {
             u"UPDATE Adresy SET Ulice = 'Náměstí Svobody a Jana Ámose Komenského 1234/56', Misto = 'Uherské "
             u"Hradiště', PSC = '686 01' WHERE nAdresy = %1"_s.arg(permanent),
             u"UPDATE Adresy SET Ulice = 'Třída Tomáše Bati 3456/78', Misto = 'Zlín', PSC = '760 01' "
             u"WHERE nAdresy = %1"_s.arg(temporary),
             u"UPDATE Osoby SET Prijmeni = 'Procházka-Horáčková', Jmeno = 'Jana Marie', TitulPred = 'Ing. arch.', "
             u"TitulZa = 'Ph.D., MBA', nAdresyTrv = %1, nAdresyPrech = %2 WHERE nOsoby = %3"_s.arg(permanent, temporary,
                                                                                                   person),
             u"UPDATE Osoby SET Prijmeni = 'Novotná-Dvořáková', Jmeno = 'Anna Kateřina', TitulPred = 'Mgr.', "
             u"TitulZa = 'CSc.' WHERE nOsoby = %1"_s.arg(second),
             u"UPDATE Spoje SET nOsoby = %1, nTypuSpoje = %2, KodSpoje = '%3', JeEvak = 'A', JeAdresyTrv = 'A', "
             u"JeAdresyPrech = 'A', JeHlavni = 'A' WHERE nSpoje = %4"_s.arg(person)
                 .arg(telephone)
                 .arg(WalkLongTelephones()[0], first(u"Spoje"_s, u"nSpoje"_s)),
             u"UPDATE Spoje SET nOsoby = %1, nTypuSpoje = %2, KodSpoje = '%3', JeEvak = 'A' WHERE nSpoje = %4"_s
                 .arg(person)
                 .arg(mobile)
                 .arg(WalkLongTelephones()[1], last(u"Spoje"_s, u"nSpoje"_s)),
         })
        database.ExecuteSQL(sql);
}
