#pragma once

#include "app/core/QelParam.h"
#include "framework/ui/ZyrParamCreate.h"

#include <QStringList>

// Opens nothing: keeps each template asked for with what the context names then, as
// "template|own or other node|measure|plan document|solver|processor".
class CContextRecorder : public CZyrDocManager
{
public:
    bool OpenTemplate(int nTemplateId, CZyrParamCreate*) override
    {
        CQelParam& param = *QelGetParam();
        m_opened << QStringLiteral("%1|%2|%3|%4|%5|%6")
                        .arg(nTemplateId)
                        .arg(param.GetCurNode() == param.GetOwnNode() ? QStringLiteral("own") : QStringLiteral("other"))
                        .arg(param.GetCurAnPrj())
                        .arg(param.GetCurKp())
                        .arg(param.GetCurRes())
                        .arg(param.GetCurZpr());
        return true;
    }
    int CountOpenDocuments(int) const override { return 0; }
    QStringList m_opened;
};
