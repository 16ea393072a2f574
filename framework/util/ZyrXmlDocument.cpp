/*
 * Keeps an XML document as one text, m_strDoc, beside a tree of records that hold offsets and
 * lengths into it. Parsing fills the tree, navigation moves m_iPosParent, m_iPos and m_iPosChild
 * over it, and edits change the text first and then correct the records it affects. Index 0 is the
 * document itself and doubles as "none". With m_pFile set the same methods work on a file: a
 * reader keeps its open elements in levels, a writer flushes text once a chunk is full, and some
 * operations are refused.
 */
#include "framework/util/ZyrXmlDocument.h"

#include "framework/util/ZyrXmlDocumentPrivate.h"

using namespace ZyrXml;

namespace {

constexpr QStringView kLineBreak = u"\r\n";
constexpr int kTableGrowthDivisor = 2; // the table grows by half of the records in use

} // namespace

void CZyrXmlDocument::ElemTable::Reserve(int records)
{
    // The table grows by whole blocks and existing blocks stay where they are, so a reference to a
    // record stays valid while records are added.
    while (Capacity() < records)
        m_blocks.push_back(std::make_unique<ElemPos[]>(kBlockSize));
}

CZyrXmlDocument::CZyrXmlDocument() : m_pElemPosTree(std::make_unique<ElemTable>())
{
    // A null text leaves an empty document with record 0 in place, which the other methods rely
    // on.
    SetDocumentText(QString());
}

CZyrXmlDocument::~CZyrXmlDocument()
{
    if (m_pFile)
        Close();
}

// Takes a released record first and a fresh index otherwise. Released records form a list through
// their next field, with 0 as its end, which works because index 0 is never handed out.
int CZyrXmlDocument::NewElemPos()
{
    ElemTable& table = *m_pElemPosTree;
    int pos = m_iPosDeleted;
    if (pos) {
        m_iPosDeleted = table[pos].next;
    } else {
        pos = m_iPosFree++;
        // For example, with 1000 records in use and the table full, index 1000 asks for 1000 + 500
        // + 1 = 1501 records.
        if (pos >= table.Capacity())
            table.Reserve(pos + pos / kTableGrowthDivisor + 1);
    }
    // Fresh indexes need clearing too: ResetTable starts again from 1 and leaves the records of
    // the previous document in the blocks.
    table[pos] = ElemPos();
    return pos;
}

// The record must already be out of its parent's list, since its links are wiped here. Releasing
// it twice would make it its own successor in the list of free records.
void CZyrXmlDocument::ReleaseElemPos(int pos)
{
    ElemPos& rec = (*m_pElemPosTree)[pos];
    rec = ElemPos();
    rec.next = m_iPosDeleted;
    m_iPosDeleted = pos;
}

void CZyrXmlDocument::ReleaseSubtree(int pos)
{
    ElemTable& table = *m_pElemPosTree;
    // Most records released are values without elements inside: no list to walk them.
    if (!table[pos].firstChild) {
        ReleaseElemPos(pos);
        return;
    }
    // A list of pending records replaces recursion, so deep nesting does not use up the call
    // stack. The links to the parent and siblings of pos are left alone; the caller unlinks it
    // first.
    std::vector<int> pending{pos};
    while (!pending.empty()) {
        const int current = pending.back();
        pending.pop_back();
        // The children are collected before the release below, which wipes firstChild and reuses
        // next for the free list.
        for (int child = table[current].firstChild; child; child = table[child].next)
            pending.push_back(child);
        ReleaseElemPos(current);
    }
}

// The list of children is circular in one direction: prev of the first child is the last child,
// while next of the last is 0. For A, B, C that means A.prev = C, B.prev = A and C.next = 0, so
// appending needs no walk. A single child is its own prev.
void CZyrXmlDocument::LinkAsLastChild(int parent, int pos)
{
    ElemTable& table = *m_pElemPosTree;
    ElemPos& p = table[parent];
    table[pos].parent = parent;
    table[pos].next = 0;
    if (!p.firstChild) {
        p.firstChild = pos;
        table[pos].prev = pos;
        return;
    }
    const int last = table[p.firstChild].prev;
    table[last].next = pos;
    table[pos].prev = last;
    table[p.firstChild].prev = pos;
}

void CZyrXmlDocument::LinkAfter(int sibling, int pos)
{
    ElemTable& table = *m_pElemPosTree;
    const int parent = table[sibling].parent;
    const int next = table[sibling].next;
    table[pos].parent = parent;
    table[pos].prev = sibling;
    table[pos].next = next;
    table[sibling].next = pos;
    // Without a next sibling the new record is the last one, so the first child's prev must point
    // to it.
    if (next)
        table[next].prev = pos;
    else
        table[table[parent].firstChild].prev = pos;
}

