/*
 * Copies resource 40 with CTrCopyAnZdrojeProstr and compares the new rows with the source by SQL.
 * Copy() stands in for the dialog: its callback records the proposed names, lets the test change
 * them and answers yes or no, and the outcome is the new key or 0 with an error text. The naming
 * rule is also tested alone, without a database. The fixture saves the description document before
 * the other rows, because its key goes into the resource's insert.
 */
#include "product/core/QelParam.h"
#include "product/core/RsDoc.h"
#include "product/core/testkit/RegisterRecordsetTest.h"
#include "registers/resources/TrCopyAnZdrojeProstr.h"

#include <optional>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Means resource 40 "VP-007" "Čerpadlo - VP-007" with stock quantities, an organisation and a unit,
// a description document, two parameters and two pictures; resource 41 "VP-005" "Hadice O'Brien".
class ResourceCopyTest : public RegisterRecordsetTest
{
protected:
    // Set in the constructor, so that it is already in place when the base SetUp runs.
    ResourceCopyTest() { m_bProductContext = true; }
    void SetUp() override
    {
        RegisterRecordsetTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The rows are placed on the node that the product's parameters report as the own one, so
        // no node number is fixed in the inserts.
        m_nNode = QelGetParam()->GetOwnNode();
        ASSERT_GT(m_nNode, 0);
        // The document is saved through its recordset, and its key can be read only after Update.
        CRsDoc doc;
        ASSERT_TRUE(doc.Open());
        doc.AddNew();
        doc.m_DataDoc.SetData(QByteArrayLiteral("{\\rtf1 Kalové čerpadlo}"));
        ASSERT_TRUE(doc.Update());
        m_nDoc = doc.GetKey();
        // In each statement '#' becomes the own node and '@' the document's key, so neither
        // character may occur in the data itself. The loop takes a copy because replace changes
        // the string in place. Rows that others refer to are inserted first. Resource 41 exists to
        // occupy an identifier and a name, and 42 has a different KodTypu.
        for (QString sql : {
                 u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg) VALUES (30, 'G-OR-30', #, 'Hasiči')"_s,
                 u"INSERT INTO OrgStrukt (nOrgStrukt, gOrgStrukt, nUzlu, nOrg, NazOrgStrukt) VALUES "
                 "(31, 'G-OS-31', #, 30, 'Technika')"_s,
                 u"INSERT INTO Obr (nObr, gObr, nUzlu, IdeObr, NazObr) VALUES (60, 'G-O-60', #, 'O1', 'Přední'), "
                 "(61, 'G-O-61', #, 'O2', 'Zadní')"_s,
                 u"INSERT INTO Typy (nTypu, gTypu, NazTypu) VALUES (970, 'G-T-970', 'Výkon'), "
                 "(971, 'G-T-971', 'Barva')"_s,
                 u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, NazAnZdroje, MnoStav, "
                 "MnoUct, MnoDokl, nOrg, nOrgStrukt, nDocPopAnZdroje) VALUES "
                 "(40, 'G-A-40', #, 1, 'VP-007', 'Čerpadlo - VP-007', 4, 3, 2, 30, 31, @), "
                 "(41, 'G-A-41', #, 1, 'VP-005', 'Hadice O''Brien', 1, 1, 1, NULL, NULL, NULL), "
                 "(42, 'G-A-42', #, 0, 'VP-009', 'Hasič', NULL, NULL, NULL, NULL, NULL, NULL)"_s,
                 u"INSERT INTO AnZdrojePar (nAnZdrojePar, gAnZdrojePar, nUzlu, nAnZdroje, nTypuPar, HodnParNum, "
                 "HodnParText, Pozn, PorPar) VALUES (80, 'G-AP-80', #, 40, 970, 12.5, NULL, 'kW', 2), "
                 "(81, 'G-AP-81', #, 40, 971, NULL, 'červená', NULL, 1)"_s,
                 u"INSERT INTO AnZdrojeStru (nAnZdrojeStru, gAnZdrojeStru, nUzlu, nAnZdrojeVys, nAnZdroje, "
                 "KodAnZdrojeStru, nObr, PorAnZdrojeStru) VALUES (90, 'G-AS-90', #, 41, 40, 1, 60, 1), "
                 "(91, 'G-AS-91', #, NULL, 40, 1, 61, 2)"_s,
             })
            Exec(sql.replace(u'#', QString::number(m_nNode)).replace(u'@', QString::number(m_nDoc)));
    }

