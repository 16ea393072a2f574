#pragma once

#include "framework/data/database/ZyrDatabase.h"
#include "framework/office/ZyrMsWord.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/platform/tests/support/CaseObject.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/controls/ZyrControls.h"
#include "product/entity/QelEntityCaptions.h"
#include "product/entity/testkit/OpenRecorder.h"
#include "product/entity/testkit/RegisterViewTest.h"
#include "product/entity/testkit/ViewTestKit.h"
#include "stock/logistics/view/EvidZukaForm.h"

#include <QApplication>
#include <QByteArray>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QStringList>
#include <QTabWidget>
#include <QTimer>
#include <initializer_list>

// The row of the class with the key handed back to the logistics form as the picker (or the linked form) of the
// command would hand it; false when the row is missing or the form refuses it.
template <typename Rs> bool PickZukaRow(CZyrDatabase& database, CEvidZukaForm& form, int command, long key)
{
    Rs picked(&database);
    picked.SetKeyFilter(key);
    if (!picked.Open() || picked.IsEOF())
        return false;
    return form.ExchangeSingleControl(command, &picked, false, nullptr);
}

// A pdf of the content written to the path and chosen in the file dialog of the form's insert command; false when
// the file cannot be written.
inline bool InsertZukaPdf(CEvidZukaForm& form, int command, const QString& path, const QByteArray& content)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        return false;
    file.close();
    QTimer::singleShot(0, CaseObject(), [path] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            dialog->selectFile(path);
            static_cast<QDialog*>(dialog)->accept();
        }
    });
    ZyrSendCommand(&form, command);
    return true;
}

// The fixture of a logistics form's tests over the document kind's recordset Rs: rows inserted with %1 for the own
// node, the own node's designation, the form opened on the own node, a field's text and the boxes shown.
template <typename Rs> class EvidZukaFormTestBase : public RegisterViewTest
{
protected:
    void Insert(std::initializer_list<QString> statements)
    {
        for (const QString& sql : statements)
            Db().ExecuteSQL(QString(sql).replace(QStringLiteral("%1"), QString::number(m_nOwnNode)));
        Param().LoadCaches();
    }
    void SetDesignation(int designation)
    {
        Insert({QStringLiteral("UPDATE Uzle SET KodUrceniTpkv = %2 WHERE nUzlu = %1")
                    .replace(QStringLiteral("%2"), QString::number(designation))});
    }
    template <typename Form> Form* Open(int templateId, const QString& filter = QString())
    {
        Param().SetCurNode(m_nOwnNode);
        return OpenView<Rs>(new Form, templateId, filter);
    }
    // The document of the key in the form of the template.
    template <typename Form> Form* OpenDocument(int templateId, long key)
    {
        return Open<Form>(templateId, QStringLiteral("EvidDokl.nEvidDokl = ") + QString::number(key));
    }
    static QString Text(CEvidZukaForm& form, int id) { return ZyrGetWindowText(form.GetControl(id)); }
    QString Boxes() const { return m_boxes.m_texts.join(u'|'); }
    // The chain command asks for the new document's identifier; "Ne" makes nothing and says so.
    void ExpectChainCancelled(CEvidZukaForm& form, int command)
    {
        m_boxes.m_texts.clear();
        COpenRecorder recorder;
        QTimer::singleShot(0, [] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                dialog->reject();
        });
        ZyrSendCommand(&form, command);
        EXPECT_TRUE(recorder.m_opened.empty());
        EXPECT_EQ(Boxes(), QStringLiteral("Vytváření dokladu bylo zrušeno !"));
    }
    // The Word command writes the form's document under the title, without a message.
    void ExpectWordWritten(CEvidZukaForm& form, int command, const QString& title)
    {
        m_boxes.m_texts.clear();
        ZyrSendCommand(&form, command);
        EXPECT_EQ(Boxes(), QString());
        const CZyrDocSection& section = GetWord().GetActiveDocument().model.m_sections.front();
        ASSERT_TRUE(section.header.has_value());
        EXPECT_TRUE(ZyrDocStoryText(*section.header).contains(title)) << title.toStdString();
    }
    // The form's window with the tab page in front, grabbed under the name.
    static void GrabTab(CEvidZukaForm& form, int tab, const QString& name)
    {
        if (auto* tabs = form.findChild<QTabWidget*>())
            tabs->setCurrentIndex(tab);
        QApplication::processEvents();
        GrabWindow(*form.window(), name);
    }
    // The save refused with the one message.
    void ExpectRefused(CEvidZukaForm& form, const QString& message)
    {
        m_boxes.m_texts.clear();
        EXPECT_FALSE(form.SaveRecord());
        EXPECT_EQ(Boxes(), message);
    }
};
