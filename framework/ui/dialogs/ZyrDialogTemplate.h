#pragma once

#include <QSize>
#include <functional>

class QWidget;

// The design size of a declared form or dialog, known before a frame splits its window: the
// form is made once, unseen, and its layout's size is read.
class CZyrDialogTemplate
{
public:
    explicit CZyrDialogTemplate(int nTemplateId);

    // The forms declare how they are made under their template id, once: a second declaration throws, naming
    // both registrants.
    static void Register(int nTemplateId, std::function<QWidget*()> factory);

    // Empty for a template that no form declared.
    QSize GetSize() const { return m_size; }
    bool IsLoaded() const { return m_size.isValid(); }

private:
    QSize m_size;
};
