#include "setup/ZyrSetLog.h"

#include "setup/ZyrSetException.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The message of what the call throws, or "<none>".
template <class Call> QString Thrown(Call&& call)
{
    try {
        call();
    } catch (const CZyrSetException& e) {
        return e.GetMessage();
    }
    return u"<none>"_s;
}

TEST(ZyrSetLogTest, LinesAreAppendedInTheCodePageWithCrLf)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString program = folder.path() + u"/Setup.exe dir/Setup"_s;
    CZyrSetLog log(program);
    EXPECT_EQ(log.GetPath(), program + u".log"_s);

    const QString path = folder.path() + u"/Setup.log"_s;
    CZyrSetLog beside(folder.path() + u"/Setup"_s);
    ASSERT_TRUE(QFile(path).open(QIODevice::WriteOnly));
    // Off: nothing is written, although the file exists.
    beside.LogOk(u"PATH: /x/"_s);
    EXPECT_EQ(Read(path), QByteArray());

    beside.SetOn(true);
    beside.LogOk(u"PATH: /home/č/"_s);
    beside.LogError(u"chyba"_s);
    beside.LogUserAbort();
    beside.LogOk(QString());
    EXPECT_EQ(Read(path), QByteArray("OK PATH: /home/\xE8/\r\nERROR chyba\r\nERROR P\xF8"
                                     "ed\xE8"
                                     "asn\xE9 ukon\xE8"
                                     "en\xED "
                                     "u\x9Eivatelem!\r\nOK \r\n"));
    EXPECT_TRUE(beside.IsOn());
}

TEST(ZyrSetLogTest, AMissingLogIsMadeBesideTheProgram)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    CZyrSetLog log(folder.path() + u"/Setup"_s);
    log.LogOk(QString());
    EXPECT_FALSE(QFile::exists(folder.path() + u"/Setup.log"_s)) << "a log that is off is not made";
    log.SetOn(true);
    log.LogOk(QString());
    EXPECT_EQ(Read(folder.path() + u"/Setup.log"_s), "OK \r\n");
}

TEST(ZyrSetLogTest, AFileThatCannotBeWrittenTurnsTheLogOff)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // No user, not even root, makes a file in /proc.
    const QString locked = u"/proc/Setup"_s;
    const QString full = folder.path() + u"/Setup"_s;
    ASSERT_TRUE(QFile::link(u"/dev/full"_s, full + u".log"_s));
    const struct
    {
        const char* name;
        QString program;
        QString message;
    } cases[] = {
        {"a folder where no log can be made", locked,
         u"Nepodařilo se otevřít pro zápis soubor '"_s + locked + u".log'!"_s},
        {"a full device", full, u"No space left on device"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CZyrSetLog log(c.program);
        log.SetOn(true);
        EXPECT_EQ(Thrown([&] { log.LogOk(u"PATH: /x/"_s); }), c.message);
        EXPECT_FALSE(log.IsOn());
        // Off now: the next line is not attempted.
        EXPECT_EQ(Thrown([&] { log.LogUserAbort(); }), u"<none>"_s);
    }
}

} // namespace ZYR_UNITY_ID
} // namespace
