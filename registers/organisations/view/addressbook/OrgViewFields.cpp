#include "registers/organisations/view/addressbook/OrgViewFields.h"

#include "registers/organisations/view/contacts/KontaktEd.h"

namespace {

// It shows the person it was bound to, whatever row the form exchanges.
class CContactPersonEd : public CKontaktEd
{
public:
    void ExchangeWith(CDataExchange* pDX, CZyrRecordset*) override { Exchange(pDX); }
};

} // namespace

QWidget* QelContactPersonField(const CZyrControlDecl&)
{
    constexpr int kShownChars = 50;
    auto* edit = new CContactPersonEd;
    // The person's names and contacts are edited in the person's own form.
    edit->setReadOnly(true);
    edit->setMinimumWidth(kShownChars * edit->fontMetrics().horizontalAdvance(u'x'));
    return edit;
}
