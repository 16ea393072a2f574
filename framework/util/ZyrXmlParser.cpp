/*
 * Splits XML text into tokens, builds a table of elements from them and finds elements in that
 * table by path. NextToken cuts one node at a time out of the text, ParseElements links the start
 * tags into m_pElemPosTree as offsets and lengths, and CloseImplicitly rearranges the links where
 * an end tag is absent. FindInMemory lets ParsePath break a path into steps, walks the table with
 * StepMatches and moves the position members when it finds a match. Slot 0 of the table is the top
 * of the tree, so an element number of 0 also means none.
 */
#include "framework/util/ZyrXmlDocument.h"
#include "framework/util/ZyrXmlDocumentPrivate.h"
#include "framework/util/ZyrXmlEntities.h"

#include <algorithm>

using namespace ZyrXml;

namespace {

// Counts the characters between '&' and ';', including '#' and 'x'. The highest code point fits,
// since "#x10FFFF" and "#1114111" take 8, but the ten characters of "#x0010FFFF" are too many and
// stay undecoded.
constexpr int kMaxReferenceName = 9;
constexpr char32_t kMaxCodePoint = 0x10FFFF;

// Leaving out '&' makes a name scan stop where the next reference may begin. Characters from 0x80
// up are refused here, and IsReferenceAt admits them by its own test.
bool IsReferenceNameChar(QChar c)
{
    return c.unicode() < 0x80 && !EndsName(c) && c != u'&';
}

// The code point of a reference name ("#65", "#x41", "amp"), 0 when it names none.
char32_t ReferenceCodePoint(QStringView name)
{
    // Because 0 stands for failure, "&#0;" counts as no reference and stays in the text as
    // written.
    if (!name.startsWith(u'#'))
        return ZyrXmlNamedReference(name);
    QStringView digits = name.mid(1);
    int base = 10;
    if (digits.startsWith(u'x') || digits.startsWith(u'X')) {
        digits = digits.mid(1);
        base = 16;
    }
    if (digits.isEmpty())
        return 0;
    char32_t value = 0;
    for (const QChar c : digits) {
        // QChar::isDigit also accepts digits of other scripts, whose distance from '0' is not
        // their value, hence the ASCII test. For "#x41" the digits 4 and 1 give 4 * 16 + 1 = 65.
        const int digit = c.isDigit() && c.unicode() < 0x80      ? c.unicode() - u'0'
                          : base == 16 && c >= u'a' && c <= u'f' ? c.unicode() - u'a' + 10
                          : base == 16 && c >= u'A' && c <= u'F' ? c.unicode() - u'A' + 10
                                                                 : -1;
        if (digit < 0)
            return 0;
        value = value * base + digit;
        // Checking after every digit keeps value from wrapping round: it is at most 0x10FFFF
        // before a step, and sixteen times that plus 15 still fits in 32 bits.
        if (value > kMaxCodePoint)
            return 0;
    }
    // Surrogate halves are not characters in their own right, so a reference to one names nothing.
    if (value >= 0xD800 && value <= 0xDFFF)
        return 0;
    return value;
}

// True when an ampersand at i begins a reference that flag 8 keeps as it stands.
bool IsReferenceAt(QStringView text, qsizetype i)
{
    // Judges by form alone: at least one name character, then ';', with no length limit and no
    // lookup. "&foo;" passes whether or not the name is known.
    qsizetype j = i + 1;
    if (j >= text.size() || !(IsReferenceNameChar(text[j]) || text[j].unicode() >= 0x80))
        return false;
    ++j;
    while (j < text.size() && (IsReferenceNameChar(text[j]) || text[j].unicode() >= 0x80))
        ++j;
    return j < text.size() && text[j] == u';';
}

int IndexOf(QStringView text, QStringView what, int from)
{
    // Most terminators are one character, mostly a few characters on: a plain scan finds it before
    // the general search has set up.
    if (what.size() == 1) {
        const QChar* const end = text.end();
        // Clamping from gives an empty range, and so -1, when the start lies beyond the text.
        const QChar* const found = std::find(text.begin() + std::min<qsizetype>(from, text.size()), end, what.front());
        return found == end ? -1 : static_cast<int>(found - text.begin());
    }
    return static_cast<int>(text.indexOf(what, from));
}

} // namespace

