/*
 * Gives the person form tests a seeded office and the helpers to open a form on it. SetUp writes
 * the rows under the test's own node, OpenPerson and OpenNew open a form over a filtered person
 * recordset, and the remaining helpers tick buttons, collect message texts and prepare a row to
 * pick.
 */
#pragma once

#include "framework/ui/controls/ZyrButton.h"
#include "framework/ui/controls/ZyrComboBox.h"
#include "framework/ui/controls/ZyrEdit.h"
#include "product/entity/testkit/RegisterViewTest.h"
#include "registers/organisations/RsSpoje.h"
#include "registers/persons/RsOsoby.h"
#include "registers/persons/view/PersonsTemplateIds.h"
#include "registers/persons/view/addressbook/OsobyForm.h"

#include <memory>
#include <type_traits>

// Krajský úřad with its root unit and a department holding the function of a referent; Jan Novák
// is that referent and has a phone and an e-mail.
class PersonFormViewTest : public RegisterViewTest
{
protected:
    void SetUp() override
    {
        // The base comes first, as the inserts need its database and node. A skip or fatal failure
        // there ends just the base's SetUp, so it has to be asked for here before any SQL runs.
        RegisterViewTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        const long phone = TypeKey(CRsSpoje::kTelefonGuid);
        const long mail = TypeKey(CRsSpoje::kEmailGuid);
        // Rows follow the ones they refer to: organisation, units, function, person, then the link
        // between person and function.
        for (const QString& sql : {
                 QStringLiteral("INSERT INTO Org (nOrg, gOrg, NazOrg, nUzlu) VALUES (10, 'O10', 'Krajský úřad', %1)"),
                 QStringLiteral(
                     "INSERT INTO OrgStrukt (nOrgStrukt, gOrgStrukt, nOrg, nOrgStruktVys, NazOrgStrukt, nUzlu) VALUES "
                     "(20, 'S20', 10, NULL, 'Úřad', %1), (21, 'S21', 10, 20, 'Odbor krizového řízení', %1)"),
                 QStringLiteral("INSERT INTO Funkce (nFunkce, gFunkce, NazFunkce, PorFunkce, nOrgStrukt, nUzlu) VALUES "
                                "(40, 'F40', 'Referent', 2, 21, %1)"),
                 QStringLiteral("INSERT INTO Osoby (nOsoby, gOsoby, Jmeno, Prijmeni, nOrg, nUzlu) VALUES "
                                "(30, 'P30', 'Jan', 'Novák', 10, %1)"),
                 QStringLiteral(
                     "INSERT INTO OsobyFunkce (nOsobyFunkce, gOsobyFunkce, nOsoby, nFunkce, JeHlavni, nUzlu) VALUES "
                     "(60, 'OF60', 30, 40, 'A', %1)"),
             })
            Db().ExecuteSQL(sql.arg(m_nOwnNode));
        // Each arg() fills the lowest marker left, so node, phone type and mail type become %1, %2
        // and %3 although %1 stands last in the rows.
        Db().ExecuteSQL(
            QStringLiteral("INSERT INTO Spoje (nSpoje, gSpoje, nOsoby, nTypuSpoje, KodSpoje, JeHlavni, nUzlu) VALUES "
                           "(70, 'C70', 30, %2, '222111222', 'A', %1), (71, 'C71', 30, %3, 'novak@kraj.cz', 'N', %1)")
                .arg(m_nOwnNode)
                .arg(phone)
                .arg(mail));
        Param().SetCurOrg(0);
    }

    // The form of the filter's persons; the context node is this node's, as a view opening it sets.
    template <typename Form = COsobyForm> Form* OpenPerson(const QString& filter)
    {
        Param().SetCurNode(m_nOwnNode);
        auto* form = new Form;
        // The add template goes with exactly COsobyFormAdd; a class derived from it would get the
        // ordinary one. A refused opening gives null, which the test has to check.
        return Open(form, std::is_same_v<Form, COsobyFormAdd> ? kTplOsobyFormAdd : kTplOsobyForm,
                    std::make_unique<CRsOsoby>(), filter)
                   ? form
                   : nullptr;
    }
    // No stored person has a null key, so the add form starts on an empty recordset.
    COsobyForm* OpenNew() { return OpenPerson<COsobyFormAdd>(QStringLiteral("Osoby.nOsoby IS NULL")); }

    // A missing control or one of another class is passed over silently, so a wrong id shows up
    // only in the test's later expectations.
    static void Check(COsobyForm* form, int id)
    {
        if (auto* button = dynamic_cast<CZyrButton*>(form->GetControl(id)))
            button->setChecked(true);
    }
    QString Boxes() const { return m_boxes.m_texts.join(u'|'); }
    // The row of the key as a list of its kind offers it to pick.
    template <typename Rs> static std::unique_ptr<CZyrRecordset> Row(long key)
    {
        // The row is filtered but not opened; whoever takes it has to open it before reading
        // fields.
        auto row = std::make_unique<Rs>();
        row->Initialize();
        row->SetKeyFilter(key);
        return row;
    }
};
