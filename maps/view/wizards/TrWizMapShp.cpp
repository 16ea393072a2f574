/*
 * Runs the wizard that asks where coordinates go, and keeps the answer for the caller. DoPrepare
 * shows the wizard, and Exec then checks a new object's name for duplicates or looks up the name
 * of a chosen object. The getters read the wizard's pages, so the answer lasts as long as the
 * command or until its next run. An adapter at the end offers the same answers to the map window.
 */
#include "maps/view/wizards/TrWizMapShp.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "mapengine/objects/RsShp.h"
#include "maps/view/mapwindow/QelZyrMapView.h"
#include "maps/view/wizards/WizMapShp.h"
#include "product/core/QelParam.h"

#include <QWidget>

namespace {

// Every user may attach coordinates.
constexpr long kRightEveryone = -2;

long OwnNode()
{
    // Without a parameter object the node is 0.
    CQelParam* param = QelGetParam();
    return param ? param->GetOwnNode() : 0;
}

} // namespace

CTrWizMapShp::CTrWizMapShp(QWidget* pOwnerView) : CZyrTransaction(pOwnerView)
{
    SetRight(kRightEveryone, -1);
}

CTrWizMapShp::CTrWizMapShp(CZyrTransaction* pParent) : CZyrTransaction(pParent)
{
    SetRight(kRightEveryone, -1);
}

CTrWizMapShp::~CTrWizMapShp() = default;

bool CTrWizMapShp::DoPrepare()
{
    // A command can be run again, so the name from an earlier run must not survive into this
    // answer.
    m_strExistingName.clear();
    m_pWizard = std::make_unique<CWizMapShp>(m_nKind, qobject_cast<QWidget*>(GetCallingWindow()));
    return m_pWizard->DoModal() == kCmdWizFinish;
}

bool CTrWizMapShp::Exec()
{
    const QString name = GetObjectName();
    const long node = OwnNode();
    // The name must be unique per node and kind: in node 5 a new segment (kind 1) called Jez
    // collides with a segment Jez of node 5, not with a point of that name. An empty name is not
    // checked here.
    if (!name.isEmpty() && IsNewObject()) {
        CRsShp shapes(GetDatabase());
        shapes.InitializeWithoutLookups();
        shapes.SetFilter(SqlKeyTerm(QStringLiteral("nUzlu"), QLatin1StringView(" = "), node) + QStringLiteral(" AND ") +
                         SqlKeyTerm(QStringLiteral("KodMapObj"), QLatin1StringView(" = "), m_nKind) +
                         QStringLiteral(" AND NazShp = ") + SqlTextLiteral(name));
        const bool opened = shapes.Open();
        // A query that cannot be opened counts as a duplicate, so an unchecked name is never
        // accepted.
        const bool exists = !opened || !shapes.IsEOF();
        if (opened)
            shapes.Close();
        if (exists)
            ZyrThrowDbError(
                QStringLiteral("Název mapového objektu '%1' již existuje, zvolte prosím jiný název !").arg(name));
    } else if (name.isEmpty() && !IsNewObject() && ZyrIsSetKey(GetExistingShp())) {
        CRsShp shapes(GetDatabase());
        shapes.InitializeWithoutLookups();
        shapes.SetFilter(SqlKeyTerm(QStringLiteral("nUzlu"), QLatin1StringView(" = "), node) + QStringLiteral(" AND ") +
                         SqlKeyTerm(QStringLiteral("nShp"), QLatin1StringView(" = "), GetExistingShp()));
        if (shapes.Open()) {
            if (!shapes.IsEOF())
                m_strExistingName = shapes.m_strNazShp;
            shapes.Close();
        }
    }
    return true;
}

bool CTrWizMapShp::IsNewObject() const
{
    // Mode 0 on the selection page means a new object and mode 2 replaces the coordinates; with
    // any other mode both answers are false, and the chosen object keeps its coordinates.
    return m_pWizard && m_pWizard->m_sel.m_nMode == 0;
}

bool CTrWizMapShp::IsOverwrite() const
{
    return m_pWizard && m_pWizard->m_sel.m_nMode == 2;
}

long CTrWizMapShp::GetExistingShp() const
{
    // Callers test the result with ZyrIsSetKey, as Exec does, before using it in a filter.
    if (!m_pWizard || IsNewObject())
        return kPseudoNullLong;
    return m_pWizard->m_list.GetChosenKey();
}

QString CTrWizMapShp::GetObjectName() const
{
    if (!m_pWizard)
        return QString();
    return IsNewObject() ? m_pWizard->m_add.m_strNazShp : m_strExistingName;
}

namespace {

// What the map window asks of a drawn figure, answered by the command.
class CMapShpFigureWizard : public CQelMapFigureWizard
{
public:
    explicit CMapShpFigureWizard(QWidget* pView) : m_command(pView) {}

    bool Run(long kind) override
    {
        // The kind has to be set first, because DoPrepare passes it to the wizard's constructor.
        m_command.SetObjectKind(kind);
        return m_command.Execute();
    }
    bool IsNewObject() const override { return m_command.IsNewObject(); }
    bool ReplacesCoordinates() const override { return m_command.IsOverwrite(); }
    long GetMapObject() const override { return m_command.GetExistingShp(); }
    QString GetName() const override { return m_command.GetObjectName(); }

private:
    // Held as a member so that the answers can still be read after Run returns.
    CTrWizMapShp m_command;
};

} // namespace

std::unique_ptr<CQelMapFigureWizard> QelMakeMapShpFigureWizard(QWidget* pView)
{
    return std::make_unique<CMapShpFigureWizard>(pView);
}