void CZyrXmlDocument::LinkBefore(int sibling, int pos)
{
    ElemTable& table = *m_pElemPosTree;
    const int parent = table[sibling].parent;
    // Only a new first child changes the parent; elsewhere, inserting before a sibling is the same
    // as inserting after its predecessor.
    if (table[parent].firstChild != sibling) {
        LinkAfter(table[sibling].prev, pos);
        return;
    }
    table[pos].parent = parent;
    // The old first child's prev is the last child, and the new first child takes over that link.
    // With one child before, this is the sibling itself, which is now the last.
    table[pos].prev = table[sibling].prev;
    table[pos].next = sibling;
    table[sibling].prev = pos;
    table[parent].firstChild = pos;
}

// Takes the record out of its parent's list but leaves its own children attached, so the subtree
// can still be released afterwards. For a top-level element the parent is record 0.
void CZyrXmlDocument::Unlink(int pos)
{
    ElemTable& table = *m_pElemPosTree;
    ElemPos& rec = table[pos];
    ElemPos& parent = table[rec.parent];
    const int first = parent.firstChild;
    if (first == pos) {
        // The successor becomes first and inherits the link to the last child.
        parent.firstChild = rec.next;
        if (rec.next)
            table[rec.next].prev = rec.prev;
    } else {
        table[rec.prev].next = rec.next;
        if (rec.next)
            table[rec.next].prev = rec.prev;
        else
            table[first].prev = rec.prev;
    }
    rec.next = rec.prev = rec.parent = 0;
}

void CZyrXmlDocument::ResetPositions()
{
    m_iPosParent = m_iPos = m_iPosChild = 0;
    m_nNodeType = m_nNodeOffset = m_nNodeLength = 0;
}

void CZyrXmlDocument::ResetTable(int records)
{
    // Index 0 is kept for the document record, so elements start at 1.
    m_iPosFree = 1;
    m_iPosDeleted = 0;
    m_pElemPosTree->Reserve(records);
    (*m_pElemPosTree)[0] = ElemPos();
}

// Returns true only for a text without parse errors and with exactly one root element. A text that
// fails this test is still kept, with whatever records the parser made. Nothing changes while a
// file is open.
bool CZyrXmlDocument::SetDocumentText(const QString& text)
{
    if (m_pFile)
        return false;
    ResetPositions();
    m_strResult.clear();
    // Null and empty differ: null clears the document without a result entry, while an empty text
    // is parsed and reports no_root_element.
    if (text.isNull()) {
        m_strDoc.clear();
        m_pElemPosTree->Clear();
        ResetTable(1);
        return false;
    }
    m_strDoc = text;
    constexpr int kCharactersPerRecord = 64;
    constexpr int kSpareRecords = 8;
    // A first estimate that saves growing during the parse: a text of 6400 characters gets 100 + 8
    // records.
    ResetTable(static_cast<int>(m_strDoc.size() / kCharactersPerRecord) + kSpareRecords);
    ParseElements(0);

    ElemPos& doc = (*m_pElemPosTree)[0];
    doc.length = static_cast<int>(m_strDoc.size());
    const int root = doc.firstChild;
    if (!root)
        AddResult(QStringLiteral("no_root_element"));
    else if ((*m_pElemPosTree)[root].next)
        AddResult(QStringLiteral("root_has_sibling"));
    ResetPositions();
    return !(doc.flags & kElemParseErrors) && root && !(*m_pElemPosTree)[root].next;
}

// --- names, attributes and data ---------------------------------------------------------------

QStringView CZyrXmlDocument::StartTag(int pos) const
{
    // A reader has tag text only for the main element and the levels entered around it; any other
    // position gives an empty view.
    if (m_pFile && (m_pFile->flags & kDocReadFile)) {
        if (pos == m_iPos)
            return MainTag();
        for (const ReadLevel& level : m_pFile->levels) {
            if (level.pos == pos)
                return level.startTag;
        }
        return {};
    }
    const ElemPos& rec = (*m_pElemPosTree)[pos];
    // A negative start lies before the text held in m_strDoc, so there is no tag to show.
    if (rec.start < 0)
        return {};
    return QStringView(m_strDoc).mid(rec.start, rec.startTagLength);
}

QString CZyrXmlDocument::TagName(QStringView tag) const
{
    return TagNameView(tag).toString();
}

bool CZyrXmlDocument::NamesEqual(QStringView a, QStringView b) const
{
    if (!(m_nDocFlags & kDocIgnoreCase))
        return a == b;
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        QChar ca = a[i];
        QChar cb = b[i];
        // Only ASCII letters are folded; "Č" and "č" stay different even when case is ignored.
        if (ca >= u'A' && ca <= u'Z')
            ca = QChar(ca.unicode() + (u'a' - u'A'));
        if (cb >= u'A' && cb <= u'Z')
            cb = QChar(cb.unicode() + (u'a' - u'A'));
        if (ca != cb)
            return false;
    }
    return true;
}

bool CZyrXmlDocument::TagNameMatches(QStringView tag, QStringView name) const
{
    // An empty name and "*" both match any element.
    if (name.isEmpty() || name == u"*")
        return true;
    return NamesEqual(TagNameView(tag), name);
}

