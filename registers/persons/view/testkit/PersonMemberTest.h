#pragma once

#include "framework/ui/docview/ZyrParamCreate.h"
#include "framework/ui/forms/ZyrRecordView.h"
#include "product/entity/testkit/EntityTestSupport.h"

#include <optional>
#include <utility>

// A form that keeps what the code-list check of its fields does: the row taken over, the
// lookup list opened, the text that matched nothing.
class CCheckForm : public CZyrRecordView
{
public:
    bool ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool, CZyrRecordset*) override
    {
        m_taken = {nCtrlId, pValue->GetKey()};
        return true;
    }
    void OpenDocument(int nTemplateId, CZyrParamCreate* pParam) override
    {
        m_opened = nTemplateId;
        m_strLookupFilter = pParam ? pParam->m_strFilter : QString();
    }
    void OnCodeListValueMissing(int nTargetId) override { m_missing = nTargetId; }

    std::optional<std::pair<int, long>> m_taken;
    std::optional<int> m_opened;
    std::optional<int> m_missing;
    QString m_strLookupFilter;
};

// Node 1 (this one) and 2: an office with a department whose name has an apostrophe, functions
// in both units, persons holding them, one without a function and one of node 2.
class PersonMemberTest : public SeededEntityTest
{
protected:
    static constexpr long kOwnNode = 1;

    void SetUp() override
    {
        SeededEntityTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Product().TestCore().TestParam().m_nOwnNode = kOwnNode;
        for (const char* sql : {
                 "INSERT INTO Org (nOrg, gOrg, NazOrg, nUzlu) VALUES (1, 'O1', 'Krajský úřad', 1), "
                 "(2, 'O2', 'Hasiči O''Brien', 1), (3, 'O3', 'Městský úřad', 2)",
                 "INSERT INTO OrgStrukt (nOrgStrukt, gOrgStrukt, nOrg, nOrgStruktVys, NazOrgStrukt, nUzlu) VALUES "
                 "(1, 'S1', 1, NULL, 'Úřad', 1), (2, 'S2', 1, 1, 'Odbor O''Neill', 1), "
                 "(3, 'S3', 3, NULL, 'Odbor Brno', 2)",
                 "INSERT INTO Funkce (nFunkce, gFunkce, NazFunkce, nOrgStrukt, nUzlu) VALUES "
                 "(1, 'F1', 'Vedoucí odboru', 2, 1), (2, 'F2', 'Referent', 2, 1), (3, 'F3', 'Ředitel', 1, 1), "
                 "(4, 'F4', 'Vedoucí odboru', 3, 2)",
                 "INSERT INTO Osoby (nOsoby, gOsoby, Prijmeni, nOrg, nUzlu) VALUES (1, 'P1', 'Novák', 1, 1), "
                 "(2, 'P2', 'Nováková', 1, 1), (3, 'P3', 'Novotný', 1, 1), (4, 'P4', 'Novák', 3, 2), "
                 "(5, 'P5', 'O''Hara', 1, 1)",
                 "INSERT INTO OsobyFunkce (nOsobyFunkce, gOsobyFunkce, nOsoby, nFunkce, JeHlavni, nUzlu) VALUES "
                 "(1, 'OF1', 1, 1, 'A', 1), (2, 'OF2', 2, 2, 'A', 1), (3, 'OF3', 4, 4, 'A', 2), "
                 "(4, 'OF4', 5, 2, 'N', 1)",
             })
            ZyrDb().ExecuteSQL(QString::fromUtf8(sql));
    }
};
