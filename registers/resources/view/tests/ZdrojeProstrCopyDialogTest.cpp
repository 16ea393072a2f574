/*
 * Runs the modal copy dialog for real and answers it from inside its own event loop. Ask does not
 * return until the dialog is closed, so every case first queues a callback that reads the fields,
 * types new values and closes the dialog in its own way. After Ask returns, its result and the
 * names it was given show whether the typed values were taken over.
 */
#include "registers/resources/view/means/ZdrojeProstrCopyDialog.h"

#include "framework/platform/tests/support/CaseObject.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/testkit/UserTyping.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/testkit/ViewTestKit.h"
#include "registers/resources/view/ResourcesControlIds.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The limits are shorter than the texts typed later: 8 characters of "9876543210" leave
// "98765432", and 20 of the new name end at "nová a " with its trailing space.
const SZdrojeProstrCopyNames kProposed{.strSourceName = u"Deka vlněná"_s,
                                       .strSourceIde = u"000123"_s,
                                       .strNewIde = u"000124"_s,
                                       .strNewName = u"Deka vlněná 2"_s,
                                       .nMaxIde = 8,
                                       .nMaxName = 20};

QLineEdit* Edit(QDialog& dialog, int id)
{
    // Controls carry their numeric id as object name; the result is null when the dialog has no
    // line edit of that id.
    return dialog.findChild<QLineEdit*>(QString::number(id));
}

// The user types more than either edit takes and closes the dialog as the case says: only "Ano"
// copies, with what the edits took.
TEST(ZdrojeProstrCopyDialogTest, OnlyAnoCopiesWithWhatTheEditsTook)
{
    const std::function<void(QDialog&)> ano = [](QDialog& dialog) {
        dialog.findChild<QPushButton*>(QString::number(kCmdOk))->click();
    };
    const std::function<void(QDialog&)> ne = [](QDialog& dialog) {
        dialog.findChild<QPushButton*>(QString::number(kCmdCancel))->click();
    };
    const std::function<void(QDialog&)> escape = [](QDialog& dialog) {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&dialog, &escape);
    };
    const std::function<void(QDialog&)> close = [](QDialog& dialog) { dialog.close(); };
    const struct
    {
        const char* title;
        std::function<void(QDialog&)> answer;
        bool copied;
    } cases[] = {{"Ano", ano, true}, {"Ne", ne, false}, {"Escape", escape, false}, {"closed", close, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        // A fresh copy for every case, because "Ano" writes the accepted values back into it.
        SZdrojeProstrCopyNames names = kProposed;
        QStringList shown;
        // Has to be queued before Ask, which blocks; the zero timer fires once the dialog's event
        // loop runs. Qt drops the call if the context object is destroyed first.
        QTimer::singleShot(0, CaseObject(), [&] {
            auto* dialog = dynamic_cast<CZdrojeProstrCopyDialog*>(QApplication::activeModalWidget());
            ASSERT_TRUE(dialog);
            for (const int id : {kNazAnZdroje, kIdeAnZdroje})
                shown << Edit(*dialog, id)->text() + (Edit(*dialog, id)->isReadOnly() ? u" (jen ke čtení)"_s : u""_s);
            GrabWindow(*dialog, u"8529"_s);
            for (const auto& [id, typed] : {std::pair{kNovyIdeAnZdroje, u"9876543210"_s},
                                            std::pair{kNovyNazAnZdroje, u"Deka vlněná, nová a lepší"_s}}) {
                QLineEdit* edit = Edit(*dialog, id);
                // The proposal would otherwise use up the limit: "000124" already takes 6 of the 8
                // characters.
                edit->clear();
                TypeKeys(edit, typed);
            }
            c.answer(*dialog);
        });
        EXPECT_EQ(CZdrojeProstrCopyDialog::Ask(names), c.copied);
        EXPECT_EQ(shown, (QStringList{u"Deka vlněná (jen ke čtení)"_s, u"000123 (jen ke čtení)"_s}));
        EXPECT_EQ(names.strNewIde, c.copied ? u"98765432"_s : kProposed.strNewIde);
        EXPECT_EQ(names.strNewName, c.copied ? u"Deka vlněná, nová a "_s : kProposed.strNewName);
    }
}

} // namespace ZYR_UNITY_ID
} // namespace
