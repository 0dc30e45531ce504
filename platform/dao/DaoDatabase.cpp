#include "platform/dao/DaoDatabase.h"

#include "platform/dao/DaoCompanionFiles.h"
#include "platform/dao/DaoEngineOpens.h"
#include "platform/dao/DaoException.h"
#include "platform/dao/DaoPrivateCopy.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#include <sqlite3.h>
#include <sys/stat.h>

CDaoDatabase::CDaoDatabase() = default;

CDaoDatabase::~CDaoDatabase()
{
    Close();
}

void CDaoDatabase::Open(const QString &path, bool /*exclusive*/, bool readOnly,
                        const QString & /*connect*/)
{
    openFile(path, readOnly, false);
}

void CDaoDatabase::OpenToRead(const QString &path)
{
    openFile(path, true, true);
    m_tableNames = schemaNames("table");
}

void CDaoDatabase::OpenHeld(const HeldPath &file, bool readOnly)
{
    Close();
    m_path = file.Path();
    openHeld(file.Duplicate(), readOnly, false);
}

void CDaoDatabase::OpenInMemory(const QString &path)
{
    Close();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw CDaoException(DaoErrorFileNotFound, QStringLiteral("Could not find file '%1'.").arg(path));
    const QByteArray bytes = file.readAll();
    m_path = path;
    m_readOnly = false;
    openConnection(":memory:", 0);
    // The engine takes the buffer and frees it with the connection.
    auto *image = static_cast<unsigned char *>(sqlite3_malloc64(sqlite3_uint64(bytes.size())));
    if (!image) {
        Close();
        throw CDaoException(DaoErrorEngine, QStringLiteral("Cannot open '%1': out of memory").arg(path));
    }
    std::memcpy(image, bytes.constData(), std::size_t(bytes.size()));
    if (sqlite3_deserialize(m_db, "main", image, bytes.size(), bytes.size(),
                            SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_RESIZEABLE)
            != SQLITE_OK
        || !hasEngineHeader() || !readSchema(false)) {
        Close();
        throw CDaoException(DaoErrorUnrecognizedFormat, QStringLiteral("Unrecognized database format '%1'.").arg(path));
    }
}

QByteArray CDaoDatabase::Serialize() const
{
    sqlite3_int64 size = 0;
    unsigned char *bytes = m_db ? sqlite3_serialize(m_db, "main", &size, 0) : nullptr;
    if (!bytes)
        throwEngineError(QStringLiteral("Cannot read the database"));
    const QByteArray image(reinterpret_cast<const char *>(bytes), qsizetype(size));
    sqlite3_free(bytes);
    return image;
}

void CDaoDatabase::openFile(const QString &path, bool readOnly, bool oneTransaction)
{
    Close();
    m_path = path;
    // A connection that may write changes the file where the links lead: it follows only
    // the links a save follows.
    openHeld(HeldPath::Walk(path, HeldPath::LastName::Followed,
                            readOnly ? HeldPath::Links::ForReading : HeldPath::Links::ForWriting),
             readOnly, oneTransaction);
}

void CDaoDatabase::openHeld(HeldPath file, bool readOnly, bool oneTransaction)
{
    if (file.outcome() == HeldPath::Outcome::LinkByAnotherUser)
        throw CDaoException(DaoErrorFileNotFound, QStringLiteral("Cannot open '%1': %2 is a link made by another user.")
                                                      .arg(m_path, file.RefusedLink()));
    if (file.outcome() == HeldPath::Outcome::TooManyLinks)
        throw CDaoException(DaoErrorFileNotFound,
                            QStringLiteral("Cannot open '%1': it is a link in a loop of links.").arg(m_path));
    if (file.outcome() != HeldPath::Outcome::Reached || !file.Last() || !S_ISREG(file.Last()->st_mode))
        throw CDaoException(DaoErrorFileNotFound, QStringLiteral("Could not find file '%1'.").arg(m_path));
    m_readOnly = readOnly;
    // What the engine and the look beside the file name through the held folder is told
    // to the user by the folder's path; a failed open has let go of its own hold by then.
    const HeldPath::Naming naming = file.Names();
    m_held = std::move(file);
    try {
        openHeldFile(oneTransaction);
    } catch (const CDaoException &e) {
        Close();
        throw CDaoException(e.errorCode(), naming.Shown(e.description()));
    }
}

void CDaoDatabase::openHeldFile(bool oneTransaction)
{
    const QByteArray file = m_held.ThroughFolder();
    // The walk left no link in the last name: one put there since is refused.
    connectTo(file, SQLITE_OPEN_NOFOLLOW);
    // A reader writes nothing into the file nor beside it, where the engine would have to:
    // it reads a private copy instead (DaoPrivateCopy). The engine finds a journal to roll
    // back only as it first reads.
    if (m_readOnly && (inLogMode() || DaoCompanionHolds(file, kDaoLogSuffix)))
        connectToPrivateCopy();
    bool read = readSchema(oneTransaction);
    if (!read && m_readOnly && !m_privateCopy && sqlite3_extended_errcode(m_db) == SQLITE_READONLY_ROLLBACK) {
        connectToPrivateCopy();
        read = readSchema(oneTransaction);
    }
    if (!read) {
        const QString companion = companionInTheWay();
        const QString message = QString::fromUtf8(sqlite3_errmsg(m_db));
        Close();
        if (!companion.isEmpty())
            throw CDaoException(DaoErrorFileNotFound, QStringLiteral("Cannot open '%1': %2.").arg(m_path, companion));
        throw CDaoException(DaoErrorUnrecognizedFormat,
                            QStringLiteral("Unrecognized database format '%1'. (%2)").arg(m_path, message));
    }
}