bool CZyrXmlDocument::FindAttribute(QStringView tag, QStringView name, int& valueStart, int& valueLength,
                                    bool& quoted) const
{
    bool found = false;
    // The callback returns true to go on and false to stop, so the first match wins. The offsets
    // are relative to the tag, and the output parameters stay untouched when nothing matches.
    ForEachAttribute(tag, [&](const AttributeSpan& span) {
        if (!NamesEqual(tag.mid(span.nameStart, span.nameLength), name))
            return true;
        valueStart = span.valueStart;
        valueLength = span.valueLength;
        quoted = span.quoted;
        found = true;
        return false;
    });
    return found;
}

QString CZyrXmlDocument::ApplyWhitespaceFlags(QString text) const
{
    // Collapsing takes precedence over trimming and includes it. A space is written only when a
    // further character follows and something precedes it, so "  a   b " becomes "a b".
    if (m_nDocFlags & kDocCollapseWhitespace) {
        QString collapsed;
        collapsed.reserve(text.size());
        bool inRun = false;
        for (const QChar c : std::as_const(text)) {
            if (IsSpace(c)) {
                inRun = true;
                continue;
            }
            if (inRun && !collapsed.isEmpty())
                collapsed.append(u' ');
            inRun = false;
            collapsed.append(c);
        }
        return collapsed;
    }
    if (m_nDocFlags & kDocTrimWhitespace) {
        qsizetype begin = 0;
        qsizetype end = text.size();
        const QStringView view(text);
        while (begin < end && IsSpace(view[begin]))
            ++begin;
        while (end > begin && IsSpace(view[end - 1]))
            --end;
        return text.mid(begin, end - begin);
    }
    return text;
}

QString CZyrXmlDocument::DecodeText(QStringView text) const
{
    // References are decoded first, so whitespace written as a character reference is trimmed or
    // collapsed as well.
    return ApplyWhitespaceFlags(DecodeReferences(text));
}

// Joins the text and CDATA nodes of a content and leaves out comments and other markup:
// "a<!--x-->b<![CDATA[<c]]>" gives "ab<c". References are decoded in text only, because CDATA is
// literal.
QString CZyrXmlDocument::ContentData(QStringView content) const
{
    if (!content.contains(u'<'))
        return DecodeText(content);
    QString data;
    int offset = 0;
    while (offset < content.size()) {
        Token token;
        NextToken(content, offset, 0, token);
        if (token.type == kTokenEnd)
            break;
        const QStringView node = content.mid(token.start, token.length);
        // A CDATA section that runs to the end of the content has no terminator to cut off and is
        // left out. Otherwise 9 characters open it and 3 close it, 12 in all.
        if (token.type == kNodeText || token.type == kNodeWhitespace)
            data += DecodeReferences(node);
        else if (token.type == kNodeCData && !token.reachesEnd)
            data += node.mid(9, node.size() - 12);
        offset = token.start + token.length;
    }
    // The flags apply to the joined text, so a run of whitespace that spans two nodes collapses as
    // one.
    return ApplyWhitespaceFlags(std::move(data));
}

// Strips the delimiters of the current node by their fixed lengths, such as 4 for the opening and
// 3 for the end of a comment. Only a text node has its references decoded.
QString CZyrXmlDocument::NodeData() const
{
    const QStringView node = QStringView(m_strDoc).mid(m_nNodeOffset, m_nNodeLength);
    switch (m_nNodeType) {
    case kNodeText:
        return DecodeText(node);
    case kNodeCData:
        return node.mid(9, node.size() - 12).toString();
    case kNodeProcessingInstruction:
        return node.mid(2, node.size() - 4).toString();
    case kNodeComment:
        return node.mid(4, node.size() - 7).toString();
    case kNodeEndTag:
        return node.mid(2, node.size() - 3).toString();
    default:
        return node.toString();
    }
}

QString CZyrXmlDocument::GetElementName() const
{
    if (m_nNodeType == kNodeElement && m_iPos) {
        // A reader keeps the main element's name apart, so no tag has to be parsed for it.
        if (m_pFile && (m_pFile->flags & kDocReadFile))
            return *m_pFile->mainName;
        return TagName(StartTag(m_iPos));
    }
    const QStringView node = QStringView(m_strDoc).mid(m_nNodeOffset, m_nNodeLength);
    switch (m_nNodeType) {
    case kNodeText:
    case kNodeWhitespace:
        return QStringLiteral("#text");
    case kNodeCData:
        return QStringLiteral("#cdata-section");
    case kNodeComment:
        return QStringLiteral("#comment");
    case kNodeProcessingInstruction:
    case kNodeEndTag:
        return TagName(node);
    case kNodeDocumentType: {
        constexpr int kAfterDoctype = 9; // "<!DOCTYPE"
        int i = kAfterDoctype;
        while (i < node.size() && IsSpace(node[i]))
            ++i;
        const int begin = i;
        while (i < node.size() && !EndsName(node[i]) && node[i] != u'[')
            ++i;
        return node.mid(begin, i - begin).toString();
    }
    default:
        return QString();
    }
}

QString CZyrXmlDocument::GetElementText()
{
    return GetElementText(-1);
}

