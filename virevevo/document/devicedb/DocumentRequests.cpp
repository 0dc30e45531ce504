/*
 * Runs the document's queries against two databases, the saved layout file and the device
 * database. Most requests go through runRequest, which opens the database, builds the recordset,
 * lets the query holder fill the caller's list and reports errors or an empty result. Buttons,
 * colour groups and versions are read directly from their recordsets, because they need other
 * rules for empty results or errors. For the requests 0 means that nothing usable was added, while
 * the direct readers each give their result a meaning of its own.
 */
#include "virevevo/document/VirevevoDoc.h"

#include "mervoq/ButtonRecordsets.h"
#include "mervoq/DeviceRecordsets.h"
#include "mervoq/LayoutRecordsets.h"
#include "mervoq/OrderInfoRecordset.h"
#include "mervoq/SavedAreaRecordsets.h"
#include "mervoq/VirevevoQueryHolder.h"
#include "platform/dao/DaoDatabase.h"
#include "platform/dao/DaoException.h"
#include "taskel/BaseDbObj.h"
#include "virevevo/document/devicedb/DeviceDbRecordsets.h"
#include "virevevo/document/DocumentHelpers.h"
#include "virevevo/document/layoutfile/LayoutFileRecordsets.h"
#include "virevevo/panel/PanelVirevevo.h"


namespace {

using Request = CBaseDbQuery::Request<CVirevevoQueryHolder>;
using RecordsetFactory = std::function<std::unique_ptr<CDaoRecordset>(CDaoDatabase *)>;

// Puts off building the recordset until runRequest has an open database to give it. The arguments
// are captured by value, so the factory does not depend on the caller's variables.
template <class R, class... Args>
RecordsetFactory recordset(Args... args)
{
    return [=](CDaoDatabase *db) { return std::make_unique<R>(db, args...); };
}

// Gives null both for a missing database object and for one that does not open, so callers need a
// single test.
CDaoDatabase *ready(CBaseDbObj *database)
{
    return database ? database->InitDb(0, 0, 1, "") : nullptr;
}

// Runs one request of the query holder into the caller's list. A request that adds no
// record reports `emptyMessage` (when there is one) and answers 0; a database error is
// reported like every other query error of the document.
int runRequest(CBaseDbObj *database, const RecordsetFactory &makeRecordset, Request request,
               CRecordList *list, const MessageSink &messages, const QString &emptyMessage)
{
    CDaoDatabase *db = ready(database);
    if (!db)
        return 0;
    // The list may already hold records, so the size at entry is what shows whether this request
    // added one: a list of 3 that is still 3 afterwards counts as empty.
    const std::size_t before = list->size();
    int result = 0;
    try {
        CVirevevoQueryHolder holder;
        // The factory is called only here, after the null test above, since the recordset is built
        // on the open database.
        result = holder.DoQuery(database->GetDbObj(), makeRecordset(db), request, list);
    } catch (const CDaoException &e) {
        WarningMessageBox(messages, e.description(), false);
        // Records added before the exception are not taken back out of the list, so the caller
        // must go by the answer 0 and not by the list's size.
        return 0;
    }
    if (list->size() == before) {
        if (!emptyMessage.isEmpty())
            WarningMessageBox(messages, emptyMessage, false);
        return 0;
    }
    return result;
}

// The version rows of a layout file: program, device database and layout format.
void readEgrVersions(CDaoDatabase *db, QString *programVersion, QString *deviceDbVersion, QString *formatVersion)
{
    // Pairs each row name with the output it fills, so reading one more version takes just another
    // line here.
    const std::pair<QString, QString *> outputs[] = {
        {QStringLiteral("Dovizero Version"), programVersion},
        {QStringLiteral("PanelDefDB Version"), deviceDbVersion},
        {QStringLiteral("EngravedPanel Version"), formatVersion},
    };
    EGRVersionRecordSet rows(db);
    rows.Open();
    for (; !rows.IsEOF(); rows.MoveNext()) {
        // Names that are not in the table are passed over. An output whose row is absent keeps
        // what the caller put in, so callers should give it a known value first.
        for (const auto &[name, output] : outputs) {
            if (rows.m_Version_Name == name)
                *output = rows.m_Version_Number;
        }
    }
}

// Copies member by member, so a column added to SButtonRow also needs a line here, or it stays at
// its initial value in the rows that GetButtonRows returns.
SButtonRow plainButtonRow(const PanelButtonRecset &r)
{
    SButtonRow row;
    row.m_PanelButtonNumber = r.m_PanelButtonNumber;
    row.m_ButtonId = r.m_ButtonId;
    row.m_TabOrder = r.m_TabOrder;
    row.m_ButtonLayoutOrder = r.m_ButtonLayoutOrder;
    row.m_XTopLeft = r.m_XTopLeft;
    row.m_YTopLeft = r.m_YTopLeft;
    row.m_XBottomRight = r.m_XBottomRight;
    row.m_YBottomRight = r.m_YBottomRight;
    row.m_IsObsolete = r.m_IsObsolete;
    row.m_CanVisibilityChange = r.m_CanVisibilityChange;
    row.m_HasLED = r.m_HasLED;
    row.m_CanChooseLED = r.m_CanChooseLED;
    row.m_TransparentBackground = r.m_TransparentBackground;
    row.m_MaxTextLengthPerLine = r.m_MaxTextLengthPerLine;
    row.m_MaxTextLines = r.m_MaxTextLines;
    row.m_ButtonNameInReport = r.m_ButtonNameInReport;
    row.m_IsButton = r.m_IsButton;
    row.m_IsEnlargable = r.m_IsEnlargable;
    row.m_EnlargeTo = r.m_EnlargeTo;
    row.m_InitiallyVisible = r.m_InitiallyVisible;
    row.m_ArialFontHeightMM = r.m_ArialFontHeightMM;
    row.m_TalvorinFontHeightMM = r.m_TalvorinFontHeightMM;
    row.m_LineHeightIN = r.m_LineHeightIN;
    row.m_CombineGroupId = r.m_CombineGroupId;
    row.m_JustificationHorz = r.m_JustificationHorz;
    row.m_JustificationVert = r.m_JustificationVert;
    row.m_DefaultFontOne = r.m_DefaultFontOne;
    row.m_DefaultFieldOne = r.m_DefaultFieldOne;
    row.m_DefaultFontTwo = r.m_DefaultFontTwo;
    row.m_DefaultFieldTwo = r.m_DefaultFieldTwo;
    row.m_CutPathLeft = r.m_CutPathLeft;
    row.m_CutPathTop = r.m_CutPathTop;
    row.m_CutPathRight = r.m_CutPathRight;
    row.m_CutPathBottom = r.m_CutPathBottom;
    return row;
}

// Shared by GetButtons and GetButtonRows, so that an empty button group gives the same message
// whichever way it is read.
const QString kGetButtonsError = QStringLiteral("Get Buttons Error! \n");

// Calls `visit` with each of the device database's buttons of one group, in the order
// the query gives them.
template <class Visit>
void visitButtons(CDaoDatabase *db, int buttonGroupId, const Visit &visit)
{
    // The visitor is handed the same recordset object for each row, and MoveNext changes its
    // members. Whatever is to outlast the call must be copied inside it. DAO exceptions pass
    // through, so the callers wrap this in RunQuery.
    PanelButtonRecset rows(db);
    rows.OpenWhere("ButtonGroupId", buttonGroupId);
    for (; !rows.IsEOF(); rows.MoveNext())
        visit(rows);
}

} // namespace

