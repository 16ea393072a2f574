/*
 * Keeps one process-wide table from template id to form factory, and measures a form by making
 * one, reading its size hint and destroying it before the constructor returns. Claim runs ahead of
 * the insert, so a second registration of an id throws and leaves the first factory in place.
 */
#include "framework/ui/dialogs/ZyrDialogTemplate.h"

#include "framework/ui/forms/ZyrRecordView.h"
#include "framework/util/ZyrRegistrant.h"

#include <QHash>
#include <QLayout>
#include <QWidget>
#include <memory>

namespace {

// Built on the first call, so registrations made during static initialisation of other source
// files find it ready.
QHash<int, std::function<QWidget*()>>& Factories()
{
    static QHash<int, std::function<QWidget*()>> factories;
    return factories;
}

CZyrRegistrants& Registrants()
{
    static CZyrRegistrants registrants(QStringLiteral("návrhu formuláře"));
    return registrants;
}

} // namespace

void CZyrDialogTemplate::Register(int nTemplateId, std::function<QWidget*()> factory)
{
    Registrants().Claim(nTemplateId);
    Factories().insert(nTemplateId, std::move(factory));
}

CZyrDialogTemplate::CZyrDialogTemplate(int nTemplateId)
{
    const auto found = Factories().constFind(nTemplateId);
    if (found == Factories().constEnd())
        return;
    const std::unique_ptr<QWidget> form((*found)());
    if (!form)
        return;
    // A form's design size is that of its client area's layout.
    if (const auto* view = dynamic_cast<const CZyrRecordView*>(form.get()))
        m_size = view->sizeHint();
    else
        m_size = form->layout() ? form->layout()->sizeHint() : form->sizeHint();
}