namespace ZyrXml {

// Attribute mode escapes both kinds of quote, so the value fits between either. With
// keepReferences false "&lt;" becomes "&amp;lt;"; with it true the reference is left alone.
void AppendEscaped(QString& out, QStringView text, bool attributeMode, bool keepReferences)
{
    // Runs of characters that stay as they are go in whole.
    qsizetype plain = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        QStringView replacement;
        switch (text[i].unicode()) {
        case u'<':
            replacement = u"&lt;";
            break;
        case u'>':
            replacement = u"&gt;";
            break;
        case u'&':
            if (!keepReferences || !IsReferenceAt(text, i))
                replacement = u"&amp;";
            break;
        case u'"':
            if (attributeMode)
                replacement = u"&quot;";
            break;
        case u'\'':
            if (attributeMode)
                replacement = u"&apos;";
            break;
        default:
            break;
        }
        // An empty replacement means the character stays. plain marks the start of the run not yet
        // copied: for "a<b" the pass at i = 1 appends "a" and "&lt;" and sets plain to 2, and "b"
        // follows after the loop.
        if (replacement.isEmpty())
            continue;
        out += text.mid(plain, i - plain);
        out += replacement;
        plain = i + 1;
    }
    out += text.mid(plain);
}

QString Escape(QStringView text, bool attributeMode, bool keepReferences)
{
    QString escaped;
    escaped.reserve(text.size() + text.size() / 8);
    AppendEscaped(escaped, text, attributeMode, keepReferences);
    return escaped;
}

// Works in one pass and does not read its own output again, so "&#38;lt;" becomes "&lt;" and not
// "<".
QString DecodeReferences(QStringView text)
{
    if (!text.contains(u'&'))
        return text.toString();
    QString decoded;
    decoded.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        if (text[i] != u'&') {
            decoded += text[i++];
            continue;
        }
        qsizetype j = i + 1;
        // The scan may take one character more than the limit, so that an overlong name shows up
        // as a nameLength of 10 and is refused below.
        while (j < text.size() && j - i - 1 <= kMaxReferenceName && IsReferenceNameChar(text[j]))
            ++j;
        const qsizetype nameLength = j - i - 1;
        if (j < text.size() && text[j] == u';' && nameLength >= 1 && nameLength <= kMaxReferenceName) {
            const char32_t codePoint = ReferenceCodePoint(text.mid(i + 1, nameLength));
            if (codePoint) {
                // A code point above 0xFFFF becomes two QChars here, which is why it is not
                // appended as a single one.
                decoded += QString::fromUcs4(&codePoint, 1);
                i = j + 1;
                continue;
            }
        }
        // Nothing was decoded, so the ampersand is copied alone and the scan resumes right behind
        // it. In "&x&#65;" the second reference is still found, giving "&xA".
        decoded += u'&';
        ++i;
    }
    return decoded;
}

} // namespace ZyrXml

// Writes one entry as an empty element, for example <lone_end_tag tagname="b" offset="7"/>. Values
// are escaped with keepReferences off, so that quotes or references taken from the document cannot
// alter the entry's markup.
void CZyrXmlDocument::AddResult(const QString& name, const std::vector<std::pair<QString, QString>>& attributes)
{
    // The length is tested before appending, so the entry that crosses the limit still goes in
    // whole. Later entries are dropped, but the callers set their error flags all the same.
    if (m_strResult.size() > kMaxResultLength)
        return;
    QString entry = u'<' + name;
    for (const auto& [attribute, value] : attributes)
        entry += u' ' + attribute + QStringLiteral("=\"") + Escape(value, true, false) + u'"';
    entry += QStringLiteral("/>");
    m_strResult += entry;
}