// Like the other GetSaved requests below, this reads the layout file. Without an open layout file
// it answers 0 with no message from here, while an open file without a record brings up the given
// text.
int CVirevevoDoc::GetSavedPanelInfo(CRecordList *list)
{
    return runRequest(m_pLayoutDb.get(), recordset<CRecset_PanelInfo>(),
                      &CVirevevoQueryHolder::GetSavedPanelInfo, list, Messages(),
                      QStringLiteral("Get Saved Panel Information Error! \n"));
}

int CVirevevoDoc::GetSavedRequestedButtons(CRecordList *list) const
{
    return runRequest(m_pLayoutDb.get(), recordset<CRecset_RequestedButton>(),
                      &CVirevevoQueryHolder::GetSavedRequestedButtons, list, Messages(),
                      QStringLiteral("Get Saved Requested Buttons Error!\n"));
}

int CVirevevoDoc::GetSavedOrderInfo(CRecordList *list)
{
    // The recordset is built for a given layout format, so m_nLayoutFormatVersion must already be
    // that of the open file when this is called.
    return runRequest(m_pLayoutDb.get(), recordset<CRecset_OrderInfo>(m_nLayoutFormatVersion),
                      &CVirevevoQueryHolder::GetSavedOrderInfo, list, Messages(),
                      QStringLiteral("Get Saved Order Information Error! \n"));
}

