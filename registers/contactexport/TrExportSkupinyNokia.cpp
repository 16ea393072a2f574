#include "registers/contactexport/TrExportSkupinyNokia.h"

#include "framework/util/TextHelpers.h"
#include "registers/contactexport/NokiaRow.h"
#include "registers/resources/RsAnZdroje.h"

CTrExportSkupinyNokia::CTrExportSkupinyNokia(const QString& groups, const QString& allNodes,
                                             const QString& surnameFirst, const QString& ministry,
                                             const QString& suffix)
    : CTrExportNokia(groups, suffix), m_bAllNodes(allNodes == QLatin1String("VsechnyUzly")),
      m_bSurnameFirst(surnameFirst == QLatin1String("PrijmeniJmeno")), m_bMinistry(ministry == QLatin1String("Qbv"))
{
}

QString CTrExportSkupinyNokia::NormalizePhoneNumber(const QString& text)
{
    QString number = text.startsWith(u'+') ? QStringLiteral("+") : QString();
    for (const QChar c : text) {
        if (c >= u'0' && c <= u'9')
            number += c;
    }
    return number;
}

bool CTrExportSkupinyNokia::Run()
{
    CNokiaSkupinaRow row;
    std::unique_ptr<CRsAnZdrojeSily> members = OpenMembers(
        row,
        QStringLiteral("AnZdroje.nUzlu, Skupiny.IdeSkupiny, Org.IdeOrg, Osoby.IdeOsoby, Osoby.Prijmeni, Osoby.Jmeno, "
                       "Osoby.nOsoby, Osoby.TitulPred, Osoby.TitulZa, Org.NazOrg, OrgStrukt.NazOrgStrukt, "
                       "OrgStrukt.IdeOrgStrukt, Funkce.NazFunkce, Pracov.NazPracov, Pracov.IdePracov, Org.nOrg, "
                       "Pracov.nPracov"),
        true, !m_bAllNodes, false, QStringLiteral("Skupiny.IdeSkupiny, Osoby.Prijmeni, Osoby.Jmeno"));
    if (!members)
        return false;
    const auto text = [&members](const char* column) { return MemberText(*members, column); };
    const auto key = [&members](const char* column) { return MemberKey(*members, column); };
    for (; !members->IsEOF(); members->MoveNextRow()) {
        const long person = key("nOsoby");
        const long workplace = key("nPracov");
        const long organisationKey = key("nOrg");
        QString identifier = QStringLiteral("QEL-") + members->GetFieldTextByName(QStringLiteral("nUzlu"), true, true) +
                             u'-' + text("IdeOrg");
        QString ownerColumn;
        long owner = 0;
        if (person) {
            identifier += u'-' + text("IdeOsoby");
            ownerColumn = QStringLiteral("nOsoby");
            owner = person;
        } else if (workplace) {
            identifier += QStringLiteral("-P-") + text("IdePracov");
            ownerColumn = QStringLiteral("nPracov");
            owner = workplace;
        } else if (organisationKey) {
            identifier += QStringLiteral("-F");
            ownerColumn = QStringLiteral("nOrg");
            owner = organisationKey;
        } else {
            continue;
        }
        QString nameCell = m_bSurnameFirst ? text("Prijmeni") : text("Jmeno");
        const QString otherNameCell = m_bSurnameFirst ? text("Jmeno") : text("Prijmeni");
        QString organisation = text("NazOrg");
        QString function = text("NazFunkce");

        CNokiaContacts contacts;
        if (!ReadContacts(ownerColumn, owner, contacts))
            return false;
        contacts.mobile = NormalizePhoneNumber(contacts.mobile);
        contacts.phone = NormalizePhoneNumber(contacts.phone);
        if (m_bMinistry)
            ApplyMinistryRules(organisation, function, contacts.phone);
        if (!person && workplace) {
            nameCell = text("NazPracov");
        } else if (!person) {
            nameCell = organisation;
            organisation.clear();
        }

        row.Clear();
        const auto set = [&row](int n, const QString& value) { row.SetColumn(n, RemoveDiacritics(value)); };
        set(1, text("TitulPred"));
        set(2, nameCell);
        set(4, otherNameCell);
        set(5, text("TitulZa"));
        set(6, function);
        set(7, organisation);
        set(12, identifier);
        set(14, contacts.mobile);
        set(16, contacts.email);
        set(43, contacts.phone);
        set(CNokiaSkupinaRow::kGroupCell, QStringLiteral("QEL-") + text("IdeSkupiny"));
        set(CNokiaSkupinaRow::kDepartmentCell, text("NazOrgStrukt"));
        WriteLine(row.GetLine(), false);
    }
    members->Close();
    return true;
}