QString CZyrXmlDocument::GetElementText(qsizetype limit)
{
    if (m_nNodeType > kNodeElement)
        return NodeData();
    if (!m_iPos || m_nNodeType != kNodeElement)
        return QString();
    if (m_pFile && (m_pFile->flags & kDocReadFile)) {
        const ElemPos& rec = (*m_pElemPosTree)[m_iPos];
        // The content of a file can be read once. endTagLength leaves kEndTagUnread when that has
        // happened, and later calls return the text kept in mainData.
        if (rec.endTagLength != kEndTagUnread)
            return m_pFile->mainData;
        QString data;
        // Reading moves the file on past the content, after which EnterElement refuses this
        // element. A negative result leaves it marked as unread.
        if (ReadSkipContent(*m_pFile->mainName, m_pFile->levels.size(), true, &data, limit) < 0)
            return QString();
        (*m_pElemPosTree)[m_iPos].endTagLength = 0;
        m_pFile->mainData = ApplyWhitespaceFlags(std::move(data));
        return m_pFile->mainData;
    }
    const ElemPos& rec = (*m_pElemPosTree)[m_iPos];
    // An element with child elements has no text here, even when text stands between them. A
    // length equal to the start tag means there is no content at all.
    if (rec.firstChild || rec.length <= rec.startTagLength || rec.start < 0)
        return QString();
    return ContentData(
        QStringView(m_strDoc).mid(rec.start + rec.startTagLength, rec.length - rec.startTagLength - rec.endTagLength));
}

bool CZyrXmlDocument::HoldsNoElement() const
{
    if (m_nNodeType != kNodeElement || !m_iPos)
        return false;
    const ElemPos& rec = (*m_pElemPosTree)[m_iPos];
    // While reading, the children are not known in advance: true needs an empty tag or content
    // already read, and false may just mean that nobody has looked yet.
    if (m_pFile && (m_pFile->flags & kDocReadFile))
        return (rec.flags & kElemEmpty) || rec.endTagLength != kEndTagUnread;
    return !rec.firstChild;
}

bool CZyrXmlDocument::IsBareMainElement() const
{
    if (!m_pFile || !(m_pFile->flags & kDocReadFile) || m_nNodeType != kNodeElement || !m_iPos)
        return false;
    // A tag one longer than "<name>" is the name alone when it ends in "/>".
    const ElemPos& rec = (*m_pElemPosTree)[m_iPos];
    // The 2 stands for the angle brackets: for a four-letter name the bare tag has 6 characters,
    // or 7 when it is empty. Recognising this spares the attribute lookups a scan of the tag.
    const qsizetype bare = m_pFile->mainName->size() + 2;
    return rec.startTagLength == bare || (rec.startTagLength == bare + 1 && (rec.flags & kElemEmpty));
}

QString CZyrXmlDocument::GetAttribute(const QString& name) const
{
    if (IsBareMainElement())
        return QString();
    QStringView tag;
    // A processing instruction is searched like a start tag, so the attributes of an XML
    // declaration can be read too.
    if (m_nNodeType == kNodeProcessingInstruction)
        tag = QStringView(m_strDoc).mid(m_nNodeOffset, m_nNodeLength);
    else if (m_nNodeType == kNodeElement && m_iPos)
        tag = StartTag(m_iPos);
    int start = 0;
    int length = 0;
    bool quoted = false;
    if (tag.isEmpty() || !FindAttribute(tag, name, start, length, quoted))
        return QString();
    return DecodeText(tag.mid(start, length));
}

QString CZyrXmlDocument::GetAttributeName(int n) const
{
    QString name;
    if (IsBareMainElement())
        return name;
    QStringView tag;
    if (m_nNodeType == kNodeProcessingInstruction)
        tag = QStringView(m_strDoc).mid(m_nNodeOffset, m_nNodeLength);
    else if (m_nNodeType == kNodeElement && m_iPos)
        tag = StartTag(m_iPos);
    int index = 0;
    ForEachAttribute(tag, [&](const AttributeSpan& span) {
        // n counts from zero; a negative or too large n matches nothing and gives an empty name.
        if (index++ != n)
            return true;
        name = tag.mid(span.nameStart, span.nameLength).toString();
        return false;
    });
    return name;
}

// --- navigation -------------------------------------------------------------------------------

bool CZyrXmlDocument::FindElement(const QString& path)
{
    // A file being written cannot be searched.
    if (m_pFile && (m_pFile->flags & kDocWriteFile))
        return false;
    if (m_pFile)
        return FindInStream(path);
    if (!(*m_pElemPosTree)[0].firstChild)
        return false;
    return FindInMemory(path);
}