int CVirevevoDoc::GetSavedLogfont(CRecordList *list)
{
    return runRequest(m_pLayoutDb.get(), recordset<CRecset_Logfont>(),
                      &CVirevevoQueryHolder::GetSavedLogfont, list, Messages(),
                      QStringLiteral("Get Saved Log Font Error! \n"));
}

int CVirevevoDoc::GetSavedAreasQuavin3(CRecordList *list)
{
    return runRequest(m_pLayoutDb.get(), recordset<CRecset_AreasQuavin3>(),
                      &CVirevevoQueryHolder::GetSavedAreasQuavin3, list, Messages(),
                      QStringLiteral("Get Saved Areas QUAVIN3 Error! \n"));
}

int CVirevevoDoc::GetSavedAreasVistrel1(CRecordList *list)
{
    return runRequest(m_pLayoutDb.get(), recordset<CRecset_AreasVistrel1>(),
                      &CVirevevoQueryHolder::GetSavedAreasVistrel1, list, Messages(),
                      QStringLiteral("Get Saved Areas VISTREL1 Error! \n"));
}

int CVirevevoDoc::GetSaveDBVersion(CRecordList *list)
{
    return runRequest(m_pLayoutDb.get(), recordset<CRecset_SaveDBVersion>(),
                      &CVirevevoQueryHolder::GetSaveDBVersion, list, Messages(),
                      QStringLiteral("Get Save Database Version Error! \n"));
}

int CVirevevoDoc::GetSavedAreasOrbel(CRecordList *list)
{
    return runRequest(m_pLayoutDb.get(), recordset<CRecSet_AreasOrbel>(),
                      &CVirevevoQueryHolder::GetSavedAreasOrbel, list, Messages(),
                      QStringLiteral("Get ORBEL Physical Button Information Error! \n"));
}

// Reads from the device database and not from the layout file, as do the colour and programmable
// button requests below. GetColouredCapRows builds on it and relies on the message being shown
// here.
int CVirevevoDoc::GetVistrelAreas(CRecordList *list)
{
    return runRequest(OpenDeviceDbObj(), recordset<CRecset_GetVistrelAreas>(),
                      &CVirevevoQueryHolder::GetVistrelAreas, list, Messages(),
                      QStringLiteral("Get VISTREL Areas Error! \n"));
}

// The recordset is given the id as a 16-bit value, while the message names the id as it was passed
// in. A colour id without a record is reported and answers 0.
int CVirevevoDoc::GetColors(CRecordList *list, int colorId) const
{
    return runRequest(OpenDeviceDbObj(),
                      recordset<CRecset_GetColors>(static_cast<std::int16_t>(colorId)),
                      &CVirevevoQueryHolder::GetColors, list, Messages(),
                      QStringLiteral("Get Color Error! - ColorId %1 \n").arg(colorId));
}

// The table is checked first so that an older device database leads to advice to upgrade and not
// to a query error. The answer 0 thus covers a missing table, a failed query and a panel that
// simply has no such buttons.
int CVirevevoDoc::GetProgButtons(CRecordList *list, int panelId)
{
    if (!HasNewProgrammableButtonsTable()) {
        ShowPlainMessageBox(Messages(), QStringLiteral("ZizadiviRed.mdb NewProgrammableButtons Table Error.\r\n"
                                           "Please upgrade to Device Database 20.04 or later!"),
                            MessageIcon::None, MessageButtons::Ok);
        return 0;
    }
    // A panel without programmable buttons is no error.
    return runRequest(OpenDeviceDbObj(), recordset<CRecset_GetProgButtons>(panelId),
                      &CVirevevoQueryHolder::GetProgButtons, list, Messages(), QString());
}

// Answers 1 whenever the query ran, even if the group is empty and the warning was shown, so
// callers that need a button must look at the list. This differs from the requests above, which
// answer 0 for an empty result.
int CVirevevoDoc::GetButtons(CRecordList *list, int buttonGroupId)
{
    CDaoDatabase *db = DeviceDb();
    if (!db)
        return 0;
    const std::size_t before = list->size();
    const bool ok = RunQuery([&] {
        visitButtons(db, buttonGroupId, [&](const PanelButtonRecset &row) {
            // The recordset moves on after each row, so the columns are copied into a record of
            // its own, which the list then owns.
            auto button = std::make_unique<PanelButtonRecset>();
            button->CopyColumns(row);
            // The legacy-font flag is not taken over from the device database.
            button->m_IsOriginalLF = false;
            list->push_back(std::move(button));
        });
    });
    if (!ok)
        return 0;
    if (list->size() == before)
        WarningMessageBox(Messages(), kGetButtonsError, true);
    return 1;
}

