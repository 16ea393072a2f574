/*
 * Takes the place of the document manager while it lives and notes each template a view asks to
 * open, with the request and the context of that moment. The functions below read the notes back
 * as ids, nodes or short texts that a test can compare.
 */
#include "product/entity/testkit/OpenRecorder.h"

#include "product/core/ids/QelCommandIds.h"
#include "product/entity/QelShowInMapParam.h"

#include <gtest/gtest.h>

// The current manager is remembered before it is replaced.
COpenRecorder::COpenRecorder() : m_pPrevious(ZyrGetDocManager())
{
    ZyrSetDocManager(this);
}

// Nested recorders must go in reverse order of their making, or a manager already destroyed would
// be put back.
COpenRecorder::~COpenRecorder()
{
    ZyrSetDocManager(m_pPrevious);
}

bool COpenRecorder::OpenTemplate(int nTemplateId, CZyrParamCreate* pRequest)
{
    // A program without the product's context (a framework-level fixture) records the empty one.
    const CQelParam* param = QelGetParam();
    // The request is cloned because the caller's may change or be gone by the time the test looks
    // at it.
    m_opened.push_back({.templateId = nTemplateId,
                        .request = pRequest ? std::shared_ptr<const CZyrParamCreate>(pRequest->Clone()) : nullptr,
                        .context = param ? param->GetContext() : CQelParam::CContext()});
    // Without a handler each opening succeeds; a handler can refuse one, which stays noted all the
    // same.
    return !m_onOpen || m_onOpen(nTemplateId, pRequest);
}

std::vector<int> COpenRecorder::TemplateIds() const
{
    std::vector<int> ids;
    for (const SOpened& opened : m_opened)
        ids.push_back(opened.templateId);
    return ids;
}

const COpenRecorder::SOpened& COpenRecorder::Last() const
{
    // Static, because a reference to it is returned: with nothing opened the expectation fails,
    // but the caller still gets an empty record to read.
    static const SOpened none;
    EXPECT_FALSE(m_opened.empty()) << "the view opened no template";
    return m_opened.empty() ? none : m_opened.back();
}

std::vector<std::pair<int, long>> OpenedNodes(const COpenRecorder& recorder)
{
    std::vector<std::pair<int, long>> opened;
    for (const COpenRecorder::SOpened& open : recorder.m_opened)
        opened.emplace_back(open.templateId, open.context.CurNode);
    return opened;
}

// Needs the product's context, since the own node is asked of it. Template 9102 on the own node
// with project value 5 and zeros after it gives "9102|own|5|0|0|0".
QStringList OpenedWithContext(const COpenRecorder& recorder)
{
    const long ownNode = QelGetParam()->GetOwnNode();
    QStringList opened;
    for (const COpenRecorder::SOpened& open : recorder.m_opened) {
        const CQelParam::CContext& context = open.context;
        opened << QStringLiteral("%1|%2|%3|%4|%5|%6")
                      .arg(open.templateId)
                      .arg(context.CurNode == ownNode ? QStringLiteral("own") : QStringLiteral("other"))
                      .arg(context.CurAnPrj)
                      .arg(context.CurKp)
                      .arg(context.CurRes)
                      .arg(context.CurZpr);
    }
    return opened;
}

QString ShownInMap(const COpenRecorder& recorder)
{
    QString shown;
    for (const COpenRecorder::SOpened& opened : recorder.m_opened) {
        // Other templates are passed over, and a later map opening replaces an earlier one; with
        // none the text is empty.
        if (opened.templateId != kCmdShowDataInMap)
            continue;
        QStringList keys;
        // A request of another type or without keys leaves the brackets empty; keys 3 and 5 give
        // "[3,5]".
        if (const auto* request = opened.RequestAs<CQelShowInMapParam>(); request && request->m_keys)
            for (const long key : *request->m_keys)
                keys << QString::number(key);
        shown = QStringLiteral("%1 [%2] kind %3 object %4")
                    .arg(opened.Filter(), keys.join(u','))
                    .arg(opened.context.MapObjKind)
                    .arg(opened.context.MapObjId);
    }
    return shown;
}
