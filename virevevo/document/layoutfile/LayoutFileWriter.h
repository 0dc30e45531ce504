#pragma once

#include "virevevo/document/layoutfile/LayoutFileResult.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <vector>

class CAreaVirevevo;
class CDaoDatabase;
class CPanelVirevevo;
class CVirevevoDoc;
struct SSavedPhysicalButton;

// Fills a fresh copy of the layout template with the document's layout: one table per
// step, in the order a layout file has always been written, in one transaction. A step
// that fails ends the write and leaves nothing of it. The group titles and the version
// rows are not worth the layout: each runs in a savepoint of its own, so that one that
// fails part-way leaves none of its rows, and the rest is saved.
//
// The writer changes nothing of the document while it writes: it reads the layout, and
// through the document it asks the device database for the newer model name, the finish's
// button group and the database's version, and the template for its versions. What a save
// changes in the document (the date saved, the format version, the newer model name, the
// template version, a fixed font height) it takes in Adopt, once the file is in place: a
// failed save leaves the document as it was.
class LayoutFileWriter
{
public:
    enum class Step { PanelInfo, OrderInfo, RequestedButtons, LogFonts, DbVersion, PaperGroupTitles,
                      VersionRecords, Snapshot };
    static constexpr int StepCount = int(Step::Snapshot) + 1;
    // The format version of the tables every save writes.
    static constexpr int FormatVersion = 4;
    // Called after each step; a test throws from it to cut the save short there.
    using StepHook = std::function<void(Step)>;

    LayoutFileWriter(CVirevevoDoc &doc, CPanelVirevevo &panel);

    // `database` is the copy, open for writing; `reportId` names the snapshot row.
    // Failed for the engine's reason, the copy then holds nothing of this write; done with
    // the reasons of the steps that failed while the rest was saved.
    LayoutFileResult Write(CDaoDatabase &database, const QString &reportId, const QByteArray &snapshotJpeg,
                           const StepHook &afterStep = {});
    // Takes what the written file holds into the document, once the file is in place.
    void Adopt();

    // The name the snapshot of the layout saved at `path` is stored under.
    static QString SnapshotReportId(const QString &path);
    // The template every save fills, in the program's folder.
    static QString TemplatePath(const QString &programFolder);

private:
    void WriteSteps(CDaoDatabase &db, const QString &reportId, const QByteArray &snapshotJpeg,
                    const StepHook &afterStep, LayoutFileResult *result);
    void SavePanelInfo(CDaoDatabase &db);
    void SaveOrderInfo(CDaoDatabase &db);
    // The areas, and the rows a model keeps beside them.
    void SaveRequestedButtons(CDaoDatabase &db);
    template <class Row, class FillModelColumns>
    void SaveAreaRows(CDaoDatabase &db, FillModelColumns &&fillModelColumns);
    // An area a save writes, whether it is excluded, and the index its model columns
    // are asked by.
    struct SavedArea
    {
        CAreaVirevevo *area;
        bool excluded;
        int index;
    };
    // The areas the model saves (ISavedAreas), or else areas 1..N.
    std::vector<SavedArea> SavedAreas() const;
    // The count of areas the file names: those the panel holds, whatever count the layout
    // was opened or made with.
    int SavedAreaCount() const;
    void SavePhysicalButtons(CDaoDatabase &db, const std::vector<SSavedPhysicalButton> &buttons);
    void SaveLogFonts(CDaoDatabase &db);
    void SaveDbVersion(CDaoDatabase &db);
    void SavePaperGroupTitles(CDaoDatabase &db);
    void SaveVersionRecords(CDaoDatabase &db);
    // Runs a step that may fail without ending the save: all of it, or none of it and its
    // reason in `result`.
    template <class Save>
    void saveAllOrNothing(CDaoDatabase &db, LayoutFileResult *result, Save &&save);

    CVirevevoDoc &m_doc;
    CPanelVirevevo &m_panel;
    // What the file holds beyond the document, until Adopt.
    QString m_dateSaved;
    int m_formatVersion;
    QString m_newPanelName;
    int m_panelTypeId;
    QString m_templateVersion;
    bool m_fixedFontHeight;
};