void CDaoDatabase::connectTo(const QByteArray &file, int extraFlags)
{
    openConnection(file, extraFlags);
    // Before the engine's first read, which is when it looks for a journal or a log to apply.
    const QString refusal = DaoCompanionRefusal(sqlite3_db_filename(m_db, "main"));
    if (!refusal.isEmpty()) {
        Close();
        throw CDaoException(DaoErrorFileNotFound, QStringLiteral("Cannot open '%1': %2.").arg(m_path, refusal));
    }
    // An Access file, an empty file or any other content is refused before the engine
    // reads anything of it, with one clear message.
    if (!hasEngineHeader()) {
        Close();
        throw CDaoException(DaoErrorUnrecognizedFormat,
                            QStringLiteral("Unrecognized database format '%1'.").arg(m_path));
    }
}

void CDaoDatabase::openConnection(const QByteArray &file, int extraFlags)
{
    // An empty name would give a database of the engine's own making, not the file.
    if (file.isEmpty())
        throw CDaoException(DaoErrorFileNotFound,
                            QStringLiteral("Cannot open '%1': /proc is not the system's process file system, through "
                                           "which the file is reached.")
                                .arg(m_path));
    const int flags = (m_readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | SQLITE_OPEN_NOMUTEX | extraFlags;
    sqlite3 *db = nullptr;
    const int rc = sqlite3_open_v2(file.constData(), &db, flags, DaoEngineFileSystem());
    if (rc != SQLITE_OK) {
        // The engine says only that it could not, whatever the reason.
        const QString message = sqlite3_system_errno(db) == EACCES ? QStringLiteral("you have no permission to read it.")
                                                                   : QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_close(db);
        Close();
        throw CDaoException(DaoErrorFileNotFound,
                            QStringLiteral("Cannot open '%1': %2").arg(m_path, message));
    }
    m_db = db;
    sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0, nullptr);
    sqlite3_busy_timeout(db, 2000);
}

void CDaoDatabase::connectToPrivateCopy()
{
    HeldPath held = std::move(m_held);
    Close();
    m_held = std::move(held);
    m_privateCopy = std::make_unique<DaoPrivateCopy>(m_held);
    connectTo(QFile::encodeName(m_privateCopy->path()));
}