// One node from offset: a tag, a text or whitespace run, an error node, or the end. Offsets in
// error entries are counted from base.
void CZyrXmlDocument::NextToken(QStringView text, int offset, int base, Token& token) const
{
    // Every field is reset, so a Token can be reused. Unless the result is kTokenEnd, length comes
    // out as at least 1; ParseElements depends on that to move forward and finish.
    token.type = kTokenEnd;
    token.start = offset;
    token.length = 0;
    token.empty = false;
    token.reachesEnd = false;
    token.error.reset();
    const int n = static_cast<int>(text.size());
    if (offset >= n)
        return;

    if (text[offset] != u'<') {
        int end = IndexOf(text, u"<", offset);
        if (end < 0)
            end = n;
        token.length = end - offset;
        token.type = IsWhitespaceOnly(text.mid(offset, token.length)) ? kNodeWhitespace : kNodeText;
        // reachesEnd records that the end of the text, not a following '<', stopped the run.
        token.reachesEnd = end == n;
        return;
    }

    // Without a terminator there is no place to resume, so the whole rest of the text becomes one
    // error token.
    const auto unterminated = [&](const char16_t* type) {
        token.type = kTokenError;
        token.length = n - offset;
        token.reachesEnd = true;
        token.error =
            std::make_unique<Token::Error>(Token::Error{QStringLiteral("unterminated_tag_syntax"),
                                                        {{QStringLiteral("type"), QString::fromUtf16(type)},
                                                         {QStringLiteral("offset"), QString::number(base + offset)}}});
    };
    const auto syntaxError = [&](const QString& entry) {
        token.type = kTokenError;
        // The error token runs through the next '>', and parsing resumes behind it. For "<!x>b" at
        // offset 0 the '>' is at 3, the length is 4 and the next token is the text "b".
        const int close = IndexOf(text, QStringLiteral(">"), offset + 1);
        token.length = (close < 0 ? n : close + 1) - offset;
        token.reachesEnd = close < 0;
        token.error = std::make_unique<Token::Error>(
            Token::Error{entry, {{QStringLiteral("offset"), QString::number(base + offset)}}});
    };
    // from is the earliest place where the terminator may begin, while the length is counted from
    // offset and takes in the terminator itself.
    const auto endingAt = [&](QStringView terminator, int from, int type, const char16_t* kind) {
        const int end = IndexOf(text, terminator, from);
        if (end < 0)
            return unterminated(kind);
        token.type = type;
        token.length = end + static_cast<int>(terminator.size()) - offset;
    };

    if (offset + 1 >= n)
        return unterminated(u"tag");
    const QChar c = text[offset + 1];
    if (c == u'!') {
        if (offset + 2 >= n)
            return unterminated(u"tag");
        const QChar kind = text[offset + 2];
        if (kind == u'-') {
            if (offset + 3 >= n)
                return unterminated(u"comment");
            if (text[offset + 3] != u'-')
                return syntaxError(QStringLiteral("comment_tag_syntax"));
            // Searching from offset + 4 keeps the two opening dashes from serving as the closing
            // ones, so "<!-->" does not end a comment.
            return endingAt(u"-->", offset + 4, kNodeComment, u"comment");
        }
        if (kind == u'[') {
            if (offset + 3 >= n)
                return unterminated(u"cdata_section");
            if (text[offset + 3] != u'C')
                return syntaxError(QStringLiteral("cdata_section_syntax"));
            return endingAt(u"]]>", offset + 3, kNodeCData, u"cdata_section");
        }
        if (kind != u'D')
            return syntaxError(QStringLiteral("exclamation_tag_syntax"));
        // A '>' ends the document type only outside quotes and outside the bracketed subset, since
        // declarations in the subset have their own. A null quote means that no quoted value is
        // open.
        bool inSubset = false;
        QChar quote;
        for (int i = offset + 3; i < n; ++i) {
            const QChar ch = text[i];
            if (!quote.isNull()) {
                if (ch == quote)
                    quote = QChar();
            } else if (ch == u'"' || ch == u'\'') {
                quote = ch;
            } else if (!inSubset && ch == u'[') {
                inSubset = true;
            } else if (inSubset && ch == u']') {
                inSubset = false;
            } else if (inSubset && ch == u'<' && i + 1 < n && text[i + 1] == u'!') {
                if (i + 2 >= n)
                    return unterminated(u"document_type");
                const QChar d = text[i + 2];
                if (d == u'-') {
                    // Comments are skipped whole, because an apostrophe or ']' inside one would
                    // otherwise change the quote or subset state.
                    const int end = IndexOf(text, QStringLiteral("-->"), i + 3);
                    if (end < 0)
                        return unterminated(u"document_type");
                    // Stops on the comment's '>', and the loop's own increment then steps past it.
                    i = end + 2;
                } else if (d != u'A' && d != u'E' && d != u'N') {
                    return syntaxError(QStringLiteral("doctype_tag_syntax"));
                }
            } else if (!inSubset && ch == u'>') {
                token.type = kNodeDocumentType;
                token.length = i + 1 - offset;
                return;
            }
        }
        return unterminated(u"document_type");
    }
    if (c == u'/')
        return endingAt(u">", offset + 2, kNodeEndTag, u"end_tag");
    if (c == u'?')
        return endingAt(u"?>", offset + 2, kNodeProcessingInstruction, u"processing_instruction");
    if (!StartsElementName(c))
        return syntaxError(QStringLiteral("first_tag_syntax"));

    // The tag ends at the first '>' outside a quoted value; a quote is passed over to its end.
    const char16_t* const units = text.utf16();
    // In <a b=">"> the quote at 5 sends i to its partner at 7, so the tag ends at 8 with length 9.
    // A quote that is never closed sends i to n, which ends the loop and reports the tag as
    // unterminated.
    for (int i = offset + 1; i < n; ++i) {
        const char16_t ch = units[i];
        if (ch == u'>') {
            token.type = kNodeElement;
            token.length = i + 1 - offset;
            // The slash must stand directly before '>'. In <a b="/"> that place holds the closing
            // quote, so the tag is not empty.
            token.empty = units[i - 1] == u'/';
            return;
        }
        if (ch == u'"' || ch == u'\'') {
            const char16_t* const close = std::find(units + i + 1, units + n, ch);
            i = static_cast<int>(close - units);
        }
    }
    return unterminated(u"start_tag");
}

