#include "framework/platform/values/Cp1250.h"
#include "product/core/testkit/RegisterRecordsetTest.h"
#include "registers/contactexport/PhoneContactFile.h"
#include "registers/contactexport/TrExportKontaktyNokia.h"
#include "registers/contactexport/TrExportSkupinyNokia.h"
#include "registers/organisations/RsSpoje.h"

#include <QFile>
#include <QTemporaryDir>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// An export that writes into the test's folder instead of beside the test program.
template <class T> class InFolder : public T
{
public:
    using T::T;
    QString GetFilePath() const override { return m_strPath; }
    QString m_strPath;
};

class ContactExportTest : public RegisterRecordsetTest
{
protected:
    void SetUp() override
    {
        RegisterRecordsetTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Product().m_bCommandLine = true;
        m_strPath = m_folder.filePath(u"QelZyrNokia.csv"_s);
        Exec(u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg, IdeOrg) VALUES "
             "(10, 'G-O-10', 1, 'Resort Bravo', 'QBV01'), (11, 'G-O-11', 1, 'Hasiči Žďár', 'HZS'), "
             "(12, 'G-O-12', 2, 'Obec Bílá', 'OB')"_s);
        Exec(u"INSERT INTO OrgStrukt (nOrgStrukt, gOrgStrukt, nUzlu, nOrg, NazOrgStrukt, IdeOrgStrukt) VALUES "
             "(20, 'G-U-20', 1, 10, 'Odbor krizového řízení', '0301')"_s);
        Exec(u"INSERT INTO Funkce (nFunkce, gFunkce, nUzlu, nOrgStrukt, NazFunkce) VALUES "
             "(30, 'G-F-30', 1, 20, 'ředitel odboru'), (31, 'G-F-31', 1, 20, '-')"_s);
        Exec(u"INSERT INTO Osoby (nOsoby, gOsoby, nUzlu, nOrg, IdeOsoby, TitulPred, Jmeno, Prijmeni, TitulZa) VALUES "
             "(40, 'G-P-40', 1, 10, '1234', 'Ing.', 'Jan', 'Novák', NULL), "
             "(41, 'G-P-41', 1, 11, '77', NULL, 'Petr', 'Svoboda', 'Ph.D.'), "
             "(42, 'G-P-42', 2, 12, '5', NULL, 'Eva', 'Dvořáková', NULL)"_s);
        Exec(u"INSERT INTO Pracov (nPracov, gPracov, nUzlu, NazPracov, IdePracov) VALUES "
             "(70, 'G-W-70', 1, 'Velín č. 2', 'P01')"_s);
        Exec(u"INSERT INTO Skupiny (nSkupiny, gSkupiny, nUzlu, IdeSkupiny, NazSkupiny) VALUES "
             "(50, 'G-S-50', 1, 'KRIZ1', 'Krizový štáb'), (51, 'G-S-51', 1, 'KRIZ2', 'Bezpečnostní rada'), "
             "(52, 'G-S-52', 1, 'O''K', 'Apostrof'), (53, 'G-S-53', 1, 'O', 'Jiná')"_s);
        // Novák in both groups with the same function and unit; a workplace and an organisation
        // in the first; Svoboda in "O'K", Dvořáková in another node.
        Exec(u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, NazAnZdroje, nSkupiny, "
             "nOsoby, nOrg, nOrgStrukt, nFunkce, nPracov) VALUES "
             "(60, 'G-A-60', 1, 0, 'S1', 'Člen 1', 50, 40, 10, 20, 30, NULL), "
             "(61, 'G-A-61', 1, 0, 'S2', 'Člen 2', 51, 40, 10, 20, 30, NULL), "
             "(62, 'G-A-62', 1, 0, 'S3', 'Člen 3', 50, NULL, 11, NULL, NULL, 70), "
             "(63, 'G-A-63', 1, 0, 'S4', 'Člen 4', 50, NULL, 11, NULL, NULL, NULL), "
             "(64, 'G-A-64', 1, 0, 'S5', 'Člen 5', 52, 41, 11, NULL, 31, NULL), "
             "(65, 'G-A-65', 2, 0, 'S6', 'Člen 6', 50, 42, 12, NULL, NULL, NULL), "
             "(66, 'G-A-66', 1, 1, 'P1', 'Prostředek', 50, 41, 11, NULL, NULL, NULL)"_s);
        const long phone = TypeKey(CRsSpoje::kTelefonGuid);
        const long mobile = TypeKey(CRsSpoje::kMobilGuid);
        const long email = TypeKey(CRsSpoje::kEmailGuid);
        // Novák's first phone is empty: the second one counts.
        Exec(u"INSERT INTO Spoje (nSpoje, gSpoje, nUzlu, nOsoby, nPracov, nOrg, nTypuSpoje, KodSpoje, PorCisSpoje) "
             "VALUES (80, 'G-K-80', 1, 40, NULL, NULL, %1, NULL, 1), (81, 'G-K-81', 1, 40, NULL, NULL, %1, "
             "'224 000 111', 2), (82, 'G-K-82', 1, 40, NULL, NULL, %2, '603 123 456', 3), "
             "(83, 'G-K-83', 1, 40, NULL, NULL, %3, 'jan novak@example.cz', 4), "
             "(84, 'G-K-84', 1, 40, NULL, NULL, %1, '222 999 999', 5), "
             "(85, 'G-K-85', 1, 41, NULL, NULL, %1, '+420 224 000 111', 1), "
             "(86, 'G-K-86', 1, 41, NULL, NULL, %2, '(603) 12-34+56', 2), "
             "(87, 'G-K-87', 1, NULL, 70, NULL, %1, '566 111 222', 1), "
             "(88, 'G-K-88', 1, NULL, NULL, 11, %3, 'podatelna@hzs.cz', 1)"_s.arg(phone)
                 .arg(mobile)
                 .arg(email));
    }

    template <class T> bool Run(T& command)
    {
        command.m_strPath = m_strPath;
        return command.Execute();
    }
    // The written lines, each split into its cells; every line must end with CR LF.
    QList<QStringList> Lines()
    {
        QFile file(m_strPath);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const QString text = Cp1250::Decode(file.readAll());
        EXPECT_TRUE(text.endsWith(u"\r\n"_s));
        QList<QStringList> lines;
        for (const QString& line : text.split(u"\r\n"_s, Qt::SkipEmptyParts)) {
            EXPECT_FALSE(line.contains(u'\n')) << line.toStdString();
            lines << line.mid(1, line.size() - 2).split(u"\";\""_s);
        }
        return lines;
    }
    // The data line whose cell holds the text.
    QStringList LineWith(const QList<QStringList>& lines, int cell, const QString& text)
    {
        for (const QStringList& line : lines) {
            if (line.value(cell - 1) == text)
                return line;
        }
        ADD_FAILURE() << "no line with " << text.toStdString() << " in cell " << cell;
        return QStringList(58);
    }
    QString Log()
    {
        QFile file(Product().LogPath());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    QTemporaryDir m_folder;
    QString m_strPath;
};