bool CDaoDatabase::readSchema(bool oneTransaction)
{
    // Reading the schema now turns a damaged file into an error at open, not later; in
    // one transaction that reading takes its lock.
    return (!oneTransaction || sqlite3_exec(m_db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK)
           && sqlite3_exec(m_db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool CDaoDatabase::readHeader(char *bytes, int size) const
{
    sqlite3_file *file = nullptr;
    return sqlite3_file_control(m_db, "main", SQLITE_FCNTL_FILE_POINTER, &file) == SQLITE_OK && file && file->pMethods
           && file->pMethods->xRead(file, bytes, size, 0) == SQLITE_OK;
}

bool CDaoDatabase::hasEngineHeader() const
{
    static const char magic[] = "SQLite format 3";
    char header[sizeof magic] = {};
    return readHeader(header, sizeof header) && std::memcmp(header, magic, sizeof magic) == 0;
}

bool CDaoDatabase::inLogMode() const
{
    // The file format's write and read versions, 2 for a file in write-ahead-log mode.
    constexpr int kVersionsOffset = 18;
    char header[kVersionsOffset + 2] = {};
    return readHeader(header, sizeof header) && (header[kVersionsOffset] == 2 || header[kVersionsOffset + 1] == 2);
}

void CDaoDatabase::Close()
{
    ++m_connection;
    m_tableNames.reset();
    m_queryNames.reset();
    // A statement still in use is left to its holder, who finalises it at release.
    finalizeIdleStatements();
    m_statements.clear();
    if (m_db) {
        if (sqlite3_next_stmt(m_db, nullptr))
            m_closedWithStatementsOut.push_back({m_db, std::move(m_held)});
        sqlite3_close_v2(m_db);
        m_db = nullptr;
    }
    m_held = HeldPath();
    m_privateCopy.reset();
}

void CDaoDatabase::SetProgressHandler(int instructions, int (*callback)(void *), void *context)
{
    if (m_db)
        sqlite3_progress_handler(m_db, instructions, instructions > 0 ? callback : nullptr, context);
}

QString CDaoDatabase::companionInTheWay() const
{
    const int code = sqlite3_errcode(m_db);
    const QByteArray file = sqlite3_db_filename(m_db, "main");
    if (m_readOnly || file.isEmpty() || (code != SQLITE_CANTOPEN && code != SQLITE_READONLY))
        return QString();
    return m_held.Names().Shown(DaoCompanionNotWritable(file));
}

void CDaoDatabase::throwEngineError(const QString &context) const
{
    QString message = m_db ? companionInTheWay() : QStringLiteral("database not open");
    if (message.isEmpty())
        message = QString::fromUtf8(sqlite3_errmsg(m_db));
    if (message.startsWith(QLatin1String("no such table")))
        throw CDaoException(DaoErrorInputTableNotFound,
                            QStringLiteral("Cannot find the input table or query (%1).").arg(message));
    throw CDaoException(DaoErrorEngine, context.isEmpty() ? message : context + QStringLiteral(": ") + message);
}

void CDaoDatabase::Execute(const QString &sql)
{
    // The text may change the schema: no kept statement stands in its way.
    finalizeIdleStatements();
    run(sql);
}

void CDaoDatabase::run(const QString &sql)
{
    m_tableNames.reset();
    m_queryNames.reset();
    if (!m_db)
        throwEngineError(QString());
    if (sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
        throwEngineError(QString());
}

QStringList CDaoDatabase::schemaNames(const char *type) const
{
    QStringList names;
    if (!m_db)
        return names;
    sqlite3_stmt *stmt = nullptr;
    const char *sql = "SELECT name FROM sqlite_master WHERE type = ?1 AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY name";
    if (sqlite3_prepare_v2(m_db, sql, -1, &stmt, nullptr) != SQLITE_OK)
        throwEngineError(QString());
    sqlite3_bind_text(stmt, 1, type, -1, SQLITE_STATIC);
    while (sqlite3_step(stmt) == SQLITE_ROW)
        names << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0)));
    sqlite3_finalize(stmt);
    return names;
}

QStringList CDaoDatabase::GetTableNames() const
{
    return m_tableNames ? *m_tableNames : schemaNames("table");
}

bool CDaoDatabase::HasQuery(const QString &name) const
{
    if (!m_queryNames)
        m_queryNames = schemaNames("view");
    return m_queryNames->contains(name, Qt::CaseInsensitive);
}

bool CDaoDatabase::HasTable(const QString &name) const
{
    // The engine answers from the schema it holds, without a statement; it finds names
    // without regard to case and does not count views as tables.
    if (!m_db || name.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive))
        return false;
    return sqlite3_table_column_metadata(m_db, "main", name.toUtf8().constData(), nullptr, nullptr, nullptr,
                                         nullptr, nullptr, nullptr)
           == SQLITE_OK;
}

void CDaoDatabase::BeginTrans()
{
    run(QStringLiteral("BEGIN"));
}

void CDaoDatabase::CommitTrans()
{
    run(QStringLiteral("COMMIT"));
}

void CDaoDatabase::Rollback()
{
    run(QStringLiteral("ROLLBACK"));
}

sqlite3_stmt *CDaoDatabase::AcquireStatement(const QByteArray &text) const
{
    if (!m_db)
        throwEngineError(QString());
    const auto kept = m_statements.find(text);
    if (kept != m_statements.end() && !kept->inUse) {
        kept->inUse = true;
        return kept->statement;
    }
    sqlite3_stmt *statement = nullptr;
    const char *tail = nullptr;
    if (sqlite3_prepare_v2(m_db, text.constData(), int(text.size()), &statement, &tail) != SQLITE_OK)
        throwEngineError(QString());
    // Only a statement that is the whole text is found again by its text at release.
    // Texts built from changing values would pile up on a connection that stays open.
    constexpr qsizetype kMaxKept = 64;
    if (kept != m_statements.end() || !statement || tail != text.constData() + text.size())
        return statement;
    if (m_statements.size() >= kMaxKept)
        finalizeIdleStatements();
    if (m_statements.size() < kMaxKept)
        m_statements.insert(text, {statement, true});
    return statement;
}

void CDaoDatabase::ReleaseStatement(sqlite3_stmt *statement, const QByteArray &text) const
{
    if (!statement)
        return;
    const auto kept = m_statements.find(text);
    if (kept == m_statements.end() || kept->statement != statement) {
        finalizeOutstanding(statement);
        return;
    }
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    kept->inUse = false;
}

void CDaoDatabase::finalizeOutstanding(sqlite3_stmt *statement) const
{
    sqlite3 *owner = sqlite3_db_handle(statement);
    const bool lastOfClosed = owner != m_db && sqlite3_next_stmt(owner, nullptr) == statement
                              && !sqlite3_next_stmt(owner, statement);
    sqlite3_finalize(statement);
    if (lastOfClosed) {
        std::erase_if(m_closedWithStatementsOut,
                      [owner](const ClosedConnection &closed) { return closed.connection == owner; });
    }
}

void CDaoDatabase::finalizeIdleStatements() const
{
    for (auto it = m_statements.begin(); it != m_statements.end();) {
        if (it->inUse) {
            ++it;
            continue;
        }
        sqlite3_finalize(it->statement);
        it = m_statements.erase(it);
    }
}
