/*
 * Forwards dataset events to registered listeners while Enabled is set. Rebinding moves this
 * object between the datasets' source lists, then sends ActiveChanged. Listeners run in the order
 * they were added.
 */
#include "platform/db/DataSource.h"

#include <algorithm>

namespace db {

DataSource::DataSource(DataSet* dataSet) { SetDataSet(dataSet); }

DataSource::~DataSource() {
    // Detaching first means a listener handling SourceGone already finds no dataset here.
    SetDataSet(nullptr);
    DataEvent(db::DataEvent::SourceGone, nullptr);
}

void DataSource::SetDataSet(DataSet* dataSet) {
    if (dataSet == dataSet_) return;
    if (dataSet_) {
        // The dataset keeps plain pointers to its sources, so a stale entry would dangle.
        auto& list = dataSet_->sources_;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
    dataSet_ = dataSet;
    if (dataSet_) dataSet_->sources_.push_back(this);
    DataEvent(db::DataEvent::ActiveChanged, nullptr);
}

int DataSource::AddListener(Listener listener) {
    listeners_.push_back({nextId_, std::move(listener)});
    return nextId_++;
}

void DataSource::RemoveListener(int id) {
    listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(), [id](const Entry& e) { return e.id == id; }),
                     listeners_.end());
}

void DataSource::DataEvent(db::DataEvent event, Field* field) {
    if (!Enabled) return;
    // By id: a listener may add or remove listeners (a grid rebinding itself, a
    // detail query letting go); one removed meanwhile is not called.
    std::vector<int> ids;
    for (const Entry& e : listeners_) ids.push_back(e.id);
    for (int id : ids) {
        const auto it = std::find_if(listeners_.begin(), listeners_.end(), [id](const Entry& e) { return e.id == id; });
        if (it == listeners_.end()) continue;
        // The copy keeps the callable alive if the listener removes itself, which erases its entry
        // mid-call.
        const Listener listener = it->listener;
        listener(event, field);
    }
}

}  // namespace db