// Reduces an element without an end tag to its start tag and moves its children up one level,
// right behind it. In <a><b><c/></a> the element b keeps only its tag, and c becomes the next
// child of a. closeOffset is used for the error entry alone.
void CZyrXmlDocument::CloseImplicitly(int pos, int closeOffset)
{
    ElemTable& table = *m_pElemPosTree;
    ElemPos& rec = table[pos];
    AddResult(QStringLiteral("unended_start_tag"), {{QStringLiteral("tagname"), TagName(StartTag(pos))},
                                                    {QStringLiteral("offset"), QString::number(rec.start)},
                                                    {QStringLiteral("offset2"), QString::number(closeOffset)}});
    rec.length = rec.startTagLength;
    rec.endTagLength = 0;
    rec.flags |= kElemUnended;
    // Three places are marked: the element itself, its parent as having an error inside, and slot
    // 0 for the document as a whole.
    table[rec.parent].flags |= kElemHasError;
    table[0].flags |= kElemParseErrors;

    // The children become following siblings, in their order.
    const int first = rec.firstChild;
    if (!first)
        return;
    // The prev of a first child holds the last child, while the next of the last child is 0. It
    // has to be read before prev of first is overwritten below.
    const int last = table[first].prev;
    const int parent = rec.parent;
    for (int child = first; child; child = table[child].next)
        table[child].parent = parent;
    const int after = rec.next;
    // Splices the run first to last in between pos and its former next sibling. If there was none,
    // last is now the parent's last child, and the prev of the parent's first child must say so.
    rec.next = first;
    table[first].prev = pos;
    table[last].next = after;
    if (after)
        table[after].prev = last;
    else
        table[table[parent].firstChild].prev = last;
    rec.firstChild = 0;
}

