#include "framework/data/ZyrStrings.h"
#include "framework/data/recordset/ZyrUniqFilter.h"
#include "framework/ui/controls/ZyrComboBoxWithN.h"
#include "framework/ui/docview/ZyrDocument.h"
#include "framework/ui/docview/ZyrFrameWnd.h"
#include "framework/ui/testkit/UserTyping.h"
#include "framework/ui/testkit/ZyrUiTestSupport.h"

#include <functional>

namespace {
namespace ZYR_UNITY_ID {

constexpr int kSurname = 7601;
constexpr int kOrgKey = 7602;

// A person's surname is unique within the organisation, as the save checks.
class CRsPersonInOrg : public CZyrDynCreate<CRsPersonInOrg, CRsFixOsoby>
{
public:
    explicit CRsPersonInOrg(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase) { SetCheckUnique(true); }
    void DefineUniqueKey() override
    {
        CZyrUniqFilter unique(this);
        unique.AddText(&m_strPrijmeni, QStringLiteral("Prijmeni"));
        unique.AddKey(&m_nOrg, QStringLiteral("nOrg"));
        AddUniqueFilter(unique);
    }
};

// The organisation chosen by its name from a combo that stores its key in the person's own column.
class COrgNameCombo : public CZyrComboBoxWithN
{
public:
    explicit COrgNameCombo(const QString& column) : CZyrComboBoxWithN(column, QStringLiteral("NazOrg")) {}
};

class CKeyComboForm : public CZyrRecordView
{
public:
    CKeyComboForm()
    {
        SetLayout({{.id = kSurname, .field = ZyrEditField, .column = "Prijmeni", .label = "Příjmení:"},
                   {.id = kOrgKey, .field = ZyrFieldOf<COrgNameCombo>, .column = "nOrg", .label = "Zaměstnavatel:"}});
        auto* org = dynamic_cast<COrgNameCombo*>(GetControl(kOrgKey));
        org->SetListRecordset(std::make_unique<CRsFixOrg>());
        org->SetOwnListRecordset(std::make_unique<CRsFixOrg>());
    }
    bool PrepareRecordset(CZyrRecordset* pSet) override
    {
        static_cast<CRsFixOsoby*>(pSet)->Initialize();
        return true;
    }
};

using ZyrDuplicateRefusalTest = UiDatabaseTest;

// A duplicate is refused by the fields and the values the form shows: an organisation's key by the name its field
// shows, whether the field is the lookup's name or a combo of names over the key; never by the key's number.
TEST_P(ZyrDuplicateRefusalTest, ADuplicateNamesEachFieldByTheValueTheFormShows)
{
    const struct
    {
        const char* title;
        std::function<CZyrRecordView*()> form;
        int surnameField;
        int orgField;
        QString surname;
        QString org; // empty: the person's own, left as shown
        QString condition;
    } cases[] = {
        {"a lookup's name", [] { return new CFixtureForm; }, CFixtureForm::kPrijmeni, CFixtureForm::kOrg,
         QStringLiteral("Kučera 0004"), QString(), QStringLiteral("Příjmení = Kučera 0004, Organizace = Krajský úřad")},
        {"a combo of names over the key", [] { return new CKeyComboForm; }, kSurname, kOrgKey,
         QStringLiteral("Dvořák 0001"), QStringLiteral("Hasičský záchranný sbor"),
         QStringLiteral("Příjmení = Dvořák 0001, Zaměstnavatel = Hasičský záchranný sbor")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        CreateFixture(4);
        CZyrParamCreate request;
        request.m_strFilter = QStringLiteral("Osoby.nOsoby=2");
        auto* frame = new CZyrFrameWnd(CZyrFrameWnd::kFormFrame);
        CZyrDocument* document = frame->AdoptDocument(std::make_unique<CZyrDocument>(request));
        CZyrRecordView* form = c.form();
        frame->show();
        ASSERT_TRUE(document->OpenFormView(form, frame, std::make_unique<CRsPersonInOrg>(&ZyrDb())));
        const QStringList before = Rows(QStringLiteral("SELECT nOsoby, Prijmeni, nOrg FROM Osoby ORDER BY nOsoby"));
        UserTypes(form, c.surnameField, c.surname);
        if (!c.org.isEmpty())
            UserChooses(form, c.orgField, c.org);
        Messages().m_boxes.clear();
        ZyrSendCommand(form, kCmdSave);
        ASSERT_EQ(Messages().m_boxes.size(), 1u) << form->GetState();
        EXPECT_EQ(Messages().m_boxes[0].text,
                  ZyrLoadString(kStrDuplicateRecord).arg(QStringLiteral("Osoby"), c.condition));
        EXPECT_EQ(Rows(QStringLiteral("SELECT nOsoby, Prijmeni, nOrg FROM Osoby ORDER BY nOsoby")), before);
        DeleteFrames();
        ZyrDb().ExecuteSQL(QStringLiteral("DROP TABLE Osoby"));
        ZyrDb().ExecuteSQL(QStringLiteral("DROP TABLE Org"));
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(ZyrDuplicateRefusalTest);

} // namespace ZYR_UNITY_ID
} // namespace
