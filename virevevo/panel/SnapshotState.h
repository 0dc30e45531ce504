#pragma once

class CPanelDocument;

// Whether a document's JPEG snapshot of its panel is being taken: what the snapshot
// leaves out (a model's selection pen) asks. The document holds a scope for the time of
// the capture.
namespace SnapshotState {

bool InProgress(const CPanelDocument &doc);

class Scope
{
public:
    explicit Scope(const CPanelDocument *doc);
    ~Scope();
    Scope(const Scope &) = delete;
    Scope &operator=(const Scope &) = delete;

private:
    const CPanelDocument *m_previous;
};

} // namespace SnapshotState