// Parses all of m_strDoc and links what it finds below parentPos. Returns the first element
// created, or 0 if there was none. Errors do not stop the parse; they are reported and flagged.
int CZyrXmlDocument::ParseElements(int parentPos)
{
    ElemTable& table = *m_pElemPosTree;
    // Holds the started elements that still lack an end tag, outermost first. current is the last
    // of them, or parentPos when the list is empty, and receives new elements and error flags.
    std::vector<int> open;
    int current = parentPos;
    int firstCreated = 0;
    int offset = 0;
    const QStringView text(m_strDoc);
    while (true) {
        Token token;
        NextToken(text, offset, 0, token);
        if (token.type == kTokenEnd)
            break;
        offset = token.start + token.length;
        if (token.type == kTokenError) {
            AddResult(token.error->name, token.error->attributes);
            table[parentPos].flags |= kElemParseErrors;
            table[current].flags |= kElemHasError;
            continue;
        }
        if (token.type == kNodeElement) {
            const int pos = NewElemPos();
            ElemPos& rec = table[pos];
            rec.start = token.start;
            rec.startTagLength = token.length;
            LinkAsLastChild(current, pos);
            if (!firstCreated)
                firstCreated = pos;
            if (token.empty) {
                // An empty element is complete at once and is not pushed, so current stays as it
                // is and the next element becomes its sibling. For other elements the length is
                // filled in when they are closed.
                rec.length = token.length;
                rec.flags |= kElemEmpty;
            } else {
                open.push_back(pos);
                current = pos;
            }
            continue;
        }
        // Text, comments and the other node types get no table entry; they can be reached only
        // through the offsets of the elements around them.
        if (token.type != kNodeEndTag)
            continue;
        const QString name = TagName(text.mid(token.start, token.length));
        // Searches from the innermost open element outwards, so an end tag closes the nearest
        // element of that name. With no match the tag is reported and the open elements stay open.
        qsizetype match = static_cast<qsizetype>(open.size()) - 1;
        while (match >= 0 && !NamesEqual(TagName(StartTag(open[static_cast<size_t>(match)])), name))
            --match;
        if (match < 0) {
            AddResult(QStringLiteral("lone_end_tag"),
                      {{QStringLiteral("tagname"), name}, {QStringLiteral("offset"), QString::number(token.start)}});
            table[parentPos].flags |= kElemParseErrors;
            table[current].flags |= kElemHasError;
            continue;
        }
        // Closes from the inside out, so children moved up once can move up again. In
        // <a><b><c></a> the end tag at 9 first closes c, then b, whose child c moves to a; a ends
        // up with the children b and c.
        while (static_cast<qsizetype>(open.size()) - 1 > match) {
            CloseImplicitly(open.back(), token.start);
            open.pop_back();
        }
        ElemPos& rec = table[open.back()];
        // offset already lies behind the end tag, so the length spans both tags and the content:
        // 13 - 0 for a in <a><b><c></a>.
        rec.length = offset - rec.start;
        rec.endTagLength = token.length;
        open.pop_back();
        current = rec.parent;
    }
    // Whatever is still open at the end of the text is treated the same way, with the text size as
    // the closing offset.
    while (!open.empty()) {
        CloseImplicitly(open.back(), static_cast<int>(text.size()));
        open.pop_back();
    }
    return firstCreated;
}

// --- paths ------------------------------------------------------------------------------------

