#pragma once

#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/controls/ZyrComboBox.h"
#include "framework/ui/controls/ZyrEdit.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/forms/ZyrRecordView.h"

#include <QApplication>
#include <QKeyEvent>
#include <QStringList>
#include <gtest/gtest.h>

// Types the text key by key, as a keyboard does: the widget sees each character as typed (QTest's
// clicks know only ASCII).
inline void TypeKeys(QWidget* widget, const QString& text)
{
    for (const QChar character : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(character));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(character));
        QApplication::sendEvent(widget, &release);
    }
}

// What a user does to put the text into the form's field: a combo's item is chosen as a click
// chooses it; an edit is entered, its text selected, erased and the new one typed.
inline void UserTypes(CZyrRecordView* form, int id, const QString& text)
{
    if (auto* combo = dynamic_cast<CZyrComboBox*>(form->GetControl(id))) {
        const int item = combo->findText(text);
        ASSERT_GE(item, 0) << text.toStdString();
        combo->setCurrentIndex(item);
        emit combo->activated(item);
        return;
    }
    auto* edit = dynamic_cast<CZyrEdit*>(form->GetControl(id));
    ASSERT_TRUE(edit) << id;
    edit->setFocus();
    edit->selectAll();
    QKeyEvent erase(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
    QApplication::sendEvent(edit, &erase);
    TypeKeys(edit, text);
}

// The user picks the combo's item of the text from its list and leaves the combo, which commits
// the pick.
inline void UserChooses(CZyrRecordView* form, int id, const QString& text)
{
    auto* combo = dynamic_cast<CZyrComboBox*>(form->GetControl(id));
    ASSERT_TRUE(combo) << id;
    const int item = combo->findText(text);
    ASSERT_GE(item, 0) << id << " " << text.toStdString();
    combo->setCurrentIndex(item);
    emit combo->activated(item);
    ZyrSendCommand(combo, kCmdCommit);
}

// The user puts the text into the form's field as UserTypes does and saves; the boxes collected in boxes are then
// those of the save. Whether the save was taken (the form left editing).
inline bool UserTypesAndSaves(CZyrRecordView* form, int id, const QString& text, QStringList& boxes)
{
    UserTypes(form, id, text);
    boxes.clear();
    ZyrSendCommand(form, kCmdSave);
    return form->GetState() == CZyrRecordView::kBrowse;
}
