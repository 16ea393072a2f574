/*
 * Opens the address form and the list of activities in real frames on the database and checks what
 * they show, and for the address also what a save writes. Both tests follow the same path: insert
 * rows, build a frame, let it adopt a document made from a request, have the document open the
 * view on a recordset, then size and show the frame. The address is chosen by the request's
 * filter, while the list gets an empty request and depends on the context node, which is set
 * before it opens.
 */
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrDocument.h"
#include "framework/ui/docview/ZyrFrameWnd.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/testkit/EntityBaseTestSupport.h"
#include "registers/organisations/view/OrganisationsTemplateIds.h"
#include "registers/organisations/view/activities/CinnostiList.h"
#include "registers/organisations/view/addresses/AdresyForm.h"

#include <QApplication>
#include <QLineEdit>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

class AddressActivityViewTest : public EntityBaseTest
{
protected:
    // A look at the window, when a folder for the grabs is given.
    static void Grab(QWidget* frame, int id)
    {
        // An unset variable reads as an empty string, so an ordinary run writes no pictures.
        const QString folder = qEnvironmentVariable("QELZYR_GRAB_DIR");
        if (!folder.isEmpty())
            frame->grab().save(folder + u"/%1.png"_s.arg(id));
    }
    static QString Text(CZyrRecordView* form, int id)
    {
        auto* edit = dynamic_cast<QLineEdit*>(form->GetControl(id));
        return edit ? edit->text() : u"<none>"_s;
    }
};

TEST_P(AddressActivityViewTest, TheAddressFormShowsAndEditsTheStoredAddress)
{
    // Address 21 is there to be left alone: it must neither show in the form nor change when
    // address 20 is saved.
    Db().ExecuteSQL(u"INSERT INTO Adresy (nAdresy, gAdresy, nUzlu, Misto, Ulice, PSC) VALUES "
                    "(20, 'G-ADR-20', %1, 'Praha', 'Dlouhá 5', '11000'), (21, 'G-ADR-21', %1, 'Brno', 'Krátká 1', "
                    "'60200')"_s.arg(m_nOwnNode));
    auto& frame = m_frames.emplace_back(std::make_unique<CZyrFrameWnd>(CZyrFrameWnd::kFormFrame));
    CZyrParamCreate request;
    request.m_strFilter = u"Adresy.nAdresy = 20"_s;
    CZyrDocument* document = frame->AdoptDocument(std::make_unique<CZyrDocument>(request, kTplAdresyForm));
    auto* form = new CAdresyForm;
    ASSERT_TRUE(document->OpenFormView(form, frame.get(), std::make_unique<CRsAdresy>()));
    frame->resize(frame->sizeHint());
    frame->show();
    // Runs the pending show and layout events, so that the grab that follows has a laid-out window
    // to draw.
    QApplication::processEvents();
    Grab(frame.get(), kTplAdresyForm);

    EXPECT_EQ(Text(form, kUlice), u"Dlouhá 5"_s);
    EXPECT_EQ(Text(form, kPSC), u"11000"_s);
    EXPECT_EQ(Text(form, kMisto), u"Praha"_s);

    ZyrSendCommand(form, kCmdBeginEdit);
    // Asserted before the fields are written, as the rest of the test means nothing unless the
    // form has gone into editing.
    ASSERT_EQ(form->GetState(), CZyrRecordView::kEdit);
    dynamic_cast<QLineEdit*>(form->GetControl(kUlice))->setText(u"Nová 7"_s);
    // A cleared field is to be stored as NULL, not as an empty string; the row expected below has
    // <NULL> for PSC.
    dynamic_cast<QLineEdit*>(form->GetControl(kPSC))->setText(QString());
    ZyrSendCommand(form, kCmdSave);
    // Row 21 has to read just as it was inserted, which shows that the save kept to the filtered
    // row.
    EXPECT_EQ(Rows(u"SELECT nAdresy, Ulice, PSC, Misto FROM Adresy ORDER BY nAdresy"_s),
              (QStringList{u"20|Nová 7|<NULL>|Praha"_s, u"21|Krátká 1|60200|Brno"_s}))
        << m_boxes.m_texts.join(u'|').toStdString();
}

TEST_P(AddressActivityViewTest, TheActivitiesListShowsTheNodesActivitiesAndThoseWithoutANode)
{
    // One activity of the own node, one of the other node and one without a node: 1 and 3 are to
    // be listed, 2 is not.
    Db().ExecuteSQL(u"INSERT INTO Cinnosti (nCinnosti, gCinnosti, nUzlu, Kategorie, Oddil, NazCinnosti) VALUES "
                    "(1, 'C1', %1, 'A', '01', 'Rostlinná výroba'), (2, 'C2', %2, 'B', '05', 'Těžba uhlí'), "
                    "(3, 'C3', NULL, 'C', '10', 'Výroba potravin')"_s.arg(m_nOwnNode)
                        .arg(m_nOtherNode));
    Param().SetCurNode(m_nOwnNode);
    auto& frame = m_frames.emplace_back(std::make_unique<CZyrFrameWnd>(CZyrFrameWnd::kListFrame));
    // The request has no filter, so leaving out activity 2 is up to the list and the context node.
    CZyrDocument* document = frame->AdoptDocument(std::make_unique<CZyrDocument>(CZyrParamCreate(), kTplCinnostiList));
    auto* list = new CCinnostiList;
    ASSERT_TRUE(document->OpenListView(list, frame.get(), std::make_unique<CRsCinnosti>()));
    frame->resize(frame->sizeHint());
    frame->show();
    QApplication::processEvents();
    Grab(frame.get(), kTplCinnostiList);

    QStringList rows;
    for (int row = 0; row < list->GetRowCount(); ++row) {
        QStringList cells;
        for (const QString& column : {u"NazCinnosti"_s, u"Kategorie"_s, u"Oddil"_s})
            cells << list->GetCellText(row, list->FindColumn(column));
        rows << cells.join(u'|');
    }
    // Sorted so that the comparison does not depend on the order in which the list shows its rows.
    rows.sort();
    EXPECT_EQ(rows, (QStringList{u"Rostlinná výroba|A|01"_s, u"Výroba potravin|C|10"_s}));
    // Just the presence of this column is checked, not its content, which the test does not set.
    EXPECT_GE(list->FindColumn(u"Cinnosti.w_datupd"_s), 0);
}

ZYR_INSTANTIATE_DATABASE_TESTS(AddressActivityViewTest);

} // namespace ZYR_UNITY_ID
} // namespace
