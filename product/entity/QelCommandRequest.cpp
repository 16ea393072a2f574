/*
 * Reads a command's inputs from its open request and from the application, giving 0, null or an
 * empty string when the source is absent.
 */
#include "product/entity/QelCommandRequest.h"

#include "framework/ui/docview/ZyrParamCreate.h"
#include "product/core/QelShellApp.h"

#include <QRegularExpression>

long QelRequestKey(const CZyrParamCreate* request, const QString& column)
{
    if (!request)
        return 0;
    // The anchors admit one whole comparison and nothing more: "Uzle.nUzlu = 12" gives 12, while
    // the same text followed by " OR ..." gives 0. Escaping keeps the column's point literal.
    const QRegularExpression keyFilter(
        QStringLiteral("^\\s*%1\\s*=\\s*(\\d+)\\s*$").arg(QRegularExpression::escape(column)));
    const QRegularExpressionMatch match = keyFilter.match(request->m_strFilter);
    return match.hasMatch() ? match.captured(1).toLong() : 0;
}

long QelRequestNode(const CZyrParamCreate* request)
{
    return QelRequestKey(request, QStringLiteral("Uzle.nUzlu"));
}

QObject* QelRequestCaller(const CZyrParamCreate* request)
{
    return request ? request->m_pCallerView.data() : nullptr;
}

QString QelCommandLineParam(int n)
{
    const CQelShellApp* app = QelGetShellApp();
    return app ? app->GetCommandLineParam(n) : QString();
}