bool CZyrXmlDocument::EnterElement()
{
    if (m_nNodeType != kNodeElement || !m_iPos)
        return false;
    ElemPos& rec = (*m_pElemPosTree)[m_iPos];
    if (m_pFile && (m_pFile->flags & kDocReadFile)) {
        // Content that was read as text or left behind is gone from the stream and cannot be
        // entered. An empty element can be, since it has nothing to read.
        if (rec.endTagLength != kEndTagUnread && !(rec.flags & kElemEmpty))
            return false;
        ReadLevel level;
        level.pos = m_iPos;
        KeepMainTag();
        // The level takes its own copy of tag and name, because the main ones will soon belong to
        // a child; LeaveElement puts them back.
        level.startTag = m_pFile->mainTag;
        level.name = *m_pFile->mainName;
        // The counts of a level left earlier are reused to save allocations; LeaveElement has set
        // them to zero.
        level.counts = std::move(m_pFile->spareCounts);
        m_pFile->levels.push_back(std::move(level));
        m_iPosParent = m_iPos;
        m_iPos = m_iPosChild = 0;
        m_nNodeType = 0;
        return true;
    }
    // In a file being written, only an element that still consists of its start tag, with that tag
    // in memory, can be entered.
    if (m_pFile && (rec.start < 0 || rec.length != rec.startTagLength))
        return false;
    m_iPosParent = m_iPos;
    // The remembered child becomes the main element, so leaving and entering again returns to the
    // same place.
    m_iPos = m_iPosChild;
    m_iPosChild = 0;
    m_nNodeOffset = m_nNodeLength = 0;
    m_nNodeType = m_iPos ? kNodeElement : 0;
    return true;
}

bool CZyrXmlDocument::LeaveElement()
{
    if (!m_iPosParent)
        return false;
    if (m_pFile && (m_pFile->flags & kDocReadFile)) {
        const ElemPos& parentRec = (*m_pElemPosTree)[m_iPosParent];
        if (!(parentRec.flags & kElemEmpty)) {
            // The stream must be brought to the end of the parent in two steps: first past the
            // unread rest of the main child, then past the parent's own end tag, one level higher.
            if (m_iPos && (*m_pElemPosTree)[m_iPos].endTagLength == kEndTagUnread)
                ReadSkipContent(*m_pFile->mainName, m_pFile->levels.size(), false, nullptr);
            // the rest of the parent and its end tag
            ReadSkipContent(m_pFile->levels.back().name, m_pFile->levels.size() - 1, false, nullptr);
        }
        // A reader keeps no records of the children it has passed, so the table does not grow with
        // the file.
        if (m_iPos)
            ReleaseElemPos(m_iPos);
        ReadLevel level = std::move(m_pFile->levels.back());
        m_pFile->levels.pop_back();
        m_pFile->SetMainName(std::move(level.name));
        // A level of many names is not worth keeping: it lost counts of its own already.
        if (static_cast<int>(level.counts.size()) > kMaxNamesPerLevel)
            level.counts.clear();
        // The entries stay and only their numbers are reset, so the next level finds its names
        // already allocated.
        for (auto& entry : level.counts)
            entry.second = 0;
        m_pFile->spareCounts = std::move(level.counts);
        m_pFile->mainTag = level.startTag;
        m_pFile->mainTagInWindow = false;
        m_pFile->mainData.clear();
        ElemPos& rec = (*m_pElemPosTree)[level.pos];
        // Marks the parent's content as used up, so it cannot be entered again and its text reads
        // as empty.
        if (rec.endTagLength == kEndTagUnread)
            rec.endTagLength = 0;
        m_iPos = level.pos;
        m_iPosParent = rec.parent;
        m_iPosChild = 0;
        m_nNodeType = kNodeElement;
        return true;
    }
    // A written child's record may be gone: the child position is kept in memory only.
    m_iPosChild = m_pFile ? 0 : m_iPos;
    m_iPos = m_iPosParent;
    m_iPosParent = (*m_pElemPosTree)[m_iPos].parent;
    m_nNodeOffset = m_nNodeLength = 0;
    m_nNodeType = kNodeElement;
    return true;
}

// --- editing ----------------------------------------------------------------------------------

void CZyrXmlDocument::ShiftAfter(int pos, int delta)
{
    if (!pos)
        return;
    ElemTable& table = *m_pElemPosTree;
    std::vector<int> pending;
    // Shifts pos, its later siblings and everything inside them. Only start changes, because the
    // text moved and kept its length.
    for (int sibling = pos; sibling; sibling = table[sibling].next)
        pending.push_back(sibling);
    while (!pending.empty()) {
        const int current = pending.back();
        pending.pop_back();
        table[current].start += delta;
        for (int child = table[current].firstChild; child; child = table[child].next)
            pending.push_back(child);
    }
}

void CZyrXmlDocument::GrowAncestors(int pos, int delta)
{
    ElemTable& table = *m_pElemPosTree;
    // Starts with pos itself and climbs to the top: each element on the way grows by delta, and
    // the siblings behind it move by the same amount. Siblings inside pos are the caller's task.
    for (int ancestor = pos; ancestor; ancestor = table[ancestor].parent) {
        table[ancestor].length += delta;
        ShiftAfter(table[ancestor].next, delta);
    }
    // Taken from the text itself, so m_strDoc must be changed before this method is called.
    table[0].length = static_cast<int>(m_strDoc.size());
}

