/*
 * Exports one line for each person row found in the listed groups. Run gets the opened members
 * from OpenMembers, which has already written the header, then reads each person's contacts,
 * applies the ministry's rules and appends the line. One row object serves both the header and all
 * contacts.
 */
#include "registers/contactexport/TrExportKontaktyNokia.h"

#include "registers/contactexport/NokiaRow.h"
#include "registers/resources/RsAnZdroje.h"

namespace {

QString WithoutBlanks(QString text)
{
    return text.remove(u' ');
}

// A text, a blank when both are there, and the other text.
QString Joined(const QString& first, const QString& second)
{
    // An empty part adds no stray blank: "A" and "" give "A", and two empty texts give an empty
    // one.
    if (second.isEmpty())
        return first;
    return first.isEmpty() ? second : first + u' ' + second;
}

} // namespace

// The tests are independent and run in a fixed order, so several prefixes can pile up, the last
// one matched standing first.
QString CTrExportKontaktyNokia::MinistrySurname(const QString& surname, const QString& function, const QString& unitId)
{
    QString result = surname;
    if (function.contains(QStringLiteral("řed")) && function.contains(QStringLiteral("odb"))) {
        // With unit "12345" the surname X becomes "123 X" and then "ŘO 123 X". A shorter
        // identifier than three characters is left out and gives "ŘO X".
        if (unitId.size() >= 3)
            result = unitId.left(3) + u' ' + result;
        result = QStringLiteral("ŘO ") + result;
    }
    if (function.contains(QStringLiteral("nám")) && function.contains(QStringLiteral("min"))) {
        if (!unitId.isEmpty())
            result = unitId.left(1) + u' ' + result;
        result = QStringLiteral("N ") + result;
    }
    if (function.contains(QStringLiteral("VO"))) {
        // The inner prefix goes on first, so a function with both parts gives "VO ZŘ X".
        if (function.contains(QStringLiteral("ZŘ")))
            result = QStringLiteral("ZŘ ") + result;
        result = QStringLiteral("VO ") + result;
    }
    if (function.contains(QStringLiteral("řidič")))
        result = QStringLiteral("Ridic ") + result;
    return result;
}

CTrExportKontaktyNokia::CTrExportKontaktyNokia(const QString& groups) : CTrExportNokia(groups, QString()) {}

bool CTrExportKontaktyNokia::Run()
{
    CNokiaRow row;
    // Workplaces are not joined, only the own node is read, and DISTINCT merges equal rows, so a
    // person in two groups is not listed twice for it. Having nOsoby among the columns keeps
    // namesakes apart.
    std::unique_ptr<CRsAnZdrojeSily> members = OpenMembers(
        row,
        QStringLiteral("Osoby.IdeOsoby, Osoby.Prijmeni, Osoby.Jmeno, Osoby.nOsoby, Osoby.TitulPred, Osoby.TitulZa, "
                       "Org.NazOrg, OrgStrukt.NazOrgStrukt, OrgStrukt.IdeOrgStrukt, Funkce.NazFunkce"),
        false, true, true, QStringLiteral("Osoby.Prijmeni, Osoby.Jmeno"));
    if (!members)
        return false;
    const auto text = [&members](const char* column) { return MemberText(*members, column); };
    for (; !members->IsEOF(); members->MoveNextRow()) {
        // A member row without a person has key 0 and gives no line.
        const long person = MemberKey(*members, "nOsoby");
        if (!person)
            continue;
        QString surname = text("Prijmeni");
        QString organisation = text("NazOrg");
        QString function = text("NazFunkce");
        const QString unitName = text("NazOrgStrukt");
        const QString unitId = text("IdeOrgStrukt");
        CNokiaContacts contacts;
        if (!ReadContacts(QStringLiteral("nOsoby"), person, contacts))
            return false;
        // Blanks go before the ministry's rules, which test the length and the first characters of
        // the phone.
        contacts.phone = WithoutBlanks(contacts.phone);
        contacts.mobile = WithoutBlanks(contacts.mobile);
        if (ApplyMinistryRules(organisation, function, contacts.phone))
            surname = MinistrySurname(surname, function, unitId);
        // On the first pass the row still holds the header names; without clearing, cells not set
        // below would carry them into the contact.
        row.Clear();
        row.SetColumn(2, surname);
        row.SetColumn(4, text("Jmeno"));
        row.SetColumn(6, function);
        row.SetColumn(7, Joined(organisation, unitName));
        row.SetColumn(13, Joined(text("TitulPred"), text("TitulZa")));
        row.SetColumn(14, contacts.mobile);
        row.SetColumn(16, contacts.email);
        row.SetColumn(43, contacts.phone);
        // False appends; true would remove the header and the lines written so far.
        WriteLine(row.GetLine(), false);
    }
    members->Close();
    return true;
}
