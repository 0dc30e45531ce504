// How long opening a layout's areas takes through the query library: every open of
// a layout file runs these requests.
#include "BuildFolders.h"
#include "mervoq/LayoutRecordsets.h"
#include "mervoq/SavedAreaRecordsets.h"
#include "mervoq/VirevevoQueryHolder.h"
#include "taskel/BaseDbObj.h"

#include <benchmark/benchmark.h>

namespace {

const QString kLayout = sampleDir() + QStringLiteral("/Projects/Sample.egr");

// Record names the recordset class the rows are read through and request the holder method that
// asks for them, so each caller must pass a matching pair.
template <class Record>
void readSavedRows(benchmark::State &state, CBaseDbQuery::Request<CVirevevoQueryHolder> request)
{
    CBaseDbObj layout(kLayout);
    // The file is opened once, before the loop, so only the queries are timed.
    if (!layout.InitDb(0, 0, 1, "")) {
        state.SkipWithError("the sample layout is missing");
        return;
    }
    // List, holder and recordset are made anew on every pass, so no pass starts with rows or state
    // left by the one before.
    for (auto _ : state) {
        CRecordList list;
        CVirevevoQueryHolder holder;
        holder.DoQuery(layout.GetDbObj(), std::make_unique<Record>(layout.GetDbObj()->GetDb()), request, &list);
        benchmark::DoNotOptimize(list.size());
    }
}

void BM_SavedRequestedButtons(benchmark::State &state)
{
    readSavedRows<CRecset_AreasVistrel1>(state, &CVirevevoQueryHolder::GetSavedAreasVistrel1);
}

void BM_SavedLogfonts(benchmark::State &state)
{
    readSavedRows<CRecset_Logfont>(state, &CVirevevoQueryHolder::GetSavedLogfont);
}

} // namespace

BENCHMARK(BM_SavedRequestedButtons);
BENCHMARK(BM_SavedLogfonts);