bool CZyrXmlDocument::InsertEmptyElement(const QString& name, int flags)
{
    QString& text = StartElementText(name, 0);
    if (flags & kAddStartTagOnly)
        text += u'>';
    else
        text += (flags & kAddSpaceBeforeSlash) ? QStringView(u" />") : QStringView(u"/>");
    // The whole text counts as the start tag; InsertText tells "<a/>" from an unended "<a>" by its
    // ending.
    return InsertText(text, flags, static_cast<int>(text.size()), 0, kNodeElement);
}

// Every value of an export passes here: the element's text is built in one buffer kept from
// element to element (emptied, it keeps its capacity). It holds "<name" on return.
QString& CZyrXmlDocument::StartElementText(const QString& name, qsizetype contentSize)
{
    constexpr qsizetype kMarkup = 16; // the brackets, the slash and a CDATA section's markers
    QString& text = m_strElement;
    text.resize(0);
    text.reserve(2 * name.size() + contentSize + kMarkup);
    text += u'<';
    text += name;
    return text;
}

// Ends the element whose start tag and content the buffer holds, and inserts it.
bool CZyrXmlDocument::InsertElementText(const QString& name, int flags)
{
    QString& text = m_strElement;
    const int startTagLength = static_cast<int>(name.size()) + 2;
    const int endTagLength = static_cast<int>(name.size()) + 3;
    text += u"</";
    text += name;
    text += u'>';
    return InsertText(text, flags, startTagLength, endTagLength, kNodeElement);
}

bool CZyrXmlDocument::AddElement(const QString& name, const QString& data, int flags)
{
    // An element left open has no place for data: its content is to be added afterwards.
    if ((flags & kAddStartTagOnly) && !data.isEmpty())
        return false;
    if (data.isEmpty())
        return InsertEmptyElement(name, flags);
    // "]]>" would end the section early, so such data is refused and nothing is inserted.
    if ((flags & kAddCData) && data.contains(u"]]>"))
        return false;
    // An eighth on top leaves room for characters that grow when escaped: 80 characters reserve 90
    // for the content.
    QString& text = StartElementText(name, data.size() + data.size() / 8);
    text += u'>';
    if (flags & kAddCData) {
        text += u"<![CDATA[";
        text += data;
        text += u"]]>";
    } else {
        AppendEscaped(text, data, false, flags & kAddKeepReferences);
    }
    return InsertElementText(name, flags);
}

bool CZyrXmlDocument::AddElementMarkup(const QString& name, QStringView markup, int flags)
{
    // The markup goes in unescaped and its elements get no records, so this is limited to a file
    // being written, where content is not navigated. The caller must supply well-formed markup.
    if (!m_pFile || !(m_pFile->flags & kDocWriteFile) || (flags & kAddCData) ||
        ((flags & kAddStartTagOnly) && !markup.isEmpty()))
        return false;
    if (markup.isEmpty())
        return InsertEmptyElement(name, flags);
    QString& text = StartElementText(name, markup.size());
    text += u'>';
    text += markup;
    return InsertElementText(name, flags);
}

bool CZyrXmlDocument::InsertNode(int type, const QString& text, int flags)
{
    QString node;
    int startTagLength = 0;
    switch (type) {
    case kNodeElement:
        node = u'<' + text + QStringLiteral("/>");
        startTagLength = static_cast<int>(node.size());
        break;
    case kNodeText:
    case kNodeWhitespace:
        node = Escape(text, false, flags & kAddKeepReferences);
        break;
    case kNodeCData:
        if (text.contains(u"]]>"))
            return false;
        node = QStringLiteral("<![CDATA[") + text + QStringLiteral("]]>");
        break;
    case kNodeProcessingInstruction:
        // A terminator inside would end the node early and corrupt the document.
        if (text.contains(u"?>"))
            return false;
        node = QStringLiteral("<?") + text + QStringLiteral("?>");
        break;
    case kNodeComment:
        if (text.contains(u"-->"))
            return false;
        node = QStringLiteral("<!--") + text + QStringLiteral("-->");
        break;
    case kNodeDocumentType:
        node = text;
        break;
    default:
        return false;
    }
    // A line break after an element, text or CDATA section would become part of the surrounding
    // content, so these go in without one. The other types follow the caller's flags.
    if (type != kNodeProcessingInstruction && type != kNodeComment && type != kNodeDocumentType)
        flags |= kAddNoLineBreak;
    return InsertText(node, flags, startTagLength, 0, type);
}