    // Copies resource 40; answer changes the proposal (nothing: "Ne"), set the flags. The new key, or 0
    // with the error in m_strError.
    long Copy(const std::optional<std::function<void(SZdrojeProstrCopyNames&)>>& answer,
              const std::function<void(CTrCopyAnZdrojeProstr&)>& set = {})
    {
        // Counted afresh for each copy, so that a test sees the calls of its latest one.
        m_nAsked = 0;
        CTrCopyAnZdrojeProstr copy(40, nullptr, [&](SZdrojeProstrCopyNames& names) {
            ++m_nAsked;
            // Kept before the answer may change it, so m_proposed is what the copy offered and not
            // what the test typed.
            m_proposed = names;
            // There are three kinds of answer: no value means no, a value holding an empty
            // function means yes to the proposal as it stands, and a filled function changes the
            // names before the yes.
            if (answer && *answer)
                (*answer)(names);
            return answer.has_value();
        });
        copy.SetQuiet();
        // The flags are set after construction and before Execute, which is when they have to be
        // known.
        if (set)
            set(copy);
        const bool ok = copy.Execute();
        m_strError = ok ? QString() : copy.GetErrorText();
        return ok ? copy.GetNewKey() : 0;
    }
    QStringList Resources() { return Rows(u"SELECT nAnZdroje, IdeAnZdroje, NazAnZdroje FROM AnZdroje"_s); }
    // The keys are left out of the columns, so the lists of the source and of the copy can be
    // compared directly. Sorting by PorPar puts parameter 81 before 80.
    QStringList Parameters(long key)
    {
        return Rows(u"SELECT nUzlu, nTypuPar, HodnParNum, HodnParText, Pozn, PorPar FROM AnZdrojePar "
                    "WHERE nAnZdroje = %1 ORDER BY PorPar"_s.arg(key));
    }
    // The owner above the row is the last column, as it is the one that differs between source and
    // copy.
    QStringList Structure(long key)
    {
        return Rows(u"SELECT KodAnZdrojeStru, nObr, PorAnZdrojeStru, nAnZdrojeVys FROM AnZdrojeStru "
                    "WHERE nAnZdroje = %1 ORDER BY PorAnZdrojeStru"_s.arg(key));
    }

    long m_nNode = 0;
    long m_nDoc = 0;
    int m_nAsked = 0;
    SZdrojeProstrCopyNames m_proposed;
    QString m_strError;
};

TEST(ResourceCopyNames, TheProposedNameReplacesTheSourceIdentifiersEndingAndFitsTheColumn)
{
    // A size of 0 sets no limit. Otherwise the name gives way to the ending: " - VP-008" takes 9
    // characters, so of 46 characters 41 remain within 50. With size 5 nothing of the name is left
    // and the ending still stays whole.
    const struct
    {
        QString name;
        QString sourceIde;
        QString newIde;
        int size;
        QString proposed;
    } cases[] = {
        {u"Čerpadlo - VP-007"_s, u"VP-007"_s, u"VP-008"_s, 50, u"Čerpadlo - VP-008"_s},
        {u"Čerpadlo"_s, u"VP-007"_s, u"VP-008"_s, 50, u"Čerpadlo - VP-008"_s},
        // What follows the ending goes with it; only the first one counts.
        {u"Čerpadlo - VP-007 staré - VP-007"_s, u"VP-007"_s, u"VP-008"_s, 0, u"Čerpadlo - VP-008"_s},
        // A 46-character name is shortened so that the whole takes exactly the 50 characters.
        {QString(46, u'N'), u"VP-007"_s, u"VP-008"_s, 50, QString(41, u'N') + u" - VP-008"_s},
        {u"Krátký"_s, u"X"_s, u"VP-008"_s, 5, u" - VP-008"_s},
    };
    for (const auto& c : cases) {
        const QString proposed = CTrCopyAnZdrojeProstr::ProposedName(c.name, c.sourceIde, c.newIde, c.size);
        EXPECT_EQ(proposed, c.proposed) << c.name.toStdString();
    }
}

