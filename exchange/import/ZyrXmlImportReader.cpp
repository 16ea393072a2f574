#include "exchange/ZyrTransferStep.h"
#include "exchange/import/ZyrXmlImport.h"

// The reading steps over the streamed document. The engine expands no entities of a DTD and
// passes a DOCTYPE over; the limits below keep a hostile file from growing without bound in
// what the import keeps: a file beyond them is refused with the step message of its element.

namespace {

constexpr int kMaxDepth = 16;
constexpr qsizetype kMaxNameLength = 255;
constexpr int kMaxAttributes = 16;
// The header's values stand in the root's "nstheader".
constexpr int kHeaderDepth = 3;

} // namespace

QString CZyrXmlImport::FailureText(const char* message, const QString& element) const
{
    // What a cut file lacks is no fault of its elements.
    if (m_xml.IsCut())
        return IncompleteText();
    return QString::fromUtf8(message).arg(element.left(kMaxNameLength), m_strFileName);
}

QString CZyrXmlImport::IncompleteText() const
{
    return QStringLiteral("Importovaný soubor je neúplný: '%1' !").arg(m_strFileName);
}

void CZyrXmlImport::CheckNotCut() const
{
    if (m_xml.IsCut())
        ZyrThrowTransferText(IncompleteText());
}

void CZyrXmlImport::LeaveRoot()
{
    // The root's end tag closes the file: without it the file is not whole, whatever it held before.
    m_xml.LeaveElement();
    CheckNotCut();
}

const QString& CZyrXmlImport::CheckElementLimits()
{
    QString name = m_xml.GetElementName();
    if (name.size() > kMaxNameLength || !m_xml.GetAttributeName(kMaxAttributes).isEmpty())
        ZyrThrowTransferText(FailureText(
            "Nepodařilo se najít další element za elementem s názvem '%1' v XML souboru: '%2' !", m_strPrevious));
    m_strPrevious = std::move(name);
    return m_strPrevious;
}

void CZyrXmlImport::CheckNesting(int depth)
{
    // Only a damaged or hostile file nests elements inside a value: walked to the limit, no further.
    if (!m_xml.EnterElement())
        return;
    while (m_xml.FindElement()) {
        if (depth > kMaxDepth)
            ZyrThrowTransferText(
                FailureText("Nepodařilo se otevřít element s názvem '%1' v XML souboru: '%2' !", m_strPrevious));
        CheckElementLimits();
        CheckNesting(depth + 1);
    }
    m_xml.LeaveElement();
}

void CZyrXmlImport::ExpectElement(const QString& name)
{
    if (m_xml.GetElementName() != name)
        ZyrThrowTransferText(FailureText("Nepodařilo se najít element s názvem '%1' v XML souboru: '%2' !", name));
}

void CZyrXmlImport::ExpectOneOfElements(const QString& name1, const QString& name2)
{
    const QString current = m_xml.GetElementName();
    if (current != name1 && current != name2)
        ZyrThrowTransferText(QStringLiteral("Nepodařilo se najít element s názvem '%1' nebo '%2 v XML souboru: '%3' !")
                                 .arg(name1, name2, m_strFileName));
}

void CZyrXmlImport::EnterElement()
{
    if (!m_xml.EnterElement())
        ZyrThrowTransferText(
            FailureText("Nepodařilo se otevřít element s názvem '%1' v XML souboru: '%2' !", m_strPrevious));
}

void CZyrXmlImport::EnterAndFindNext()
{
    EnterElement();
    NextElement();
}

void CZyrXmlImport::NextElement()
{
    if (!m_xml.FindElement())
        ZyrThrowTransferText(FailureText(
            "Nepodařilo se najít další element za elementem s názvem '%1' v XML souboru: '%2' !", m_strPrevious));
    CheckElementLimits();
}

void CZyrXmlImport::LeaveElement()
{
    if (!m_xml.LeaveElement())
        ZyrThrowTransferText(FailureText(
            "Nepodařilo se zavřít element za elementem s názvem '%1' v XML souboru: '%2' !", m_strPrevious));
    m_strPrevious = m_xml.GetElementName();
}

QString CZyrXmlImport::ReadAttribute(const QString& name)
{
    const QString value = m_xml.GetAttribute(name);
    if (value.isEmpty())
        ZyrThrowTransferText(FailureText("Nepodařilo se najít atribut '%1' v XML souboru: '%2' !", name));
    return value;
}

QString CZyrXmlImport::ReadValue(const QString& name)
{
    ExpectElement(name);
    return ReadElementText(kHeaderDepth);
}

QString CZyrXmlImport::ReadNextValue(const QString& name)
{
    NextElement();
    return ReadValue(name);
}

QString CZyrXmlImport::ReadElementText(int depth, qsizetype bound)
{
    // Not const: the text is moved out, not copied. What is read stays within the bound.
    QString text = m_xml.GetElementText(bound >= 0 ? qMin(bound, m_nMaxValueLength) : m_nMaxValueLength);
    if (text.size() > m_nMaxValueLength)
        ZyrThrowTransferText(FailureText(
            "Nepodařilo se najít další element za elementem s názvem '%1' v XML souboru: '%2' !", m_strPrevious));
    // An element with elements inside has no text of its own; what it nests stays within the limits.
    if (text.isEmpty() && !m_xml.HoldsNoElement())
        CheckNesting(depth + 1);
    return text;
}
