#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/controls/ZyrEditLong.h"
#include "framework/ui/dialogs/ZyrDialog.h"
#include "framework/ui/dialogs/ZyrPropertyPageEx.h"
#include "framework/ui/dialogs/ZyrPropertySheetEx.h"
#include "framework/ui/forms/ZyrFormBuilder.h"
#include "framework/ui/testkit/ZyrUiTestSupport.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

constexpr int kDialog = 8801;
constexpr int kPage = 8802;
constexpr int kHint = 7001;
constexpr int kName = 7002;
constexpr int kFile = 7003;
constexpr int kBrowse = 7004;
constexpr int kPrint = 7005;
constexpr int kOk = 1;
constexpr int kCancel = 2;

// A text over the whole width, a name beside its label and growing with the dialog, a file name under its label
// with its button beside it, and a dialog's buttons; the focus goes to the file name.
CZyrFormDecl Declaration(int nTemplateId)
{
    CZyrFormDecl decl{
        .templateId = nTemplateId,
        .focusId = kFile,
        .controls =
            {
                {.id = kHint, .field = ZyrTextField, .label = "Zadejte jméno a soubor, do kterého se záznam uloží."},
                {.id = kName, .field = ZyrEditField, .label = "Jméno:", .resize = EZyrResize::Right},
                {.id = kFile, .field = ZyrEditField, .label = "Název souboru:", .fill = EZyrFill::Row},
                {.id = kBrowse, .field = ZyrCommandButtonField, .label = "Vyhledat...", .row = kFile},
            },
    };
    // A wizard's page leaves Enter and the end to its sheet.
    if (nTemplateId == kDialog)
        decl.buttons = {
            {.id = kPrint, .field = ZyrCommandButtonField, .label = "Tisk"},
            {.id = kOk, .field = ZyrDefaultButtonField, .label = "OK"},
            {.id = kCancel, .field = ZyrCommandButtonField, .label = "Storno"},
        };
    return decl;
}

// A dialog or page of the declaration that records the commands it is sent.
template <class Base> class CRecording : public Base
{
public:
    explicit CRecording(int nTemplateId) : Base(Declaration(nTemplateId)) {}
    bool OnCommand(int nId, qintptr argument) override
    {
        m_commands.push_back(nId);
        return Base::OnCommand(nId, argument);
    }
    std::vector<int> m_commands;
};
using CRecordingDialog = CRecording<CZyrDialog>;
using CRecordingPage = CRecording<CZyrPropertyPageEx>;

QRect Place(const QWidget* dialog, int nId)
{
    const QWidget* control = ZyrFindControl(dialog, nId);
    return control ? QRect(control->mapTo(dialog, QPoint()), control->size()) : QRect();
}

const QLabel* LabelOf(const QWidget* dialog, int nId)
{
    for (const QLabel* label : dialog->findChildren<QLabel*>()) {
        if (label->buddy() == ZyrFindControl(dialog, nId))
            return label;
    }
    return nullptr;
}

TEST(ZyrDeclaredDialog, TheDeclarationLaysTheDialogOutAndItsRulesFollowItsSize)
{
    CUiTestApp app;
    CRecordingDialog dialog(kDialog);
    dialog.show();
    QApplication::processEvents();
    EXPECT_EQ(dialog.GetTemplateId(), kDialog);
    EXPECT_EQ(dialog.size(), dialog.sizeHint());
    for (const int id : {kHint, kName, kFile, kBrowse, kPrint, kOk, kCancel})
        EXPECT_NE(dialog.GetControl(id), nullptr) << id;
    EXPECT_EQ(ZyrGetWindowText(dialog.GetControl(kHint)), "Zadejte jméno a soubor, do kterého se záznam uloží.");
    EXPECT_EQ(QApplication::focusWidget(), dialog.GetControl(kFile));

    // The text and the file name start where the labels do; the name stands beside its label, the file name
    // under its own, with the button beside it.
    const QLabel* name = LabelOf(&dialog, kName);
    const QLabel* file = LabelOf(&dialog, kFile);
    ASSERT_NE(name, nullptr);
    ASSERT_NE(file, nullptr);
    const int left = name->mapTo(&dialog, QPoint()).x();
    EXPECT_EQ(Place(&dialog, kHint).left(), left);
    EXPECT_EQ(Place(&dialog, kFile).left(), left);
    EXPECT_GT(Place(&dialog, kName).left(), name->mapTo(&dialog, QPoint()).x() + name->width() - 1);
    EXPECT_GT(Place(&dialog, kFile).top(), file->mapTo(&dialog, QPoint()).y() + file->height() - 1);
    EXPECT_EQ(Place(&dialog, kBrowse).center().y(), Place(&dialog, kFile).center().y());
    EXPECT_GT(Place(&dialog, kBrowse).left(), Place(&dialog, kFile).right());

    // The buttons stand in a row under everything else at the right, OK the default.
    const QRect ok = Place(&dialog, kOk);
    EXPECT_GT(ok.top(), Place(&dialog, kFile).bottom());
    for (const int id : {kPrint, kCancel})
        EXPECT_EQ(Place(&dialog, id).top(), ok.top()) << id;
    EXPECT_LT(Place(&dialog, kPrint).right(), ok.left());
    EXPECT_LT(ok.right(), Place(&dialog, kCancel).left());
    EXPECT_EQ(dialog.width() - Place(&dialog, kCancel).right(), left + 1);
    EXPECT_TRUE(static_cast<QPushButton*>(dialog.GetControl(kOk))->isDefault());

    // A larger dialog widens the name by what it gains and takes the buttons to its corner.
    const QRect nameWas = Place(&dialog, kName);
    const QRect fileWas = Place(&dialog, kFile);
    const QRect cancelWas = Place(&dialog, kCancel);
    dialog.resize(dialog.size() + QSize(120, 40));
    QApplication::processEvents();
    EXPECT_EQ(Place(&dialog, kName), nameWas.adjusted(0, 0, 120, 0));
    EXPECT_EQ(Place(&dialog, kFile), fileWas);
    EXPECT_EQ(Place(&dialog, kCancel), cancelWas.translated(120, 40));
}