bool CVirevevoDoc::GetButtonRows(std::vector<SButtonRow> *rows, int buttonGroupId)
{
    // Each row is taken straight off the recordset: the panel reads the buttons of its
    // group on every open, and a record object per button would cost more than the read.
    CDaoDatabase *db = DeviceDb();
    if (!db)
        return false;
    // Rows are collected here first and handed over only after the whole query has succeeded, so a
    // failure partway leaves the caller's vector as it was.
    std::vector<SButtonRow> read;
    const bool ok = RunQuery([&] {
        visitButtons(db, buttonGroupId, [&](const PanelButtonRecset &row) { read.push_back(plainButtonRow(row)); });
    });
    if (!ok)
        return false;
    // An empty group is reported but still counts as read: the insert below adds nothing and the
    // answer is true.
    if (read.empty())
        WarningMessageBox(Messages(), kGetButtonsError, true);
    // Adds after the rows the caller already has, and moves the elements because the local vector
    // is not needed any longer.
    rows->insert(rows->end(), std::make_move_iterator(read.begin()), std::make_move_iterator(read.end()));
    return true;
}

// The answer 1 says that the query ran, not that the group exists: an unknown id gives 1 and an
// empty name. FillFinishFromGroup relies on this and goes on to the second name after such a
// result.
int CVirevevoDoc::GetColorGroupName(QString *name, int colorGroupId)
{
    // Clearing comes before the database test, so a failure cannot leave the name of another group
    // behind.
    name->clear();
    CDaoDatabase *db = DeviceDb();
    if (!db)
        return 0;
    return RunQuery([&] {
        CColorGroupRecordset groups(db);
        groups.OpenWhere("ColorGroupId", colorGroupId);
        if (!groups.IsEOF())
            *name = groups.m_ColorGroupName;
    }) ? 1 : 0;
}

// Returns the version id and writes id and version as one text, such as " 7, 4.004.000", which
// DeviceDbVersion takes apart at the comma. Without an open database it returns 0 and leaves the
// text alone; with one but no readable row the text is " 0, 0".
int CVirevevoDoc::GetDeviceDbVersion(QString *text) const
{
    CDaoDatabase *db = m_pDeviceDb ? m_pDeviceDb->InitDb(0, 0, 1, "") : nullptr;
    if (!db)
        return 0;
    // Drawing code asks at every paint: a database without a readable version answers
    // version 0, which every version gate treats as the oldest.
    std::int32_t id = 0;
    QString version = QStringLiteral("0");
    try {
        DBVersionRecordSet rows(db);
        // The rows are ordered by id so that the last one is the highest: of the ids 1, 2 and 3,
        // row 3 gives the version.
        rows.OpenOrdered("Version ID");
        rows.MoveLast();
        // With no rows there is no current record, and the two defaults set above stay in force.
        if (!rows.IsEOF() && !rows.IsBOF()) {
            id = rows.m_Version_ID;
            version = rows.m_Database_Version;
        }
    } catch (const CDaoException &) {
    }
    *text = QStringLiteral(" %1, %2").arg(id).arg(version);
    return id;
}

// Reads the versions of the document's own layout file; a file that is not open answers 0, just
// like one without the version table.
int CVirevevoDoc::GetSavedEgrVersion(QString *programVersion, QString *deviceDbVersion, QString *formatVersion)
{
    CDaoDatabase *db = ready(m_pLayoutDb.get());
    return db ? GetSavedVersions(programVersion, deviceDbVersion, formatVersion, db) : 0;
}

// Comes from the current panel and not from the file's version table, so it is empty while there
// is no panel.
QString CVirevevoDoc::SavedFormatVersion() const
{
    return m_pPanel ? m_pPanel->TemplateVersion() : QString();
}

int CVirevevoDoc::GetSavedVersions(QString *programVersion, QString *deviceDbVersion, QString *formatVersion,
                                   CDaoDatabase *database)
{
    // A file without its version table is of the older format; the caller takes 0 as
    // that sign, so the error is not shown.
    try {
        // The answer 1 only says that the table could be read. A row missing from it leaves its
        // output as the caller set it, and an exception partway may come after some outputs are
        // filled.
        readEgrVersions(database, programVersion, deviceDbVersion, formatVersion);
    } catch (const CDaoException &) {
        return 0;
    }
    return 1;
}