// "Ano" on the proposal makes the copy: zero quantities, the same parameters and pictures, a
// document of its own with the same data.
TEST_P(ResourceCopyTest, TheProposalIsTheNextIdentifierAndAnoWritesTheCopy)
{
    // An empty function inside the optional: the proposal is accepted unchanged.
    const long key = Copy(std::function<void(SZdrojeProstrCopyNames&)>{});
    ASSERT_GT(key, 0) << m_strError.toStdString();
    EXPECT_EQ(m_nAsked, 1);
    EXPECT_EQ(m_proposed.strSourceIde, u"VP-007"_s);
    EXPECT_EQ(m_proposed.strSourceName, u"Čerpadlo - VP-007"_s);
    EXPECT_EQ(m_proposed.strNewIde, u"VP-008"_s);
    EXPECT_EQ(m_proposed.strNewName, u"Čerpadlo - VP-008"_s);
    // The proposal also carries the greatest lengths for the identifier and the name; here they
    // only have to be filled.
    EXPECT_GT(m_proposed.nMaxIde, 0);
    EXPECT_GT(m_proposed.nMaxName, 0);

    // Rows joins the columns with '|', and the split takes them apart again. Were the row missing,
    // the split would give one empty part, and the size check would stop the test before any index
    // is used.
    const QStringList copy = Rows(u"SELECT IdeAnZdroje, NazAnZdroje, KodTypu, nUzlu, nOrg, nOrgStrukt, "
                                  "nDocPopAnZdroje, MnoStav, MnoUct, MnoDokl, gAnZdroje FROM AnZdroje "
                                  "WHERE nAnZdroje = %1"_s.arg(key))
                                 .value(0)
                                 .split(u'|');
    ASSERT_EQ(copy.size(), 11);
    EXPECT_EQ(copy.mid(0, 6),
              (QStringList{u"VP-008"_s, u"Čerpadlo - VP-008"_s, u"1"_s, QString::number(m_nNode), u"30"_s, u"31"_s}));
    EXPECT_NE(copy[6], QString::number(m_nDoc)) << "the description is a copy";
    // The three quantities are compared as numbers, so it does not matter how a database writes
    // zero.
    for (int i = 7; i < 10; ++i)
        EXPECT_EQ(copy[i].toDouble(), 0.0) << i;
    // The copy has a gAnZdroje of its own, not the source's.
    EXPECT_NE(copy[10], u"G-A-40"_s);
    CRsDoc description;
    // Column 6 is the key of the copied document, whose data must equal the source's byte for
    // byte.
    description.SetKeyFilter(copy[6].toLong());
    ASSERT_TRUE(description.Open());
    ASSERT_FALSE(description.IsEOF());
    EXPECT_EQ(description.m_DataDoc.GetData(), QByteArrayLiteral("{\\rtf1 Kalové čerpadlo}"));

    // Two empty lists would be equal as well, hence the check of the size that follows.
    EXPECT_EQ(Parameters(key), Parameters(40));
    EXPECT_EQ(Parameters(key).size(), 2);
    // The pictures come along; the owner above a structure row does not.
    EXPECT_EQ(Structure(key), (QStringList{u"1|60|1|<NULL>"_s, u"1|61|2|<NULL>"_s}));
    // The source keeps its own quantity; only the copy starts from zero.
    EXPECT_EQ(Rows(u"SELECT MnoStav FROM AnZdroje WHERE nAnZdroje = 40"_s).value(0).toDouble(), 4.0);
}

// Each refusal shows its text and writes nothing; identifiers and names with an apostrophe are found
// as they are typed.
TEST_P(ResourceCopyTest, RefusalsShowTheirTextAndWriteNothing)
{
    using Answer = std::optional<std::function<void(SZdrojeProstrCopyNames&)>>;
    // Apart from the plain no, each case changes one of the two names and leaves the other as
    // proposed, so the refusal can come from that name alone. The taken identifier and name are
    // those of resource 41.
    const struct
    {
        const char* title;
        Answer answer;
        QString error;
    } cases[] = {
        {"Ne", std::nullopt, u"Kopírování bylo zrušeno !"_s},
        {"same identifier", [](auto& names) { names.strNewIde = u"VP-007"_s; },
         u"Nebyl změněn identifikátor zdroje věcného prostředku !"_s},
        {"same name", [](auto& names) { names.strNewName = u"Čerpadlo - VP-007"_s; },
         u"Nebyl změněn název zdroje věcného prostředku !"_s},
        {"taken identifier", [](auto& names) { names.strNewIde = u"VP-005"_s; },
         u"Zdroj s identifikátorem 'VP-005' již existuje !"_s},
        {"taken name", [](auto& names) { names.strNewName = u"Hadice O'Brien"_s; },
         u"Zdroj s názvem 'Hadice O'Brien' již existuje !"_s},
    };
    // Compared again after the refusals and before the last copy, which succeeds and adds a row.
    const QStringList before = Resources();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        EXPECT_EQ(Copy(c.answer), 0);
        EXPECT_EQ(m_strError, c.error);
    }
    EXPECT_EQ(Resources(), before);
    // A resource of another kind does not take the identifier.
    EXPECT_GT(Copy([](auto& names) { names.strNewIde = u"VP-009"_s; }), 0) << m_strError.toStdString();
}

// A logistics list copies without asking: the proposed identifier, no name, no organisation and unit.
TEST_P(ResourceCopyTest, WithoutTheDialogAndTheNameRuleTheCopyHasNoNameOrganisationAndUnit)
{
    // The answer would be yes, but with the dialog off the callback must not be called at all, as
    // the count of 0 confirms. With the name rule off, an empty name is no reason to refuse.
    const long key = Copy(std::function<void(SZdrojeProstrCopyNames&)>{}, [](CTrCopyAnZdrojeProstr& copy) {
        copy.SetShowDialog(false);
        copy.SetNameRule(false);
        copy.SetKeepOrganisation(false);
        copy.SetKeepUnit(false);
    });
    ASSERT_GT(key, 0) << m_strError.toStdString();
    EXPECT_EQ(m_nAsked, 0);
    EXPECT_EQ(Rows(u"SELECT IdeAnZdroje, NazAnZdroje, nOrg, nOrgStrukt FROM AnZdroje WHERE nAnZdroje = %1"_s.arg(key)),
              QStringList{u"VP-008|<NULL>|<NULL>|<NULL>"_s});
}

ZYR_INSTANTIATE_DATABASE_TESTS(ResourceCopyTest);

} // namespace ZYR_UNITY_ID
} // namespace