bool CZyrXmlDocument::ParsePath(const QString& path, std::vector<PathStep>& steps, bool& absolute, bool& anywhere)
{
    // Three forms are told apart: "//b" searches onwards through the document, "/a/b" starts at
    // the top, and "a/b" starts below the current parent. On false, steps may be partly filled and
    // must not be used.
    steps.clear();
    absolute = anywhere = false;
    QStringView rest(path);
    if (rest.startsWith(u"//")) {
        anywhere = true;
        rest = rest.mid(2);
    } else if (rest.startsWith(u'/')) {
        absolute = true;
        rest = rest.mid(1);
    }
    // The split comes before brackets are looked at, so a predicate cannot hold a '/': "a[@p=x/y]"
    // falls into two parts, and the first is refused for lacking its ']'.
    const QList<QStringView> parts = rest.split(u'/');
    // The "//" form takes a single step, and FindInMemory relies on that by testing steps.front()
    // alone.
    if (anywhere && parts.size() > 1)
        return false;
    for (const QStringView part : parts) {
        PathStep step;
        qsizetype bracket = part.indexOf(u'[');
        step.name = part.left(bracket < 0 ? part.size() : bracket).toString();
        for (const QChar c : step.name) {
            if (EndsName(c) && step.name != u"*")
                return false;
        }
        // A name may be left out only in a relative path of one step, such as "[2]". This also
        // refuses "/", "//" and doubled or trailing slashes.
        if (step.name.isEmpty() && (parts.size() > 1 || absolute || anywhere))
            return false;
        if (bracket >= 0) {
            if (!part.endsWith(u']'))
                return false;
            // For "b[2]" the bracket is at 1 and the size is 4, so one character from position 2
            // is taken: "2".
            const QStringView predicate = part.mid(bracket + 1, part.size() - bracket - 2);
            if (predicate.isEmpty())
                return false;
            if (predicate[0] >= u'1' && predicate[0] <= u'9') {
                bool ok = false;
                // toInt refuses trailing characters and numbers too large for int, which makes the
                // whole path invalid.
                step.index = predicate.toInt(&ok);
                if (!ok)
                    return false;
            } else if (predicate[0] == u'@') {
                const qsizetype equals = predicate.indexOf(u'=');
                step.attribute = predicate.mid(1, equals < 0 ? -1 : equals - 1).toString();
                if (step.attribute.isEmpty())
                    return false;
                if (equals >= 0) {
                    // Tells "[@id=]", which asks for an empty value, from "[@id]", which asks only
                    // that the attribute is there.
                    step.hasValue = true;
                    QStringView value = predicate.mid(equals + 1);
                    // Quotes around the value are optional and are removed only as a matching
                    // pair.
                    if (value.size() >= 2 && (value[0] == u'"' || value[0] == u'\'') && value.back() == value[0])
                        value = value.mid(1, value.size() - 2);
                    step.value = value.toString();
                }
            } else {
                step.child = predicate.toString();
            }
        }
        steps.push_back(std::move(step));
    }
    return true;
}

// Tests name, attribute and child first, and then the number, which counts from 1 among the
// siblings that pass those same tests.
bool CZyrXmlDocument::StepMatches(int pos, const PathStep& step) const
{
    const ElemTable& table = *m_pElemPosTree;
    const auto matchesWithoutIndex = [&](int candidate) {
        const QStringView tag = StartTag(candidate);
        if (!TagNameMatches(tag, step.name))
            return false;
        if (!step.attribute.isEmpty()) {
            int start = 0;
            int length = 0;
            bool quoted = false;
            if (!FindAttribute(tag, step.attribute, start, length, quoted))
                return false;
            // The document's value is decoded before comparing, but the path's is not, so a path
            // gives the plain characters: [@t=a&b] matches t="a&amp;b".
            if (step.hasValue && DecodeReferences(tag.mid(start, length)) != step.value)
                return false;
        }
        if (!step.child.isEmpty()) {
            int child = table[candidate].firstChild;
            while (child && !TagNameMatches(StartTag(child), step.child))
                child = table[child].next;
            if (!child)
                return false;
        }
        return true;
    };
    if (!matchesWithoutIndex(pos))
        return false;
    if (!step.index)
        return true;
    // For "b[2]" among the children b, c, b, the first b counts 1, c is passed over and the last b
    // reaches 2. The element itself is counted before the loop stops.
    int count = 0;
    for (int sibling = table[table[pos].parent].firstChild; sibling; sibling = table[sibling].next) {
        if (matchesWithoutIndex(sibling))
            ++count;
        if (sibling == pos)
            break;
    }
    return count == step.index;
}