// Inserts a node's text at the place the positions give and updates the element records.
// The tag lengths describe a new element (0 for other nodes).
bool CZyrXmlDocument::InsertText(const QString& node, int flags, int startTagLength, int endTagLength, int nodeType)
{
    if (m_pFile && ((m_pFile->flags & kDocReadFile) || m_nFileError))
        return false;
    ElemTable& table = *m_pElemPosTree;
    const bool childMode = flags & kAddChild;
    const bool before = flags & kAddBefore;
    const bool lineBreak = !(flags & kAddNoLineBreak);
    // Child mode needs a main element to put the child into, and it works in memory only.
    if (childMode && (!m_iPos || m_pFile))
        return false;

    const int parent = childMode ? m_iPos : m_iPosParent;
    const int sibling = childMode ? m_iPosChild : m_iPos;
    const bool atNode = !childMode && m_nNodeType > kNodeElement;
    // To take content, a parent without any must have its start tag changed, which is impossible
    // once that tag has left memory.
    if (m_pFile && parent && table[parent].start < 0 && table[parent].length == table[parent].startTagLength)
        return false;

    struct Plan
    {
        int offset = 0;
        bool opensParent = false;
        QString insertion;
        int nodeInInsertion = 0;
    };
    // A function, because a flush moves the text and the whole plan must then be made again with
    // new offsets.
    const auto makePlan = [&]() {
        Plan plan;
        const ElemPos& p = table[parent];
        // A parent that consists of its start tag alone, "<a/>" or "<a>", must be given an end tag
        // along with its first node.
        plan.opensParent = parent && p.length == p.startTagLength;
        bool skipWhitespace = true;
        if (atNode) {
            plan.offset = before ? m_nNodeOffset : m_nNodeOffset + m_nNodeLength;
        } else if (sibling) {
            const ElemPos& s = table[sibling];
            plan.offset = before ? s.start : s.start + s.length;
        } else if (plan.opensParent) {
            plan.offset = p.start + p.startTagLength;
            skipWhitespace = false;
        } else if (!parent) {
            plan.offset = before ? 0 : static_cast<int>(m_strDoc.size());
        } else {
            plan.offset = before ? p.start + p.startTagLength : p.start + p.length - p.endTagLength;
        }
        // Moves past the line break that follows the neighbour, so the new node starts on its own
        // line. If text follows the whitespace, the offset stays, because that whitespace belongs
        // to the text.
        if (skipWhitespace) {
            int j = plan.offset;
            while (j < m_strDoc.size() && IsSpace(m_strDoc[j]))
                ++j;
            if (j == m_strDoc.size() || m_strDoc[j] == u'<')
                plan.offset = j;
        }
        if (plan.opensParent) {
            const QString parentName = TagName(StartTag(parent));
            const QString breakText = lineBreak ? kLineBreak.toString() : QString();
            plan.insertion = breakText + node + breakText + QStringLiteral("</") + parentName + u'>';
            plan.nodeInInsertion = static_cast<int>(breakText.size());
        } else if (lineBreak) {
            // Every element of an export passes here: one allocation for the node and its break.
            plan.insertion.reserve(node.size() + kLineBreak.size());
            plan.insertion.append(node).append(kLineBreak);
        } else {
            plan.insertion = node;
        }
        return plan;
    };

    Plan plan = makePlan();
    if (m_pFile && m_strDoc.size() + plan.insertion.size() > m_pFile->chunkSize) {
        // When the parent is to be opened, its start tag must stay in memory, since it is edited
        // below.
        FlushBefore(plan.opensParent ? table[parent].start : plan.offset);
        if (m_nFileError)
            return false;
        plan = makePlan();
    }

    // The last child of the parent that starts before the insertion point (0: the node goes first).
    int prev = 0;
    if (!plan.opensParent) {
        const int first = table[parent].firstChild;
        // The first child's prev is the last child, so a backward walk must stop there explicitly
        // or it would go round.
        const auto previousOf = [&](int pos) { return pos == first ? 0 : table[pos].prev; };
        // The current node can lie several elements away from the main one, so the search walks
        // forward or backward from it until it meets the insertion offset.
        if (sibling && table[sibling].start < plan.offset) {
            prev = sibling;
            while (table[prev].next && table[table[prev].next].start < plan.offset)
                prev = table[prev].next;
        } else {
            if (sibling)
                prev = previousOf(sibling);
            else if (first && (atNode || !before))
                prev = table[first].prev;
            while (prev && table[prev].start >= plan.offset)
                prev = previousOf(prev);
        }
    }
    const int following = prev ? table[prev].next : table[parent].firstChild;

    int delta = static_cast<int>(plan.insertion.size());
    int nodeOffset = plan.offset + plan.nodeInInsertion;
    if (plan.opensParent) {
        ElemPos& p = table[parent];
        // Traced for a node "<b/>" with line breaks in "<a/>": the slash at 2 goes, the start tag
        // shrinks from 4 to 3 and the offset from 4 to 3. The 12 inserted characters give a delta
        // of 11, the node starts at 5 and the parent's length becomes 15.
        if (p.flags & kElemEmpty) {
            // "<name/>" becomes "<name>" followed by the node and the end tag.
            const int slash = p.start + p.startTagLength - 2;
            m_strDoc.remove(slash, 1);
            p.startTagLength -= 1;
            plan.offset -= 1;
            nodeOffset -= 1;
            delta -= 1;
        }
        p.flags &= ~(kElemEmpty | kElemUnended);
        // What remains of the insertion after the break, the node and the second break is the end
        // tag: 12 - 2 - 4 - 2 = 4 for "</a>".
        p.endTagLength = static_cast<int>(plan.insertion.size()) - plan.nodeInInsertion -
                         static_cast<int>(node.size()) - (lineBreak ? static_cast<int>(kLineBreak.size()) : 0);
    }
    if (m_strDoc.capacity() < m_strDoc.size() + plan.insertion.size()) {
        constexpr qsizetype kGrowthReserve = 128;
        const qsizetype needed = m_strDoc.size() + plan.insertion.size();
        // Reserving half as much again keeps a long series of insertions from copying the document
        // each time.
        m_strDoc.reserve(needed + needed / 2 + kGrowthReserve);
    }
    m_strDoc.insert(plan.offset, plan.insertion);

    // The new element is not linked yet, so it is not shifted with its neighbours; its own start
    // is already final.
    ShiftAfter(following, delta);
    GrowAncestors(parent, delta);

    if (nodeType == kNodeElement) {
        const int pos = NewElemPos();
        ElemPos& rec = table[pos];
        rec.start = nodeOffset;
        rec.length = static_cast<int>(node.size());
        rec.startTagLength = startTagLength;
        rec.endTagLength = endTagLength;
        if (rec.length == startTagLength) {
            if (node.endsWith(u"/>"))
                rec.flags |= kElemEmpty;
            else
                rec.flags |= kElemUnended;
        }
        // Linking comes before the old main element is released below, because prev or following
        // may be that very element.
        if (prev)
            LinkAfter(prev, pos);
        else if (following)
            LinkBefore(following, pos);
        else
            LinkAsLastChild(parent, pos);
        if (m_pFile && sibling) {
            // A file written reaches no element behind the new main one: its records go now,
            // still in the cache, rather than at the next flush.
            Unlink(sibling);
            ReleaseSubtree(sibling);
        }
        if (childMode) {
            m_iPosChild = pos;
        } else {
            m_iPos = pos;
            m_iPosChild = 0;
        }
        m_nNodeType = kNodeElement;
        m_nNodeOffset = m_nNodeLength = 0;
    } else if (childMode) {
        // A node other than an element has no record, so in child mode the main element stays
        // current and the child position does not move.
        m_nNodeType = kNodeElement;
        m_nNodeOffset = m_nNodeLength = 0;
    } else {
        // The node becomes current by offset and length, while m_iPos keeps its element as the
        // neighbour for later insertions.
        m_nNodeType = nodeType;
        m_nNodeOffset = nodeOffset;
        m_nNodeLength = static_cast<int>(node.size());
    }
    return true;
}

