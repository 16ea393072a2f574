/*
 * Presses the shapefile buttons of a profile form opened on a stored row and checks what the
 * export writes and that a cancelled import stores nothing. The set-up writes a point file and
 * puts its path into the row; a callback queued beforehand then answers the modal window that a
 * button opens. The export's output path comes from a chooser held by the dialog class, which is
 * shared state and is reset after each test.
 */
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/platform/tests/support/CaseObject.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/testkit/OpenInFrame.h"
#include "mapengine/testkit/ShapeFixtures.h"
#include "maps/RsMapPodkl.h"
#include "maps/view/MapsControlIds.h"
#include "maps/view/MapsTemplateIds.h"
#include "maps/view/profiles/MapProfilForm.h"
#include "maps/view/shapefiles/ExportShpConditionDialog.h"
#include "maps/view/wizards/WizMapShp.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/testkit/EntityBaseTestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTimer>
#include <functional>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

using D = CExportShpConditionDialog;

// The combo's entries in row order. A missing control or one of another class casts to null and
// gives an empty list, so the caller's comparison fails instead of the test crashing.
QStringList Items(const QWidget* dialog, int id)
{
    QStringList items;
    if (const auto* combo = qobject_cast<const QComboBox*>(ZyrFindControl(dialog, id)))
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
    return items;
}

// The own node's profile 1 with the base file "obce.shp" of the test's folder, whose table holds
// NAZEV and POCET; the form's two shapefile buttons hand that file to their commands.
class ShpExportDialogTest : public EntityBaseTest
{
protected:
    void SetUp() override
    {
        EntityBaseTest::SetUp();
        // A skip or fatal failure in the base set-up only returns from that function, so it is
        // tested here before the database is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Two names begin with "Pra" and the one between them does not, so a filter on that prefix
        // has to keep shapes 0 and 2.
        SShapeFixture points(SHPT_POINT);
        points.fields.push_back({.name = "POCET", .type = FTInteger, .nWidth = 6});
        points.Add({{{1.5, 2.5}}}, "Praha").Add({{{3.5, 4.5}}}, "Brno").Add({{{5.5, 6.5}}}, "Prachatice");
        points.Write(m_folder.filePath(u"obce"_s));
        const QString node = QString::number(m_nOwnNode);
        Db().ExecuteSQL(u"INSERT INTO MapPodkl (nMapPodkl, gMapPodkl, KodSourPodkl, NazMapPodkl, IdeMapPodkl, nUzlu) "
                        "VALUES (1, 'G-MP-1', 0, 'Kraj', '001', #)"_s.replace(u'#', node));
        Db().ExecuteSQL(u"INSERT INTO MapPodklSoub (nMapPodklSoub, gMapPodklSoub, nMapPodkl, NazSoub, PorSoub, "
                        "JeZobrazit, nUzlu) VALUES (11, 'G-S-11', 1, '%1', 10, 'A', #)"_s.arg(Input())
                            .replace(u'#', node));
        Param().SetCurNode(m_nOwnNode);
    }
    void TearDown() override
    {
        // The chooser is static and captures locals of the test body, so it must not outlive them.
        // Tear-down also runs when an assertion left the body early.
        D::SetOutputChooser({});
        EntityBaseTest::TearDown();
    }
    QString Input() const { return m_folder.filePath(u"obce.shp"_s); }
    CMapProfilForm* Open()
    {
        return OpenInFrame<CRsMapPodkl>(m_frames, new CMapProfilForm, kTplMapProfilForm, u"MapPodkl.nMapPodkl = 1"_s);
    }
    // Presses the form's button; the steps handle the modal window it shows, which is closed when
    // they leave it open.
    void Press(CMapProfilForm* form, int button, const std::function<void(QWidget*)>& steps)
    {
        // Queued before the command is sent, since sending it blocks while the modal window runs
        // its own event loop; the timer fires inside that loop. Without a modal window the steps
        // receive null.
        QTimer::singleShot(0, CaseObject(), [steps] {
            QWidget* modal = QApplication::activeModalWidget();
            steps(modal);
            // An accepted dialog is already hidden. One still visible, also after a failed
            // assertion in the steps, is rejected so that the blocked command returns.
            if (auto* dialog = qobject_cast<QDialog*>(modal); dialog && dialog->isVisible())
                dialog->reject();
        });
        ZyrSendCommand(form, button);
    }

