/*
 * Turns the manifest into a list of the sets meant for one node. Open has to come first; Fill then
 * checks the root and the header and leads the reader into each group, where FillSet reads the
 * sets and steps out again. Both move one shared reader position, so the order of the Next, Enter
 * and Leave calls follows the nesting of the file. Failures become exceptions that carry the names
 * of the operations they passed through.
 */
#include "exchange/update/ZyrXmlUpdate.h"

#include "framework/util/DateTimeText.h"

#include <stdexcept>
#include <string>

namespace {

// Runs one operation of the reader: logic errors pass as they are, other errors get its prefix.
template <class Work> void Prefixed(const char* prefix, Work&& work)
{
    // Prefixes nest: an error in FillSet called from Fill comes out with
    // "[CZyrXmlUpdate::Fill()]:" first, then "[CZyrXmlUpdate::FillSet()]:", then the message.
    try {
        work();
    } catch (const std::logic_error&) {
        throw;
    } catch (const std::exception& e) {
        throw std::runtime_error(std::string(prefix) + e.what());
    }
}

} // namespace

CZyrXmlUpdate::~CZyrXmlUpdate()
{
    if (m_bOpen)
        m_xml.Close();
}

bool CZyrXmlUpdate::IsBareFileName(const QString& name)
{
    // Two dots refuse a name anywhere in it: "Setup.exe" passes, "a..b" does not.
    return !name.isEmpty() && !name.contains(u'/') && !name.contains(u'\\') && !name.contains(QStringLiteral("..")) &&
           !name.startsWith(u'.');
}

void CZyrXmlUpdate::Fail(const char* message, const QString& name) const
{
    // Both values go in with one call, so a "%2" inside the name is not replaced by the path.
    throw std::runtime_error(QString::fromUtf8(message).arg(name, m_strPath).toStdString());
}

void CZyrXmlUpdate::FailOnPath(const char* message) const
{
    throw std::runtime_error(QString::fromUtf8(message).arg(m_strPath).toStdString());
}

void CZyrXmlUpdate::Expect(const QString& name) const
{
    if (m_xml.GetElementName() != name)
        Fail("Nepodařilo se najít element s názvem '%1' v XML souboru: '%2' !", name);
}

void CZyrXmlUpdate::Next()
{
    if (!m_xml.FindElement())
        Fail("Nepodařilo se najít další element za elementem s názvem '%1' v XML souboru: '%2' !",
             m_xml.GetElementName());
}

void CZyrXmlUpdate::Enter()
{
    if (!m_xml.EnterElement())
        Fail("Nepodařilo se otevřít element s názvem '%1' v XML souboru: '%2' !", m_xml.GetElementName());
}

void CZyrXmlUpdate::Leave()
{
    if (!m_xml.LeaveElement())
        Fail("Nepodařilo se zavřít element za elementem s názvem '%1' v XML souboru: '%2' !", m_xml.GetElementName());
}

QString CZyrXmlUpdate::Required(const QString& attribute) const
{
    const QString value = m_xml.GetAttribute(attribute);
    // An attribute that is present but empty is refused as well.
    if (value.isEmpty())
        Fail("Nepodařilo se najít atribut '%1' v XML souboru: '%2' !", attribute);
    return value;
}

void CZyrXmlUpdate::Open()
{
    Prefixed("[CZyrXmlUpdate::Open()]:\n", [&] {
        if (m_bOpen)
            return;
        if (!m_xml.Open(m_strPath, CZyrXmlDocument::kDocReadFile))
            FailOnPath("Nepodařilo se pro čtení otevřít UPDATE soubor: '%1' !");
        m_bOpen = true;
    });
}

void CZyrXmlUpdate::Close()
{
    m_xml.Close();
    m_bOpen = false;
}

bool CZyrXmlUpdate::Fill(QList<CZyrUpdateSet>& sets, const QString& nodeGuid)
{
    Prefixed("[CZyrXmlUpdate::Fill()]:\n", [&] {
        if (!m_bOpen)
            throw std::runtime_error("Nebyla otevřena třída XML Update!");
        // From here on the list is the result: an error further down leaves in it the sets already
        // read.
        sets.clear();
        if (!m_xml.FindElement())
            FailOnPath("Nepodařilo se najít první element XML UPDATE souboru: '%1' !");
        Expect(QStringLiteral("updateQelZyr"));
        Enter();
        Next();
        Expect(QStringLiteral("updateHeader"));
        const int groups = std::stoi(Required(QStringLiteral("updateType")).toStdString());
        const QString names[] = {QStringLiteral("updateSets"), QStringLiteral("archivSets"),
                                 QStringLiteral("aktualSets")};
        // The first group is read whatever the count says, and never more than three: 0 and 1 give
        // one group, 2 gives two, 5 gives three.
        for (int group = 0; group < 3 && (group == 0 || groups > group); ++group) {
            Next();
            Expect(names[group]);
            Enter();
            // FillSet also leaves the group, so the next round's Next looks for the group after
            // it.
            FillSet(sets, nodeGuid);
        }
    });
    return true;
}

void CZyrXmlUpdate::FillSet(QList<CZyrUpdateSet>& sets, const QString& nodeGuid)
{
    Prefixed("[CZyrXmlUpdate::FillSet()]:\n", [&] {
        while (m_xml.FindElement()) {
            Expect(QStringLiteral("set"));
            Enter();
            Next();
            Expect(QStringLiteral("setHeader"));
            CZyrUpdateSet set;
            set.m_strVersion = Required(QStringLiteral("setVer"));
            const QString date = Required(QStringLiteral("setDate"));
            StringToDateTimeDefault(date.toStdString(), set.m_tmDate);
            set.m_strDir = m_xml.GetAttribute(QStringLiteral("setDir"));
            set.m_strType = Required(QStringLiteral("setType"));
            set.m_strLabel = Required(QStringLiteral("setLabel"));
            set.m_strNote = m_xml.GetAttribute(QStringLiteral("setNote"));
            Next();
            Expect(QStringLiteral("setFiles"));
            Enter();
            // A name that would leave the local update folder refuses the whole set.
            bool refused = false;
            while (m_xml.FindElement()) {
                Expect(QStringLiteral("file"));
                CZyrUpdateFile file{.m_strFileName = Required(QStringLiteral("fileName")),
                                    .m_strFileLabel = Required(QStringLiteral("fileLabel")),
                                    .m_strSha256 = m_xml.GetAttribute(QStringLiteral("sha256"))};
                bool sized = false;
                const qint64 size = m_xml.GetAttribute(QStringLiteral("size")).toLongLong(&sized);
                // Sizes from 0 up are kept; absent, unreadable or negative text gives -1: "12"
                // gives 12, "12 kB" gives -1.
                file.m_nSize = sized && size >= 0 ? size : -1;
                const QString node = Required(QStringLiteral("node"));
                // The name is tested before the node, so a bad name in an entry for another node
                // refuses the set too.
                if (!IsBareFileName(file.m_strFileName))
                    refused = true;
                if (node == u'*' || node == nodeGuid)
                    set.m_files.append(file);
            }
            // Out of "setFiles", then out of "set", so that the outer loop's FindElement looks for
            // the next set.
            Leave();
            Leave();
            if (!refused && !set.m_files.isEmpty())
                sets.append(set);
        }
        Leave();
    });
}
