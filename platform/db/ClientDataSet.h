#pragma once
// An in-memory dataset with the same fields, states, events and navigation as a
// query. Its rows come from a provider dataset (copied, as they are at opening)
// or start empty from the declared fields (CreateDataSet). Changes stay in memory;
// it writes nowhere.
#include <QString>

#include "platform/db/DataSet.h"
#include "platform/sys/Abort.h"

namespace db {

class TARVO_PLATFORM_API ClientDataSet : public DataSet {
public:
    explicit ClientDataSet(const QString& name = QString());

    // The dataset whose rows Open copies (opened first when closed).
    void SetProvider(DataSet* provider) { provider_ = provider; }
    DataSet* Provider() const { return provider_; }
    // Opens empty with the declared data fields.
    void CreateDataSet();

protected:
    void OpenCursor() override;

private:
    DataSet* provider_ = nullptr;
    bool creating_ = false;
};

}  // namespace db
