#pragma once

#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/testkit/UserTyping.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/testkit/OpenRecorder.h"
#include "product/entity/testkit/RegisterViewTest.h"
#include "registers/resources/RsAnZdroje.h"
#include "stock/documents/view/EvidDoklForm.h"
#include "stock/documents/view/EvidDoklPolBodyList.h"
#include "stock/view/StockControlIds.h"
#include "stock/view/StockTemplateIds.h"

#include <QApplication>
#include <QComboBox>
#include <QTabWidget>

// A receipt's or issue's form driven as a person does: account items picked, combo items chosen,
// and the account items that the item's picker offers.
class StockDocumentFormTest : public RegisterViewTest
{
protected:
    // The account item as its picker hands it back.
    bool Pick(CEvidDoklForm& form, long key)
    {
        CRsAnZdrojeProstr picked(&ZyrDb());
        picked.SetKeyFilter(key);
        if (!picked.Open() || picked.IsEOF())
            return false;
        return form.ExchangeSingleControl(kPickIdeProstr, &picked, false, nullptr);
    }
    // The texts of the buttons among ids that the form shows.
    static QStringList Shown(CEvidDoklForm& form, std::initializer_list<int> ids)
    {
        QStringList shown;
        for (const int id : ids) {
            if (QWidget* button = form.GetControl(id); button && !button->isHidden())
                shown << ZyrGetWindowText(button);
        }
        return shown;
    }
    // A posted document takes no further item, neither new nor picked: the form stays browsing with
    // its rows and opens nothing.
    static void ExpectNoFurtherItem(CEvidDoklForm& form, int rows)
    {
        COpenRecorder recorder;
        for (const int command : {kNovaPolozkaDokl, kPickIdeProstr, kPickNazProstr})
            ZyrSendCommand(&form, command);
        EXPECT_EQ(form.GetState(), CZyrRecordView::kBrowse);
        EXPECT_TRUE(recorder.TemplateIds().empty());
        ASSERT_NE(form.GetItemList(), nullptr);
        EXPECT_EQ(form.GetItemList()->GetRowCount(), rows);
    }
    // A look at every tab, when a folder for the grabs is given.
    static void Grab(CEvidDoklForm& form, const QString& name)
    {
        const QString folder = qEnvironmentVariable("QELZYR_GRAB_DIR");
        auto* tabs = form.findChild<QTabWidget*>();
        if (folder.isEmpty() || !tabs)
            return;
        for (int tab = 0; tab < tabs->count(); ++tab) {
            tabs->setCurrentIndex(tab);
            QApplication::processEvents();
            form.window()->grab().save(folder + u'/' + name + u'-' + QString::number(tab) + QStringLiteral(".png"));
        }
    }
    // The identifiers, sorted, of the account items that the identifier's picker offers with the
    // text typed into the edit.
    QStringList Offered(CEvidDoklForm& form, int edit, const QString& typed)
    {
        ZyrSetWindowText(form.GetControl(edit), typed);
        COpenRecorder recorder;
        ZyrSendCommand(&form, kPickIdeProstr);
        if (recorder.TemplateIds() != std::vector{kTplEvidUctList}) {
            ADD_FAILURE() << "the account-item list did not open";
            return {};
        }
        QStringList found = Rows(QStringLiteral("SELECT AnZdroje.IdeAnZdroje FROM AnZdroje LEFT JOIN EvidSklady ON "
                                                "EvidSklady.nEvidSkladu = AnZdroje.nEvidSkladu LEFT JOIN "
                                                "EvidInventSkup ON EvidInventSkup.nEvidInventSkup = "
                                                "AnZdroje.nEvidInventSkup LEFT JOIN Prostr ON Prostr.nProstr = "
                                                "AnZdroje.nProstr LEFT JOIN Nomen ON Nomen.nNomen = Prostr.nNomen "
                                                "WHERE ") +
                                 recorder.m_opened[0].Filter());
        found.sort();
        return found;
    }
};
