#pragma once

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
// step, in the order a layout file has always been written, all in one transaction so
// that a step cut short leaves no half-written rows behind.
class LayoutFileWriter
{
public:
    enum class Step { PanelInfo, OrderInfo, RequestedButtons, LogFonts, DbVersion, PaperGroupTitles,
                      VersionRecords, Snapshot };
    static constexpr int StepCount = int(Step::Snapshot) + 1;
    // Called after each step; a test throws from it to cut the save short there.
    using StepHook = std::function<void(Step)>;

    LayoutFileWriter(CVirevevoDoc &doc, CPanelVirevevo &panel) : m_doc(doc), m_panel(panel) {}

    // `database` is the copy, open for writing; `reportId` names the snapshot row.
    // Throws CDaoException; the copy then holds nothing of this write.
    void Write(CDaoDatabase &database, const QString &reportId, const QByteArray &snapshotJpeg,
               const StepHook &afterStep = {});

    // The name the snapshot of the layout saved at `path` is stored under.
    static QString SnapshotReportId(const QString &path);

private:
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
    // Runs a step whose database error is shown (unless embedded) and does not end the save.
    template <class Save>
    void saveOrReport(Save &&save);

    CVirevevoDoc &m_doc;
    CPanelVirevevo &m_panel;
};
