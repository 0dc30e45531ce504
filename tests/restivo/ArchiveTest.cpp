/*
 * Pins the byte form in which CArchive stores texts and CProductInfo records, and checks that it
 * reads back. The tests compare stored bytes with literal arrays, load them again through a second
 * archive, and cut them short to see CArchiveException raised. A change to the format therefore
 * fails here even when writing and reading still agree with each other.
 */
#include "restivo/Archive.h"
#include "restivo/ProductInfo.h"

#include <gtest/gtest.h>

namespace {

QByteArray stored(const QString &text)
{
    QByteArray bytes;
    CArchive ar(&bytes);
    ar << text;
    return bytes;
}

// Also expects the text to use up the whole array, so a reader that stops early fails even if the
// text is right.
QString loaded(const QByteArray &bytes)
{
    CArchive ar(bytes);
    QString text;
    ar >> text;
    EXPECT_EQ(ar.BytesLeft(), 0);
    return text;
}

} // namespace

TEST(Archive, TextLengthsTakeOneThreeOrSevenBytes)
{
    struct Case
    {
        qsizetype length;
        QByteArray prefix;
    };
    // The lengths sit on the borders between the forms. One byte reaches 254, as 0xFF announces a
    // longer form. Two more bytes reach 65533, because FF FF FE would clash with the mark that
    // opens a wide text. Beyond that come four bytes, lowest first: 70000 is 0x00011170, stored as
    // 70 11 01 00.
    const Case cases[] = {
        {0, QByteArray("\x00", 1)},
        {254, QByteArray("\xFE", 1)},
        {255, QByteArray("\xFF\xFF\x00", 3)},
        {65533, QByteArray("\xFF\xFD\xFF", 3)},
        {65534, QByteArray("\xFF\xFF\xFF\xFE\xFF\x00\x00", 7)},
        {70000, QByteArray("\xFF\xFF\xFF\x70\x11\x01\x00", 7)},
    };
    for (const Case &c : cases) {
        const QString text(c.length, QLatin1Char('x'));
        const QByteArray bytes = stored(text);
        EXPECT_EQ(bytes.left(c.prefix.size()), c.prefix) << c.length;
        EXPECT_EQ(bytes.size(), c.prefix.size() + c.length) << c.length;
        EXPECT_EQ(loaded(bytes), text) << c.length;
    }
}

TEST(Archive, TextsBeyondLatin1TakeTheWideForm)
{
    // The literal is split after \x04 because the C of Caf is a hex digit and would be taken into
    // the escape.
    EXPECT_EQ(stored(QStringLiteral("Caf\u00e9")), QByteArray("\x04" "Caf\xE9", 5));

    const QString wide = QStringLiteral("\u20ac5");
    // The length counts characters, not bytes: 2, followed by U+20AC as AC 20 and the digit 5 as
    // 35 00.
    EXPECT_EQ(stored(wide), QByteArray("\xFF\xFE\xFF\x02\xAC\x20\x35\x00", 8));
    EXPECT_EQ(loaded(stored(wide)), wide);

    // A long wide text: the marker, then the length in the three-byte form.
    const QString longWide(300, QChar(0x0416));
    const QByteArray bytes = stored(longWide);
    // 300 is 0x012C, stored as 2C 01 after the 0xFF that opens the three-byte length.
    EXPECT_EQ(bytes.left(6), QByteArray("\xFF\xFE\xFF\xFF\x2C\x01", 6));
    EXPECT_EQ(loaded(bytes), longWide);

    // A writer may use the wide form for plain text too.
    EXPECT_EQ(loaded(QByteArray("\xFF\xFE\xFF\x02O\x00K\x00", 8)), QStringLiteral("OK"));
}

TEST(Archive, ReadsPastTheEndRaiseTheEndOfFileError)
{
    const QByteArray truncated[] = {
        QByteArray(),                              // no length at all
        QByteArray("\x05" "abc", 4),               // fewer characters than announced
        QByteArray("\xFF\x10", 2),                 // a cut three-byte length
        QByteArray("\xFF\xFF\xFF\xFF\xFF\xFF\x7F", 7), // two gigabytes announced, none there
        QByteArray("\xFF\xFE\xFF\x03" "a\x00b\x00", 8), // wide characters cut short
    };
    for (const QByteArray &bytes : truncated) {
        CArchive ar(bytes);
        QString text;
        EXPECT_THROW(ar >> text, CArchiveException) << bytes.toHex().toStdString();
    }
    // Three bytes are one too few for a 32-bit number.
    CArchive ar(QByteArray("\x01\x02\x03", 3));
    std::int32_t number = 0;
    EXPECT_THROW(ar >> number, CArchiveException);
}

namespace {

CProductInfo sampleRecord()
{
    CProductInfo info(89, QStringLiteral("5.4.21"), QStringLiteral("17"));
    info.SetDate(QStringLiteral("2026-11-02"));
    info.SetDownload(QStringLiteral("dovizero/setup.exe"));
    info.SetName(QStringLiteral("Dovizero"));
    // At 300 characters the notes need the three-byte length, so the record mixes both short
    // forms.
    info.SetNotes(QString(300, QLatin1Char('n')));
    info.SetSize(12.5f);
    info.SetUpdate(false);
    info.SetDependencyCount(2);
    return info;
}

} // namespace

TEST(ProductInfo, ArchiveFormIsExactAndReadsBackButForTheDependencies)
{
    // A new record takes 37 bytes: 4 for the id, 9 text lengths of zero, 4 for the size and five
    // 32-bit numbers. The fourth flag is 1 from the start.
    CProductInfo empty;
    QByteArray bytes;
    CArchive store(&bytes);
    store << empty;
    // Id, nine empty texts, size, four flags and the dependency count.
    EXPECT_EQ(bytes, QByteArray(4, '\0') + QByteArray(9, '\0') + QByteArray(4, '\0')
                         + QByteArray("\0\0\0\0\0\0\0\0\0\0\0\0\x01\0\0\0\0\0\0\0", 20));

    const CProductInfo original = sampleRecord();
    // The store archive goes on writing into this same array, so clearing it leaves the second
    // record alone in it.
    bytes.clear();
    store << original;

    CProductInfo read;
    CArchive load(bytes);
    load >> read;
    EXPECT_EQ(load.BytesLeft(), 0);
    EXPECT_EQ(read.GetId(), 89);
    EXPECT_EQ(read.GetVersion(), "5.4.21");
    EXPECT_EQ(read.GetBuild(), "17");
    EXPECT_EQ(read.GetDate(), "2026-11-02");
    EXPECT_EQ(read.GetDownload(), "dovizero/setup.exe");
    EXPECT_EQ(read.GetName(), "Dovizero");
    EXPECT_EQ(read.GetNotes(), original.GetNotes());
    EXPECT_FLOAT_EQ(read.GetSize(), 12.5f);
    EXPECT_FALSE(read.IsUpdate());
    EXPECT_EQ(read.GetDependencyCount(), 2);
    // The count came along, the records did not: nothing to index.
    EXPECT_EQ(read.GetDependency(0), nullptr);

    // A record cut anywhere raises the end-of-file error.
    for (qsizetype size : {qsizetype(3), qsizetype(20), bytes.size() - 1}) {
        CProductInfo partial;
        CArchive cut(bytes.left(size));
        EXPECT_THROW(cut >> partial, CArchiveException) << size;
    }
}