bool CZyrXmlDocument::SetAttribute(const QString& name, const QString& value)
{
    if (!m_iPos || (m_pFile && ((m_pFile->flags & kDocReadFile) || m_nFileError)))
        return false;
    ElemTable& table = *m_pElemPosTree;
    if (table[m_iPos].start < 0)
        return false;
    const QString escaped = Escape(value, true, false);
    // Works out the change without making it, so that it can be repeated after a flush has moved
    // the text.
    const auto planChange = [&](int& at, int& removed, QString& inserted) {
        const ElemPos& rec = table[m_iPos];
        const QStringView tag = QStringView(m_strDoc).mid(rec.start, rec.startTagLength);
        int start = 0;
        int length = 0;
        bool quoted = false;
        if (FindAttribute(tag, name, start, length, quoted)) {
            at = rec.start + start;
            removed = length;
            // Only the value is replaced and its existing quotes stay; an unquoted value gets
            // quotes, since the new one may contain spaces.
            inserted = quoted ? escaped : u'"' + escaped + u'"';
            return;
        }
        // Steps back over ">", "/" and spaces to the end of the last attribute or the name: in "<a
        // />" the insertion point is 2, which gives "<a x="1" />".
        int end = static_cast<int>(tag.size());
        if (end > 0 && tag[end - 1] == u'>')
            --end;
        if (end > 0 && tag[end - 1] == u'/')
            --end;
        while (end > 1 && IsSpace(tag[end - 1]))
            --end;
        at = rec.start + end;
        removed = 0;
        inserted = u' ' + name + QStringLiteral("=\"") + escaped + u'"';
    };
    int at = 0;
    int removed = 0;
    QString inserted;
    planChange(at, removed, inserted);
    if (m_pFile && m_strDoc.size() + inserted.size() > m_pFile->chunkSize) {
        // Text before the main element may go, but its start tag must stay in memory to be
        // changed.
        FlushBefore(table[m_iPos].start);
        if (m_nFileError)
            return false;
        planChange(at, removed, inserted);
    }
    m_strDoc.replace(at, removed, inserted);
    const int delta = static_cast<int>(inserted.size()) - removed;
    ElemPos& rec = table[m_iPos];
    rec.startTagLength += delta;
    // The children lie behind the start tag and move with its end; GrowAncestors shifts only what
    // follows the element and its ancestors.
    ShiftAfter(rec.firstChild, delta);
    GrowAncestors(m_iPos, delta);
    // A current node behind the change has no record to be shifted, so its offset is corrected
    // here.
    if (m_nNodeType > kNodeElement && m_nNodeOffset > at)
        m_nNodeOffset += delta;
    return true;
}

bool CZyrXmlDocument::SetAttributeNumber(const QString& name, int value)
{
    return SetAttribute(name, QString::number(value));
}
