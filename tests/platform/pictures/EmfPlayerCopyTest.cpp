#include "Probe.h"

#include "platform/pictures/EmfFile.h"
#include "platform/pictures/EmfWriter.h"

#include <gtest/gtest.h>

#include <QtEndian>

#include <initializer_list>
#include <utility>

namespace {

QByteArray redDisc()
{
    EmfWriter emf({1000, 1000});
    emf.setBrush(Qt::red);
    emf.drawEllipse({100, 100, 800, 800});
    return emf.toByteArray();
}

quint32 word(const QByteArray &data, qsizetype offset)
{
    return qFromLittleEndian<quint32>(data.constData() + offset);
}

QByteArray withWords(QByteArray data, std::initializer_list<std::pair<qsizetype, quint32>> words)
{
    for (const auto &[offset, value] : words)
        qToLittleEndian(value, data.data() + offset);
    return data;
}

// The same picture with the header of the oldest writers: no extensions, the records
// right after the base header's 88 bytes.
QByteArray withBaseHeaderOnly(const QByteArray &emf)
{
    return withWords(emf.first(88), {{4, 88}}) + emf.mid(108);
}

// Where the header keeps the description's length and offset, and the pixel format's.
constexpr qsizetype kDescription = 60;
constexpr qsizetype kPixelFormat = 88;

// A header may point its description and pixel format anywhere, past the file's end
// too, and a player follows them without asking how long the file is: the player's copy
// keeps neither, and all the rest.
TEST(EmfForPlayer, KeepsNoDescriptionOrPixelFormatAPlayerCouldFollowOut)
{
    const QByteArray clean = redDisc();
    const qsizetype end = clean.size();
    const QImage drawn = rendered(Picture::fromEmf(clean), {50, 50}, {0, 0, 50, 50});
    const struct
    {
        const char *name;
        QByteArray file;
    } cases[] = {
        {"description at the file's end, no characters", withWords(clean, {{kDescription + 4, quint32(end)}})},
        {"description longer than the file", withWords(clean, {{kDescription, 100000}, {kDescription + 4, 108}})},
        {"pixel format past the file's end", withWords(clean, {{kPixelFormat, 40}, {kPixelFormat + 4, quint32(end + 64)}})},
        {"base header only, description at the file's end",
         withBaseHeaderOnly(withWords(clean, {{kDescription + 4, quint32(end - 20)}}))},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QString error;
        ASSERT_TRUE(Emf::readHeader(c.file, &error)) << error.toStdString();
        const Emf::Edges bounds{-5, -6, 1005, 1006};
        const QByteArray played = Emf::forPlayer(c.file, bounds);
        const qsizetype headerSize = word(c.file, 4);
        ASSERT_EQ(played.size(), c.file.size());
        EXPECT_EQ(word(played, kDescription), 0u);
        EXPECT_EQ(word(played, kDescription + 4), 0u);
        if (headerSize >= kPixelFormat + 12) {
            EXPECT_EQ(word(played, kPixelFormat), 0u);
            EXPECT_EQ(word(played, kPixelFormat + 4), 0u);
        }
        EXPECT_EQ(played.mid(headerSize), c.file.mid(headerSize)) << "the records";
        const QByteArray bounded = withWords(c.file, {{8, quint32(bounds.left)},
                                                      {12, quint32(bounds.top)},
                                                      {16, quint32(bounds.right)},
                                                      {20, quint32(bounds.bottom)}});
        EXPECT_EQ(played.first(kDescription), bounded.first(kDescription)) << "the bounds replaced, the rest kept";
        // Drawn as the file without those numbers is.
        EXPECT_EQ(rendered(Picture::fromEmf(c.file), {50, 50}, {0, 0, 50, 50}), drawn);
    }
}

} // namespace
