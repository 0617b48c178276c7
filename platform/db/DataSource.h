#pragma once
// Links a dataset to whoever follows it: data-aware controls, grids and detail
// queries. Listeners are told when the dataset opens or closes, changes state,
// moves to another record, has a field changed, or changes its rows.
#include <functional>
#include <vector>

#include "platform/db/DataSet.h"
#include "platform/sys/Abort.h"

namespace db {

class TARVO_PLATFORM_API DataSource {
public:
    using Listener = std::function<void(DataEvent, Field*)>;

    explicit DataSource(DataSet* dataSet = nullptr);
    ~DataSource();
    DataSource(const DataSource&) = delete;
    DataSource& operator=(const DataSource&) = delete;

    DataSet* GetDataSet() const { return dataSet_; }
    void SetDataSet(DataSet* dataSet);
    // The dataset's state, Inactive when there is none.
    DataSetState State() const { return dataSet_ ? dataSet_->State() : DataSetState::Inactive; }
    bool Enabled = true;

    // Returns an id for RemoveListener. A listener may remove itself while called.
    int AddListener(Listener listener);
    void RemoveListener(int id);

    // Called by the dataset.
    void DataEvent(db::DataEvent event, Field* field);

private:
    struct Entry {
        int id;
        Listener listener;
    };
    DataSet* dataSet_ = nullptr;
    std::vector<Entry> listeners_;
    int nextId_ = 1;
};

}  // namespace db
