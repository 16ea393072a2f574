#pragma once

#include "framework/ui/forms/ZyrRecordView.h"

#include <QApplication>
#include <QTabWidget>
#include <gtest/gtest.h>

// Shows the tab page that holds the form's control and tells whether the control takes (nearly)
// the whole page, rather than its natural size in a corner of a page that another page sized.
inline testing::AssertionResult FillsItsTabPage(CZyrRecordView* form, int id)
{
    QWidget* control = form->GetControl(id);
    QWidget* page = control ? control->parentWidget() : nullptr;
    auto* tabs = form->GetContent()->findChild<QTabWidget*>();
    if (!page || !tabs || tabs->indexOf(page) < 0)
        return testing::AssertionFailure() << "control " << id << " lies on no tab page";
    tabs->setCurrentWidget(page);
    QApplication::processEvents();
    const QSize size = control->size();
    const QSize whole = page->size();
    if (size.width() * 10 > whole.width() * 9 && size.height() * 10 > whole.height() * 9)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << size.width() << "x" << size.height() << " of a page of " << whole.width()
                                       << "x" << whole.height();
}
