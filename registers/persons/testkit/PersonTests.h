#pragma once

#include "framework/data/ZyrStrings.h"
#include "product/core/testkit/DeleteAsList.h"
#include "product/core/testkit/RegisterRecordsetTest.h"
#include "registers/persons/RsOsoby.h"

// The persons' fixtures, shared with the tests of the registers above that refer to persons and functions.

class PersonRecordsetTest : public WithDeleteAsList<RegisterRecordsetTest>
{
protected:
    // Organisations 10 and 11 of the own node.
    void SetUp() override
    {
        WithDeleteAsList::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Exec(QStringLiteral(
            "INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg) VALUES (10, 'G-O-10', 1, 'Alfa'), (11, 'G-O-11', 1, 'Beta')"));
    }
    // Saves a new person of the organisation (0: none) with the names and the typed identifier.
    bool AddPerson(long org, const QString& surname, const QString& identifier = QString())
    {
        return Save<CRsOsoby>([&](CRsOsoby& p) {
            if (org)
                p.m_nOrg = org;
            p.m_strPrijmeni = surname;
            p.m_strIdeOsoby = identifier;
        });
    }
    bool IsDuplicateRefusal() const
    {
        return m_strError.contains(ZyrLoadString(kStrDuplicateRecord).section(u'%', 0, 0));
    }
};

// Organisation 10 with its units 20 and 21.
class FunctionRecordsetTest : public WithDeleteAsList<RegisterRecordsetTest>
{
protected:
    void SetUp() override
    {
        WithDeleteAsList::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Exec(QStringLiteral(
            "INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg, IdeOrg) VALUES (10, 'G-ORG-10', 1, 'Alfa', '001')"));
        Exec(QStringLiteral("INSERT INTO OrgStrukt (nOrgStrukt, gOrgStrukt, nUzlu, nOrg, NazOrgStrukt) VALUES "
                            "(20, 'G-OS-20', 1, 10, 'Odbor A'), (21, 'G-OS-21', 1, 10, 'Odbor B')"));
    }
    const QString m_strDuplicate = ZyrLoadString(kStrDuplicateRecord).section(u'%', 0, 0);
};
