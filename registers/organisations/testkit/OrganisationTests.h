#pragma once

#include "product/core/testkit/DeleteAsList.h"
#include "product/core/testkit/RegisterRecordsetTest.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsOrgStrukt.h"

#include <deque>

// The organisations' fixtures, shared with the tests of the registers above that delete or join their rows.

// Organisation 10 "Alfa" and the units saved under it.
class UnitRecordsetTest : public RegisterRecordsetTest
{
protected:
    void SetUp() override
    {
        RegisterRecordsetTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Exec(QStringLiteral(
            "INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg, IdeOrg) VALUES (10, 'G-ORG-10', 1, 'Alfa', '001')"));
    }
    bool SaveUnit(const QString& name, long parent = 0, const QString& code = QString(), bool skipCodeUnique = false)
    {
        return Save<CRsOrgStrukt>([&](CRsOrgStrukt& u) {
            u.SetAutoRootUnit(true);
            u.SetSkipCodeUnique(skipCodeUnique);
            u.m_nOrg = 10;
            u.m_strNazOrgStrukt = name;
            u.m_strIdeOrgStrukt = code;
            if (parent)
                u.m_nOrgStruktVys = parent;
        });
    }
};

using UnitDeleteTest = WithDeleteAsList<UnitRecordsetTest>;

// Organisation 10 with its seat address 20; what refers to it is up to the case.
class OrganisationDeleteTest : public WithDeleteAsList<RegisterRecordsetTest>
{
protected:
    void SetUp() override
    {
        WithDeleteAsList::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Exec(QStringLiteral("INSERT INTO Adresy (nAdresy, gAdresy, nUzlu, Misto) VALUES (20, 'G-ADR-20', 1, 'Praha')"));
        Exec(QStringLiteral("INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg, IdeOrg, nAdresy) VALUES (10, 'G-ORG-10', 1, "
                            "'Alfa', '001', 20)"));
    }
    QString DeleteOrg(std::deque<bool> answers) { return DeleteAsList<CRsOrg>(10, std::move(answers)); }
};
