#include "framework/data/ZyrDataApp.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "product/core/ids/QelControlIds.h"
#include "registers/persons/view/testkit/PersonFormViewTest.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The person form's taking over of a function's force resources.
TEST_P(PersonFormViewTest, TakingOverWritesThePersonIntoTheFunctionsForceResourcesOfThisNode)
{
    const QString question = u"Ve všech zdrojích sil, ve kterých se vyskytuje vybraná funkce osoby, bude stávající "
                             "osoba nahražena aktuální osobou.\n\nPřejete si pokračovat ?"_s;
    CZyrDataApp* app = CZyrDataApp::Current();
    ASSERT_NE(app, nullptr);
    // The command's question and messages come as boxes.
    app->SetMessageService(&m_boxes);
    const auto takeOver = [&] {
        COsobyForm* form = OpenPerson(u"Osoby.nOsoby = 30"_s);
        if (!form)
            return QStringList{u"<no form>"_s};
        m_boxes.m_texts.clear();
        m_boxes.m_answer = EZyrAnswer::Yes;
        ZyrSendCommand(form, kZdrojeProstredku);
        m_boxes.m_answer = EZyrAnswer::Ok;
        m_frames.clear();
        return m_boxes.m_texts;
    };
    // A function that no force resource names changes nothing.
    EXPECT_EQ(takeOver(), (QStringList{question, u"Pro funkci se nepodařilo najít žádný zdroj síly!"_s}));

    // Novák takes over the referent's function: the forces of this node and of none get him, the
    // other node's force and the means keep their person.
    Db().ExecuteSQL(
        u"INSERT INTO Osoby (nOsoby, gOsoby, Prijmeni, nOrg, nUzlu) VALUES (31, 'P31', 'Starý', 10, %1)"_s.arg(
            m_nOwnNode));
    Db().ExecuteSQL(
        u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, NazAnZdroje, nFunkce, "
        "nOsoby) VALUES (80, 'Z80', %1, 0, 'S1', 'Hlídka', 40, 31), (81, 'Z81', NULL, 0, 'S2', 'Štáb', 40, "
        "31), (82, 'Z82', %2, 0, 'S3', 'Cizí', 40, 31), (83, 'Z83', %1, 1, 'P1', 'Vůz', 40, 31)"_s.arg(m_nOwnNode)
            .arg(m_nOtherNode));
    EXPECT_EQ(takeOver(), (QStringList{question, u"Počet zdrojů sil, do kterých byla osoba zapsána: 2"_s}));
    EXPECT_EQ(Rows(u"SELECT nAnZdroje, nOsoby FROM AnZdroje ORDER BY nAnZdroje"_s),
              (QStringList{u"80|30"_s, u"81|30"_s, u"82|31"_s, u"83|31"_s}));
    app->SetMessageService(nullptr);
}

ZYR_INSTANTIATE_DATABASE_TESTS(PersonFormViewTest);

} // namespace ZYR_UNITY_ID
} // namespace
