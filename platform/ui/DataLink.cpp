#include "platform/ui/DataLink.h"

#include "platform/db/DataSet.h"
#include "platform/db/Field.h"

namespace ui {

// The control is going away: it is not told anything any more.
FieldDataLink::~FieldDataLink() {
    OnDataChange = nullptr;
    OnEditingChange = nullptr;
    OnUpdateData = nullptr;
    SetDataSource(nullptr);
}

void FieldDataLink::SetDataSource(db::DataSource* source) {
    if (source == source_) return;
    if (source_ && listener_) source_->RemoveListener(listener_);
    source_ = source;
    listener_ = source_ ? source_->AddListener([this](db::DataEvent e, db::Field* f) { Listen(e, f); }) : 0;
    Reset();
}

void FieldDataLink::SetFieldName(const QString& name) {
    fieldName_ = name;
    Reset();
}

db::Field* FieldDataLink::Field() const {
    db::DataSet* ds = DataSet();
    return ds && ds->Active() && !fieldName_.isEmpty() ? ds->FindField(fieldName_) : nullptr;
}

bool FieldDataLink::Active() const { return DataSet() && DataSet()->Active(); }

bool FieldDataLink::Editing() const {
    const auto s = source_ ? source_->State() : db::DataSetState::Inactive;
    return s == db::DataSetState::Edit || s == db::DataSetState::Insert;
}

bool FieldDataLink::CanModify() const {
    db::Field* f = Field();
    return f && !f->ReadOnly() && (source_ == nullptr || source_->Enabled);
}

bool FieldDataLink::Edit() {
    if (!CanModify()) return false;
    if (!Editing()) DataSet()->Edit();
    return Editing();
}

void FieldDataLink::UpdateRecord() {
    if (!modified_ || !OnUpdateData || !Field()) return;
    updating_ = true;
    try {
        OnUpdateData();
    } catch (...) {
        updating_ = false;
        throw;
    }
    updating_ = false;
    modified_ = false;
}

// A change of the field that this link itself wrote is already on screen.
void FieldDataLink::Listen(db::DataEvent event, db::Field* field) {
    switch (event) {
        case db::DataEvent::SourceGone:
            source_ = nullptr;
            listener_ = 0;
            Reset();
            return;
        case db::DataEvent::StateChanged:
            if (OnEditingChange) OnEditingChange();
            if (!Editing()) Reset();
            return;
        case db::DataEvent::RecordChanged:
            if (updating_ || (field && field != Field())) return;
            Reset();
            return;
        default: Reset();
    }
}

void FieldDataLink::Reset() {
    modified_ = false;
    if (OnDataChange) OnDataChange();
}

DataSourceLink::~DataSourceLink() {
    onChange_ = nullptr;
    SetDataSource(nullptr);
}

void DataSourceLink::SetDataSource(db::DataSource* source) {
    if (source_ && listener_) source_->RemoveListener(listener_);
    source_ = source;
    listener_ = 0;
    if (source_)
        listener_ = source_->AddListener([this](db::DataEvent e, db::Field*) {
            if (e == db::DataEvent::SourceGone) {
                source_ = nullptr;
                listener_ = 0;
            }
            if (onChange_) onChange_(e);
        });
    if (onChange_) onChange_(db::DataEvent::DataSetChanged);
}

db::DataSet* DataSourceLink::ActiveDataSet() const {
    db::DataSet* ds = source_ ? source_->GetDataSet() : nullptr;
    return ds && ds->Active() ? ds : nullptr;
}

}  // namespace ui