    QTemporaryDir m_folder;
};

// The export button asks for the output and the conditions on the form's base file, whose fields
// the field combos list, and writes the shapes that meet them.
TEST_P(ShpExportDialogTest, TheExportButtonAsksForTheConditionsOfTheFormsFile)
{
    CMapProfilForm* form = Open();
    ASSERT_TRUE(form) << m_boxes.m_texts.join(u'|').toStdString();
    const QString output = m_folder.filePath(u"vyber.shp"_s);
    // A non-empty start value tells a chooser that was not called from one called with an empty
    // path.
    QString offered = u"none"_s;
    D::SetOutputChooser([&](QWidget*, const QString& current) {
        offered = current;
        return output;
    });
    Press(form, kExportShp, [&](QWidget* modal) {
        auto* dialog = dynamic_cast<D*>(modal);
        ASSERT_TRUE(dialog) << "no dialog shown";
        EXPECT_EQ(dialog->windowTitle(), u"Export do SHP podle podmínky"_s);
        EXPECT_EQ(qobject_cast<QLineEdit*>(ZyrFindControl(dialog, kInputName))->text(), Input());
        EXPECT_TRUE(qobject_cast<QLineEdit*>(ZyrFindControl(dialog, kInputName))->isReadOnly());
        for (const int field : {kFirstField, kSecondField})
            EXPECT_EQ(Items(dialog, field), QStringList({QString(), u"NAZEV"_s, u"POCET"_s}));
        for (const int op : {kFirstOperator, kSecondOperator})
            EXPECT_EQ(Items(dialog, op), QStringList({u"="_s, u"<>"_s, u">"_s, u"<"_s, u">="_s, u"<="_s}));
        if (const QString folder = qEnvironmentVariable("QELZYR_GRAB_DIR"); !folder.isEmpty())
            dialog->grab().save(folder + u"/8191.png"_s);
        ZyrSendCommand(dialog, kBrowseFile);
        EXPECT_EQ(qobject_cast<QLineEdit*>(ZyrFindControl(dialog, kOutputName))->text(), output);
        // The first operator stays as the dialog set it, and "Pra" has to match as a prefix: Praha
        // and Prachatice pass, Brno does not. The second condition gets an operator but no field
        // and must not drop either shape.
        qobject_cast<QComboBox*>(ZyrFindControl(dialog, kFirstField))->setCurrentText(u"NAZEV"_s);
        qobject_cast<QLineEdit*>(ZyrFindControl(dialog, kFirstValue))->setText(u"Pra"_s);
        qobject_cast<QComboBox*>(ZyrFindControl(dialog, kSecondOperator))->setCurrentText(u"<>"_s);
        dialog->accept();
    });
    EXPECT_EQ(offered, QString());
    EXPECT_EQ(m_boxes.m_texts, QStringList{u"Soubor: '"_s + output + u"'\nse podařilo úspěšně vytvořit !"_s});
    // Output index 1 holds input shape 2 with x 5.5, as Brno at 3.5 is left out. Index 2 is past
    // the end and has to read back as type 0.
    SShapeReference second = SShapeReference::Read(m_folder.filePath(u"vyber"_s), 1);
    ASSERT_EQ(second.parts.size(), 1u);
    EXPECT_EQ(second.parts[0][0].x, 5.5);
    EXPECT_EQ(SShapeReference::Read(m_folder.filePath(u"vyber"_s), 2).nType, 0);
}

// The import button hands the form's base file to the map-object wizard, kind point for a point
// file; cancelled there, it writes nothing.
TEST_P(ShpExportDialogTest, TheImportButtonAsksForTheMapObject)
{
    CMapProfilForm* form = Open();
    ASSERT_TRUE(form) << m_boxes.m_texts.join(u'|').toStdString();
    bool shown = false;
    // The step leaves the wizard open, so Press rejects it, which is the cancel under test.
    Press(form, kImportShp, [&](QWidget* modal) { shown = dynamic_cast<CWizMapShp*>(modal) != nullptr; });
    EXPECT_TRUE(shown);
    EXPECT_EQ(m_boxes.m_texts, QStringList());
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM ShpObjData"_s), QStringList{u"0"_s});
}

ZYR_INSTANTIATE_DATABASE_TESTS(ShpExportDialogTest);

} // namespace ZYR_UNITY_ID
} // namespace
