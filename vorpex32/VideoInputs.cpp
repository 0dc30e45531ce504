// The video input cards a panel takes: mother and daughter card inputs by input value.
#include "vorpex32/Vorpex32App.h"

#include "vorpex32/DefinitionRecordset.h"
#include "vorpex32/FieldValues.h"
#include "vorpex32/TextBuffer.h"

#include "platform/dao/DaoDatabase.h"
#include "platform/dao/DaoException.h"

#include <algorithm>
#include <climits>

namespace {

// The card texts take no capacity: the caller's buffer holds the longest card name.
int writeCard(const QStringList &cards, qsizetype position, char *buf)
{
    // The range check also turns the -1 of a failed search into the answer 0. Empty card names are
    // allowed, so a blank card is written as an empty text and answers 1.
    return position >= 0 && position < cards.size() && WriteText(cards.at(position), buf, INT_MAX, EmptyText::Allowed)
               ? 1
               : 0;
}

} // namespace

// Leaves the map null if the database or the table is not there, so the next lookup tries again.
void CVorpex32App::LoadVideoInputs()
{
    const std::unique_ptr<CDaoDatabase> database = OpenRegistryDatabase();
    if (!database || !TableExists(*database, QStringLiteral("Video Source Input Cards")))
        return;
    try {
        CDefinitionRecordset table(database.get());
        table.Open(CDaoRecordset::dbOpenTable, DaoName("Video Source Input Cards"));
        ReadVideoInputs(table);
    } catch (const CDaoException &) {
        // The panels take no video inputs.
    }
}

// Builds one entry per panel column by going through the whole table once for each column.
void CVorpex32App::ReadVideoInputs(CDefinitionRecordset &table)
{
    static const QStringList kCardColumns = {QStringLiteral("Input Value"), QStringLiteral("Mother Card"),
                                             QStringLiteral("Daughter Card")};
    // From here on the map exists, and VideoInputEntry no longer calls the loader.
    m_pVideoInputMap = std::make_unique<VideoInputMap>();
    const int value = table.FieldIndex(kCardColumns[0]);
    const int mother = table.FieldIndex(kCardColumns[1]);
    const int daughter = table.FieldIndex(kCardColumns[2]);
    for (int column = 0; column < table.GetFieldCount(); ++column) {
        const QString panel = table.GetFieldName(column);
        // Columns that describe the card itself are not panels and are skipped; a name counts as
        // one of them if it contains the text anywhere.
        if (std::any_of(kCardColumns.cbegin(), kCardColumns.cend(), [&panel](const QString &card) { return panel.contains(card); }))
            continue;
        auto entry = std::make_unique<CVideoInput>();
        // The pass for the previous column left the table at its end, so each column has to go
        // back to the first row.
        for (table.MoveFirst(); !table.IsEOF(); table.MoveNext()) {
            if (!IsTrueValue(table.GetFieldValue(column)))
                continue;
            // Value, mother card and daughter card are appended together, so the same position in
            // the three lists means the same input. A panel without a true row still gets an
            // entry, with empty lists.
            entry->m_pnInputValues.push_back(ShortValue(table.GetFieldValue(value)));
            entry->m_astrMotherCards << table.GetFieldValue(mother).toString();
            entry->m_astrDaughterCards << table.GetFieldValue(daughter).toString();
        }
        (*m_pVideoInputMap)[panel] = std::move(entry);
    }
}

// Reads the table on first use. The result is null when there is no map, and the callers check for
// that.
const CVideoInput *CVorpex32App::VideoInputEntry()
{
    if (!m_pVideoInputMap)
        LoadVideoInputs();
    return m_pVideoInputMap ? CurrentOrEquivalentEntry(*m_pVideoInputMap) : nullptr;
}

int CVorpex32App::GetVideoSources() const
{
    if (m_nLoadState != LoadOk)
        return 0;
    // Uses only a record that is already held and reads nothing, so a current panel whose record
    // is not loaded answers 0.
    const CPanelData *record = HeldPanelData(m_strCurrentPanel);
    return record ? record->m_nVideoSourceInput : 0;
}

int CVorpex32App::GetFirstVideoInput(int daughter, char *buf)
{
    // A First starts its enumeration afresh, so an abandoned one leaves no trace.
    (daughter ? s_nDaughterInputCursor : s_nMotherInputCursor) = 1;
    const CVideoInput *entry = VideoInputEntry();
    return entry ? writeCard(daughter ? entry->m_astrDaughterCards : entry->m_astrMotherCards, 0, buf) : 0;
}

// Mother and daughter cards have separate positions, so the two walks can be interleaved without
// disturbing each other.
int CVorpex32App::GetNextVideoInput(int daughter, char *buf)
{
    const CVideoInput *entry = VideoInputEntry();
    if (!entry)
        return 0;
    const QStringList &cards = daughter ? entry->m_astrDaughterCards : entry->m_astrMotherCards;
    int &position = daughter ? s_nDaughterInputCursor : s_nMotherInputCursor;
    // With three cards, First gives card 0, two Next calls give cards 1 and 2, and the third
    // answers 0 and rewinds to 1.
    if (position >= cards.size()) {
        position = 1;
        return 0;
    }
    // The position moves on before the card is written, whatever the write answers.
    return writeCard(cards, position++, buf);
}

int CVorpex32App::GetVideoInputName(int daughter, int inputValue, char *buf)
{
    const CVideoInput *entry = VideoInputEntry();
    if (!entry)
        return 0;
    const auto found = std::find(entry->m_pnInputValues.cbegin(), entry->m_pnInputValues.cend(), inputValue);
    // The index found among the input values is used directly in the card list; -1 makes writeCard
    // answer 0.
    return writeCard(daughter ? entry->m_astrDaughterCards : entry->m_astrMotherCards,
                     found == entry->m_pnInputValues.cend() ? -1 : found - entry->m_pnInputValues.cbegin(), buf);
}

// The reverse of GetVideoInputName: from card name to input value, with -1 for an unknown name.
int CVorpex32App::GetVideoInputValue(int daughter, const QString &name)
{
    const CVideoInput *entry = VideoInputEntry();
    // The first match wins. For mother cards A, A, B with the values 1, 2, 3, the name A gives 1
    // and B gives 3.
    const qsizetype position = entry ? (daughter ? entry->m_astrDaughterCards : entry->m_astrMotherCards).indexOf(name) : -1;
    return position >= 0 ? entry->m_pnInputValues[size_t(position)] : -1;
}