TEST_P(ContactExportTest, MembersContactsAreWrittenOncePerPersonWithTheMinistrysNamingRules)
{
    InFolder<CTrExportKontaktyNokia> export1386(u"KRIZ1;KRIZ2"_s);
    ASSERT_TRUE(Run(export1386)) << export1386.GetErrorText().toStdString();
    QList<QStringList> lines = Lines();
    ASSERT_EQ(lines.size(), 2) << "the header and Novák once: workplaces, organisations and other nodes give none";
    EXPECT_EQ(lines[0].value(1), u"Jméno"_s);
    const QStringList& novak = lines[1];
    ASSERT_EQ(novak.size(), 56);
    QStringList expected(56);
    expected[1] = u"ŘO 030 Novák"_s;
    expected[3] = u"Jan"_s;
    expected[5] = u"ředitel odboru"_s;
    expected[6] = u"QBV Odbor krizového řízení"_s;
    expected[12] = u"Ing."_s;
    expected[13] = u"603123456"_s;
    expected[15] = u"jan novak@example.cz"_s;
    expected[42] = u"2251224000111"_s;
    EXPECT_EQ(novak, expected);
    EXPECT_TRUE(Log().contains(u"Kontakty zapsány do souboru "_s + m_strPath)) << Log().toStdString();

    // An apostrophe is part of the identifier; another organisation gets none of the rules.
    InFolder<CTrExportKontaktyNokia> apostrophe(u"O'K"_s);
    ASSERT_TRUE(Run(apostrophe));
    lines = Lines();
    ASSERT_EQ(lines.size(), 2) << "a second run replaces the file";
    EXPECT_EQ(lines[1].mid(0, 7), (QStringList{{}, u"Svoboda"_s, {}, u"Petr"_s, {}, u"-"_s, u"Hasiči Žďár"_s}));
    EXPECT_EQ(lines[1][12], u"Ph.D."_s);
    EXPECT_EQ(lines[1][42], u"+420224000111"_s);
    EXPECT_EQ(lines[1][13], u"(603)12-34+56"_s) << "only blanks leave the numbers of this export";

    InFolder<CTrExportKontaktyNokia> none(u"O;X"_s);
    ASSERT_TRUE(Run(none));
    EXPECT_EQ(Lines().size(), 1) << "no member: the header alone";
}