// The first element in document order that matches the steps from index on below parent and
// starts after the offset after.
int CZyrXmlDocument::FindPath(int parent, const std::vector<PathStep>& steps, size_t index, int after) const
{
    const ElemTable& table = *m_pElemPosTree;
    const bool last = index + 1 == steps.size();
    // A numbered step names one element wherever the main position stands.
    const int from = last && steps[index].index ? -1 : after;
    int child = table[parent].firstChild;
    // Earlier siblings start before the main position and could not pass the test on from, so the
    // scan begins right behind it. This spares repeated searches from walking the same children
    // again.
    if (last && from >= 0 && m_iPos && table[m_iPos].parent == parent && table[m_iPos].start <= from)
        child = table[m_iPos].next;
    for (; child; child = table[child].next) {
        const ElemPos& rec = table[child];
        if (last) {
            if (rec.start > from && StepMatches(child, steps[index]))
                return child;
            continue;
        }
        // An ancestor that ends before the main position has nothing left to offer, but one that
        // contains it is still entered. In <a><b/></a><a><b/></a>, "/a/b" called from the first b
        // at 3 enters the first a, finds nothing further, and then returns the b at 14.
        if (rec.start + rec.length <= after || !StepMatches(child, steps[index]))
            continue;
        if (const int found = FindPath(child, steps, index + 1, after))
            return found;
    }
    return 0;
}

// Repeated calls with the same unnumbered absolute path step through its matches. When the path is
// invalid or nothing matches, false is returned and the position members keep their values.
bool CZyrXmlDocument::FindInMemory(const QString& path)
{
    std::vector<PathStep> steps;
    bool absolute = false;
    bool anywhere = false;
    if (!ParsePath(path, steps, absolute, anywhere))
        return false;
    const ElemTable& table = *m_pElemPosTree;
    const int after = m_iPos ? table[m_iPos].start : -1;
    int found = 0;
    if (anywhere) {
        // Document order from the main position: its children first, then what follows.
        const auto nextInOrder = [&](int pos, bool descend) {
            if (descend && table[pos].firstChild)
                return table[pos].firstChild;
            // Climbs until some ancestor has a next sibling, so a "//" search can leave the
            // current parent and run on to the end of the document. Reaching slot 0 ends it.
            for (; pos; pos = table[pos].parent) {
                if (table[pos].next)
                    return table[pos].next;
            }
            return 0;
        };
        // Without a main position the search begins at the first child of the current parent, or
        // behind that parent if it has no children.
        found = m_iPos ? nextInOrder(m_iPos, true)
                       : (table[m_iPosParent].firstChild ? table[m_iPosParent].firstChild
                                                         : nextInOrder(m_iPosParent, false));
        while (found && !StepMatches(found, steps.front()))
            found = nextInOrder(found, true);
    } else {
        found = FindPath(absolute ? 0 : m_iPosParent, steps, 0, after);
    }
    if (!found)
        return false;
    m_iPos = found;
    // The parent follows the match, so later relative paths start among the siblings of the
    // element found. The child position and node range belonged to the old place and are cleared.
    m_iPosParent = table[found].parent;
    m_iPosChild = 0;
    m_nNodeOffset = m_nNodeLength = 0;
    m_nNodeType = kNodeElement;
    return true;
}