// Where each button's click goes: the command handler of its dialog or page; OK and Storno end a dialog.
TEST(ZyrDeclaredDialog, AButtonSendsItsIdToItsDialogOrPageAndOkAndStornoEndTheDialog)
{
    CUiTestApp app;
    const struct
    {
        int button;
        bool onPage;
        bool staysOpen;
        QDialog::DialogCode result;
    } cases[] = {
        {kBrowse, false, true, QDialog::Rejected}, {kPrint, false, true, QDialog::Rejected},
        {kOk, false, false, QDialog::Accepted},    {kCancel, false, false, QDialog::Rejected},
        {kBrowse, true, true, QDialog::Rejected},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        SCOPED_TRACE(c.onPage);
        CZyrPropertySheetEx sheet;
        CRecordingPage page(kPage);
        CRecordingDialog dialog(kDialog);
        sheet.AddPage(&page);
        QDialog* window = c.onPage ? static_cast<QDialog*>(&sheet) : &dialog;
        CZyrDialog* target = c.onPage ? static_cast<CZyrDialog*>(&page) : &dialog;
        if (c.onPage)
            sheet.Start();
        else
            dialog.show();
        QApplication::processEvents();
        static_cast<QPushButton*>(target->GetControl(c.button))->click();
        EXPECT_EQ(c.onPage ? page.m_commands : dialog.m_commands, std::vector<int>{c.button});
        EXPECT_EQ(window->isVisible(), c.staysOpen);
        EXPECT_EQ(window->result(), c.result);
    }
}

// Letters typed into a dialog's number field: the first attempt to leave the field says why it is refused, and every
// attempt, with Tab or with a click, keeps the focus there without another box until the text changes; "Storno" ends
// the dialog at the first click, without a word.
TEST(ZyrDeclaredDialog, LettersInANumberFieldAreRefusedOnceAndStornoEndsTheDialog)
{
    CUiTestApp app;
    constexpr int kCount = 7006;
    CZyrDialog dialog(CZyrFormDecl{
        .templateId = kDialog,
        .controls = {{.id = kName, .field = ZyrEditField, .label = "Jméno:"},
                     {.id = kCount, .field = ZyrLongField, .label = "Počet:"}},
        .buttons = {{.id = kOk, .field = ZyrDefaultButtonField, .label = "OK"},
                    {.id = kCancel, .field = ZyrCommandButtonField, .label = "Storno"}},
    });
    long count = 3;
    auto* number = dynamic_cast<CZyrEditLong*>(dialog.GetControl(kCount));
    ASSERT_NE(number, nullptr);
    ASSERT_TRUE(number->BindValue(&dialog, kCount, &count));
    number->UpdateValue(false);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    QTest::mouseClick(number, Qt::LeftButton);
    number->selectAll();
    QTest::keyClicks(number, "tri");
    QTest::keyClick(number, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), number);
    QTest::mouseClick(dialog.GetControl(kName), Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), number);
    QStringList texts;
    for (const auto& box : app.m_messages.m_boxes)
        texts << box.text;
    const QString refused = "Do pole \"Počet\" byla zadána nesprávná hodnota !";
    EXPECT_EQ(texts, QStringList({refused})) << "the box comes once";

    QTest::mouseClick(dialog.GetControl(kCancel), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(app.m_messages.m_boxes.size(), 1u) << "Storno says nothing";
    EXPECT_EQ(count, 3);
}

} // namespace ZYR_UNITY_ID
} // namespace