TEST_P(ContactExportTest, GroupsContactsCarryIdentifiersGroupsAndDepartmentsWithoutDiacritics)
{
    InFolder<CTrExportSkupinyNokia> all(u"O'K;KRIZ1"_s, u"VsechnyUzly"_s, u"PrijmeniJmeno"_s, u"Qbv"_s, u"_a"_s);
    ASSERT_TRUE(Run(all)) << all.GetErrorText().toStdString();
    const QList<QStringList> lines = Lines();
    ASSERT_EQ(lines.size(), 1 + 5);
    EXPECT_EQ(lines[0].value(55), u"Skupina"_s);
    EXPECT_EQ(lines[0].value(56), u"Oddělení"_s) << "the header keeps its diacritics";
    QStringList groups;
    for (const QStringList& line : lines.mid(1)) {
        EXPECT_EQ(line.size(), 58);
        groups << line.value(55);
    }
    EXPECT_EQ(groups, (QStringList{u"QEL-KRIZ1"_s, u"QEL-KRIZ1"_s, u"QEL-KRIZ1"_s, u"QEL-KRIZ1"_s, u"QEL-O'K"_s}));

    const QStringList novak = LineWith(lines, 12, u"QEL-1-QBV01-1234"_s);
    EXPECT_EQ(novak.mid(0, 7), (QStringList{u"Ing."_s, u"Novak"_s, {}, u"Jan"_s, {}, u"reditel odboru"_s, u"QBV"_s}));
    EXPECT_EQ(novak[13], u"603123456"_s);
    EXPECT_EQ(novak[42], u"2251224000111"_s);
    EXPECT_EQ(novak[56], u"Odbor krizoveho rizeni"_s);

    const QStringList svoboda = LineWith(lines, 12, u"QEL-1-HZS-77"_s);
    EXPECT_EQ(svoboda[42], u"+420224000111"_s) << "no 2251 in front of an international number";
    EXPECT_EQ(svoboda[13], u"603123456"_s) << "digits only; a + inside is dropped";
    EXPECT_EQ(svoboda[4], u"Ph.D."_s);
    EXPECT_EQ(svoboda[5], u"-"_s) << "the ministry's rules stay within its organisation";

    const QStringList workplace = LineWith(lines, 12, u"QEL-1-HZS-P-P01"_s);
    EXPECT_EQ(workplace.mid(0, 7), (QStringList{{}, u"Velin c. 2"_s, {}, {}, {}, {}, u"Hasici Zdar"_s}));
    EXPECT_EQ(workplace[42], u"566111222"_s);

    const QStringList organisation = LineWith(lines, 12, u"QEL-1-HZS-F"_s);
    EXPECT_EQ(organisation[1], u"Hasici Zdar"_s);
    EXPECT_EQ(organisation[6], QString());
    EXPECT_EQ(organisation[15], u"podatelna@hzs.cz"_s);

    EXPECT_EQ(LineWith(lines, 12, u"QEL-2-OB-5"_s)[1], u"Dvorakova"_s);
}

