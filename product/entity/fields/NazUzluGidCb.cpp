#include "product/entity/fields/NazUzluGidCb.h"

#include "framework/data/ZyrCore.h"
#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrParamGlobal.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/data/system/RsUzle.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "product/entity/QelEntityCaptionIds.h"

#include <optional>

namespace {

const QString kNameColumn = QStringLiteral("NazUzlu");
const QString kGuidColumn = QStringLiteral("gUzlu");

QString OwnNodeGuid()
{
    CZyrCore* core = ZyrAppCore();
    CZyrParamGlobal* param = core ? core->GetParamGlobal() : nullptr;
    return param ? param->GetOwnNodeGuid() : QString();
}

// The one column of the node the condition selects: empty when there is none; nullopt when the
// nodes cannot be read (the open has said why).
std::optional<QString> NodeColumn(const QString& condition, const QString& column)
{
    CRsUzle nodes;
    nodes.SetMultiFetch(1, column);
    nodes.SetFilter(condition);
    if (!nodes.Open())
        return std::nullopt;
    const QString text = nodes.IsEOF() ? QString() : nodes.GetFieldTextByName(column, true, true);
    nodes.Close();
    return text;
}

} // namespace

CNazUzluGidCb::CNazUzluGidCb(const QString& column, QWidget* parent) : CZyrComboBox(column, false, parent)
{
    SetListRecordset(std::make_unique<CRsUzle>());
}

int CNazUzluGidCb::GetCaptionId() const
{
    return kCapNazUzlu;
}

void CNazUzluGidCb::FillFromRecordset()
{
    if (OffersAllNodes())
        addItem(kAllNodesText);
    CZyrComboBox::FillFromRecordset();
}

void CNazUzluGidCb::DoFieldExchange(CDataExchange* pDX, int nId, QString& value, CZyrRecordset* pSet)
{
    if (!pDX->m_bSaveAndValidate) {
        // The control shows the name; the member keeps the GUID it had.
        const QString stored = value;
        const bool wasNull = pSet && pSet->IsFieldNull(&value);
        value = FormatBoundValue(value);
        CZyrComboBox::DoFieldExchange(pDX, nId, value, pSet);
        value = stored;
        if (wasNull)
            pSet->SetFieldNull(&value, true);
        return;
    }
    const QString before = value;
    CZyrComboBox::DoFieldExchange(pDX, nId, value, pSet);
    QString guid;
    if (!ParseBoundValue(value, guid)) {
        // The typed name never stays in the GUID member.
        value = before;
        if (pSet)
            pSet->SetFieldNull(&value, value.isEmpty());
        pDX->Fail();
    }
    value = guid;
    if (pSet)
        pSet->SetFieldNull(&value, value.isEmpty());
}

QString CNazUzluGidCb::FormatBoundValue(const QString& value) const
{
    const QString guid = value.isEmpty() ? OwnNodeGuid() : value;
    if (guid == kAllNodesValue)
        return kAllNodesText;
    const std::optional<QString> name =
        NodeColumn(kGuidColumn + QStringLiteral(" = ") + SqlTextLiteral(guid), kNameColumn);
    if (!name)
        return guid;
    return name->isEmpty() ? kNotFoundPrefix + guid : *name;
}

bool CNazUzluGidCb::ParseBoundValue(const QString& text, QString& value) const
{
    if (text == kAllNodesText) {
        value = kAllNodesValue;
        return true;
    }
    // Nothing chosen is no node: a required field then says that it is empty.
    if (text.isEmpty()) {
        value.clear();
        return true;
    }
    if (text.startsWith(kNotFoundPrefix)) {
        value = text.mid(kNotFoundPrefix.size());
        return true;
    }
    const std::optional<QString> guid = NodeColumn(SqlTextEquals(kNameColumn, text), kGuidColumn);
    // Without the nodes the name cannot become a GUID, and a name must not land in a GUID column.
    if (!guid) {
        ZyrWarn(QStringLiteral("Uzel '") + text + QStringLiteral("' nelze ověřit, uzly nelze načíst !"));
        return false;
    }
    if (guid->isEmpty()) {
        ZyrWarn(QStringLiteral("Uzel '") + text + QStringLiteral("' neexistuje !"));
        return false;
    }
    value = *guid;
    return true;
}

CNazUzluSelGCb::CNazUzluSelGCb(const QString& column, QWidget* parent) : CNazUzluGCb(column, parent)
{
    SetAllowEmpty(true);
}

QString CNazUzluSelGCb::FormatBoundValue(const QString& value) const
{
    return value.isEmpty() ? value : CNazUzluGCb::FormatBoundValue(value);
}

bool CNazUzluSelGCb::ParseBoundValue(const QString& text, QString& value) const
{
    if (text.isEmpty()) {
        value = text;
        return true;
    }
    return CNazUzluGCb::ParseBoundValue(text, value);
}