TEST_P(ContactExportTest, WithoutTheFlagsOnlyTheOwnNodeCountsNamesComeFirstNameFirstAndNoMinistryRules)
{
    InFolder<CTrExportSkupinyNokia> own(u"KRIZ1"_s, u"vsechnyuzly"_s, {}, u"QBV"_s, {});
    ASSERT_TRUE(Run(own));
    const QList<QStringList> lines = Lines();
    ASSERT_EQ(lines.size(), 1 + 3);
    const QStringList novak = LineWith(lines, 12, u"QEL-1-QBV01-1234"_s);
    EXPECT_EQ(novak[1], u"Jan"_s);
    EXPECT_EQ(novak[3], u"Novak"_s);
    EXPECT_EQ(novak[6], u"Resort Bravo"_s);
    EXPECT_EQ(novak[42], u"224000111"_s);
}

TEST_P(ContactExportTest, ASuffixThatIsNoFileNamePartIsRefused)
{
    for (const QString& suffix : {u"../x"_s, u"a\\b"_s, u".."_s, u"."_s, u"a\tb"_s}) {
        SCOPED_TRACE(suffix.toStdString());
        CTrExportSkupinyNokia refused(u"KRIZ1"_s, {}, {}, {}, suffix);
        EXPECT_FALSE(refused.Execute());
        EXPECT_EQ(refused.GetErrorText(), u"Neplatná přípona názvu souboru '"_s + suffix + u"' !"_s);
        EXPECT_FALSE(QFile::exists(PhoneContactFilePath(suffix)));
    }
    EXPECT_TRUE(Log().contains(u"Neplatná přípona názvu souboru '../x' !"_s)) << Log().toStdString();
    EXPECT_TRUE(CTrExportNokia::IsValidSuffix(u"_a.b"_s));
}

TEST(ContactExportRulesTest, PhoneNumbersKeepALeadingPlusAndTheirDigits)
{
    const std::pair<const char16_t*, const char16_t*> cases[] = {
        {u"+420 224 000 111", u"+420224000111"},
        {u"(603) 12-34 56", u"603123456"},
        {u"60+3", u"603"},
        {u"", u""},
        {u"tel.", u""},
    };
    for (const auto& [text, number] : cases)
        EXPECT_EQ(CTrExportSkupinyNokia::NormalizePhoneNumber(QString::fromUtf16(text)), QString::fromUtf16(number));
}

TEST(ContactExportRulesTest, MinistryPrefixesStandInFrontOfTheSurnameInTheirOrder)
{
    const struct
    {
        const char16_t* function;
        const char16_t* unit;
        const char16_t* surname;
    } cases[] = {
        {u"ředitel odboru", u"0301", u"ŘO 030 Novák"},
        {u"ředitel odboru", u"03", u"ŘO Novák"},
        {u"Ředitel odboru", u"0301", u"Novák"},
        {u"náměstek ministra", u"5", u"N 5 Novák"},
        {u"náměstek ministra", u"", u"N Novák"},
        {u"ředitel odboru VO", u"0301", u"VO ŘO 030 Novák"},
        {u"VO ZŘ", u"", u"VO ZŘ Novák"},
        {u"řidič", u"0301", u"Ridic Novák"},
        {u"referent", u"0301", u"Novák"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CTrExportKontaktyNokia::MinistrySurname(u"Novák"_s, QString::fromUtf16(c.function),
                                                          QString::fromUtf16(c.unit)),
                  QString::fromUtf16(c.surname))
            << QString::fromUtf16(c.function).toStdString();
}

ZYR_INSTANTIATE_DATABASE_TESTS(ContactExportTest);

} // namespace ZYR_UNITY_ID
} // namespace
